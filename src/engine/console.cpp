#include "engine/console.h"

#include "base/clock.h"

namespace qv {

Console::Console(QObject *parent) : QObject(parent)
{
    m_lines.reserve(kBufferLines);
    for (int i = 0; i < kBufferLines; ++i)
        m_lines.append(QString());
}

Console::~Console() { stopBlink(); }

void Console::setViewMetrics(int lineHeight, int innerHeight)
{
    m_lineHeight = qMax(0, lineHeight);
    m_innerHeight = qMax(0, innerHeight);
}

void Console::scrollIfNeeded()
{
    // The pen sits at the start of row lineCount: every print that is not continued ends its line.
    const bool tooLow = m_lineHeight > 0 && m_innerHeight > 0
                        && qint64(m_lineCount) * m_lineHeight + m_lineHeight > m_innerHeight;
    if (!tooLow && m_lineCount <= kBufferLines - 1)
        return;
    m_lines.removeFirst();
    m_lines.append(QString());
    m_lineCount = qMax(0, m_lineCount - 1);
    ++m_scrolledAway;
}

void Console::printLine(const QString &s, bool noNewLine)
{
    scrollIfNeeded();
    m_lines[m_lineCount] += s;
    if (!noNewLine)
        ++m_lineCount;
    emit printed(s, noNewLine);
    emit changed();
}

void Console::inputLine(const QString &prompt, std::function<void(const QString &)> done)
{
    if (m_pending)
        endInput();
    scrollIfNeeded();
    m_inputPrompt = prompt;
    m_inputText.clear();
    m_cursorChar = QStringLiteral("_");
    m_lastDrawnLine.clear();
    m_done = std::move(done);
    m_pending = true;
    drawInputLine();
    if (m_clock)
        m_blinkId = m_clock->callAfter(kBlinkMs, [this] { blink(); });
    emit inputStarted();
    emit changed();
}

void Console::drawInputLine()
{
    m_lastDrawnLine = m_inputPrompt + QStringLiteral(" >") + m_inputText + m_cursorChar;
}

void Console::blink()
{
    m_blinkId = 0;
    if (!m_pending)
        return;
    drawInputLine();
    m_cursorChar = m_cursorChar == QLatin1String("_") ? QStringLiteral(" ") : QStringLiteral("_");
    if (m_clock)
        m_blinkId = m_clock->callAfter(kBlinkMs, [this] { blink(); });
    emit changed();
}

void Console::stopBlink()
{
    if (m_blinkId && m_clock)
        m_clock->cancel(m_blinkId);
    m_blinkId = 0;
}

void Console::endInput()
{
    if (!m_pending)
        return;
    stopBlink();
    m_pending = false;
    m_cursorChar.clear();
    drawInputLine();
    if (m_lineCount > kBufferLines - 1) // printed to while the input waited
        scrollIfNeeded();
    m_lines[m_lineCount] = m_lastDrawnLine;
    ++m_lineCount;
    const QString text = m_inputText;
    auto done = std::move(m_done);
    m_done = nullptr;
    emit inputFinished(text);
    emit changed();
    if (!done)
        return;
    // The waiting block goes on after the key (or the Stop) that ended the input has been handled.
    if (m_clock)
        m_clock->callAfter(0, [done, text] { done(text); });
    else
        done(text);
}

void Console::processKey(int keyAscii)
{
    if (keyAscii == 13) {
        endInput();
        return;
    }
    if (keyAscii == 8) {
        if (!m_inputText.isEmpty())
            m_inputText.chop(1);
    } else if (m_pending) {
        m_inputText.append(QChar(char16_t(keyAscii & 0xFFFF)));
    }
    if (m_pending) {
        drawInputLine();
        emit changed();
    }
}

void Console::clearScreen()
{
    for (auto &l : m_lines)
        l.clear();
    m_lineCount = 0;
    m_scrolledAway = 0;
    if (m_pending) {
        // A pending input goes on at the top of the cleared window.
        drawInputLine();
    }
    emit changed();
}

QStringList Console::screenLines() const
{
    QStringList out = m_lines.mid(0, m_lineCount);
    // With every row finished (a window tall enough for the whole buffer) there is no row being
    // written until the next print scrolls.
    if (m_pending)
        out.append(m_lastDrawnLine);
    else if (m_lineCount < kBufferLines && !m_lines.at(m_lineCount).isEmpty())
        out.append(m_lines.at(m_lineCount));
    return out;
}

} // namespace qv
