#pragma once
// The window a flowchart defines with its WINDOW block (UserWindow), and UserWindows, which plugs
// it into the run: the WINDOW block loads and shows it and waits; the objects' events call
// flowchart functions through the interpreter's sub-program call; closing it moves the run on
// past the block; ASSIGN reads and changes its objects. Nothing here waits in a nested loop.
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "engine/displays.h"
#include "engine/effects_math.h"
#include "runtime_windows/objectassign.h"
#include "engine/userwindowdef.h"

namespace qv {

class Interpreter;
class MessageSink;
class UserWindows;

// A picture object: a drawing surface that keeps what is drawn on it.
class GuiPicture : public QWidget
{
    Q_OBJECT
public:
    explicit GuiPicture(QWidget *parent = nullptr);

    const QImage &canvas() const { return m_canvas; }
    // An empty path removes the picture; false for a file that is not a picture.
    bool loadPicture(const QString &path);
    void drawLine(double x1, double y1, double x2, double y2);
    void setInvert(bool invert) { m_invert = invert; }
    bool invert() const { return m_invert; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void grow(const QSize &size);

    QImage m_canvas;
    QImage m_picture;
    bool m_invert = false;
};

class UserWindow : public QWidget, public GuiObjectAccess
{
    Q_OBJECT
public:
    UserWindow(UserWindows &host, QWidget *owner);
    ~UserWindow() override;

    // Builds the objects of the definition (the definition's failure is the caller's business).
    void build(const WindowDefinition &definition);

    GuiCollection theGUI;
    QString onLoadFunction;
    QString onResizeFunction;
    QString ownerFile;
    bool windowLoaded = false;

    // The control of an object, by its ID.
    QWidget *control(const QString &id) const;
    int controlCount() const { return int(m_controls.size()); }

    // GuiObjectAccess
    QString typeOf(const QString &id) const override;
    QString text(const QString &id) const override;
    void setText(const QString &id, const QString &text) override;
    int geometry(const QString &id, Geometry g) const override;
    void setGeometry(const QString &id, Geometry g, int twips) override;
    void setVisible(const QString &id, bool visible) override;
    void setImage(const QString &id, const QString &path) override;
    void drawLine(const QString &id, double x1, double y1, double x2, double y2) override;
    void setInvertMode(const QString &id, bool invert) override;
    double windowWidth() const override;
    double windowHeight() const override;
    void setWindowWidth(double twips) override;
    void setWindowHeight(double twips) override;
    using QWidget::geometry;
    using QWidget::setGeometry;
    using QWidget::setVisible;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *makeControl(const GuiObject &o);
    void place(int i);
    int objectOf(QObject *watched) const;
    void objectEvent(int i, bool first, const QString &argument);

    UserWindows &m_host;
    QVector<QPointer<QWidget>> m_controls; // parallel to theGUI
    QHash<QObject *, int> m_objectOf;
    bool m_placed = false;
};

class UserWindows : public QObject, public UserWindowHost, public UserWindowLink
{
    Q_OBJECT
public:
    static constexpr int kTwipsPerPixel = 15;

    // Plugs itself into the interpreter's services; owner owns the window.
    UserWindows(Interpreter &interpreter, QWidget *owner, MessageSink *messages);
    ~UserWindows() override;

    UserWindow *window() const { return m_window.data(); }
    Interpreter &interpreter() { return m_in; }

    // UserWindowHost
    bool windowLoaded() const override;
    Entry enterWindowBlock(const Definition &definition) override;
    // UserWindowLink
    bool processObjectDefinition(const QString &target, const QString &source) override;

    // An event of the window: runs the named function with the argument (nothing without a run).
    void callFunction(const QString &name, const QString &argument);
    // The window's close: true to let it close now.
    bool closeRequested();
    void unload();
    void windowActivated();
    void windowResized(bool minimised);

private:
    void showMessage(const QString &text);
    bool waitingAtWindow() const;

    Interpreter &m_in;
    QPointer<Interpreter> m_alive;
    QPointer<QWidget> m_owner;
    MessageSink *m_messages = nullptr;
    QPointer<UserWindow> m_window;
    QString m_ownerTag;
    QString m_waitTag;  // the WINDOW block the run waits on
    QString m_waitFile; // and its flowchart file
    bool m_closePending = false; // closed while one of its functions ran
};

} // namespace qv
