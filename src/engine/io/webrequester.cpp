/*
 * Answers two questions over the network through the WebRequester interface: whether a target can
 * be reached, and what a GET to it returns. isOnLine decides from the host name and the machine's
 * interfaces alone and sends nothing. get hands the request to the single QNetworkAccessManager
 * made with this object. When the reply finishes, the callback gets a WebResult built from the
 * HTTP status and Qt's error, with a short problem text on failure.
 */
#include "engine/io/webrequester.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace qv {

QtWebRequester::QtWebRequester(QObject *parent) : QObject(parent), m_manager(new QNetworkAccessManager(this)) {}

bool QtWebRequester::isOnLine(const QUrl &target)
{
    // A service on this machine needs no network; otherwise some interface must be up with an
    // address. (Reachability backends report "online" on machines without any route out.)
    const QString host = target.host();
    if (host == u"localhost" || QHostAddress(host).isLoopback())
        return true;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &i : interfaces) {
        const auto f = i.flags();
        // An interface counts only if it is up, running, not loopback and has at least one
        // address. A machine with only a loopback interface answers false.
        if ((f & QNetworkInterface::IsUp) && (f & QNetworkInterface::IsRunning) && !(f & QNetworkInterface::IsLoopBack)
            && !i.addressEntries().isEmpty())
            return true;
    }
    return false;
}

namespace {

QString problemText(QNetworkReply::NetworkError e)
{
    // Our own short texts: Qt's error strings quote the whole URL, query and key included.
    switch (e) {
    case QNetworkReply::ConnectionRefusedError: return QStringLiteral("connection refused");
    case QNetworkReply::RemoteHostClosedError: return QStringLiteral("the server closed the connection");
    case QNetworkReply::HostNotFoundError: return QStringLiteral("host not found");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: return QStringLiteral("no answer in time");
    case QNetworkReply::SslHandshakeFailedError: return QStringLiteral("secure connection failed");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return QStringLiteral("network unavailable");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError: return QStringLiteral("proxy error");
    // Codes not listed show as their enum number after "network error ".
    default: return QStringLiteral("network error ") + QString::number(int(e));
    }
}

} // namespace

void QtWebRequester::get(const QUrl &url, int timeoutMs, std::function<void(const WebResult &)> done)
{
    QNetworkRequest request(url);
    // Both the time-out and the cancel error map to "no answer in time" in problemText.
    request.setTransferTimeout(timeoutMs);
    // Redirects are followed, except those that would lower security, such as HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        // deleteLater waits until control returns to the event loop, so the reply is still
        // readable in the rest of this lambda.
        reply->deleteLater();
        WebResult r;
        r.httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Success needs no Qt error and either status 0 (no HTTP status) or a 2xx/3xx status.
        // Example: 404 gives "HTTP 404"; a refused connection with status 0 gives "connection
        // refused".
        if (reply->error() == QNetworkReply::NoError && (r.httpStatus == 0 || (r.httpStatus >= 200 && r.httpStatus < 400))) {
            r.ok = true;
        } else if (r.httpStatus >= 400) {
            r.problem = QStringLiteral("HTTP ") + QString::number(r.httpStatus);
        } else {
            r.problem = problemText(reply->error());
        }
        done(r);
    });
}

} // namespace qv
