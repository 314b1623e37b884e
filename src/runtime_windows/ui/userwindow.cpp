#include "runtime_windows/ui/userwindow.h"

#include "base/messages.h"
#include "base/textutil.h"
#include "base/ui/colours.h"
#include "base/ui/ownedwindow.h"
#include "base/ui/placement.h"
#include "document/document.h"
#include "engine/interpreter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace qv {

namespace {

constexpr int kTpp = UserWindows::kTwipsPerPixel;

int toPixels(int twips) { return int(std::floor(double(twips) / kTpp)); }

// Texts keep CR LF line breaks as the flowchart wrote them; the widgets break lines at LF.
QString shown(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return s;
}

QString stored(const QString &text)
{
    QString s = text;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(u'\n', QLatin1String("\r\n"));
    return s;
}

const GuiPropertyError kInvalidPicture{QStringLiteral("Invalid picture"), 481};
const GuiPropertyError kNotSupported{QStringLiteral("Object doesn't support this property or method"), 438};
const GuiPropertyError kInvalidValue{QStringLiteral("Invalid property value"), 380};

} // namespace

// ---- picture object ----

GuiPicture::GuiPicture(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAutoFillBackground(false);
}

void GuiPicture::grow(const QSize &size)
{
    // The drawing is kept when the box grows or shrinks back.
    if (size.width() <= m_canvas.width() && size.height() <= m_canvas.height())
        return;
    QImage bigger(size.expandedTo(m_canvas.size()), QImage::Format_RGB32);
    bigger.fill(palette().color(QPalette::Window));
    QPainter p(&bigger);
    p.drawImage(0, 0, m_canvas);
    m_canvas = bigger;
}

void GuiPicture::resizeEvent(QResizeEvent *event)
{
    grow(size());
    QWidget::resizeEvent(event);
}

bool GuiPicture::loadPicture(const QString &path)
{
    QImage picture;
    if (!path.isEmpty() && !picture.load(path))
        return false;
    // A new picture replaces what was drawn.
    m_picture = picture.convertToFormat(QImage::Format_RGB32);
    m_canvas = QImage(size().expandedTo(m_picture.size()).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_canvas.fill(palette().color(QPalette::Window));
    QPainter p(&m_canvas);
    p.drawImage(0, 0, m_picture);
    p.end();
    update();
    return true;
}

void GuiPicture::drawLine(double x1, double y1, double x2, double y2)
{
    grow(size());
    QPainter p(&m_canvas);
    QPen pen(toQColor(kSysWindowText, palette()), 3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    if (m_invert)
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.drawLine(QPointF(std::round(x1), std::round(y1)), QPointF(std::round(x2), std::round(y2)));
    p.end();
    update();
}

void GuiPicture::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(0, 0, m_canvas);
}

// ---- the window ----

// The run waits on this window: it stays in front of the main window, where the user can reach it.
UserWindow::UserWindow(UserWindows &host, QWidget *owner) : QWidget(owner, kOwnedWindow), m_host(host)
{
    setObjectName(QStringLiteral("frmWindow"));
    setWindowTitle(QStringLiteral("Window"));
    if (owner)
        setWindowIcon(owner->window()->windowIcon());
}

UserWindow::~UserWindow() = default;

void UserWindow::build(const WindowDefinition &d)
{
    onLoadFunction = d.onLoadFunction;
    onResizeFunction = d.onResizeFunction;
    // The definition gives the client area; the frame comes on top.
    // A size the screen cannot show would hide the title bar, the close box and the main window.
    resize(int(std::clamp(std::floor(d.width / kTpp), 0.0, double(QWIDGETSIZE_MAX))),
           int(std::clamp(std::floor(d.height / kTpp), 0.0, double(QWIDGETSIZE_MAX))));
    keepWithinScreen(*this);
    theGUI.clear();
    m_controls.clear();
    m_controls.reserve(d.objects.size());
    for (const GuiObject &o : d.objects) {
        theGUI.add(o);
        QWidget *c = makeControl(o);
        m_controls.append(c);
        m_objectOf.insert(c, int(m_controls.size()) - 1);
        place(int(m_controls.size()) - 1);
        // Later objects lie above earlier ones.
        c->raise();
        c->show();
    }
}

QWidget *UserWindow::makeControl(const GuiObject &o)
{
    QWidget *c = nullptr;
    QWidget *events = nullptr;
    switch (o.kind) {
    case GuiKind::Button: {
        auto *b = new QPushButton(shown(o.text), this);
        const int index = int(m_controls.size());
        connect(b, &QPushButton::clicked, this, [this, index] { objectEvent(index, true, QStringLiteral("NO_PARAMETERS")); });
        c = events = b;
        break;
    }
    case GuiKind::Label:
        c = events = new QLabel(shown(o.text), this);
        static_cast<QLabel *>(c)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case GuiKind::TArea: {
        auto *t = new QPlainTextEdit(shown(o.text), this);
        t->setLineWrapMode(QPlainTextEdit::NoWrap);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        c = t;
        events = t->viewport();
        break;
    }
    case GuiKind::Pic:
        c = events = new GuiPicture(this);
        break;
    case GuiKind::TBox:
        c = events = new QLineEdit(shown(o.text), this);
        break;
    }
    const GuiTemplate &t = guiTemplate(o.kind);
    c->setObjectName(o.id.isEmpty() ? QLatin1String(t.array) + QString::number(o.index) : o.id);
    c->setProperty("objArray", QLatin1String(t.array));
    c->setProperty("objIndex", o.index);
    events->installEventFilter(this);
    if (events != c)
        m_objectOf.insert(events, int(m_controls.size()));
    return c;
}

void UserWindow::place(int i)
{
    const GuiObject &o = theGUI.at(i);
    if (QWidget *c = m_controls.value(i))
        c->setGeometry(toPixels(o.x), toPixels(o.y), std::max(0, toPixels(o.w)), std::max(0, toPixels(o.h)));
}

QWidget *UserWindow::control(const QString &id) const
{
    const int i = theGUI.find(id);
    return i < 0 ? nullptr : m_controls.value(i).data();
}

int UserWindow::objectOf(QObject *watched) const { return m_objectOf.value(watched, -1); }

void UserWindow::objectEvent(int i, bool first, const QString &argument)
{
    // An object that is no longer there (or never reached the collection) does nothing.
    if (i < 0 || i >= theGUI.count() || !m_controls.value(i))
        return;
    const GuiObject &o = theGUI.at(i);
    m_host.callFunction(first ? o.function1 : o.function2, argument);
}

bool UserWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(watched, event);
    const int i = objectOf(watched);
    if (i < 0 || i >= theGUI.count())
        return QWidget::eventFilter(watched, event);
    auto *me = static_cast<QMouseEvent *>(event);
    const Qt::MouseButton button = me->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return QWidget::eventFilter(watched, event);
    const bool left = button == Qt::LeftButton;
    const GuiObject &o = theGUI.at(i);
    QWidget *c = m_controls.value(i);
    QPoint at = me->position().toPoint();
    if (c && watched != c)
        at = static_cast<QWidget *>(watched)->mapTo(c, at);
    const QString point = QStringLiteral("%1,%2");
    switch (o.kind) {
    case GuiKind::Button:
        if (!left)
            objectEvent(i, false, QStringLiteral("NO_PARAMETERS"));
        break;
    case GuiKind::Label:
        if (!left)
            objectEvent(i, true, QStringLiteral("NO_PARAMETERS"));
        break;
    case GuiKind::Pic:
        objectEvent(i, left, point.arg(at.x()).arg(at.y()));
        break;
    case GuiKind::TArea:
    case GuiKind::TBox:
        objectEvent(i, left, point.arg(at.x() * kTpp).arg(at.y() * kTpp));
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void UserWindow::closeEvent(QCloseEvent *event)
{
    if (m_host.closeRequested())
        event->accept();
    else
        event->ignore();
}

void UserWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_host.windowResized(isMinimized());
}

void UserWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_host.windowActivated();
    QWidget::changeEvent(event);
}

void UserWindow::showEvent(QShowEvent *event)
{
    placeOnce(*this, m_placed, FirstPlace::CentredOnOwner);
    keepWithinScreen(*this);
    QWidget::showEvent(event);
}

// GuiObjectAccess

QString UserWindow::typeOf(const QString &id) const
{
    const int i = theGUI.find(id);
    return i < 0 ? QString() : theGUI.at(i).type;
}

QString UserWindow::text(const QString &id) const
{
    const int i = theGUI.find(id);
    if (i < 0)
        return QString();
    const GuiObject &o = theGUI.at(i);
    QWidget *c = m_controls.value(i);
    if (o.kind == GuiKind::TArea)
        if (auto *t = qobject_cast<QPlainTextEdit *>(c))
            return stored(t->toPlainText());
    if (o.kind == GuiKind::TBox)
        if (auto *t = qobject_cast<QLineEdit *>(c))
            return t->text();
    return o.kind == GuiKind::Pic ? QString() : o.text;
}

void UserWindow::setText(const QString &id, const QString &text)
{
    const int i = theGUI.find(id);
    if (i < 0)
        return;
    GuiObject &o = theGUI.at(i);
    if (o.kind == GuiKind::Pic)
        return;
    o.text = text;
    QWidget *c = m_controls.value(i);
    if (auto *b = qobject_cast<QPushButton *>(c))
        b->setText(shown(text));
    else if (auto *l = qobject_cast<QLabel *>(c))
        l->setText(shown(text));
    else if (auto *t = qobject_cast<QPlainTextEdit *>(c))
        t->setPlainText(shown(text));
    else if (auto *e = qobject_cast<QLineEdit *>(c))
        e->setText(text);
}

int UserWindow::geometry(const QString &id, Geometry g) const
{
    const int i = theGUI.find(id);
    if (i < 0)
        return 0;
    const GuiObject &o = theGUI.at(i);
    switch (g) {
    case Geometry::X: return o.x;
    case Geometry::Y: return o.y;
    case Geometry::W: return o.w;
    case Geometry::H: return o.h;
    }
    return 0;
}

void UserWindow::setGeometry(const QString &id, Geometry g, int twips)
{
    const int i = theGUI.find(id);
    if (i < 0)
        return;
    GuiObject &o = theGUI.at(i);
    switch (g) {
    case Geometry::X: o.x = twips; break;
    case Geometry::Y: o.y = twips; break;
    case Geometry::W: if (twips > 0) o.w = twips; break;
    case Geometry::H: if (twips > 0) o.h = twips; break;
    }
    place(i);
}

void UserWindow::setVisible(const QString &id, bool visible)
{
    if (QWidget *c = control(id))
        c->setVisible(visible);
}

void UserWindow::setImage(const QString &id, const QString &path)
{
    const int i = theGUI.find(id);
    if (i < 0)
        return;
    const GuiKind kind = theGUI.at(i).kind;
    if (kind == GuiKind::Button) {
        // A plain push button keeps the picture without showing it; it must still be one.
        QImage check;
        if (!path.isEmpty() && !check.load(path))
            throw kInvalidPicture;
        return;
    }
    auto *pic = qobject_cast<GuiPicture *>(m_controls.value(i));
    if (!pic)
        throw kNotSupported;
    if (!pic->loadPicture(path))
        throw kInvalidPicture;
}

void UserWindow::drawLine(const QString &id, double x1, double y1, double x2, double y2)
{
    auto *pic = qobject_cast<GuiPicture *>(control(id));
    if (!pic)
        throw kNotSupported;
    pic->drawLine(x1, y1, x2, y2);
}

void UserWindow::setInvertMode(const QString &id, bool invert)
{
    auto *pic = qobject_cast<GuiPicture *>(control(id));
    if (!pic)
        throw kNotSupported;
    pic->setInvert(invert);
}

double UserWindow::windowWidth() const { return double(frameGeometry().width()) * kTpp; }

double UserWindow::windowHeight() const { return double(frameGeometry().height()) * kTpp; }

void UserWindow::setWindowWidth(double twips)
{
    if (!(twips >= 0) || twips > 32767.0 * kTpp)
        throw kInvalidValue;
    const int frame = frameGeometry().width() - width();
    resize(std::max(0, int(std::floor(twips / kTpp)) - frame), height());
    keepWithinScreen(*this);
}

void UserWindow::setWindowHeight(double twips)
{
    if (!(twips >= 0) || twips > 32767.0 * kTpp)
        throw kInvalidValue;
    const int frame = frameGeometry().height() - height();
    resize(width(), std::max(0, int(std::floor(twips / kTpp)) - frame));
    keepWithinScreen(*this);
}

// ---- the host ----

UserWindows::UserWindows(Interpreter &interpreter, QWidget *owner, MessageSink *messages)
    : QObject(owner), m_in(interpreter), m_alive(&interpreter), m_owner(owner), m_messages(messages)
{
    m_in.services().userWindowHost = this;
    connect(&m_in, &Interpreter::userWindowUnloadRequested, this, &UserWindows::unload);
}

UserWindows::~UserWindows()
{
    // The interpreter may already be gone when the main window takes its children down.
    if (m_alive && m_in.services().userWindowHost == this)
        m_in.services().userWindowHost = nullptr;
    if (m_alive && m_in.services().userWindow == this)
        m_in.services().userWindow = nullptr;
    delete m_window.data();
}

void UserWindows::showMessage(const QString &text)
{
    if (m_messages)
        m_messages->showMessage(text);
}

bool UserWindows::windowLoaded() const
{
    // A window that an ended run left open is not this run's: the block builds its own.
    return m_window && !m_in.userWindow.stopped;
}

UserWindowHost::Entry UserWindows::enterWindowBlock(const Definition &d)
{
    Entry entry;
    if (m_window && m_closePending && QString::compare(d.file, m_window->ownerFile, Qt::CaseInsensitive) == 0
        && d.tag == m_ownerTag) {
        // The user closed the window while a function of it ran: now that it has returned, the
        // run goes on past the block.
        unload();
        entry.continuePast = true;
        return entry;
    }
    if (m_window && m_in.userWindow.stopped)
        unload();
    if (!m_window) {
        auto *w = new UserWindow(*this, m_owner);
        m_in.userWindow.open = true;
        m_in.userWindow.stopped = false;
        w->ownerFile = d.file;
        m_ownerTag = d.tag;
        w->build(d.window);
        m_window = w;
        m_in.services().userWindow = this;
        entry.onLoadFunction = d.window.onLoadFunction;
    }
    UserWindow *w = m_window;
    // Whichever block shows it, the run now waits on this block until the window's events or its
    // close move it on.
    m_waitTag = d.tag;
    m_waitFile = d.file;
    bringToFront(*w);
    // The window counts as active once it has been shown: the size it takes while it is first
    // shown calls nothing, and the end of the run closes it from here on.
    w->windowLoaded = true;
    m_in.userWindow.active = true;
    return entry;
}

bool UserWindows::processObjectDefinition(const QString &target, const QString &source)
{
    if (!m_window) {
        showMessage(QStringLiteral("This operation requires\r\nwindow to be loaded!"));
        return false;
    }
    ObjectAssignEnv env;
    env.vars = &m_in.vars();
    env.messages = m_messages;
    env.projectFolder = m_in.document().projectFolder();
    env.twipsPerPixelX = env.twipsPerPixelY = kTwipsPerPixel;
    QString value = source;
    return qv::processObjectDefinition(target, value, *m_window, env);
}

void UserWindows::callFunction(const QString &name, const QString &argument)
{
    if (!m_in.currentBlock())
        return; // the run has ended: events do nothing
    m_in.callWindowFunction(name, argument);
}

bool UserWindows::waitingAtWindow() const
{
    // Paused at the WINDOW block that showed the window last: the window's own, or one that a
    // function of the window reached. A function that runs, or waits inside a tick, keeps the
    // interpreter going or stands on another block.
    const Block *cb = m_in.currentBlock();
    return m_window && cb && m_in.isPaused() && !m_in.tickInProgress() && cb->tagId() == m_waitTag
        && QString::compare(extractFileName(m_in.document().projectFile()), m_waitFile, Qt::CaseInsensitive) == 0;
}

bool UserWindows::closeRequested()
{
    if (!m_window)
        return true;
    if (m_in.userWindow.stopped || !m_in.currentBlock()) {
        unload();
        return true;
    }
    if (!waitingAtWindow()) {
        // One of its functions runs: it finishes every block, and its return to the WINDOW block
        // moves the run on. Until then the window only hides, so the function's assignments
        // still find their objects.
        m_closePending = true;
        m_window->hide();
        return false;
    }
    unload();
    Document &doc = m_in.document();
    doc.currentBlock = m_in.nextBlock(m_in.currentBlock(), QString());
    m_in.startExecution();
    return true;
}

void UserWindows::unload()
{
    m_closePending = false;
    m_in.userWindow.open = false;
    m_in.userWindow.active = false;
    if (m_in.services().userWindow == this)
        m_in.services().userWindow = nullptr;
    UserWindow *w = m_window.data();
    m_window = nullptr;
    if (w) {
        w->hide();
        w->deleteLater();
    }
}

void UserWindows::windowActivated()
{
    if (m_window)
        m_in.userWindow.active = true;
}

void UserWindows::windowResized(bool minimised)
{
    UserWindow *w = m_window.data();
    if (!w || minimised)
        return;
    m_in.userWindow.resizing = true;
    // While a function of the window runs, another flowchart is the open one: nothing is called.
    if (w->windowLoaded && m_in.userWindow.active && m_in.userWindow.open && !w->onResizeFunction.isEmpty()
        && QString::compare(extractFileName(w->ownerFile), extractFileName(m_in.document().projectFile()),
                            Qt::CaseInsensitive) == 0)
        callFunction(w->onResizeFunction, QStringLiteral("ONRESIZE-NOPARAM"));
    m_in.userWindow.resizing = false;
}

} // namespace qv
