/*
 * Holds the robot teach window's state apart from its widgets: the seven slider values, their box
 * texts, the serial command text and which controls are enabled. Every slider move goes through
 * setSlider, which clamps the value and, on a real change, runs either the axis handler (it sends
 * one move and rebuilds the serial text) or the speed handler (it only stores the speed in the
 * shared flags). Home sets the flags at once, then finishHome runs after half a second on the
 * clock. GO and editFill parse a position text and push its fields through the same setSlider
 * path.
 */
#include "dialogs/robotteach.h"

#include "base/clock.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "base/textutil.h"
#include "board/boardlink.h"
#include "board/protocol.h"
#include "board/serialcontrol.h"

#include <QPointer>

#include <algorithm>

namespace qv {

namespace {

// Per-row ranges: four axes from 1 to 180, then two axes and the speed from 0 to 255; m_slider
// starts at these minimums.
constexpr std::array<int, RobotTeach::kRows> kMin{1, 1, 1, 1, 0, 0, 0};
constexpr std::array<int, RobotTeach::kRows> kMax{180, 180, 180, 180, 255, 255, 255};
constexpr std::array<char, 6> kLetters{'P', 'Q', 'R', 'S', 'W', 'X'};
// Row to box index: rows 5 and 6 are swapped, so the speed row is Text8(5) and row 5 is Text8(6).
const std::array<int, RobotTeach::kRows> kBoxIndex{0, 1, 2, 3, 4, 6, 5};
const std::array<const char *, RobotTeach::kRows> kSliders{"HScroll3", "HScroll4", "HScroll5", "HScroll6",
                                                           "HScroll7", "HScroll11", "HScroll8"};
// Home pose per row, the same values in the same order as the command finishHome sends.
const std::array<const char *, RobotTeach::kRows> kHomeTexts{"96", "56", "16", "33", "96", "50", "20"};

QString trimField(const QString &text)
{
    qsizetype b = 0, e = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (b < e && blank(text.at(b)))
        ++b;
    while (e > b && blank(text.at(e - 1)))
        --e;
    return text.mid(b, e - b);
}

// A whole number within the row's range, from a box text or a stored field.
std::optional<int> rowValue(int row, const QString &text)
{
    const auto v = strictNumber(trimField(text));
    if (!v)
        return std::nullopt;
    // Rounding comes before the range test; for example 181 in row 0 or -1 in the speed row gives
    // nullopt.
    const double r = roundHalfEven(*v);
    if (r < kMin[size_t(row)] || r > kMax[size_t(row)])
        return std::nullopt;
    return int(r);
}

} // namespace

RobotTeach::RobotTeach(RobotTeachFlags &flags, BoardLink *link, Clock &clock, Prompter *prompter, QObject *parent)
    : QObject(parent), m_flags(flags), m_link(link), m_clock(clock), m_prompter(prompter)
{
    m_box.fill(QStringLiteral("0"));
}

RobotTeach::~RobotTeach()
{
    if (m_waitId)
        m_clock.cancel(m_waitId);
}

int RobotTeach::minimum(int row) { return kMin[size_t(row)]; }
int RobotTeach::maximum(int row) { return kMax[size_t(row)]; }
QChar RobotTeach::letter(int row) { return QChar::fromLatin1(kLetters[size_t(row)]); }
QString RobotTeach::sliderName(int row) { return QString::fromLatin1(kSliders[size_t(row)]); }
QString RobotTeach::boxName(int row) { return QStringLiteral("Text8(%1)").arg(kBoxIndex[size_t(row)]); }

void RobotTeach::load()
{
    if (m_flags.robotNewBlock) {
        m_storeEnabled = false;
    } else {
        m_storeCaption = QStringLiteral("Update Block");
    }
    if (!m_flags.robotHomed) {
        m_slidersEnabled = false;
        m_goEnabled = false;
        m_storeEnabled = false;
    }
    emit changed();
}

void RobotTeach::setSlider(int row, int value)
{
    // Clamping comes before the equality test, so 200 on row 0 is compared as 180.
    value = std::clamp(value, kMin[size_t(row)], kMax[size_t(row)]);
    if (m_slider[size_t(row)] == value)
        return;
    m_slider[size_t(row)] = value;
    if (row == kSpeed)
        speedChanged();
    else
        axisChanged(row);
    emit changed();
}

bool RobotTeach::fillSlider(int row, const QString &field)
{
    const auto v = rowValue(row, field);
    if (!v)
        return false;
    setSlider(row, *v);
    return true;
}

void RobotTeach::setBox(int row, const QString &text)
{
    m_box[size_t(row)] = text;
    emit changed();
}

void RobotTeach::setSerialCommand(const QString &text)
{
    m_serial = text;
    emit changed();
}

void RobotTeach::setCommandLine(const QString &text)
{
    m_commandLine = text;
}

void RobotTeach::axisChanged(int row)
{
    // The move is letter, value and speed: row 0 at 90 with speed text "20" sends "P90,20\n".
    const QString value = QString::number(m_slider[size_t(row)]);
    m_box[size_t(row)] = value;
    m_box[kSpeed] = m_flags.speedText;
    buildSerial();
    // A move while the board is away goes nowhere; the arm simply does not follow.
    send(letter(row) + value + u',' + trimLeftBlanks(m_flags.speedText) + u'\n');
}

void RobotTeach::speedChanged()
{
    // A speed change sends nothing; the board only gets the new speed with the next axis move,
    // through the shared flags.
    m_flags.speedText = QString::number(m_slider[kSpeed]);
    m_box[kSpeed] = m_flags.speedText;
    buildSerial();
}

void RobotTeach::buildSerial()
{
    QString s = QStringLiteral("L");
    // Uses the six axis boxes, not the slider values, then the speed text: boxes 96,56,16,33,96,50
    // and speed "20" give "L96,56,16,33,96,50,20" with no line break.
    for (int row = 0; row < 6; ++row)
        s += trimLeftBlanks(m_box[size_t(row)]) + u',';
    m_serial = s + trimLeftBlanks(m_flags.speedText);
}

bool RobotTeach::send(const QString &command, QString *error)
{
    if (!m_link) {
        if (error)
            *error = SerialControl::notOpenText();
        return false;
    }
    return m_link->send(command, error);
}

void RobotTeach::home()
{
    if (m_waiting)
        return;
    m_flags.robotHomed = true;
    m_flags.robotNewBlock = false;
    m_waiting = true;
    emit changed();
    QPointer<RobotTeach> self(this);
    m_waitId = waitSeconds(m_clock, 0.5, [self] {
        if (self)
            self->finishHome();
    });
}

void RobotTeach::cancelWait()
{
    if (m_waitId)
        m_clock.cancel(m_waitId);
    m_waitId = 0;
    if (m_waiting) {
        m_waiting = false;
        emit changed();
    }
}

void RobotTeach::finishHome()
{
    m_waitId = 0;
    m_waiting = false;
    for (int row = 0; row < kRows; ++row)
        m_box[size_t(row)] = QString::fromLatin1(kHomeTexts[size_t(row)]);
    // Boxes are written first, then each slider goes through setSlider, so any axis whose value
    // differs sends its own move before the full command below.
    for (int row = 0; row < kRows; ++row)
        setSlider(row, QString::fromLatin1(kHomeTexts[size_t(row)]).toInt());
    m_flags.speedText = m_box[kSpeed];
    m_slidersEnabled = m_goEnabled = m_storeEnabled = true;
    emit changed();
    // On a failed send the controls stay enabled and the serial text keeps its old value; only the
    // warning is shown.
    if (!send(QStringLiteral("L96,56,16,33,96,50,20\n"))) {
        if (m_prompter)
            m_prompter->ask(Prompt{PromptIcon::Warning, kRobotNoBoardTitle, kRobotHomeFailedText, PromptButtons::Ok});
        return;
    }
    m_serial = QStringLiteral("L96,56,16,33,96,50,20\n");
    emit changed();
}

void RobotTeach::goFailed(const QString &description)
{
    emit changed();
    if (m_prompter)
        m_prompter->ask(Prompt{PromptIcon::None, {}, description, PromptButtons::Ok});
}

void RobotTeach::go()
{
    if (m_commandLine.isEmpty() || m_waiting)
        return;
    QString error;
    // The line is sent before it is parsed, so a text that fails the checks below has already
    // reached the board.
    if (!send(m_commandLine + u'\n', &error))
        return goFailed(error);
    const auto fields = board::splitRobotText(m_commandLine);
    if (!fields)
        return goFailed(QStringLiteral("Invalid procedure call or argument"));
    std::array<QString, kRows> typed;
    for (int row = 0; row < kRows; ++row)
        m_box[size_t(row)] = typed[size_t(row)] = trimBlanks((*fields)[size_t(row)]);
    // The values are taken as typed: each axis handler rewrites the speed box on the way.
    for (int row = 0; row < kRows; ++row) {
        const QString &field = typed[size_t(row)];
        const auto v = rowValue(row, field);
        // An out-of-range number reports "Invalid property value" and a non-number "Type
        // mismatch"; rows before it keep their new values.
        if (!v)
            return goFailed(strictNumber(trimField(field)) ? QStringLiteral("Invalid property value")
                                                           : QStringLiteral("Type mismatch"));
        setSlider(row, *v);
    }
    emit changed();
}

void RobotTeach::editFill(const QString &text)
{
    const auto fields = board::splitRobotText(text);
    if (!fields)
        return; // nothing can be taken from it; the sliders stay where they are
    // Each field is tried on its own: an unusable one leaves only its slider, and each axis that
    // changes still sends its move.
    for (int row = 0; row < kRows; ++row)
        fillSlider(row, (*fields)[size_t(row)]);
    emit changed();
}

QString RobotTeach::storeText() const
{
    return trimBlanks(m_serial);
}

} // namespace qv
