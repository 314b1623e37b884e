/*
 * Checks the relay address from the web settings, builds the same request the EMAIL block sends,
 * stamped with the time from the program's clock, and hands it to the web client. done receives
 * one Result per call: at once for a missing or malformed relay or an offline state, otherwise
 * from the client's completion.
 */
#include "shell/panelmail.h"

#include "base/clock.h"
#include "engine/effects_data.h"

#include <QDateTime>
#include <QLocale>

namespace qv {

PanelEmailSender::PanelEmailSender(WebRequester &web, Clock &clock)
    : m_web(web)
    , m_clock(clock)
{
}

void PanelEmailSender::send(const QString &address, const QString &message, std::function<void(const Result &)> done)
{
    const WebSettings settings = WebSettings::load();
    const QUrl &relay = settings.emailRelayUrl;
    if (relay.isEmpty()) {
        done({Outcome::NotConfigured,
              QStringLiteral("The e-mail relay is not configured; the message was not sent (set RelayUrl in the "
                             "[Email] section of ")
                  + WebSettings::settingsPath() + QStringLiteral(")")});
        return;
    }
    if (!relay.isValid() || relay.host().isEmpty() || (relay.scheme() != u"http" && relay.scheme() != u"https")) {
        done({Outcome::NotConfigured, QStringLiteral("The relay address in ") + WebSettings::settingsPath()
                                          + QStringLiteral(" is not a valid http or https address; the message was not sent")});
        return;
    }
    // The time of day comes from the program's clock, as for the EMAIL block.
    const qint64 ms = qint64(m_clock.secondsSinceMidnight() * 1000.0) % 86400000;
    const QDateTime now(QDate::currentDate(), QTime::fromMSecsSinceStartOfDay(int(ms)));
    const QUrl url = emailRequestUrl(relay, QLocale::system().toString(now, QLocale::ShortFormat),
                                     settings.senderName, address, message);
    if (!m_web.isOnLine(url)) {
        done({Outcome::Offline, QString()});
        return;
    }
    // done is moved into the callback because this method returns before the request ends.
    m_web.get(url, settings.timeoutMs, [done = std::move(done)](const WebResult &r) {
        if (r.ok)
            done({Outcome::Sent, QString()});
        else
            done({Outcome::Failed, r.problem});
    });
}

} // namespace qv
