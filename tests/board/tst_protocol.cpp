/*
 * Checks the board protocol helpers with Qt's data-driven tests: each _data method fills named
 * rows, and its paired slot fetches and compares them. The command builders turn control values
 * into newline-ended text lines. lcdNumberText formats a reading for the display, and wireBytes
 * turns a line into the bytes sent. scanFrames reads one received buffer into a FrameScan of
 * optional value payloads and one-character digital payloads. The rows pin down padding, blanks,
 * line breaks inside values, truncation, refused input and broken or repeated frames.
 */
#include "board/protocol.h"

#include <QtTest>

using namespace qv::board;

class TestProtocol : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void lcdNumber_data();
    void lcdNumber();
    void lcdTooLong();
    void robotRefused_data();
    void robotRefused();
    void wireBytes();
    void frames_data();
    void frames();
};

void TestProtocol::commands_data()
{
    QTest::addColumn<QStringList>("got");
    QTest::addColumn<QStringList>("expected");

    // The rows fit letter = 'a' + 2 × (index − 1) + (off ? 1 : 0), with pin = index + 5: index 5
    // off gives 'a' + 8 + 1 = 'j'.
    QTest::newRow("pin 6 on") << QStringList{digitalCommand(1, true)} << QStringList{"a000\n"};
    QTest::newRow("pin 10 off") << QStringList{digitalCommand(5, false)} << QStringList{"j000\n"};
    QTest::newRow("pin 8 on/off") << QStringList{digitalCommand(3, true), digitalCommand(3, false)}
                                  << QStringList{"e000\n", "f000\n"};
    // Shift text goes out verbatim, even when it is empty or a lower-case "all"; only "ALL"
    // expands into one command per output, 0 to 7.
    QTest::newRow("shift 3 on") << shiftCommands("3", true) << QStringList{"A3,1\n"};
    QTest::newRow("shift empty") << shiftCommands("", false) << QStringList{"A,0\n"};
    QTest::newRow("shift lower all") << shiftCommands("all", true) << QStringList{"Aall,1\n"};
    QTest::newRow("shift ALL")
        << shiftCommands("ALL", true)
        << QStringList{"A0,1\n", "A1,1\n", "A2,1\n", "A3,1\n", "A4,1\n", "A5,1\n", "A6,1\n", "A7,1\n"};
    QTest::newRow("shift reset")
        << shiftResetCommands()
        << QStringList{"A0,0\n", "A1,0\n", "A2,0\n", "A3,0\n", "A4,0\n", "A5,0\n", "A6,0\n", "A7,0\n"};
    // A PWM value keeps its leading blank, while the number, stepper and tone builders below drop
    // it.
    QTest::newRow("pwm 10") << QStringList{pwmCommand(*pwmCode("10"), "5")} << QStringList{"75\n"};
    QTest::newRow("pwm keeps blank") << QStringList{pwmCommand(*pwmCode("10"), " 128")} << QStringList{"7 128\n"};
    QTest::newRow("rgb") << rgbCommands("255", "0", "10") << QStringList{"6255\n", "90\n", "710\n"};
    QTest::newRow("show number") << QStringList{showNumberCommand(" 42")} << QStringList{"342\n"};
    // Hour and minute go out without zero padding.
    QTest::newRow("clock") << QStringList{clockCommand(9, 5), clockCommand(14, 7)} << QStringList{"29,5\n", "214,7\n"};
    QTest::newRow("lcd line 1") << QStringList{*lcdLineCommand(1, "Hello")} << QStringList{"4Hello           \n"};
    QTest::newRow("lcd 16 chars") << QStringList{*lcdLineCommand(2, "0123456789abcdef")}
                                  << QStringList{"50123456789abcdef\n"};
    QTest::newRow("setup servo") << QStringList{*setupServoCommand("1"), *setupServoCommand("0")}
                                 << QStringList{"1\n", "0\n"};
    // The nine strings form three slots of switch, angle and speed at positions i, i+3 and i+6:
    // slot 0 sends T, slot 1 sends U and slot 2 sends V. A slot with an empty or "-OFF" switch
    // sends nothing. Leading blanks are dropped and a trailing blank stays, as in "9 ".
    QTest::newRow("servo T and V")
        << servoCommands({"S2-ON", "", "S1-ON", " 90", "", "45", "20", "", "30"})
        << QStringList{"T90,20\n", "V45,30\n"};
    QTest::newRow("servo off switch")
        << servoCommands({"S2-ON", "S3-OFF", "S1-ON", " 90", "", "45", "10", "", "200"})
        << QStringList{"T90,10\n", "V45,200\n"};
    QTest::newRow("servo U") << servoCommands({"", "S3-ON", "", "", "  7", "", "", " 9 ", ""})
                             << QStringList{"U7,9 \n"};
    // CCW negates the step count; CW sends it as typed, without the leading blank.
    QTest::newRow("stepper ccw") << QStringList{stepperCommand("200", "50", "CCW")} << QStringList{"Y-200,50\n"};
    QTest::newRow("stepper cw") << QStringList{stepperCommand(" 200", "50", "CW")} << QStringList{"Y200,50\n"};
    QTest::newRow("tone") << QStringList{toneCommand("8", " 1047", "400")} << QStringList{"B8,1047,400\n"};
    // A robot line gains a trailing comma and an extra line feed, and a line feed ending the input
    // is dropped.
    QTest::newRow("robot home") << QStringList{*robotCommand("L96,56,16,33,96,50,20")}
                                << QStringList{"L96,56,16,33,96,50,20,\n\n"};
    QTest::newRow("robot teach line") << QStringList{*robotCommand("L96,56,16,33,96,50,20\n")}
                                      << QStringList{"L96,56,16,33,96,50,20,\n\n"};
    QTest::newRow("robot speed cut") << QStringList{*robotCommand("L90,90,90,90,90,90,100")}
                                     << QStringList{"L90,90,90,90,90,90,100,\n\n"};
    // The line feed counts as one of the speed's four characters before it is dropped.
    QTest::newRow("robot line feed in speed") << QStringList{*robotCommand("L1,2,3,4,5,6,20\n123")}
                                              << QStringList{"L1,2,3,4,5,6,201,\n\n"};
    // The first character becomes L, the speed is cut to four characters (123456 becomes 1234),
    // and anything past the seventh field is dropped.
    QTest::newRow("robot long tail") << QStringList{*robotCommand("X1,2,3,4,5,6,123456,7")}
                                     << QStringList{"L1,2,3,4,5,6,1234,\n\n"};
    // A line break inside a value never starts a second command on the board.
    QTest::newRow("lcd value with line feed") << QStringList{*lcdLineCommand(1, "Hi\nA0,1")}
                                              << QStringList{"4HiA0,1          \n"};
    // Carriage returns are removed as well as line feeds, so "a000" stays inside the number's
    // line.
    QTest::newRow("show number with CR LF") << QStringList{showNumberCommand("12\r\na000")}
                                            << QStringList{"312a000\n"};
    QTest::newRow("pwm with line feed") << QStringList{pwmCommand('6', "1\n2")} << QStringList{"612\n"};
}

void TestProtocol::commands()
{
    // Each row compares whole lists, so both the count and the order of the lines are checked.
    QFETCH(QStringList, got);
    QFETCH(QStringList, expected);
    QCOMPARE(got, expected);
}

void TestProtocol::lcdNumber_data()
{
    // The rows fit rounding to two decimals, then dropping trailing zeros and a leading zero but
    // keeping the point. So 2.996 rounds to 3.00 and shows as "3.", and −0.001 rounds to zero,
    // loses its sign and leaves ".".
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("12") << 12.0 << "12.";
    QTest::newRow("pi") << 3.14159 << "3.14";
    QTest::newRow("half") << 0.5 << ".5";
    QTest::newRow("zero") << 0.0 << ".";
    QTest::newRow("1234.5") << 1234.5 << "1234.5";
    QTest::newRow("-2.5") << -2.5 << "-2.5";
    QTest::newRow("round up") << 2.996 << "3.";
    QTest::newRow("tiny negative") << -0.001 << ".";
}

void TestProtocol::lcdNumber()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(lcdNumberText(value), text);
}

void TestProtocol::lcdTooLong()
{
    // More than 16 characters is refused rather than cut, on either line.
    QVERIFY(!lcdLineCommand(1, QString(17, u'x')));
    QVERIFY(!lcdLineCommand(2, QString(40, u'y')));
}

void TestProtocol::robotRefused_data()
{
    QTest::addColumn<QString>("text");
    // A robot line is refused when it has fewer than seven fields, when it is empty, or when it
    // starts with a comma even with seven fields.
    QTest::newRow("three fields") << "L1,2,3";
    QTest::newRow("empty") << "";
    QTest::newRow("leading comma") << ",1,2,3,4,5,6";
    QTest::newRow("five commas") << "L1,2,3,4,5,6";
}

void TestProtocol::robotRefused()
{
    QFETCH(QString, text);
    QVERIFY(!robotCommand(text));
}

void TestProtocol::wireBytes()
{
    // Characters within Latin-1 become their single byte; any other character becomes '?'.
    QCOMPARE(qv::board::wireBytes(QStringLiteral("4Gr\u00fc\u00dfe\n")), QByteArray("4Gr\xfc\xdf" "e\n"));
    QCOMPARE(qv::board::wireBytes(QStringLiteral("4\u20ac\n")), QByteArray("4?\n"));
    // A character written with two UTF-16 units is one character on the wire.
    QCOMPARE(qv::board::wireBytes(QStringLiteral("4a\U0001F600b\n")), QByteArray("4a?b\n"));
}

using Values = QList<QVariant>; // QString or invalid (no frame)

void TestProtocol::frames_data()
{
    // Each frame in the buffer is a letter, a payload and an end mark: E…@ for A0, F…$ for A1, G…%
    // for A2, H…# for A3, P…& for sonar, Q…* for humidity, R…! for temperature and T…^ for the
    // load cell. The letters A to D each take the one character after them.
    QTest::addColumn<QByteArray>("buffer");
    QTest::addColumn<Values>("values"); // A0 A1 A2 A3 sonar humidity temperature loadcell
    QTest::addColumn<QStringList>("digital");
    const QVariant none;
    QTest::newRow("analog and digital")
        << QByteArray("E512@F300$A1B0") << Values{"512", "300", none, none, none, none, none, none}
        << QStringList{"1", "0", "", ""};
    // Only the first frame of a letter is read; the later E600 is ignored.
    QTest::newRow("second frame lost")
        << QByteArray("E512@E600@") << Values{"512", none, none, none, none, none, none, none}
        << QStringList{"", "", "", ""};
    // An end mark ahead of the letter loses the frame: both this row and "cut tail" yield nothing,
    // though a whole E frame follows.
    QTest::newRow("stray end mark first")
        << QByteArray("@E512@") << Values{none, none, none, none, none, none, none, none}
        << QStringList{"", "", "", ""};
    // Without its end mark the frame is absent.
    QTest::newRow("cut head") << QByteArray("E51") << Values{none, none, none, none, none, none, none, none}
                              << QStringList{"", "", "", ""};
    QTest::newRow("cut tail") << QByteArray("2@E600@") << Values{none, none, none, none, none, none, none, none}
                              << QStringList{"", "", "", ""};
    // An empty payload is present but empty, unlike an absent frame.
    QTest::newRow("empty payload") << QByteArray("E@") << Values{"", none, none, none, none, none, none, none}
                                   << QStringList{"", "", "", ""};
    // A digital letter at the very end of the buffer gives an empty text.
    QTest::newRow("letter last") << QByteArray("xA") << Values{none, none, none, none, none, none, none, none}
                                 << QStringList{"", "", "", ""};
    QTest::newRow("sensors")
        << QByteArray("R23.5!Q61*P42&T-3^G7%H1023#")
        << Values{none, none, "7", "1023", "42", "61", "23.5", "-3"} << QStringList{"", "", "", ""};
    // A letter inside another frame's payload is found all the same.
    QTest::newRow("letters anywhere")
        << QByteArray("PAx&") << Values{none, none, none, none, "Ax", none, none, none}
        << QStringList{"x", "", "", ""};
    QTest::newRow("empty") << QByteArray() << Values{none, none, none, none, none, none, none, none}
                           << QStringList{"", "", "", ""};
    // Bytes are read as Latin-1, so high bytes map one to one into the texts.
    QTest::newRow("high bytes") << QByteArray("E\xff\x80@D\xfe")
                                << Values{QString::fromLatin1("\xff\x80"), none, none, none, none, none, none, none}
                                << QStringList{"", "", "", QString::fromLatin1("\xfe")};
}

void TestProtocol::frames()
{
    QFETCH(QByteArray, buffer);
    QFETCH(Values, values);
    QFETCH(QStringList, digital);
    // Values come back as optionals: the row's invalid QVariant means no frame, and any other
    // value is compared as text.
    const FrameScan scan = scanFrames(buffer);
    for (int i = 0; i < kValueFrameCount; ++i) {
        const auto &got = scan.values[size_t(i)];
        QCOMPARE(got.has_value(), values[i].isValid());
        if (got)
            QCOMPARE(*got, values[i].toString());
    }
    for (int i = 0; i < kDigitalFrameCount; ++i)
        QCOMPARE(scan.digital[size_t(i)], digital[i]);
}

// GUI-less main: the protocol needs no widgets.
QTEST_GUILESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
