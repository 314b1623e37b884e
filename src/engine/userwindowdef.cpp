/*
 * Turns a WINDOW block's three "|"-separated parameters into a WindowDefinition. popToken takes
 * fields off the front of working copies. guiKind and guiTemplate look up each record's kind in a
 * fixed table, which supplies the default size and text. Every object passes through a local
 * GuiCollection so that duplicate keys are rejected. The first bad record stops parsing and is
 * stored as the failure, while the objects built before it are kept.
 */
#include "engine/userwindowdef.h"

#include "base/numbers.h"

#include <array>

namespace qv {

namespace {

// The rows must follow GuiKind's enumerator order, because guiTemplate indexes this table by the
// enum value.
const std::array<GuiTemplate, 5> kTemplates = {{
    {GuiKind::Button, "BUTTON", "objBUTTON", 1245, 480, "button"},
    {GuiKind::Label, "LABEL", "objlabel", 975, 375, "label"},
    {GuiKind::TArea, "TAREA", "objTAREA", 1245, 720, "text area"},
    {GuiKind::Pic, "PIC", "objPIC", 1020, 945, " "},
    {GuiKind::TBox, "TBOX", "objTBOX", 1305, 360, "text box"},
}};

// A number field: its leading number rounded to a whole twip; no value beyond 16 bits.
std::optional<int> twipsField(QString &text)
{
    const auto v = toInt16(leadingNumber(popToken(text)));
    if (!v)
        return std::nullopt;
    return int(*v);
}

} // namespace

QString popToken(QString &text, QChar separator)
{
    // Without a separator, text is left as it is, so trailing text is never consumed; "||" gives
    // an empty field.
    const qsizetype at = text.indexOf(separator);
    if (at < 0)
        return QString();
    const QString field = text.left(at);
    text.remove(0, at + 1);
    return field;
}

std::optional<GuiKind> guiKind(const QString &type)
{
    for (const GuiTemplate &t : kTemplates)
        if (type == QLatin1String(t.type))
            return t.kind;
    return std::nullopt;
}

const GuiTemplate &guiTemplate(GuiKind kind) { return kTemplates.at(size_t(kind)); }

WindowDefinition parseWindowDefinition(const QString &size, const QString &records, const QString &functions)
{
    WindowDefinition d;
    QString s = size;
    // The client size keeps its fraction, unlike the object fields, which are rounded by
    // twipsField.
    d.width = leadingNumber(popToken(s));
    d.height = leadingNumber(popToken(s));

    QString f = functions;
    d.onLoadFunction = popToken(f);
    d.onResizeFunction = popToken(f);

    GuiCollection keys;
    // The counters start at zero, so each kind's first object gets index 1; for example, BUTTON,
    // LABEL, BUTTON get 1, 1, 2.
    std::array<int, 5> lastIndex{};
    QString r = records;
    for (;;) {
        const QString type = popToken(r);
        // An empty TYPE field and running out of separators both end the list.
        if (type.isEmpty())
            break;
        GuiObject o;
        o.type = type;
        o.id = popToken(r);
        const std::optional<GuiKind> kind = guiKind(type);
        if (!kind) {
            d.failure = GuiBuildFailure{QStringLiteral("Trying to add wrong object: ") + type,
                                        QStringLiteral("Object variable or With block variable not set"), 91};
            break;
        }
        const GuiTemplate &t = guiTemplate(*kind);
        o.kind = *kind;
        // The counter advances only once the record is complete, so a record that fails does not
        // use up an index.
        o.index = lastIndex[size_t(*kind)] + 1;
        o.text = QString::fromLatin1(t.defaultText);
        // The duplicate check covers only this definition's objects, and it runs before the TEXT
        // field is read.
        if (!keys.add(o)) {
            d.failure = GuiBuildFailure{QString(),
                                        QStringLiteral("This key is already associated with an element of this collection"),
                                        457};
            break;
        }
        const QString text = popToken(r);
        // A PIC keeps its default text; its TEXT field is still consumed to stay aligned.
        if (*kind != GuiKind::Pic)
            o.text = text;
        const auto x = twipsField(r), y = twipsField(r), w = twipsField(r), h = twipsField(r);
        if (!x || !y || !w || !h) {
            d.failure = GuiBuildFailure{QString(), QStringLiteral("Overflow"), 6};
            break;
        }
        o.x = *x;
        o.y = *y;
        // A zero or negative size falls back to the kind's default, so a BUTTON with W of 0 is
        // 1245 twips wide.
        o.w = *w > 0 ? *w : t.width;
        o.h = *h > 0 ? *h : t.height;
        o.function1 = popToken(r);
        o.function2 = popToken(r);
        lastIndex[size_t(*kind)] = o.index;
        d.objects.append(o);
    }
    return d;
}

void GuiCollection::clear()
{
    m_objects.clear();
    m_keys.clear();
}

bool GuiCollection::add(const GuiObject &object)
{
    // Objects with an empty id are stored without a key, so any number of them may coexist.
    if (!object.id.isEmpty()) {
        const QString key = object.id.toCaseFolded();
        if (m_keys.contains(key))
            return false;
        // The key maps to the position the object takes after the append below.
        m_keys.insert(key, int(m_objects.size()));
    }
    m_objects.append(object);
    return true;
}

int GuiCollection::find(const QString &key) const
{
    if (key.isEmpty())
        return -1;
    // The key is folded the same way as in add, so "Btn1" finds an object with the id "BTN1".
    return m_keys.value(key.toCaseFolded(), -1);
}

int GuiCollection::fromIndex(int index, const QString &type) const
{
    // The search is linear and returns the earliest match; type must match exactly, case included.
    for (int i = 0; i < m_objects.size(); ++i)
        if (m_objects.at(i).index == index && m_objects.at(i).type == type)
            return i;
    return -1;
}

} // namespace qv
