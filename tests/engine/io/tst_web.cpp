/*
 * Tests the IOT and EMAIL effects against a local HTTP server built on QTcpServer, or against stub
 * requesters that only count calls. Each test starts from an empty root folder named by
 * QUORVEL_ROOT and writes the web settings as an INI file. It then runs one effect through
 * BlockRun, or a whole flowchart through EngineRig, with a QtWebRequester or a stub as the web
 * service. Replies arrive over a real socket, so the checks that wait for them use QTRY_ macros,
 * which keep the event loop turning until the condition holds or the wait times out.
 */
#include <QtTest>
#include <QTcpServer>
#include <QTcpSocket>
#include "../tst_effects_math_context.h"
#include "../enginerig.h"
#include "engine/effects_data.h"
#include "engine/io/webrequester.h"

using namespace qv;
using namespace qv::testing;

namespace {

// A one-page HTTP server on 127.0.0.1 that records each request line and answers with a fixed
// status (0: never answers).
class LocalServer : public QObject
{
public:
    LocalServer()
    {
        // Listening on port 0 lets the system pick a free port; base() reads it back, so no test
        // depends on a fixed port.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, this, [this, s] {
                    buffer += s->readAll();
                    // Data may arrive in pieces, so bytes pile up until the blank line that ends
                    // the HTTP headers; only then is the request counted.
                    if (!buffer.contains("\r\n\r\n"))
                        return;
                    // Only the request line is kept, such as "GET /update?key=... HTTP/1.1", which
                    // is the text the tests compare.
                    requests << QString::fromLatin1(buffer.left(buffer.indexOf("\r\n")));
                    buffer.clear();
                    // With status 0 the connection stays open and silent, which is how the
                    // no-answer case is produced.
                    if (status == 0)
                        return;
                    // The two-byte body matches Content-Length: 2, and after writing it the server
                    // closes its side.
                    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    QByteArray buffer;
    QStringList requests;
    int status = 200;
};

} // namespace

class TestWeb : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void urlsEncodeEveryValueInKeyOrder();
    void iotSendsAndWaits();
    void iotFailureIsReportedWithoutTheKey_data();
    void iotFailureIsReportedWithoutTheKey();
    void emailNeedsARelay();
    void emailSends();
    void offlineShowsTheConnectionMessage();
    void iotInAFlowchart();
    void unusableAddressesSendNothing();

private:
    void writeSettings(const QString &iot, const QString &relay, int timeoutSeconds = 20);
    QTemporaryDir root;
    EffectRegistry registry;
};

// Runs before each test: the root is wiped and rebuilt with only its System folder, so settings
// written by one test never reach the next, and the registry is rebuilt with just the data
// effects.
void TestWeb::init()
{
    qputenv("QUORVEL_ROOT", root.path().toLocal8Bit());
    QDir(root.path()).removeRecursively();
    QVERIFY(QDir().mkpath(root.path() + QStringLiteral("/System")));
    registry = EffectRegistry();
    registerDataEffects(registry);
}

// Writes the four keys the web effects read; the failure test passes a timeout of 1 so that its
// silent-server row ends quickly.
void TestWeb::writeSettings(const QString &iot, const QString &relay, int timeoutSeconds)
{
    QSettings ini(WebSettings::settingsPath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("IoT/UpdateUrl"), iot);
    ini.setValue(QStringLiteral("Email/RelayUrl"), relay);
    ini.setValue(QStringLiteral("Email/SenderName"), QStringLiteral("Lab 3"));
    ini.setValue(QStringLiteral("Web/TimeoutSeconds"), timeoutSeconds);
}

void TestWeb::urlsEncodeEveryValueInKeyOrder()
{
    // The key and each field are percent-encoded on their own, so reserved characters cannot split
    // the query: "K&Y=1" becomes K%26Y%3D1, "x+y" becomes x%2By and "é" becomes its UTF-8 bytes
    // %C3%A9.
    const QUrl iot = iotRequestUrl(QUrl(QStringLiteral("https://api.example.org")), QStringLiteral("K&Y=1"),
                                   {QStringLiteral("21.50"), QStringLiteral("a b"), QStringLiteral("x+y"),
                                    QStringLiteral("#?/"), QStringLiteral("é")});
    QCOMPARE(iot.toEncoded(), QByteArray("https://api.example.org/update?key=K%26Y%3D1&field1=21.50&field2=a%20b"
                                         "&field3=x%2By&field4=%23%3F%2F&field5=%C3%A9"));
    // No settings file exists yet, so loading falls back to the default update address and leaves
    // the relay empty.
    QCOMPARE(WebSettings::load().iotUpdateUrl.toString(), kDefaultIotUpdateUrl);
    QVERIFY(WebSettings::load().emailRelayUrl.isEmpty());
    // The relay address ends in '/', and mEmail.php follows it directly; the slashes and colon of
    // the date are encoded too.
    const QUrl mail = emailRequestUrl(QUrl(QStringLiteral("http://relay.example/app/")), QStringLiteral("1/2/26 3:04"),
                                      QStringLiteral("Quorvel"), QStringLiteral("a@b.c"), QStringLiteral("Hi & bye"));
    QCOMPARE(mail.toEncoded(), QByteArray("http://relay.example/app/mEmail.php?SysName=Tessaly&DT=1%2F2%2F26%203%3A04"
                                          "&Name=Quorvel&Email=a%40b.c&Message=Hi%20%26%20bye"));
}

void TestWeb::iotSendsAndWaits()
{
    LocalServer server;
    writeSettings(server.base() + QStringLiteral("/update"), QString());
    QtWebRequester web;
    BlockRun b;
    b.services_.web = &web;
    b.setVar(QStringLiteral("temp"), QStringLiteral("21.50"));
    // The first parameter is the key and the next five give the fields: "temp" is a variable and
    // sends its value, while "0.5", "c d", "" and "-3" are sent as written.
    QVERIFY(b.run(registry, QStringLiteral("IOT"), {"SECRETKEY", "temp", "0.5", "c d", "", "-3"}));
    // The block waits for the reply instead of letting the run go on; QTRY_COMPARE below waits
    // until the reply releases it once.
    QVERIFY(b.suspended);
    // The values are written back before the request goes out.
    QCOMPARE(b.var(QStringLiteral("temp")), QStringLiteral(" 21.5"));
    // Even the literal 0.5 is stored back under its own text as a formatted number, while "c d", a
    // name with a space, gets no variable.
    QCOMPARE(b.var(QStringLiteral("0.5")), QStringLiteral(" .5"));
    QVERIFY(!b.has(QStringLiteral("c d")));
    QTRY_COMPARE(b.resumed, 1);
    // The request carries the text read before the write-back, 21.50 rather than 21.5, and empty
    // parameters are sent as empty values.
    QCOMPARE(server.requests,
             QStringList{QStringLiteral("GET /update?key=SECRETKEY&field1=21.50&field2=0.5&field3=c%20d&field4=&field5=-3 HTTP/1.1")});
    QVERIFY(b.messages.lines.isEmpty());
}

// Three ways to fail: an HTTP error status, a server that never answers, and a port where nothing
// listens.
void TestWeb::iotFailureIsReportedWithoutTheKey_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("problem");
    QTest::newRow("http error") << 404 << false << "HTTP 404";
    QTest::newRow("no answer") << 0 << false << "no answer in time";
    QTest::newRow("refused") << 200 << true << "connection refused";
}

void TestWeb::iotFailureIsReportedWithoutTheKey()
{
    QFETCH(int, status);
    QFETCH(bool, refused);
    QFETCH(QString, problem);
    LocalServer server;
    server.status = status;
    QString base = server.base();
    // The address is taken before the server closes, so the request goes to a port that refuses
    // it.
    if (refused)
        server.server.close();
    // A one-second timeout keeps the no-answer row well inside the 10-second wait below.
    writeSettings(base, QString(), 1);
    QtWebRequester web;
    BlockRun b;
    b.services_.web = &web;
    QVERIFY(b.run(registry, QStringLiteral("IOT"), {"SECRETKEY", "1", "2", "3", "4", "5"}));
    QTRY_COMPARE_WITH_TIMEOUT(b.resumed, 1, 10000);
    QCOMPARE(b.messages.lines.size(), 1);
    const QString line = b.messages.lines.at(0);
    QCOMPARE(line, QStringLiteral("IOT: the request to 127.0.0.1 failed (") + problem + u')');
    // The message names only the host, never the key that travels in the query.
    QVERIFY(!line.contains(QStringLiteral("SECRETKEY")));
    // A failed request is reported, but it raises no error and does not end the run.
    QVERIFY(!b.error && !b.terminated);
}

void TestWeb::emailNeedsARelay()
{
    QtWebRequester web;
    BlockRun b;
    b.services_.web = &web;
    // init left no relay address, so the effect reports that and returns at once, without
    // suspending or prompting.
    QVERIFY(b.run(registry, QStringLiteral("EMAIL"), {"a@b.c", "hello"}));
    QVERIFY(!b.suspended);
    QCOMPARE(b.messages.lines.size(), 1);
    QVERIFY(b.messages.lines.at(0).startsWith(QStringLiteral("EMAIL: the e-mail relay is not configured")));
    QVERIFY(b.prompter.asked.isEmpty());
}

void TestWeb::emailSends()
{
    LocalServer server;
    // The update address keeps its default, so only the relay points at the local server.
    writeSettings(kDefaultIotUpdateUrl, server.base() + QStringLiteral("/relay/"));
    QtWebRequester web;
    BlockRun b;
    b.services_.web = &web;
    b.setVar(QStringLiteral("msg"), QStringLiteral("Tank full"));
    QVERIFY(b.run(registry, QStringLiteral("EMAIL"), {"me@example.org", "msg"}));
    QTRY_COMPARE(b.resumed, 1);
    QCOMPARE(server.requests.size(), 1);
    const QString line = server.requests.at(0);
    // DT holds the time of sending, so only the text before and after it is compared; the sender
    // name "Lab 3" appears as Lab%203.
    QVERIFY2(line.startsWith(QStringLiteral("GET /relay/mEmail.php?SysName=Tessaly&DT=")), qPrintable(line));
    QVERIFY2(line.endsWith(QStringLiteral("&Name=Lab%203&Email=me%40example.org&Message=Tank%20full HTTP/1.1")), qPrintable(line));
    QVERIFY(b.messages.lines.isEmpty());
}

void TestWeb::offlineShowsTheConnectionMessage()
{
    // Reports offline for every address and counts each get, and the count must stay at 0.
    struct Offline : WebRequester {
        int gets = 0;
        bool isOnLine(const QUrl &) override { return false; }
        void get(const QUrl &, int, std::function<void(const WebResult &)>) override { ++gets; }
    } web;
    BlockRun b;
    b.services_.web = &web;
    QVERIFY(b.run(registry, QStringLiteral("IOT"), {"k", "1", "2", "", "", ""}));
    QCOMPARE(web.gets, 0);
    QVERIFY(!b.suspended);
    // When offline, the effect warns through the prompter under the application title instead of
    // sending or suspending.
    QCOMPARE(b.prompter.asked.size(), 1);
    QCOMPARE(b.prompter.asked.at(0).text, QStringLiteral("Internet Connection Error: Unable send THING to the Cloud"));
    QCOMPARE(b.prompter.asked.at(0).icon, PromptIcon::Warning);
    QCOMPARE(b.prompter.asked.at(0).shownTitle(), kAppTitle);
}

void TestWeb::iotInAFlowchart()
{
    // The tick waits for the request; a stop meanwhile lets the request finish but takes no next block.
    LocalServer server;
    writeSettings(server.base(), QString());
    QtWebRequester web;
    qv::test::EngineRig rig;
    rig.in->services().web = &web;
    // JOIN puts "21.50" into t; IOT then sends t, the literal h and three empty fields.
    rig.build({"id1 START", "id2 JOIN|21|.50|t", "id3 IOT|KEY|t|h|||", "id4 OUTPUT|t=|t", "id5 STOP", "id1>id2",
               "id2>id3", "id3>id4", "id4>id5"});
    rig.in->run();
    // Advancing the manual clock runs the ticks up to IOT, whose tick stays in progress while the
    // real request is pending.
    rig.clock.advance(10);
    QVERIFY2(rig.in->tickInProgress(), qPrintable(rig.sink.lines.join(u'|') + rig.output().join(u'|')));
    // Spinning the event loop lets the socket reply arrive and end the tick; settle() then runs
    // OUTPUT and STOP.
    QTRY_VERIFY(!rig.in->tickInProgress());
    rig.settle();
    QCOMPARE(rig.output(), QStringList{QStringLiteral("t=  21.5")});
    // The configured address has no path, yet the request goes to /update.
    QCOMPARE(server.requests, QStringList{QStringLiteral("GET /update?key=KEY&field1=21.50&field2=h&field3=&field4=&field5= HTTP/1.1")});

    rig.in->run();
    // Second run: the stop below lands while IOT is waiting.
    rig.clock.advance(10);
    QVERIFY(rig.in->tickInProgress());
    rig.in->stop();
    // The pending request still reaches the server and its tick ends, but the empty console shows
    // that the OUTPUT after IOT never ran.
    QTRY_COMPARE(server.requests.size(), 2);
    QTRY_VERIFY(!rig.in->tickInProgress());
    rig.settle();
    QCOMPARE(rig.output(), QStringList{});
}

void TestWeb::unusableAddressesSendNothing()
{
    // An ftp address and a string that is not a URL are both refused before any request is made.
    writeSettings(QStringLiteral("ftp://files.example/update"), QStringLiteral("not a url"));
    // The stub claims to be online, so only the address checks can hold the requests back.
    struct Counting : WebRequester {
        int gets = 0;
        bool isOnLine(const QUrl &) override { return true; }
        void get(const QUrl &, int, std::function<void(const WebResult &)>) override { ++gets; }
    } web;
    BlockRun b;
    b.services_.web = &web;
    QVERIFY(b.run(registry, QStringLiteral("IOT"), {"SECRETKEY", "1", "2", "", "", ""}));
    QVERIFY(b.run(registry, QStringLiteral("EMAIL"), {"a@b.c", "hi"}));
    QCOMPARE(web.gets, 0);
    QVERIFY(!b.suspended);
    QCOMPARE(b.messages.lines.size(), 2);
    QVERIFY(b.messages.lines.at(0).startsWith(QStringLiteral("IOT: the update address in ")));
    QVERIFY(b.messages.lines.at(1).startsWith(QStringLiteral("EMAIL: the relay address in ")));
    // Neither message may leak the key.
    QVERIFY(!b.messages.lines.join(u' ').contains(QStringLiteral("SECRETKEY")));
}

QTEST_GUILESS_MAIN(TestWeb)
#include "tst_web.moc"
