/*
 * Tests the board panel's e-mail command against a local HTTP relay. Each test first writes the
 * relay address, or none, into the web settings INI, then builds a Rig whose panel has its serial
 * port already open, and finally sends and checks what reached the relay and what the user was
 * told. The relay answers every request with an empty 200 and keeps only each request line, so the
 * checks work on the path and the query string. The settings are always written before the Rig is
 * built.
 */
#include "base/clock.h"
#include "base/prompter.h"
#include "board/boardpanel.h"
#include "engine/effects_data.h"
#include "engine/io/webrequester.h"
#include "shell/panelmail.h"
#include "support/fakeserial.h"

#include <QtTest>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>

using namespace qv;
using qvtest::FakeSerial;

namespace {

// One HTTP server on 127.0.0.1 that records the request lines and answers 200.
class Relay : public QObject
{
public:
    QTcpServer server;
    QList<QByteArray> requestLines;

    Relay()
    {
        // Listening on port 0 lets the system pick a free port; url() reads that port back.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                // The whole request head is taken from one read, and only the text before the
                // first CRLF is kept, for example "GET /mEmail.php?... HTTP/1.1".
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray head = s->readAll();
                    requestLines << head.left(head.indexOf("\r\n"));
                    // A zero length and "Connection: close" let the client finish the reply at
                    // once, so QTRY checks on the panel do not wait on a held connection.
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(server.serverPort()); }
};

// Clearing the INI drops whatever an earlier test wrote; an empty url leaves the Email keys
// absent, which the panel reports as "not configured". sync() flushes the file so the Rig built
// next sees it.
void writeRelay(const QString &url)
{
    QDir().mkpath(QFileInfo(WebSettings::settingsPath()).absolutePath());
    QSettings ini(WebSettings::settingsPath(), QSettings::IniFormat);
    ini.clear();
    if (!url.isEmpty()) {
        ini.setValue(QStringLiteral("Email/RelayUrl"), url);
        ini.setValue(QStringLiteral("Email/SenderName"), QStringLiteral("Board Panel"));
    }
    ini.sync();
}

struct Rig
{
    ManualClock clock;
    FakeSerial port{&clock};
    ScriptedPrompter prompter;
    QtWebRequester web;
    PanelEmailSender mailer{web, clock};
    BoardPanel panel{port, prompter, clock};

    Rig()
    {
        // Listing ttyACM0 as present lets openClose() open the fake port under that name, while
        // the port lister returns no real ports.
        port.present << QStringLiteral("ttyACM0");
        panel.setPortLister([] { return QList<SerialPortEntry>{}; });
        panel.setMailer(&mailer);
        panel.load();
        panel.setPortText(QStringLiteral("ttyACM0"));
        panel.openClose();
        // Bytes written while opening are dropped, so a test can check that sending mail writes
        // nothing to the board.
        port.clearWrites();
        panel.setEmailAddress(QStringLiteral("pupil@example.org"));
        // The message holds a space, '&' and '%', so the test can check that they are
        // percent-encoded.
        panel.setEmailMessage(QStringLiteral("tank full & 100% ok"));
    }
};

} // namespace

class TestPanelMail : public QObject
{
    Q_OBJECT

private slots:
    void notConfiguredSendsNothing()
    {
        Relay relay;
        // A relay is running but not configured: the prompt must name the settings path, the
        // button stays enabled, and processEvents gives any stray request the chance to arrive.
        writeRelay(QString());
        Rig rig;
        rig.panel.sendEmail();
        QCOMPARE(rig.prompter.asked.size(), 1);
        QVERIFY(rig.prompter.asked[0].text.contains(QStringLiteral("not configured")));
        QVERIFY(rig.prompter.asked[0].text.contains(WebSettings::settingsPath()));
        QVERIFY(rig.panel.emailEnabled());
        QCoreApplication::processEvents();
        QVERIFY(relay.requestLines.isEmpty());
    }

    void oneGetWithTheKeysInOrder()
    {
        Relay relay;
        writeRelay(relay.url());
        Rig rig;
        // 14:30 as seconds of the day: 14*3600 + 30*60 = 52200.
        rig.clock.setTimeOfDay(14 * 3600 + 30 * 60);
        rig.panel.sendEmail();
        // The button is disabled while the request is in flight and enabled again when the reply
        // arrives; QTRY_VERIFY spins the event loop until then.
        QVERIFY(!rig.panel.emailEnabled());
        QTRY_VERIFY(rig.panel.emailEnabled());
        QCOMPARE(relay.requestLines.size(), 1);
        const QByteArray line = relay.requestLines.first();
        QVERIFY2(line.startsWith("GET /mEmail.php?SysName=Tessaly&DT="), line.constData());
        // The query runs from after '?' up to the last space, which comes before "HTTP/1.1".
        const QByteArray query = line.mid(line.indexOf('?') + 1, line.lastIndexOf(' ') - line.indexOf('?') - 1);
        QStringList keys;
        for (const QByteArray &pair : query.split('&'))
            keys << QString::fromLatin1(pair.left(pair.indexOf('=')));
        QCOMPARE(keys, (QStringList{"SysName", "DT", "Name", "Email", "Message"}));
        QVERIFY(query.contains("&Name=Board%20Panel&"));
        // Space becomes %20, '@' becomes %40, '&' becomes %26 and '%' becomes %25, so the message
        // cannot break the key order.
        QVERIFY(query.endsWith("&Email=pupil%40example.org&Message=tank%20full%20%26%20100%25%20ok"));
        QVERIFY(!query.contains(' '));
        QVERIFY(rig.prompter.asked.isEmpty());
        QVERIFY(rig.port.writes.isEmpty());
    }

    void unreachableRelay()
    {
        // A free port is taken and then closed, so the connection is refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost, 0);
        const quint16 port = closed.serverPort();
        closed.close();
        writeRelay(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        Rig rig;
        rig.panel.sendEmail();
        QTRY_COMPARE(rig.prompter.asked.size(), 1);
        QVERIFY(rig.prompter.asked[0].text.startsWith(QStringLiteral("Internet Connection Error: Unable send Email...")));
        QCOMPARE(rig.prompter.asked[0].icon, PromptIcon::Warning);
        // The warning must not show the relay address to the user.
        QVERIFY(!rig.prompter.asked[0].text.contains(QStringLiteral("127.0.0.1")));
    }
};

QTEST_GUILESS_MAIN(TestPanelMail)
#include "tst_panelmail.moc"
