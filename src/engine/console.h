#pragma once
// The console's text model: the lines a run printed, the pending input line with its blinking
// cursor, and scrolling by whole lines. The console window only draws this model and feeds it
// keys; headless runs use it directly.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

class Clock;

class Console : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBufferLines = 37;
    static constexpr int kBlinkMs = 220;

    explicit Console(QObject *parent = nullptr);
    ~Console() override;

    // The clock of the cursor blink and of the input's completion (null: no blink, the input
    // completes inside the key that ends it).
    void setClock(Clock *clock) { m_clock = clock; }
    Clock *clock() const { return m_clock; }
    // Height of one text line and the window's inner height, in pixels; 0 height: the window is
    // tall enough for the whole buffer.
    void setViewMetrics(int lineHeight, int innerHeight);

    // Draws s and, unless noNewLine, ends the line.
    void printLine(const QString &s, bool noNewLine = false);
    // Shows prompt & " >" and collects keys until Enter or endInput(); then done(typed text) runs
    // (after pending events, when a clock is set). A second input while one is pending ends the
    // first one first.
    void inputLine(const QString &prompt, std::function<void(const QString &)> done);
    // One key as pressed in the window: 13 Enter, 8 Backspace, anything else a character.
    void processKey(int keyAscii);
    void clearScreen();
    // Switches the input cursor off, which ends a pending input (a run that ends does this).
    void endInput();

    bool inputPending() const { return m_pending; }
    int lineCount() const { return m_lineCount; }
    QString bufferLine(int i) const { return i >= 0 && i < kBufferLines ? m_lines.at(i) : QString(); }
    QString inputPrompt() const { return m_inputPrompt; }
    QString inputText() const { return m_inputText; }
    QString cursorChar() const { return m_cursorChar; }
    // The lines as the window shows them, top to bottom (finished lines, the line being written,
    // the input line while one is pending).
    QStringList screenLines() const;
    // Everything printed since the last clear, also lines scrolled away (for the headless tool).
    int scrolledAway() const { return m_scrolledAway; }

signals:
    void changed();
    // A text was printed; the console window restores itself from the minimised state.
    void printed(const QString &text, bool noNewLine);
    void inputStarted();
    void inputFinished(const QString &text);

private:
    void scrollIfNeeded();
    void drawInputLine();
    void blink();
    void stopBlink();

    Clock *m_clock = nullptr;
    QStringList m_lines;
    int m_lineCount = 0;
    int m_lineHeight = 0;
    int m_innerHeight = 0;
    bool m_pending = false;
    QString m_inputPrompt;
    QString m_inputText;
    QString m_cursorChar;
    QString m_lastDrawnLine;
    int m_blinkId = 0;
    int m_scrolledAway = 0;
    std::function<void(const QString &)> m_done;
};

} // namespace qv
