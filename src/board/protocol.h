#pragma once
// The text protocol between the PC and the board firmware: the command lines the PC writes and the
// frames the board sends back. Everything here is a pure function of its arguments.
//
// Commands are built as text ending in one line feed (never a carriage return). Values that come
// from a flowchart go in unchanged, except that their line breaks are dropped: a line break inside
// a value would otherwise reach the firmware as the start of a second, unintended command.
#include <QString>
#include <QStringList>
#include <QByteArray>
#include <array>
#include <optional>

namespace qv::board {

inline constexpr char LF = '\n';

// The bytes that go on the wire for a command text (one byte per character; a character beyond
// Latin-1, even one written with two UTF-16 units, becomes one "?", as the firmware knows nothing
// wider).
QByteArray wireBytes(const QString &command);
// How many characters of a text the board receives: one byte each.
qsizetype wireLength(const QString &text);

// A value as it may be put inside a command: CR and LF removed.
QString lineSafe(const QString &value);

// ---- Digital outputs on pins 6 to 10: rows 1 to 5 -------------------------------------------
// Row selected by a pin text "6", "7", "8", "9", "10" (exact); none for anything else.
std::optional<int> digitalRowForPin(const QString &pinText);
// "a000" (row 1 on), "b000" (row 1 off) ... "i000", "j000" (row 5) + LF.
QString digitalCommand(int row, bool on);

// ---- Shift register --------------------------------------------------------------------------
// "A" bit "," state + LF; bit "ALL" (exact) gives the eight lines for bits 0 to 7.
QStringList shiftCommands(const QString &bit, bool on);
// The eight "off" lines A0,0 .. A7,0 of the menu's shift-register reset.
QStringList shiftResetCommands();

// ---- PWM ---------------------------------------------------------------------------------------
// Code for a pin text: "6" -> '6', "9" -> '9', "10" -> '7'; none otherwise.
std::optional<QChar> pwmCode(const QString &pinText);
QString pwmCommand(QChar code, const QString &value);
QStringList rgbCommands(const QString &red, const QString &green, const QString &blue);

// ---- Seven-segment display -------------------------------------------------------------------
QString showNumberCommand(const QString &number);        // "3" + LTrim(number) + LF
QString clockCommand(int hour, int minute);               // "2" + hour + "," + minute + LF

// ---- LCD ---------------------------------------------------------------------------------------
inline constexpr int kLcdWidth = 16;
// The characters a text takes on an LCD line, counted as the board receives them (line ends
// dropped). The LCD dialog and the run check the same count.
qsizetype lcdLineLength(const QString &text);
// "4" (line 1) or "5" (line 2) + text + blanks up to 16 characters + LF; none when the text is
// longer than 16 characters.
std::optional<QString> lcdLineCommand(int line, const QString &text);
// The "####.##" form: rounded to two decimals, no zero before the point, the point always
// written, trailing decimal zeros dropped (12 -> "12.", 3.14159 -> "3.14", 0 -> ".").
QString lcdNumberText(double value);

// ---- Servos, stepper, tone ---------------------------------------------------------------------
// "1" or "0" + LF for the texts "1" and "0"; none otherwise.
std::optional<QString> setupServoCommand(const QString &value);
// p holds the nine resolved SERVO parameters (index 0 = parameter 1).
QStringList servoCommands(const std::array<QString, 9> &p);
QString stepperCommand(const QString &steps, const QString &speed, const QString &direction);
QString toneCommand(const QString &pin, const QString &frequency, const QString &duration);

// ---- Robot arm ---------------------------------------------------------------------------------
// The fields of a position text "L" a1 "," ... a6 "," speed: a1 to a6 and up to four characters
// of speed after the sixth comma, as stored. None with fewer than six commas.
std::optional<std::array<QString, 7>> splitRobotText(const QString &text);
// The ROBOT block's line: "L" F1 "," ... F6 "," F7 "," LF LF, from a text "L"a1,...,a6,speed.
// None when the text has fewer than six commas or starts with a comma.
std::optional<QString> robotCommand(const QString &armText);
inline const QString kRobotHomeCommand = QStringLiteral("L96,56,16,33,96,50,20\n");

// ---- Frames from the board -----------------------------------------------------------------------
enum class ValueFrame { A0, A1, A2, A3, Sonar, Humidity, Temperature, LoadCell };
inline constexpr int kValueFrameCount = 8;
inline constexpr int kDigitalFrameCount = 4; // pins 2, 3, 4, 5

// What one read holds: for each value kind the payload of its first frame, when one was taken;
// for each digital pin the character after its letter ("" when the letter is absent or last).
struct FrameScan
{
    std::array<std::optional<QString>, kValueFrameCount> values;
    std::array<QString, kDigitalFrameCount> digital;

    const std::optional<QString> &value(ValueFrame f) const { return values[size_t(f)]; }
};

// Finds the frames in one read. Only the first start letter and the first end mark of each kind
// count, wherever they stand; a frame is taken only when its letter comes before its end mark. A
// frame split between two reads is therefore lost, as the firmware's protocol has always had it.
FrameScan scanFrames(const QByteArray &buffer);

} // namespace qv::board
