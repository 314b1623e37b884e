/*
 * Tests BoardReadings, the display state kept between reads, along with the port naming and
 * detection helpers. Each poll scans one buffer with scanFrames and hands the FrameScan to apply.
 * Successive polls therefore show which frames replace the stored texts, which are filtered out
 * and which leave older values in place. detectBoard is fed the names that friendlyPortName
 * builds, tying the two halves together.
 */
#include "board/readings.h"
#include "board/portdiscovery.h"

#include <QtTest>

using namespace qv;

// One poll is one read from the board: a scan followed by apply.
static void poll(BoardReadings &r, const char *buffer)
{
    r.apply(board::scanFrames(QByteArray(buffer)));
}

class TestReadings : public QObject
{
    Q_OBJECT
private slots:
    void startTexts();
    void analog();
    void sensors_data();
    void sensors();
    void loadCellKeepsZeroAndBelow();
    void digital();
    void silentBoard();
    void resetAnalogKeepsTheRest();
    void detection_data();
    void detection();
    void friendlyNames();
};

void TestReadings::startTexts()
{
    // Before any read, the analog texts are "0", all inputs are 0 and no indicator is lit. The
    // sensor and digital texts start with the names checked below, and the load cell starts with
    // an empty text.
    BoardReadings r;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(r.analogValue(i), QStringLiteral("0"));
        QCOMPARE(r.boardInput(i), 0);
        QVERIFY(!r.indicatorLit(i));
    }
    QCOMPARE(r.sonarValue(), QStringLiteral("Text6"));
    QCOMPARE(r.humidityValue(), QStringLiteral("Text4"));
    QCOMPARE(r.temperatureValue(), QStringLiteral("Text5"));
    QCOMPARE(r.loadCellValue(), QString());
    QCOMPARE(r.digitalText(0), QStringLiteral("Text2"));
    QCOMPARE(r.digitalText(3), QStringLiteral("Text5"));
}

void TestReadings::analog()
{
    BoardReadings r;
    // G and H fill analog 2 and 3; the second read has neither, so 9 and 10 are kept.
    poll(r, "G9%H10#");
    poll(r, "E512@F300$");
    QCOMPARE(r.analogValue(0), QStringLiteral("512"));
    QCOMPARE(r.analogValue(1), QStringLiteral("300"));
    QCOMPARE(r.analogValue(2), QStringLiteral("9"));
    QCOMPARE(r.analogValue(3), QStringLiteral("10"));
    poll(r, "E@");
    QCOMPARE(r.analogValue(0), QString()); // an empty payload is taken as it is
}

void TestReadings::sensors_data()
{
    QTest::addColumn<QByteArray>("second"); // polled after P42&
    QTest::addColumn<QString>("sonar");
    // Sonar keeps its last value when the new text parses to zero or below, and takes any other
    // text, including an empty one or one that is not a number.
    QTest::newRow("zero dropped") << QByteArray("P0&") << "42";
    QTest::newRow("negative dropped") << QByteArray("P-5&") << "42";
    QTest::newRow("positive taken") << QByteArray("P17.25&") << "17.25";
    QTest::newRow("empty taken") << QByteArray("P&") << "";
    QTest::newRow("not a number taken") << QByteArray("Pnan&") << "nan";
    // A read without a P frame leaves sonar untouched.
    QTest::newRow("no frame") << QByteArray("E1@") << "42";
}

void TestReadings::sensors()
{
    QFETCH(QByteArray, second);
    QFETCH(QString, sonar);
    BoardReadings r;
    poll(r, "P42&");
    poll(r, second.constData());
    QCOMPARE(r.sonarValue(), sonar);

    poll(r, "R23.5!Q61*");
    QCOMPARE(r.temperatureValue(), QStringLiteral("23.5"));
    QCOMPARE(r.humidityValue(), QStringLiteral("61"));
    // Temperature and humidity follow the same rule: 0 and −1 are dropped.
    poll(r, "R0!Q-1*");
    QCOMPARE(r.temperatureValue(), QStringLiteral("23.5"));
    QCOMPARE(r.humidityValue(), QStringLiteral("61"));
}

// Unlike the other sensors, the load cell takes zero and negative readings.
void TestReadings::loadCellKeepsZeroAndBelow()
{
    BoardReadings r;
    poll(r, "T250^");
    QCOMPARE(r.loadCellValue(), QStringLiteral("250"));
    poll(r, "T0^");
    QCOMPARE(r.loadCellValue(), QStringLiteral("0"));
    poll(r, "T-12.5^");
    QCOMPARE(r.loadCellValue(), QStringLiteral("-12.5"));
}

void TestReadings::digital()
{
    BoardReadings r;
    // changed fires once per poll: six polls, six signals.
    QSignalSpy changed(&r, &BoardReadings::changed);
    poll(r, "A1");
    QCOMPARE(r.boardInput(0), 1);
    QVERIFY(r.indicatorLit(0));
    poll(r, "A0");
    QCOMPARE(r.boardInput(0), 0);
    QVERIFY(!r.indicatorLit(0));
    poll(r, "A1B1");
    poll(r, "C1");
    // No "A" in this read: the holder is emptied, the input and indicator keep their state.
    QCOMPARE(r.digitalText(0), QString());
    QCOMPARE(r.boardInput(0), 1);
    QVERIFY(r.indicatorLit(0));
    // "xB" leaves B without a character, which empties its text just like a missing frame.
    poll(r, "xB");
    QCOMPARE(r.digitalText(1), QString());
    QCOMPARE(r.boardInput(1), 1);
    // A payload of "7" is shown as text while the input stays 0.
    poll(r, "D7");
    QCOMPARE(r.digitalText(3), QStringLiteral("7"));
    QCOMPARE(r.boardInput(3), 0);
    QCOMPARE(changed.count(), 6);
}

void TestReadings::silentBoard()
{
    BoardReadings r;
    poll(r, "E5@P3&A1B0C1D0");
    // An empty read keeps the analog and sonar values and the inputs, but clears every digital
    // text.
    poll(r, "");
    QCOMPARE(r.analogValue(0), QStringLiteral("5"));
    QCOMPARE(r.sonarValue(), QStringLiteral("3"));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(r.digitalText(i), QString());
    QCOMPARE(r.boardInput(0), 1);
    QCOMPARE(r.boardInput(2), 1);
}

void TestReadings::resetAnalogKeepsTheRest()
{
    BoardReadings r;
    poll(r, "E1@F2$G3%H4#P5&Q6*R7!T8^A1");
    // resetAnalog returns only the four analog texts to "0".
    r.resetAnalog();
    for (int i = 0; i < 4; ++i)
        QCOMPARE(r.analogValue(i), QStringLiteral("0"));
    QCOMPARE(r.sonarValue(), QStringLiteral("5"));
    QCOMPARE(r.humidityValue(), QStringLiteral("6"));
    QCOMPARE(r.temperatureValue(), QStringLiteral("7"));
    QCOMPARE(r.loadCellValue(), QStringLiteral("8"));
    QCOMPARE(r.boardInput(0), 1);
}

void TestReadings::detection_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("open"); // -1 unchanged, 0 disabled, 1 enabled
    QTest::addColumn<bool>("warn");

    // With no ports at all, the box reads "No Board", OPEN is disabled and the warning is raised.
    QTest::newRow("no ports") << QStringList{} << QStringList{} << "No Board" << 0 << true;
    // The port is taken from the parentheses; when an Uno is found, its port name is added once
    // more after the listed ones.
    QTest::newRow("uno between others")
        << QStringList{"Communications Port (ttyS0)", "Arduino Uno (ttyACM0)", "USB Serial Device (ttyUSB3)"}
        << QStringList{"ttyACM0", "ttyACM0"} << "ttyACM0" << 1 << false;
    // A port of neither kind leaves OPEN as it was and raises no warning.
    QTest::newRow("only a plain port") << QStringList{"Communications Port (ttyS0)"} << QStringList{}
                                       << "No Board" << -1 << false;
    QTest::newRow("ch340 long name") << QStringList{"USB-SERIAL CH340 (ttyUSB123)"} << QStringList{"ttyUSB123"}
                                     << "ttyUSB123" << 1 << false;
    // An Arduino other than the Uno counts as no board.
    QTest::newRow("other arduino model") << QStringList{"Arduino Mega 2560 (ttyACM1)"} << QStringList{}
                                         << "No Board" << 0 << true;
    QTest::newRow("both kinds, uno wins")
        << QStringList{"Arduino Uno (ttyACM0)", "USB-SERIAL CH340 (ttyUSB0)"}
        << QStringList{"ttyACM0", "ttyUSB0", "ttyACM0"} << "ttyACM0" << 1 << false;
    // Without parentheses no port name can be read, so even an Uno name gives no board.
    QTest::newRow("no parentheses") << QStringList{"Arduino Uno"} << QStringList{} << "No Board" << 0 << true;
}

void TestReadings::detection()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, items);
    QFETCH(QString, text);
    QFETCH(int, open);
    QFETCH(bool, warn);
    const BoardDetection d = detectBoard(names);
    QCOMPARE(d.items, items);
    QCOMPARE(d.text, text);
    QCOMPARE(d.openEnabled.has_value(), open >= 0);
    if (open >= 0)
        QCOMPARE(*d.openEnabled, open == 1);
    QCOMPARE(d.noBoardWarning, warn);
}

void TestReadings::friendlyNames()
{
    // The entry with ids 0x1A86/0x7523 is named USB-SERIAL CH340 and the Uno is named by its ids.
    // The Mega becomes "Arduino " plus its description, an entry with no description and zero ids
    // becomes Communications Port, and any other uses its description. Each name ends with the
    // port in parentheses.
    const QList<SerialPortEntry> ports{
        {"ttyUSB0", "USB2.0-Serial", "1a86", 0x1A86, 0x7523},
        {"ttyACM0", "Uno R3 (CDC ACM)", "Arduino (www.arduino.cc)", 0x2341, 0x0043},
        {"ttyACM1", "Mega 2560 R3 (CDC ACM)", "Arduino (www.arduino.cc)", 0x2341, 0x0042},
        {"ttyS0", "", "", 0, 0},
        {"ttyUSB1", "FT232R USB UART", "FTDI", 0x0403, 0x6001},
    };
    QStringList names;
    for (const SerialPortEntry &p : ports)
        names << friendlyPortName(p);
    QCOMPARE(names, (QStringList{"USB-SERIAL CH340 (ttyUSB0)", "Arduino Uno (ttyACM0)",
                                 "Arduino Mega 2560 R3 (CDC ACM) (ttyACM1)", "Communications Port (ttyS0)",
                                 "FT232R USB UART (ttyUSB1)"}));
    // The Mega is an Arduino but not an Uno: only the Uno and the CH340 are offered.
    const BoardDetection d = detectBoard(names);
    QCOMPARE(d.text, QStringLiteral("ttyACM0"));
    // The text is the Uno's port, while the items list the CH340 port first, following the order
    // of the names.
    QCOMPARE(d.items.first(), QStringLiteral("ttyUSB0"));
}

QTEST_GUILESS_MAIN(TestReadings)
#include "tst_readings.moc"
