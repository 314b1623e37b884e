// CRFILE and WRDATA (CSV data files), IOT and EMAIL (web requests).
#include "engine/effects_data.h"
#include "engine/effects.h"
#include "engine/effects_math.h"
#include "base/textutil.h"
#include "engine/services.h"
#include "base/clock.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "base/rootfolder.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QSaveFile>
#include <QSettings>

namespace qv {

// ---- CSV ------------------------------------------------------------------------------------

QString dataFolder() { return rootPath(QStringLiteral("Data Files\\")); }

// Accepts only a name that stays in the data folder once the folder is put before it and ".csv"
// after it. "log" and "run 1" pass; "..", "a/b", "a\\b", "C:x" and any name with a character below
// code 32 fail. An empty name passes.
bool isBareFileName(const QString &name)
{
    if (name == u"." || name == u"..")
        return false;
    for (QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            return false;
    return true;
}

QString csvHeaderLine(const QStringList &headers)
{
    QString line = QStringLiteral("Date ,Time");
    // Always five header fields: headers.value gives an empty string past the list's end and extra
    // headers are dropped, so {"A","B"} makes "Date ,Time,A,B,,,".
    for (int k = 0; k < 5; ++k)
        line += u',' + headers.value(k);
    return line;
}

QString csvDataLine(const QString &date, const QString &time, const QStringList &values)
{
    QString line = date + u',' + time;
    // Follows the header's five-field rule, so every line has seven fields that line up with the
    // header columns.
    for (int k = 0; k < 5; ++k)
        line += u',' + values.value(k);
    return line;
}

QString csvDateText(const QDateTime &when) { return QLocale::system().toString(when.date(), QLocale::ShortFormat); }

// A data line holds the local time of day, without a time-zone name.
QString csvTimeText(const QDateTime &when) { return longTimeText(when.time()); }

// ".csv" is added unconditionally: "log" gives the data folder plus "log.csv", and "log.csv" gives
// "log.csv.csv".
QString crfilePath(const QString &name) { return dataFolder() + name + QStringLiteral(".csv"); }

QString wrdataPath(const QString &name)
{
    // The test looks for ".csv" anywhere in the name, case-sensitive: "log" becomes "log.csv",
    // while "log.csv" and "a.csv.old" stay as given.
    return name.contains(QStringLiteral(".csv")) ? dataFolder() + name : dataFolder() + name + QStringLiteral(".csv");
}

namespace {

QByteArray csvBytes(const QString &line)
{
    // The same encoding as the flowchart files, so every character a flowchart holds survives;
    // CR LF line ends.
    return line.toUtf8() + "\r\n";
}

// Returns true when the name is refused, so callers stop on true; the reason goes to *error only
// when a pointer was given.
bool refuseName(const QString &name, QString *error)
{
    if (isBareFileName(name))
        return false;
    if (error)
        *error = QStringLiteral("\"") + name + QStringLiteral("\" is not a plain file name; nothing was written");
    return true;
}

} // namespace

bool createCsvFile(const QString &name, const QStringList &headers, QString *error)
{
    if (refuseName(name, error))
        return false;
    const QString path = crfilePath(name);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed write
    // therefore leaves any earlier file as it was, and a successful one replaces the whole content
    // with the single header line.
    QSaveFile file(path);
    // The checks run in order: write is skipped when open failed, commit is skipped when write
    // failed, and errorString then describes the step that failed.
    if (!file.open(QIODevice::WriteOnly) || file.write(csvBytes(csvHeaderLine(headers))) < 0 || !file.commit()) {
        if (error)
            *error = QStringLiteral("cannot write \"") + path + QStringLiteral("\": ") + file.errorString();
        return false;
    }
    return true;
}

bool appendCsvLine(const QString &name, const QString &date, const QString &time, const QStringList &values,
                   QString *error)
{
    if (refuseName(name, error))
        return false;
    const QString path = wrdataPath(name);
    QFile file(path);
    const QByteArray bytes = csvBytes(csvDataLine(date, time, values));
    // Append mode creates a missing file, so a WRDATA with no CRFILE before it gives a file with
    // data lines and no header.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Append);
    // A short write counts as a failure just like an error, and the flush must succeed before
    // success is reported.
    ok = ok && file.write(bytes) == bytes.size();
    ok = ok && file.flush();
    if (!ok) {
        if (error)
            *error = QStringLiteral("cannot write \"") + path + QStringLiteral("\": ") + file.errorString();
        return false;
    }
    file.close();
    return true;
}

// ---- web ------------------------------------------------------------------------------------

QString WebSettings::settingsPath() { return rootPath(QStringLiteral("System\\webservices.ini")); }

WebSettings WebSettings::load()
{
    WebSettings s;
    // A missing file or key yields the defaults given below: the built-in IoT address, no e-mail
    // relay, the sender name and 20 seconds.
    QSettings ini(settingsPath(), QSettings::IniFormat);
    s.iotUpdateUrl = QUrl(ini.value(QStringLiteral("IoT/UpdateUrl"), kDefaultIotUpdateUrl).toString().trimmed());
    s.emailRelayUrl = QUrl(ini.value(QStringLiteral("Email/RelayUrl")).toString().trimmed());
    s.senderName = ini.value(QStringLiteral("Email/SenderName"), QStringLiteral("Quorvel")).toString();
    bool ok = false;
    const int seconds = ini.value(QStringLiteral("Web/TimeoutSeconds"), 20).toInt(&ok);
    // A value that is not a whole number, or is zero or negative, falls back to 20 seconds; "5"
    // gives 5000 ms.
    s.timeoutMs = ok && seconds > 0 ? seconds * 1000 : 20000;
    return s;
}

namespace {

bool usableUrl(const QUrl &url)
{
    return url.isValid() && !url.host().isEmpty() && (url.scheme() == u"http" || url.scheme() == u"https");
}

// An address given without a page gets the service's page name.
QUrl withPage(QUrl url, const QString &page)
{
    if (url.path().isEmpty() || url.path().endsWith(u'/'))
        url.setPath(url.path().isEmpty() ? u'/' + page : url.path() + page);
    return url;
}

QUrl withQuery(const QUrl &endpoint, const QList<std::pair<QString, QString>> &fields)
{
    QByteArray query;
    // Pairs keep their given order. Keys go in as Latin-1 without encoding and only values are
    // percent-encoded, so a value "a b&c" becomes "a%20b%26c" and cannot split the query.
    for (const auto &[key, value] : fields) {
        if (!query.isEmpty())
            query += '&';
        query += key.toLatin1() + '=' + QUrl::toPercentEncoding(value);
    }
    QUrl url = endpoint;
    // setQuery replaces any query the configured address already carried.
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

} // namespace

QUrl iotRequestUrl(const QUrl &endpoint, const QString &key, const QStringList &values)
{
    // The key comes first, then field1 to field5; values past the list's end become empty fields.
    QList<std::pair<QString, QString>> fields{{QStringLiteral("key"), key}};
    for (int k = 0; k < 5; ++k)
        fields.append({QStringLiteral("field") + QString::number(k + 1), values.value(k)});
    return withQuery(withPage(endpoint, QStringLiteral("update")), fields);
}

QUrl emailRequestUrl(const QUrl &relay, const QString &dateTime, const QString &senderName, const QString &address,
                     const QString &message)
{
    return withQuery(withPage(relay, QStringLiteral("mEmail.php")),
                     {{QStringLiteral("SysName"), QStringLiteral("Tessaly")},
                      {QStringLiteral("DT"), dateTime},
                      {QStringLiteral("Name"), senderName},
                      {QStringLiteral("Email"), address},
                      {QStringLiteral("Message"), message}});
}

namespace {

QDateTime nowOn(EffectContext &ctx)
{
    // The time of day comes from the engine's clock, so runs under a test clock are reproducible.
    const qint64 ms = qint64(ctx.clock().secondsSinceMidnight() * 1000.0) % 86400000;
    return QDateTime(QDate::currentDate(), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QStringList values(EffectContext &ctx, int first)
{
    QStringList v;
    // Always five values, taken from block values first to first+4.
    for (int n = first; n < first + 5; ++n)
        v.append(ctx.value(n));
    return v;
}

// Sends the request and holds the tick until it has finished; a failure is reported, never the
// URL itself (its query holds the write key).
void sendAndWait(EffectContext &ctx, const QString &code, const QUrl &url, int timeoutMs)
{
    // With no network service there is only a message and the tick carries on.
    WebRequester *web = ctx.services().web;
    if (!web) {
        ctx.showMessage(code + QStringLiteral(": no network access is available; nothing was sent"));
        return;
    }
    // When offline, the warning is shown only if a prompter exists; otherwise the block ends
    // silently. In both cases nothing is sent.
    if (!web->isOnLine(url)) {
        if (Prompter *p = ctx.services().prompter)
            p->ask(Prompt{PromptIcon::Warning, QString(),
                          localText(QStringLiteral("Internet Connection Error: Unable send THING to the Cloud")),
                          PromptButtons::Ok});
        return;
    }
    // Only the host is copied into the callbacks for the failure message, which keeps the query
    // and its key out of anything shown.
    const QString host = url.host();
    // The tick is suspended before get is called, because done comes only later; resume then runs
    // the inner function with the engine's context.
    TickContinuation k = ctx.suspend();
    web->get(url, timeoutMs, [k, code, host](const WebResult &result) {
        k.resume([result, code, host](EffectContext &c) {
            // Success shows nothing; the status and body are not looked at.
            if (!result.ok)
                c.showMessage(code + QStringLiteral(": the request to ") + host + QStringLiteral(" failed (")
                              + result.problem + QStringLiteral(")"));
        });
    });
}

} // namespace

void registerDataEffects(EffectRegistry &registry)
{
    registry.add(QStringLiteral("CRFILE"), [](EffectContext &ctx) {
        QString error;
        // Value 1 is the file name and values 2 to 6 are the five column headers.
        if (!createCsvFile(ctx.value(1), values(ctx, 2), &error))
            ctx.showMessage(QStringLiteral("CRFILE: ") + error);
    });

    registry.add(QStringLiteral("WRDATA"), [](EffectContext &ctx) {
        // One clock reading feeds both the date and the time, so the two fields of a line always
        // agree.
        const QDateTime now = nowOn(ctx);
        QString error;
        if (!appendCsvLine(ctx.value(1), csvDateText(now), csvTimeText(now), values(ctx, 2), &error))
            ctx.showMessage(QStringLiteral("WRDATA: ") + error);
    });

    registry.add(QStringLiteral("IOT"), [](EffectContext &ctx) {
        const QString key = ctx.value(1);
        const QStringList v = values(ctx, 2);
        // The variables named by parameters 2 and 3 get the leading numbers of the first two field
        // values. This happens before the address check, so it holds even when nothing is sent.
        ctx.setVar(ctx.param(2), blankNumberText(leadingNumber(v.at(0))));
        ctx.setVar(ctx.param(3), blankNumberText(leadingNumber(v.at(1))));
        const WebSettings settings = WebSettings::load();
        if (!usableUrl(settings.iotUpdateUrl)) {
            ctx.showMessage(QStringLiteral("IOT: the update address in ") + WebSettings::settingsPath()
                            + QStringLiteral(" is not a valid http or https address; nothing was sent"));
            return;
        }
        sendAndWait(ctx, QStringLiteral("IOT"), iotRequestUrl(settings.iotUpdateUrl, key, v), settings.timeoutMs);
    });

    registry.add(QStringLiteral("EMAIL"), [](EffectContext &ctx) {
        const QString address = ctx.value(1), message = ctx.value(2);
        const WebSettings settings = WebSettings::load();
        // The empty check comes first so that an unset relay gets its own message saying where to
        // set it, separate from the one for a malformed address.
        if (settings.emailRelayUrl.isEmpty()) {
            ctx.showMessage(QStringLiteral("EMAIL: the e-mail relay is not configured; the message was not sent (set "
                                           "RelayUrl in the [Email] section of ")
                            + WebSettings::settingsPath() + QStringLiteral(")"));
            return;
        }
        if (!usableUrl(settings.emailRelayUrl)) {
            ctx.showMessage(QStringLiteral("EMAIL: the relay address in ") + WebSettings::settingsPath()
                            + QStringLiteral(" is not a valid http or https address; the message was not sent"));
            return;
        }
        // The date and time sent use the engine's time of day, as WRDATA does.
        const QString dateTime = QLocale::system().toString(nowOn(ctx), QLocale::ShortFormat);
        sendAndWait(ctx, QStringLiteral("EMAIL"),
                    emailRequestUrl(settings.emailRelayUrl, dateTime, settings.senderName, address, message),
                    settings.timeoutMs);
    });
}

} // namespace qv
