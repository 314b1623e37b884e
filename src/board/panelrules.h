#pragma once
// The board control panel's own command forms and text rules, on top of the wire protocol: what
// each control writes, the arm's texts, the parsing of a typed arm line and the demo patterns as
// lists of steps. Pure functions of their arguments.
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace qv::panel {

// ---- Digital outputs and shift register ---------------------------------------------------
// ON/OFF button i (0 to 9): output i / 2 (pins 6 to 10), "on" for an even i.
QString ledCommand(int button);
// "A" bit "," 1 or 0 + LF.
QString shiftBitCommand(int bit, bool on);

// ---- PWM -------------------------------------------------------------------------------------
inline constexpr int kPwmMin = 0;
inline constexpr int kPwmMax = 255;
// Channel 0, 1, 2 = pins 6, 9, 10; codes '6', '9', '7'.
QChar pwmChannelCode(int channel);
// The code, the value with leading zeros to three digits, LF ("9007\n").
QString pwmSliderCommand(int channel, int value);

// ---- LCD, tone -------------------------------------------------------------------------------
inline constexpr int kLcdBoxLength = 16;
inline constexpr int kLcdPaddedLength = 19;
// "4" (line 1) or "5" (line 2) + text + blanks up to 19 characters + LF.
QString lcdPanelCommand(int line, const QString &text);
inline const QString kToneFirst = QStringLiteral("B8,1026,400\n");
inline const QString kToneSecond = QStringLiteral("B8,1078,200\n");
inline constexpr qint64 kLcdPauseMs = 500;
inline constexpr qint64 kTonePauseMs = 500;

// ---- Servos ----------------------------------------------------------------------------------
enum class Servo { None, T, U, V }; // pins 12, 13, 11
inline constexpr int kServoAngleMin = 1;
inline constexpr int kServoAngleMax = 180;
inline constexpr int kServoSpeedMin = 10;
inline constexpr int kServoSpeedMax = 255;
// letter + angle text without leading blanks + "," + speed text without leading blanks + LF.
std::optional<QString> servoCommand(Servo servo, const QString &angleText, const QString &speedText);

// ---- Robot arm -------------------------------------------------------------------------------
inline constexpr int kAxisCount = 6;
struct AxisRange
{
    int min;
    int max;
};
// Axes 0 to 5 (axis 1 to 6), and the speed.
AxisRange axisRange(int axis);
inline constexpr AxisRange kArmSpeedRange{0, 255};
QChar axisLetter(int axis); // P Q R S W X
// A slider's value as the arm shows it: a blank in the sign's place, then the digits (" 20").
QString signedText(int value);
// letter + value + "," + speed text without its leading blank + LF ("Q100,20\n").
QString axisCommand(int axis, int value, const QString &speedText);
// The serial command box: "L" + each axis box without leading blanks + "," ... + speed text
// without its leading blank (no LF).
QString serialCommandText(const std::array<QString, kAxisCount> &axisBoxes, const QString &speedText);
inline constexpr std::array<int, kAxisCount> kHomePose{96, 56, 16, 33, 96, 50};
inline constexpr int kHomeSpeed = 20;
inline constexpr qint64 kHomePauseMs = 500;

// A typed arm line cut at its first six commas: the text from the second character to the first
// comma, the texts between commas, and up to four characters after the sixth comma, each without
// blanks at either end. None (with the reason in *error) for fewer than six commas or a comma
// first.
std::optional<std::array<QString, 7>> splitArmLine(const QString &line, QString *error = nullptr);

// ---- Demo patterns ---------------------------------------------------------------------------
enum class Pattern { OneAfterAnother, OneAtATime, PingPong, Random, Marquee, PlayAll };
inline constexpr qint64 kPatternPauseMs = 100;

struct PatternStep
{
    enum Kind { Tick, Clear, Pause } kind;
    int bit = 0;
    bool operator==(const PatternStep &o) const { return kind == o.kind && bit == o.bit; }
};
// The steps of a pattern from start to end. draw gives the "Random" pattern its bits (0 to 7).
QList<PatternStep> patternSteps(Pattern pattern, const std::function<int()> &draw);

} // namespace qv::panel
