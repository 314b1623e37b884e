/*
 * Builds the text each panel control writes to the board and the demo patterns as step lists, on
 * top of the protocol helpers for digital, shift, PWM and line-safe text. Every function depends
 * only on its arguments, so no state is shared and calls may come in any order. splitArmLine cuts
 * a typed "L" line into seven trimmed fields. patternSteps expands a pattern into Tick, Clear and
 * Pause steps; PlayAll joins the five others by calling itself.
 */
#include "board/panelrules.h"

#include "base/numbers.h"
#include "base/textutil.h"
#include "board/protocol.h"

namespace qv::panel {

QString ledCommand(int button)
{
    Q_ASSERT(button >= 0 && button < 10);
    // Outputs are numbered from 1, and even buttons switch on: button 5 gives output 3, off.
    return board::digitalCommand(button / 2 + 1, button % 2 == 0);
}

QString shiftBitCommand(int bit, bool on)
{
    // Only the first command of the list is used.
    return board::shiftCommands(QString::number(bit), on).constFirst();
}

QChar pwmChannelCode(int channel)
{
    // Channel 2 (pin 10) uses the code '7', not its pin number.
    static constexpr char codes[3] = {'6', '9', '7'};
    Q_ASSERT(channel >= 0 && channel < 3);
    return QLatin1Char(codes[channel]);
}

QString pwmSliderCommand(int channel, int value)
{
    // The value is zero-padded to three digits: channel 1 with value 7 gives "9007\n".
    return board::pwmCommand(pwmChannelCode(channel), QStringLiteral("%1").arg(value, 3, 10, QLatin1Char('0')));
}

QString lcdPanelCommand(int line, const QString &text)
{
    const QString safe = board::lineSafe(text);
    // A text of 19 characters or more is sent whole with no padding; "HELLO" gets 14 blanks.
    const qsizetype pad = std::max<qsizetype>(0, kLcdPaddedLength - safe.size());
    return QLatin1Char(line == 1 ? '4' : '5') + safe + QString(pad, u' ') + QLatin1Char(board::LF);
}

std::optional<QString> servoCommand(Servo servo, const QString &angleText, const QString &speedText)
{
    // Servo::None gives no command, so callers must check the result before sending.
    char letter = 0;
    switch (servo) {
    case Servo::T: letter = 'T'; break;
    case Servo::U: letter = 'U'; break;
    case Servo::V: letter = 'V'; break;
    case Servo::None: return std::nullopt;
    }
    return QLatin1Char(letter) + trimLeftBlanks(board::lineSafe(angleText)) + QLatin1Char(',')
        + trimLeftBlanks(board::lineSafe(speedText)) + QLatin1Char(board::LF);
}

AxisRange axisRange(int axis)
{
    // Axes 0 to 3 take 1 to 180; axes 4 and 5 take 0 to 255.
    return axis < 4 ? AxisRange{1, 180} : AxisRange{0, 255};
}

QChar axisLetter(int axis)
{
    static constexpr char letters[kAxisCount] = {'P', 'Q', 'R', 'S', 'W', 'X'};
    Q_ASSERT(axis >= 0 && axis < kAxisCount);
    return QLatin1Char(letters[axis]);
}

QString signedText(int value)
{
    // A minus sign takes the blank's place: -5 gives "-5", 20 gives " 20".
    return value < 0 ? QString::number(value) : QLatin1Char(' ') + QString::number(value);
}

QString axisCommand(int axis, int value, const QString &speedText)
{
    return axisLetter(axis) + QString::number(value) + QLatin1Char(',') + trimLeftBlanks(speedText)
        + QLatin1Char(board::LF);
}

QString serialCommandText(const std::array<QString, kAxisCount> &axisBoxes, const QString &speedText)
{
    QString out = QStringLiteral("L");
    for (const QString &box : axisBoxes)
        out += trimLeftBlanks(board::lineSafe(box)) + QLatin1Char(',');
    return out + trimLeftBlanks(speedText);
}

std::optional<std::array<QString, 7>> splitArmLine(const QString &line, QString *error)
{
    qsizetype commas[6];
    qsizetype from = 0;
    // Each comma is searched for after the one before, so the fields come out in order.
    for (qsizetype &c : commas) {
        c = line.indexOf(u',', from);
        if (c < 0) {
            if (error)
                *error = QStringLiteral("The arm line needs six commas: L a1,a2,a3,a4,a5,a6,speed");
            return std::nullopt;
        }
        from = c + 1;
    }
    // The first character is taken as the command letter unchecked; only a comma there is refused.
    if (commas[0] == 0) {
        if (error)
            *error = QStringLiteral("The arm line must start with its command letter: L a1,a2,a3,a4,a5,a6,speed");
        return std::nullopt;
    }
    std::array<QString, 7> out;
    // For "L1,2,3,4,5,6,20" this gives "1" through "6", then "20" as the seventh field.
    out[0] = line.mid(1, commas[0] - 1);
    for (int i = 1; i < 6; ++i)
        out[size_t(i)] = line.mid(commas[i - 1] + 1, commas[i] - commas[i - 1] - 1);
    out[6] = line.mid(commas[5] + 1, 4);
    for (QString &v : out)
        v = trimBlanks(v);
    return out;
}

QList<PatternStep> patternSteps(Pattern pattern, const std::function<int()> &draw)
{
    using S = PatternStep;
    QList<S> out;
    auto flash = [&](int bit) { out << S{S::Tick, bit} << S{S::Pause, 0} << S{S::Clear, bit}; };
    switch (pattern) {
    case Pattern::OneAfterAnother:
        for (int i = 0; i <= 7; ++i)
            out << S{S::Tick, i} << S{S::Pause, 0};
        for (int i = 7; i >= 0; --i)
            out << S{S::Clear, i} << S{S::Pause, 0};
        break;
    case Pattern::OneAtATime:
        for (int i = 0; i <= 7; ++i)
            flash(i);
        break;
    case Pattern::PingPong:
        for (int i = 0; i <= 7; ++i)
            flash(i);
        for (int i = 7; i >= 0; --i)
            flash(i);
        break;
    case Pattern::Random: {
        // Ends with the first flash of bit 7; a draw outside 0..7 counts as its bit modulo 8.
        int b = 0;
        do {
            // Negative draws wrap around: -1 gives bit 7. With no generator, 7 is used, so the
            // pattern is a single flash of bit 7.
            b = ((draw ? draw() : 7) % 8 + 8) % 8;
            flash(b);
        } while (b != 7);
        break;
    }
    case Pattern::Marquee: {
        // Bits i and i + 4 light together, so two lamps four places apart move as a pair.
        auto pair = [&](int i) {
            out << S{S::Tick, i} << S{S::Tick, i + 4} << S{S::Pause, 0} << S{S::Clear, i} << S{S::Clear, i + 4};
        };
        for (int i = 0; i <= 3; ++i)
            pair(i);
        for (int i = 3; i >= 0; --i)
            pair(i);
        break;
    }
    case Pattern::PlayAll:
        for (Pattern p : {Pattern::OneAfterAnother, Pattern::OneAtATime, Pattern::PingPong, Pattern::Random,
                          Pattern::Marquee})
            out << patternSteps(p, draw);
        break;
    }
    return out;
}

} // namespace qv::panel
