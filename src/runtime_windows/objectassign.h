#pragma once
// OBJECT.PROPERTY assignments of the ASSIGN block on the user window: which properties can be
// read and written, their units and conversions, and every message. The window supplies its
// objects through GuiObjectAccess; the rules never touch a widget.
#include <QString>

namespace qv {

class MessageSink;
class VariableStore;

// A failure of the window while it carries out a property (a file that is no picture, ...).
struct GuiPropertyError
{
    QString description;
    int number = 0;
};

class GuiObjectAccess
{
public:
    enum class Geometry { X, Y, W, H };

    virtual ~GuiObjectAccess() = default;
    // "BUTTON", "LABEL", "TAREA", "PIC" or "TBOX" of the object with that ID (found without regard
    // to case), "" when there is none.
    virtual QString typeOf(const QString &id) const = 0;
    virtual QString text(const QString &id) const = 0;
    virtual void setText(const QString &id, const QString &text) = 0;
    // Twips.
    virtual int geometry(const QString &id, Geometry g) const = 0;
    virtual void setGeometry(const QString &id, Geometry g, int twips) = 0;
    virtual void setVisible(const QString &id, bool visible) = 0;
    // Loads the picture file ("" removes the picture); throws GuiPropertyError for a file that is
    // not a picture.
    virtual void setImage(const QString &id, const QString &path) = 0;
    virtual void drawLine(const QString &id, double x1, double y1, double x2, double y2) = 0;
    virtual void setInvertMode(const QString &id, bool invert) = 0;
    // The window's outer size in twips (frame included).
    virtual double windowWidth() const = 0;
    virtual double windowHeight() const = 0;
    // Throws GuiPropertyError when the window refuses the size.
    virtual void setWindowWidth(double twips) = 0;
    virtual void setWindowHeight(double twips) = 0;
};

struct ObjectAssignEnv
{
    VariableStore *vars = nullptr;
    MessageSink *messages = nullptr;
    QString projectFolder;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
};

// Carries out "target = value". False after its message went to the message window (nothing was
// changed then). value loses its surrounding quotes on the write path, as the messages show it.
bool processObjectDefinition(const QString &target, QString &value, GuiObjectAccess &window, const ObjectAssignEnv &env);

} // namespace qv
