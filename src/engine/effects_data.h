#pragma once
// CSV data files (CRFILE, WRDATA) and the web requests of the IOT and EMAIL blocks.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QDateTime;

namespace qv {

class EffectRegistry;
// CRFILE, WRDATA, IOT, EMAIL.
void registerDataEffects(EffectRegistry &registry);

// ---- CSV data files -------------------------------------------------------------------------

// "Data Files" below the root folder, with the final separator.
QString dataFolder();

// A file name with no folder part: no separator, no drive, not "." or "..", no control characters.
// Anything else could write outside the data folder.
bool isBareFileName(const QString &name);

// "Date ,Time,h1,h2,h3,h4,h5" and "date,time,v1,...,v5" (no line end). Fields are written as they
// are, without quoting.
QString csvHeaderLine(const QStringList &headers);
QString csvDataLine(const QString &date, const QString &time, const QStringList &values);

// The date and time texts of a data line.
QString csvDateText(const QDateTime &when);
QString csvTimeText(const QDateTime &when);

// The path CRFILE writes for a name (".csv" always added) and the one WRDATA appends to (".csv"
// added unless the name contains it).
QString crfilePath(const QString &name);
QString wrdataPath(const QString &name);

// Create (or empty) the file and write the header line; append one data line. On failure they
// return false and say why in *error; nothing is written for a name that is not a bare file name.
bool createCsvFile(const QString &name, const QStringList &headers, QString *error);
bool appendCsvLine(const QString &name, const QString &date, const QString &time, const QStringList &values,
                   QString *error);

// ---- web requests ---------------------------------------------------------------------------

struct WebResult
{
    bool ok = false;
    int httpStatus = 0;   // 0 when no HTTP answer came
    QString problem;      // a short reason, never containing the URL or its query
};

// Issues GET requests and reports when each has finished. The response body is not used.
class WebRequester
{
public:
    virtual ~WebRequester() = default;
    // Whether the internet (or the configured service) can be reached at all.
    virtual bool isOnLine(const QUrl &target) = 0;
    // Calls done exactly once, later (never from inside get).
    virtual void get(const QUrl &url, int timeoutMs, std::function<void(const WebResult &)> done) = 0;
};

// The service addresses, read from the settings file in the root's System folder.
struct WebSettings
{
    QUrl iotUpdateUrl;     // the IoT channel update endpoint
    QUrl emailRelayUrl;    // the e-mail relay page; empty: not configured
    QString senderName;
    int timeoutMs = 20000;

    static QString settingsPath();
    static WebSettings load();
};

inline const QString kDefaultIotUpdateUrl = QStringLiteral("https://api.thingspeak.com/update");

// The URLs of the two requests; every value percent-encoded, keys in their fixed order.
QUrl iotRequestUrl(const QUrl &endpoint, const QString &key, const QStringList &values);
QUrl emailRequestUrl(const QUrl &relay, const QString &dateTime, const QString &senderName, const QString &address,
                     const QString &message);

} // namespace qv
