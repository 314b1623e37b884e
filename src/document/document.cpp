/*
 * Holds the open flowchart and the state shared about it: the two collections, the list of surface
 * tags, the raise order, the selection frame, the scroll position and the modified flag. While
 * m_quiet is above zero, notifyChanged and notifySelector only record that something changed;
 * endEdits or a later notifyChanged then emits a single signal. Saving turns the flowchart into
 * CRLF text with the scroll offset undone and writes it through QSaveFile, syncing the data and
 * wrapping the commit in savejournal calls. Loading reads the two count lines first, and only then
 * clears the flowchart and reads blocks and connectors through a kqm::LineReader.
 */
#include "document/document.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <unistd.h>

#include "document/kqmformat.h"
#include "document/savejournal.h"
#include "document/shapes.h"
#include "base/messages.h"
#include "base/numbers.h"
#include "base/prompter.h"
#include "base/textutil.h"

namespace qv {

// Link errors from either collection go both to the message sink and out through this object's
// linkError signal.
Document::Document(QObject *parent)
    : QObject(parent), blocks(this), connectors(this)
{
    m_surfaceTags.append(QString()); // element 0: the template, never a block
    connect(&blocks, &BlockCollection::linkError, this, [this](const QString &text) {
        showMessage(text);
        emit linkError(text);
    });
    connect(&connectors, &ConnectorCollection::linkError, this, [this](const QString &text) {
        showMessage(text);
        emit linkError(text);
    });
}

Document::~Document()
{
    // Blocks refer back to the document; drop them while it is still whole.
    m_quiet = 1;
    connectors.clear();
    blocks.clear();
}

void Document::setSelectedIndex(int index)
{
    // Emits only on a real change and only when not quiet; a change made while quiet is not kept
    // as pending, which is why loadFrom emits selectionChanged itself.
    if (m_selectedIndex == index)
        return;
    m_selectedIndex = index;
    if (!m_quiet)
        emit selectionChanged();
}

void Document::setPreviousIndex(int index)
{
    if (m_previousIndex == index)
        return;
    m_previousIndex = index;
    if (!m_quiet)
        emit selectionChanged();
}

void Document::setModified(bool modified)
{
    // Unlike the selection setters, this one emits even while m_quiet is above zero.
    if (m_modified == modified)
        return;
    m_modified = modified;
    emit modifiedChanged(modified);
}

void Document::setWindowCaption(const QString &caption)
{
    if (m_windowCaption == caption)
        return;
    m_windowCaption = caption;
    emit windowCaptionChanged(caption);
}

QString Document::surfaceTag(int index) const
{
    // Index 0 is the template placeholder, so it returns an empty string just like an index past
    // the end.
    if (index < 1 || index >= m_surfaceTags.size())
        return {};
    return m_surfaceTags.at(index);
}

Block *Document::blockOfSurface(int index) const
{
    // Resolves the surface index to its tag, then looks that tag up in the block collection.
    if (index < 1 || index >= m_surfaceTags.size())
        return nullptr;
    return blocks.item(m_surfaceTags.at(index));
}

int Document::newSurface(const QString &tag)
{
    // The new surface takes the next index, so the first call after clearFlowchart returns 1.
    m_surfaceTags.append(tag);
    return int(m_surfaceTags.size()) - 1;
}

void Document::setSurfaceTag(int index, const QString &tag)
{
    if (index >= 1 && index < m_surfaceTags.size())
        m_surfaceTags[index] = tag;
}

void Document::raiseSurface(int index)
{
    if (index < 1 || index >= m_surfaceTags.size())
        return;
    // Each raise takes the next counter value, and a higher value means nearer the front. Raising
    // the surface that already holds the top value does nothing. The check on m_raiseCount > 0
    // matters before any raise: an unraised surface's value of 0 would otherwise equal the count
    // of 0 and be skipped.
    if (m_raised.value(index) == m_raiseCount && m_raiseCount > 0)
        return; // already in front
    m_raised.insert(index, ++m_raiseCount);
    notifyChanged();
}

void Document::setSelector(Block *cb)
{
    // With GUI loading off, or for a block without a surface, the frame keeps its previous state.
    if (!cb || !m_loadGUI || !cb->hasSurface())
        return;
    const SelectionFrame before = m_selector;
    // Example: a block at (100, 50) sized 80×40 gives the frame (98, 48, 85, 45).
    m_selector.rect = QRectF(cb->shapeLeft() - 2, cb->shapeTop() - 2, cb->shapeWidth() + 5, cb->shapeHeight() + 5);
    m_selector.visible = true;
    // Returns before notifying if the frame was already shown at the same place, so a run that
    // stays on one block does not repaint it.
    if (before.visible && before.rect == m_selector.rect)
        return;
    notifySelector();
}

void Document::hideSelector()
{
    if (!m_selector.visible)
        return;
    m_selector.visible = false;
    notifySelector();
}

void Document::setSelectorColour(uint32_t color)
{
    if (m_selector.borderColor == color)
        return;
    m_selector.borderColor = color;
    // A colour change on a hidden frame is only stored; it shows when setSelector next makes the
    // frame visible.
    if (m_selector.visible)
        notifySelector();
}

void Document::notifySelector()
{
    // Both flags are set: m_pendingChange makes endEdits emit at all, and m_pendingSelector makes
    // it also emit selectorChanged.
    if (m_quiet) {
        m_pendingChange = true;
        m_pendingSelector = true;
        return;
    }
    emit selectorChanged();
}

void Document::setScroll(int h, int v)
{
    const int dh = h - m_hScroll;
    const int dv = v - m_vScroll;
    if (dh == 0 && dv == 0)
        return;
    m_hScroll = h;
    m_vScroll = v;
    // Quiet while moving, so each block move and connector redraw only marks a change pending; the
    // single notifyChanged below then reports all of them.
    ++m_quiet;
    // Blocks move against the scroll: going from h = 0 to h = 2 gives dh = 2 and dx = -6, so
    // everything shifts 6 pixels left.
    const float dx = -float(kScrollStep * dh);
    const float dy = -float(kScrollStep * dv);
    for (const auto &b : blocks)
        if (b->hasSurface())
            b->moveSurfaceBy(dx, dy);
    m_selector.rect.translate(dx, dy);
    connectors.updateAllConnectors();
    --m_quiet;
    emit scrollChanged(h, v);
    notifyChanged();
}

const TextMeasurer &Document::textMeasurer() const
{
    // Falls back to the owned fixed-pitch measurer when none has been set.
    return m_measurer ? *m_measurer : static_cast<const TextMeasurer &>(m_defaultMeasurer);
}

void Document::showMessage(const QString &text)
{
    if (m_sink)
        m_sink->showMessage(text);
    else
        qWarning().noquote() << text;
}

void Document::notifyChanged()
{
    // While quiet, this only records the change; the pending flags are cleared when the signal
    // finally goes out.
    if (m_quiet) {
        m_pendingChange = true;
        return;
    }
    // The selector flag is cleared as well, so a later endEdits does not emit selectorChanged for
    // a change made before this call.
    m_pendingChange = false;
    m_pendingSelector = false;
    emit changed();
}

void Document::endEdits(const QRectF &area)
{
    // A call without a matching beginEdits leaves m_quiet at 0 instead of making it negative.
    if (m_quiet > 0)
        --m_quiet;
    // Only the outermost endEdits emits, and only when an edit in between reported a change; if
    // nothing was reported, no signal goes out.
    if (m_quiet == 0 && m_pendingChange) {
        m_pendingChange = false;
        emit areaChanged(area);
        if (std::exchange(m_pendingSelector, false))
            emit selectorChanged();
    }
}

void Document::reportUnknownShape(Block *block)
{
    // Once per kind and flowchart: a file full of such blocks must not flood the message window.
    if (!block || m_reportedShapes.contains(block->shape()))
        return;
    // clearFlowchart empties this set, so each kind is reported again for the next flowchart.
    m_reportedShapes.insert(block->shape());
    showMessage(QStringLiteral("wrong setting to Shape property: ") + QString::number(block->shape()));
}

void Document::clearFlowchart()
{
    ++m_quiet;
    // Keeps element 0, the template placeholder, so the next newSurface returns 1 again.
    m_surfaceTags.resize(1);
    m_raised.clear();
    // The raise order starts over along with the surfaces it indexed.
    m_raiseCount = 0;
    m_reportedShapes.clear();
    blocks.clear();
    m_lastLineIndex = 0;
    connectors.clear();
    m_hScroll = 0;
    m_vScroll = 0;
    --m_quiet;
    // The signals come after m_quiet is lowered again, so that notifyChanged really emits.
    emit scrollChanged(0, 0);
    emit flowchartReplaced();
    notifyChanged();
}

// ---------------------------------------------------------------------------------------------
// The file.

QByteArray Document::serialize() const
{
    const QString sep = kqm::kSeparator;
    const QString crlf = QStringLiteral("\r\n");
    QString out;
    // A rough size estimate per block and per connector, to avoid repeated reallocations while
    // appending.
    out.reserve(64 + blocks.count() * 400 + connectors.count() * 40);
    auto line = [&out, &crlf](const QString &s) {
        out += s;
        out += crlf;
    };
    auto labelled = [&](const QString &value, QLatin1String label) {
        out += value;
        out += sep;
        out += label;
        out += crlf;
    };
    // Scrolling moves the blocks on the screen only: the file keeps where they are unscrolled.
    const float dx = float(kScrollStep * m_hScroll);
    const float dy = float(kScrollStep * m_vScroll);
    // The file's layout: the two count lines, then for each block its tag, type, left, top, width,
    // height, three colours, two reserved lines, its action and one line per parameter. After that
    // come a blank line and the lines header, then for each connector a "from,to" line, a reserved
    // line and its caption. loadLines reads in exactly this order.
    labelled(QString::number(blocks.count()), QLatin1String("SHAPES"));
    labelled(QString::number(connectors.count()), QLatin1String("LINES"));
    for (const auto &b : blocks) {
        line(b->tagId());
        labelled(QString::number(b->shape()), QLatin1String("TYPE"));
        // Example: with hScroll 2, a block shown at left 94 is saved as 94 + 6 = 100, its
        // unscrolled position.
        labelled(kqm::floatText(b->shapeLeft() + dx), QLatin1String("LEFT"));
        labelled(kqm::floatText(b->shapeTop() + dy), QLatin1String("TOP"));
        labelled(QString::number(b->shapeWidth()), QLatin1String("WIDTH"));
        labelled(QString::number(b->shapeHeight()), QLatin1String("HEIGHT"));
        // Colours are written as signed 32-bit numbers, so 0xFFFFFFFF becomes -1; loadLines reads
        // them with toInt32 and casts them back to uint32_t.
        labelled(QString::number(int32_t(b->fillColour())), QLatin1String("BACKCOLOR"));
        labelled(QString::number(int32_t(b->borderColour())), QLatin1String("BORDERCOLOR"));
        labelled(QString::number(int32_t(b->textColour())), QLatin1String("BORDERCOLOR"));
        line(kqm::kReserved1);
        line(kqm::kReserved2);
        line(b->action);
        for (const QString &p : b->params)
            line(kqm::encodeParam(p));
    }
    line(kqm::kBlankLine);
    line(kqm::kLinesHeader);
    for (const auto &l : connectors) {
        line(l->fromTag() + u',' + l->toTag());
        line(kqm::kLineReserved);
        line(l->caption());
    }
    // The output is UTF-8; when reading, decodeLine accepts UTF-8 and falls back to single bytes
    // per character when a line is not valid UTF-8.
    return out.toUtf8();
}

namespace {

// Writes every byte and makes sure it reached the file. Unbuffered, because QSaveFile's commit does
// not notice when the flush of its buffer fails on a full disk (it would then put a cut-off file
// in place of the user's); a write that takes only part of the bytes is tried again, so the
// system says why it stopped.
QString writeWhole(QSaveFile &file, const QByteArray &bytes)
{
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 done = 0;
    // QIODevice::write may take fewer bytes than asked, so the loop continues from where the last
    // write stopped.
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        // A write that takes no bytes ends the loop with the device's error instead of spinning
        // forever.
        if (n <= 0)
            return file.errorString();
        done += n;
    }
    // Some file systems find that they are short of space only when the data goes to the disk.
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return qt_error_string(errno);
    return {};
}

} // namespace

bool Document::save(const QString &path)
{
    const QByteArray bytes = serialize();
    QSaveFile file(path);
    // An empty string from writeWhole means every byte was written and synced.
    QString error = writeWhole(file, bytes);
    if (error.isEmpty()) {
        // Only a fully written temporary file reaches commit, and commit sits between
        // savejournal::begin and savejournal::end.
        const QString note = savejournal::begin(path, bytes);
        if (!file.commit())
            error = file.errorString();
        savejournal::end(note);
    }
    if (!error.isEmpty()) {
        // Cancelling discards the temporary file, and the file already at path is left in place.
        file.cancelWriting();
        const QString text = QStringLiteral("Error on SAVE_FILE: ") + path + QStringLiteral(": ") + error;
        // A prompter, when set, shows the error as a dialog; otherwise it goes to the message sink
        // or the log.
        if (m_prompter)
            m_prompter->ask(Prompt{PromptIcon::None, QString(), text, PromptButtons::Ok});
        else
            showMessage(text);
        return false;
    }
    savejournal::nameInterruptedSaves(path);
    // The flowchart counts as saved only after a successful commit.
    setModified(false);
    return true;
}

bool Document::load(const QString &sfile)
{
    // A missing path returns false with no message and no change to the flowchart.
    if (sfile.isEmpty() || !QFileInfo::exists(sfile))
        return false;
    QFile file(sfile);
    QString openError;
    if (QFileInfo(sfile).isDir())
        openError = QStringLiteral("The path is a folder, not a file.");
    else if (!file.open(QIODevice::ReadOnly))
        openError = QStringLiteral("The file cannot be opened: ") + file.errorString();
    // A folder or a file that cannot be opened still goes through loadFrom with a null device.
    // There the flowchart is cleared and openError is reported.
    return loadFrom(openError.isEmpty() ? &file : nullptr, sfile, openError);
}

bool Document::loadBytes(const QByteArray &bytes, const QString &sfile)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // sfile is used only for messages, the caption and the project path; the bytes come from the
    // buffer.
    buffer.open(QIODevice::ReadOnly);
    return loadFrom(&buffer, sfile, QString());
}

namespace {

enum class CountLine { Count, NotACount, OutOfRange };

// A count line is read as every numeric line is (the number it begins with, rounded to 16 bits),
// but only when it still looks like one: a number first, then nothing, a blank and any text, or
// anything up to the separator's "<--" and its label; no control characters. Anything else means
// the file is not a flowchart or is damaged, and the flowchart on screen must not be replaced by it.
CountLine countLine(QByteArrayView raw, int16_t *out)
{
    // Control bytes other than tab, and DEL, mean binary or foreign data; the check runs before
    // any decoding.
    for (const char ch : raw) {
        const uchar c = uchar(ch);
        if ((c < 0x20 && c != '\t') || c == 0x7F)
            return CountLine::NotACount;
    }
    const QString text = kqm::decodeLine(raw);
    // Blanks are removed for the first test, so a signed number like "- 5" or a "& H1F" style
    // literal still counts as starting with a number.
    QString packed = text;
    packed.remove(u' ').remove(u'\t');
    static const QRegularExpression numberFirst(
        QStringLiteral("^(?:[+-]?(?:[0-9]|\\.[0-9])|&[Hh][0-9A-Fa-f]|&[Oo][0-7])"));
    if (!numberFirst.match(packed).hasMatch())
        return CountLine::NotACount;
    static const QRegularExpression wholeWordNumber(QStringLiteral(
        "^[ \t]*(?:[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[EeDd][+-]?[0-9]+)?|&[Hh][0-9A-Fa-f]+|&[Oo][0-7]+)(?:[ \t]|$)"));
    // Example: "12 <--SHAPES" passes the pattern, while "12<--SHAPES" fails it but is accepted
    // because it contains "<--". "12abc" fails both checks and is NotACount.
    if (!wholeWordNumber.match(text).hasMatch() && !text.contains(QLatin1String("<--")))
        return CountLine::NotACount;
    const std::optional<double> value = leadingNumberInRange(text);
    const std::optional<int16_t> count = value ? toInt16(*value) : std::nullopt;
    // A value that leadingNumberInRange or toInt16 rejects is reported as an overflow, not as a
    // file that is not a flowchart.
    if (!count)
        return CountLine::OutOfRange;
    *out = *count;
    return CountLine::Count;
}

} // namespace

bool Document::loadFrom(QIODevice *device, const QString &sfile, const QString &openError)
{
    auto report = [&](const QString &error) {
        showMessage(QStringLiteral("Error loading: ") + sfile + QStringLiteral("\r\n") + error);
    };
    QString error = openError;
    std::optional<kqm::LineReader> reader;
    int16_t n = 0, m = 0;
    if (device) {
        // The counts first: a file that is not a flowchart leaves the open one as it is.
        reader.emplace(device);
        const char *const what[2] = {"block count", "connector count"};
        const char *const label[2] = {"SHAPES", "LINES"};
        int16_t *const count[2] = {&n, &m};
        for (int k = 0; k < 2 && error.isEmpty(); ++k) {
            QByteArrayView raw;
            if (!reader->nextBytes(&raw)) {
                error = reader->error().isEmpty()
                            ? QStringLiteral("Input past end of file (line %1 is missing).").arg(k + 1)
                            : reader->error();
            } else {
                switch (countLine(raw, count[k])) {
                case CountLine::Count: break;
                case CountLine::NotACount:
                    error = QStringLiteral("Line %1 is not the %2 (a whole number followed by \"<--%3\"): the file "
                                           "is not a flowchart or it is damaged.")
                                .arg(k + 1)
                                .arg(QLatin1String(what[k]), QLatin1String(label[k]));
                    break;
                case CountLine::OutOfRange:
                    error = QStringLiteral("Overflow: the %1 on line %2 is out of range (a count is at most 32767).")
                                .arg(QLatin1String(what[k]))
                                .arg(k + 1);
                    break;
                }
            }
        }
        // Returning here, before clearFlowchart, leaves the flowchart on screen untouched when the
        // header is bad.
        if (!error.isEmpty()) {
            report(error);
            return false;
        }
    }

    // From here on the old flowchart is gone, even if loadLines fails later. The project file
    // stays empty on failure, and the blocks read up to the error are kept.
    m_projectFile.clear();
    setWindowCaption(QString());
    clearFlowchart();

    if (device) {
        // Per-item notifications from the block and connector setters are held back while reading;
        // the notifyChanged at the end reports them once.
        ++m_quiet;
        loadLines(*reader, n, m, &error);
        --m_quiet;
    }
    const bool ok = error.isEmpty();
    if (!ok) {
        report(error);
        // setModified(false) runs on both paths, so a partly read flowchart does not count as
        // modified.
        setModified(false);
    } else {
        m_projectFile = sfile;
        setWindowCaption(QStringLiteral("Vuriz Program - ") + sfile);
        m_projectFolder = extractPath(sfile);
        setModified(false);
    }
    // These signals are emitted whether loading succeeded or failed, since the flowchart was
    // replaced in either case.
    emit flowchartReplaced();
    emit selectionChanged();
    notifyChanged();
    return ok;
}

bool Document::loadLines(kqm::LineReader &reader, int16_t n, int16_t m, QString *error)
{
    QString line;

    auto readLine = [&](QString *out) -> bool {
        if (reader.next(out))
            return true;
        *error = reader.error().isEmpty()
                     ? QStringLiteral("Input past end of file (line %1 is missing).").arg(reader.lineNumber() + 1)
                     : reader.error();
        return false;
    };
    auto overflow = [&](const QString &what) {
        *error = QStringLiteral("Overflow: the %1 on line %2 is out of range.").arg(what).arg(reader.lineNumber());
        return false;
    };
    QByteArrayView raw;
    auto readNumber = [&](const QString &what, double *out) -> bool {
        if (!reader.nextBytes(&raw)) {
            *error = reader.error().isEmpty()
                         ? QStringLiteral("Input past end of file (line %1 is missing).").arg(reader.lineNumber() + 1)
                         : reader.error();
            return false;
        }
        // plainWholeNumber handles plain integers; anything else goes through
        // leadingNumberInRange.
        if (kqm::plainWholeNumber(raw, out))
            return true;
        // A number too large for any type (1E999) is out of range, not 0.
        const std::optional<double> v = leadingNumberInRange(kqm::decodeLine(raw));
        if (!v)
            return overflow(what);
        *out = *v;
        return true;
    };
    auto skipLine = [&]() -> bool {
        if (reader.nextBytes(&raw))
            return true;
        *error = reader.error().isEmpty()
                     ? QStringLiteral("Input past end of file (line %1 is missing).").arg(reader.lineNumber() + 1)
                     : reader.error();
        return false;
    };
    auto readInt16 = [&](const QString &what, int16_t *out) -> bool {
        double d = 0;
        if (!readNumber(what, &d))
            return false;
        const auto v = toInt16(d);
        if (!v)
            return overflow(what);
        *out = *v;
        return true;
    };
    auto readInt32 = [&](const QString &what, int32_t *out) -> bool {
        double d = 0;
        if (!readNumber(what, &d))
            return false;
        const auto v = toInt32(d);
        if (!v)
            return overflow(what);
        *out = *v;
        return true;
    };
    auto readSingle = [&](const QString &what, float *out) -> bool {
        double v = 0;
        if (!readNumber(what, &v))
            return false;
        const auto f = toSingle(v);
        if (!f)
            return overflow(what);
        *out = *f;
        return true;
    };

    const bool gui = m_loadGUI;
    // Geometry and colour lines are read even when GUI loading is off, so the reader stays aligned
    // with each block's fixed set of lines; they are applied only when gui is true.
    blocks.reserve(n);
    for (int i = 1; i <= n; ++i) {
        QString tag;
        if (!readLine(&tag))
            return false;
        int16_t kind = 0;
        if (!readInt16(QStringLiteral("shape kind"), &kind))
            return false;
        QString addError;
        Block *b = blocks.addBlock(kind, tag, 0, 0, &addError);
        if (!b) {
            *error = QStringLiteral("Line %1: %2").arg(reader.lineNumber() - 1).arg(addError);
            return false;
        }
        float left = 0, top = 0;
        int16_t width = 0, height = 0;
        int32_t back = 0, border = 0, text = 0;
        if (!readSingle(QStringLiteral("left"), &left) || !readSingle(QStringLiteral("top"), &top)
            || !readInt16(QStringLiteral("width"), &width) || !readInt16(QStringLiteral("height"), &height)
            || !readInt32(QStringLiteral("back colour"), &back) || !readInt32(QStringLiteral("border colour"), &border)
            || !readInt32(QStringLiteral("text colour"), &text))
            return false;
        if (gui) {
            b->setShapeLeft(left);
            b->setShapeTop(top);
            // The narrowing already passed toInt16, but the block's setter can still reject the
            // size; that is reported as an overflow of the same field.
            if (!b->setShapeWidth(width))
                return overflow(QStringLiteral("width"));
            if (!b->setShapeHeight(height))
                return overflow(QStringLiteral("height"));
            b->setFillColour(uint32_t(back));
            b->setBorderColour(uint32_t(border));
            b->setTextColour(uint32_t(text));
        }
        // Skips the two reserved lines that serialize writes after the colours.
        if (!skipLine() || !skipLine())
            return false;
        if (!readLine(&b->action))
            return false;
        // Reads as many parameter lines as b->params holds after addBlock, filling each entry in
        // place.
        for (QString &p : b->params) {
            if (!readLine(&line))
                return false;
            p = kqm::decodeParam(line);
        }
        if (gui) {
            b->setVisible(true);
            b->setCaptionToAction();
        }
    }

    // Skips the blank line and the lines header that come between the blocks and the connectors.
    if (!skipLine() || !skipLine())
        return false;

    for (int i = 1; i <= m; ++i) {
        QString ends;
        if (!readLine(&ends))
            return false;
        // Splits on the first comma: "A1,B2" gives from "A1" and to "B2".
        const qsizetype comma = ends.indexOf(u',');
        if (comma < 0) {
            *error = QStringLiteral("Line %1: a connector line has no comma between its two tag ids.")
                         .arg(reader.lineNumber());
            return false;
        }
        QString caption;
        if (!skipLine() || !readLine(&caption))
            return false;
        QString drawError;
        const Connector *l = connectors.addConnector(ends.left(comma), ends.mid(comma + 1), caption, &drawError);
        if (!drawError.isEmpty()) {
            *error = QStringLiteral("Line %1: %2").arg(reader.lineNumber() - 2).arg(drawError);
            return false;
        }
        Q_UNUSED(l);
    }
    return true;
}

} // namespace qv
