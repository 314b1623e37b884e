#pragma once
// The definition of the window a WINDOW block carries, and the objects built from it.
//
// The block's three parameters are texts of fields, each ended by "|":
//   zParam1  client width and height in twips
//   zParam2  object records of nine fields: TYPE, ID, TEXT, X, Y, W, H, FUNCTION1, FUNCTION2
//   zParam3  the on-load and on-resize function names
// A text after the last "|" is never read; an empty TYPE ends the list of records.
#include <QHash>
#include <QString>
#include <QVector>
#include <optional>

namespace qv {

// Takes the field before the first separator off the front of text; "" and text unchanged when
// there is no separator.
QString popToken(QString &text, QChar separator = u'|');

enum class GuiKind { Button, Label, TArea, Pic, TBox };

struct GuiTemplate
{
    GuiKind kind;
    const char *type;  // the TYPE field that names it
    const char *array; // the control array its objects belong to
    int width;         // twips
    int height;
    const char *defaultText;
};
// The kind named exactly by a TYPE field, case included.
std::optional<GuiKind> guiKind(const QString &type);
const GuiTemplate &guiTemplate(GuiKind kind);

// One object of the window, with its place in twips (the window draws it in pixels).
struct GuiObject
{
    GuiKind kind = GuiKind::Button;
    QString type;   // sTYPE
    QString id;     // sID, also the key (empty: stored without a key)
    int index = 0;  // element of its kind's array: 1, 2, ... in creation order
    QString text;   // the first text (TEXT field, or the kind's default text)
    int x = 0, y = 0, w = 0, h = 0;
    QString function1, function2;
};

// Why building stopped, as the tick reports it; message (if any) goes to the message window first.
struct GuiBuildFailure
{
    QString message;
    QString description;
    int number = 0;
};

struct WindowDefinition
{
    double width = 0, height = 0; // client size, twips
    QVector<GuiObject> objects;   // the objects built, in creation order
    std::optional<GuiBuildFailure> failure; // building stopped at the record after the last object
    QString onLoadFunction, onResizeFunction;
};

WindowDefinition parseWindowDefinition(const QString &size, const QString &records, const QString &functions);

// The window's objects, found by key without regard to case, or by their control.
class GuiCollection
{
public:
    void clear();
    // False (and nothing stored) when the key is taken; objects without a key are always stored.
    bool add(const GuiObject &object);
    int count() const { return int(m_objects.size()); }
    GuiObject &at(int i) { return m_objects[i]; }
    const GuiObject &at(int i) const { return m_objects.at(i); }
    // Position of the object with that key, or -1.
    int find(const QString &key) const;
    bool exists(const QString &key) const { return find(key) >= 0; }
    // The first object, in creation order, of that kind whose control is element index.
    int fromIndex(int index, const QString &type) const;

private:
    QVector<GuiObject> m_objects;
    QHash<QString, int> m_keys; // case-folded key
};

} // namespace qv
