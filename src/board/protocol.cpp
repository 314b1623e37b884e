/*
 * Builds the command lines the PC writes to the board and reads the frames it sends back. Each
 * builder passes flowchart values through lineSafe and ends its text with line, which adds the
 * single LF. wireBytes and wireLength encode and count that text as the board receives it, one
 * byte per character. scanFrames cuts payloads out of one raw read.
 */
#include "board/protocol.h"

#include "base/textutil.h"

#include <cmath>

namespace qv::board {

QByteArray wireBytes(const QString &command)
{
    QByteArray out;
    out.reserve(command.size());
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        // Of a surrogate pair only the high unit is kept and the low one skipped. The high unit
        // lies above 0xFF, so the pair becomes a single '?'.
        if (c.isHighSurrogate() && i + 1 < command.size() && command.at(i + 1).isLowSurrogate())
            ++i; // one character, one byte
        out.append(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    }
    return out;
}

qsizetype wireLength(const QString &text)
{
    qsizetype n = text.size();
    // Each surrogate pair counts once. "A" followed by a character written with two UTF-16 units
    // is three units but two wire characters, matching what wireBytes sends.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && text.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    }
    return n;
}

QString lineSafe(const QString &value)
{
    if (!value.contains(u'\n') && !value.contains(u'\r'))
        return value;
    QString out = value;
    out.remove(u'\r');
    out.remove(u'\n');
    return out;
}

static QString line(const QString &text)
{
    return text + QLatin1Char(LF);
}

std::optional<int> digitalRowForPin(const QString &pinText)
{
    static const QStringList pins{QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"),
                                  QStringLiteral("9"), QStringLiteral("10")};
    const qsizetype i = pins.indexOf(pinText);
    if (i < 0)
        return std::nullopt;
    // Rows count from 1: "6" is row 1 and "10" is row 5. " 6" or "06" find nothing, since the
    // match is exact.
    return int(i) + 1;
}

QString digitalCommand(int row, bool on)
{
    Q_ASSERT(row >= 1 && row <= 5);
    // Each row has two letters, on then off. Row 3 on gives 'a' + 4 = 'e', and row 3 off gives
    // 'f'.
    const char letter = char('a' + (row - 1) * 2 + (on ? 0 : 1));
    return line(QLatin1Char(letter) + QStringLiteral("000"));
}

QStringList shiftCommands(const QString &bit, bool on)
{
    const QString state = on ? QStringLiteral(",1") : QStringLiteral(",0");
    QStringList out;
    // Only the exact text ALL expands. Any other bit text goes in unchecked, so bit "3" on gives
    // "A3,1".
    if (bit == QLatin1String("ALL")) {
        for (int i = 0; i < 8; ++i)
            out << line(QLatin1Char('A') + QString::number(i) + state);
    } else {
        out << line(QLatin1Char('A') + lineSafe(bit) + state);
    }
    return out;
}

QStringList shiftResetCommands()
{
    return shiftCommands(QStringLiteral("ALL"), false);
}

std::optional<QChar> pwmCode(const QString &pinText)
{
    if (pinText == QLatin1String("6"))
        return QChar(u'6');
    if (pinText == QLatin1String("9"))
        return QChar(u'9');
    // Pin 10 goes out as code '7', not under its own number.
    if (pinText == QLatin1String("10"))
        return QChar(u'7');
    return std::nullopt;
}

QString pwmCommand(QChar code, const QString &value)
{
    return line(code + lineSafe(value));
}

QStringList rgbCommands(const QString &red, const QString &green, const QString &blue)
{
    return {pwmCommand(u'6', red), pwmCommand(u'9', green), pwmCommand(u'7', blue)};
}

QString showNumberCommand(const QString &number)
{
    return line(QLatin1Char('3') + trimLeftBlanks(lineSafe(number)));
}

QString clockCommand(int hour, int minute)
{
    return line(QLatin1Char('2') + QString::number(hour) + QLatin1Char(',') + QString::number(minute));
}

qsizetype lcdLineLength(const QString &text)
{
    return wireLength(lineSafe(text));
}

std::optional<QString> lcdLineCommand(int line, const QString &text)
{
    const QString safe = lineSafe(text);
    const qsizetype length = wireLength(safe);
    // The length is taken after line breaks are dropped and is counted in wire characters. "HELLO"
    // (5) gets 11 blanks, so every line command writes all 16 places.
    if (length > kLcdWidth)
        return std::nullopt;
    // board::line is named in full because the parameter line hides the helper.
    return board::line(QLatin1Char(line == 1 ? '4' : '5') + safe + QString(kLcdWidth - length, u' '));
}

QString lcdNumberText(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    QString t = QString::number(value, 'f', 2);
    bool negative = t.startsWith(u'-');
    if (negative)
        t.remove(0, 1);
    const qsizetype dot = t.indexOf(u'.');
    QString whole = t.left(dot);
    QString decimals = t.mid(dot + 1);
    // For example, -0.004 formats as "-0.00". The sign comes off, "0" loses its zero and "00" both
    // zeros, and with nothing left the sign is dropped, giving ".". 1234.5 gives "1234.50" and
    // then "1234.5".
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.isEmpty() && decimals.isEmpty())
        negative = false; // a value that rounds to zero shows no sign
    return (negative ? QStringLiteral("-") : QString()) + whole + QLatin1Char('.') + decimals;
}

std::optional<QString> setupServoCommand(const QString &value)
{
    if (value == QLatin1String("1") || value == QLatin1String("0"))
        return line(value);
    return std::nullopt;
}

QStringList servoCommands(const std::array<QString, 9> &p)
{
    QStringList out;
    auto add = [&](char letter, const QString &angle, const QString &speed) {
        out << line(QLatin1Char(letter) + trimLeftBlanks(lineSafe(angle)) + QLatin1Char(',') + trimLeftBlanks(lineSafe(speed)));
    };
    // Indexes 0 to 2 are the switches, 3 to 5 the angles and 6 to 8 the speeds. Switch S2 drives
    // letter T, S3 drives U and S1 drives V. A servo whose switch text is not exactly ON is left
    // out.
    if (p[0] == QLatin1String("S2-ON"))
        add('T', p[3], p[6]);
    if (p[1] == QLatin1String("S3-ON"))
        add('U', p[4], p[7]);
    if (p[2] == QLatin1String("S1-ON"))
        add('V', p[5], p[8]);
    return out;
}

QString stepperCommand(const QString &steps, const QString &speed, const QString &direction)
{
    QString s = lineSafe(steps);
    // The minus goes on before trimming, so steps " 20" with CCW stay "- 20" in the command.
    if (direction == QLatin1String("CCW"))
        s.prepend(u'-');
    return line(QLatin1Char('Y') + trimLeftBlanks(s) + QLatin1Char(',') + trimLeftBlanks(lineSafe(speed)));
}

QString toneCommand(const QString &pin, const QString &frequency, const QString &duration)
{
    return line(QLatin1Char('B') + trimLeftBlanks(lineSafe(pin)) + QLatin1Char(',') + trimLeftBlanks(lineSafe(frequency))
                + QLatin1Char(',') + trimLeftBlanks(lineSafe(duration)));
}

std::optional<std::array<QString, 7>> splitRobotText(const QString &text)
{
    std::array<qsizetype, 6> commas{};
    qsizetype from = 0;
    for (qsizetype &c : commas) {
        c = text.indexOf(u',', from);
        if (c < 0)
            return std::nullopt;
        from = c + 1;
    }
    std::array<QString, 7> f;
    // For "L90,45,30,20,10,5,50\n", f[0] skips the first character and gives "90", and the middle
    // fields lie between commas. f[6] is "50\n", only three characters because the text ends
    // there.
    f[0] = text.mid(1, commas[0] - 1);
    for (size_t i = 1; i < 6; ++i)
        f[i] = text.mid(commas[i - 1] + 1, commas[i] - commas[i - 1] - 1);
    f[6] = text.mid(commas[5] + 1, 4);
    return f;
}

std::optional<QString> robotCommand(const QString &armText)
{
    // The fields are cut from the text as stored (a line feed counts towards the speed's four
    // characters), then lose their line breaks, so the only line feeds sent are the two that end
    // the command. The teach dialog stores its line with a trailing line feed.
    if (armText.startsWith(u','))
        return std::nullopt;
    const auto fields = splitRobotText(armText);
    if (!fields)
        return std::nullopt;
    QString out = QStringLiteral("L") + lineSafe(fields->at(0));
    for (size_t i = 1; i < fields->size(); ++i)
        out += QLatin1Char(',') + lineSafe(fields->at(i));
    // The two calls to line put two LFs after the trailing comma: "L90,...,50," LF LF.
    return line(line(out + QLatin1Char(',')));
}

FrameScan scanFrames(const QByteArray &buffer)
{
    static constexpr char starts[kValueFrameCount] = {'E', 'F', 'G', 'H', 'P', 'Q', 'R', 'T'};
    static constexpr char ends[kValueFrameCount] = {'@', '$', '%', '#', '&', '*', '!', '^'};
    static constexpr char pins[kDigitalFrameCount] = {'A', 'B', 'C', 'D'};
    FrameScan scan;
    for (int k = 0; k < kValueFrameCount; ++k) {
        // Each kind looks only for the first start letter and the first end mark anywhere in the
        // buffer. "E512@" gives A0 "512", but in "@..E512@" the first @ stands before E and
        // nothing is taken.
        const qsizetype s = buffer.indexOf(starts[k]);
        const qsizetype e = buffer.indexOf(ends[k]);
        if (s >= 0 && e > s)
            scan.values[size_t(k)] = QString::fromLatin1(buffer.constData() + s + 1, e - s - 1);
    }
    for (int k = 0; k < kDigitalFrameCount; ++k) {
        const qsizetype s = buffer.indexOf(pins[k]);
        // A pin's state is the one character after its letter, whatever it is. A letter in the
        // last place leaves the empty string.
        if (s >= 0 && s + 1 < buffer.size())
            scan.digital[size_t(k)] = QString(QLatin1Char(buffer.at(s + 1)));
    }
    return scan;
}

} // namespace qv::board
