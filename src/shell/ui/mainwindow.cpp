/*
 * Builds the main window from absolutely positioned widgets: a toolbar strip across the top, a
 * palette column at the left, and a main area holding the workspace, its scroll bars and the
 * right-hand panels. Every toolbar button, menu entry and panel button calls runCommand with its
 * object name. Commands live in a name-to-function map filled by setCommand, both in buildMenus
 * and in the wire steps the constructor runs after building; a name with no function shows a
 * not-available message. Resizes of the central widget drive layoutMainWindow through eventFilter.
 * Closing goes through closeEvent and confirmExit to endProgram, which may wait for the board.
 */
#include "shell/ui/mainwindow.h"
#include "editor/ui/editorui.h"
#include "board/boardlink.h"
#include "base/ui/colours.h"
#include "controls/ui/smoothscrollbar.h"
#include "controls/ui/themedcombobox.h"
#include "controls/ui/pushbutton.h"
#include "base/clock.h"
#include "shell/exitflow.h"
#include "base/prompter.h"
#include "document/ui/workspaceview.h"
#include "shell/ui/runcontrol.h"
#include "base/ui/filedialogs.h"
#include "shell/ui/aboutdialog.h"
#include "shell/ui/mainwindow_dialogs.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

namespace qv {

namespace {

// The block size spinners step as the Size window's do, which are vertical scroll bars: the upper
// arrow (and the Up key) lowers the value, the lower arrow raises it.
class SizeSpinner : public QSpinBox
{
public:
    using QSpinBox::QSpinBox;
    // Negating the step turns the up arrow and the Up key into a decrease: at 100, one Up press
    // calls QSpinBox::stepBy(-1) and leaves 99.
    void stepBy(int steps) override { QSpinBox::stepBy(-steps); }

protected:
    // The enabled flags are swapped to match. At the maximum, 32767, the base allows only a step
    // down; that becomes the up arrow, the one that now lowers the value.
    StepEnabled stepEnabled() const override
    {
        const StepEnabled base = QSpinBox::stepEnabled();
        StepEnabled swapped;
        if (base & StepUpEnabled)
            swapped |= StepDownEnabled;
        if (base & StepDownEnabled)
            swapped |= StepUpEnabled;
        return swapped;
    }
};

// Sizes of the fixed regions, in pixels (the classic twips divided by 15).
constexpr int kToolbarHeight = 735 / 15;
// With integer division the toolbar is 49 pixels high and the palette 80 wide, since 1210 / 15
// drops its remainder.
constexpr int kPaletteWidth = 1210 / 15;
// Thickness of both workspace scroll bars, and the side of the square lock button at their corner.
constexpr int kBarThickness = 17;

// Setting Window, Base and Button together colours plain widgets, edit fields and lists, and
// buttons alike; plain widgets paint Window only with auto-fill on. A null widget is accepted
// because callers pass findChild results, which are null when no child has the name.
void setBack(QWidget *w, uint32_t colour)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor c = toQColor(colour);
    pal.setColor(QPalette::Window, c);
    pal.setColor(QPalette::Base, c);
    pal.setColor(QPalette::Button, c);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Text colour for the same three kinds of widget; unlike setBack it needs no auto-fill. Null is
// ignored for the same reason.
void setFore(QWidget *w, uint32_t colour)
{
    if (!w)
        return;
    QPalette pal = w->palette();
    const QColor c = toQColor(colour);
    pal.setColor(QPalette::WindowText, c);
    pal.setColor(QPalette::Text, c);
    pal.setColor(QPalette::ButtonText, c);
    w->setPalette(pal);
}

void setLamp(QLabel *lamp, uint32_t colour)
{
    const QColor c = toQColor(colour);
    // On the 12 by 12 lamp label, the 6 pixel radius draws a round lamp filled with the colour's
    // #rrggbb name.
    lamp->setStyleSheet(QStringLiteral("background: %1; border: 1px solid #404040; border-radius: 6px;").arg(c.name()));
}

} // namespace

MainWindow::MainWindow(Services services, QWidget *parent)
    : QMainWindow(parent), m_services(std::move(services)), m_messages(this)
{
    m_document = &m_doc;
    m_docs = std::make_unique<DocCommands>(m_doc, *m_services.prompter, m_messages, static_cast<DocCommandHost &>(*this), m_recent, m_panel);
    Q_ASSERT(m_services.prompter && m_services.clock);
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(appIcon());
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("frmMainClient"));
    setCentralWidget(central);
    // Watching the central widget lets its resize events reach eventFilter, which calls
    // layoutMainWindow.
    central->installEventFilter(this);
    resize(1024, 700);

    buildToolbar();
    buildPalette();
    new ThemedComboBox(this); // the flat look of the window's combo boxes
    buildMainArea();
    buildMenus();
    // load must follow the three build steps, since it sets up the scroll bars, lamp, labels and
    // lists they create. The wire steps follow it and register the commands that buildMenus leaves
    // to them.
    load();
    wireDocument();
    wireEditing();
    wireRun();
    wireBoard();
    wirePanel();
    attachBlockDialogs(*this);
    wireVirtual();
}

MainWindow::~MainWindow()
{
    // The run controller works on the document member; it must go while the document still exists.
    delete m_runControl;
    m_runControl = nullptr;
}

// x is the running left edge: each button takes 33 pixels and moves x on by that much. The button
// is filed in m_images under its object name, which runCommand uses for the caption, and its click
// runs the command of the same name.
void MainWindow::addToolImage(const QString &name, const QString &picture, const QString &tip, int &x)
{
    auto *b = new QToolButton(Picture4);
    b->setObjectName(name);
    b->setIcon(toolIcon(picture));
    // Packed tightly enough that the version box at the strip's end still shows whole on a
    // 1280 pixel wide screen.
    b->setIconSize(QSize(26, 26));
    b->setAutoRaise(true);
    b->setToolTip(tip);
    b->setGeometry(x, 8, 33, 33);
    b->setFocusPolicy(Qt::NoFocus);
    x += 33;
    m_images.insert(name, b);
    connect(b, &QToolButton::clicked, this, [this, name] { runCommand(name); });
}

void MainWindow::buildToolbar()
{
    Picture4 = new QWidget(centralWidget());
    Picture4->setObjectName(QStringLiteral("Picture4"));
    // Starting at 6, four buttons end at 138; a separator then draws its line at 139 and moves x
    // on by 6, to 144.
    int x = 6;
    auto separator = [&] {
        auto *line = new QFrame(Picture4);
        line->setFrameShape(QFrame::VLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(x + 1, 8, 3, 34);
        x += 6;
    };
    addToolImage(QStringLiteral("Image16"), QStringLiteral("new"), QStringLiteral("New Plovaprogram"), x);
    addToolImage(QStringLiteral("Image17"), QStringLiteral("open"), QStringLiteral("Load Plovaprogram"), x);
    addToolImage(QStringLiteral("Image18"), QStringLiteral("save"), QStringLiteral("Save Plovaprogram"), x);
    addToolImage(QStringLiteral("Image23"), QStringLiteral("saveas"), QStringLiteral("Save Plovaprogram As"), x);
    separator();
    addToolImage(QStringLiteral("Image19"), QStringLiteral("lock"), QStringLiteral("Lock Workspace"), x);
    addToolImage(QStringLiteral("Image7"), QStringLiteral("top"), QStringLiteral("Move Plovaprogram to the Top"), x);
    separator();
    addToolImage(QStringLiteral("Image20"), QStringLiteral("connect"), QStringLiteral("Connect Line"), x);
    addToolImage(QStringLiteral("Image21"), QStringLiteral("delline"), QStringLiteral("Delete Line"), x);
    addToolImage(QStringLiteral("Image22"), QStringLiteral("delblock"), QStringLiteral("Delete Block"), x);
    separator();
    addToolImage(QStringLiteral("Image25"), QStringLiteral("media"), QStringLiteral("Media Control"), x);
    addToolImage(QStringLiteral("Image24"), QStringLiteral("console"), QStringLiteral("Screen Console"), x);
    addToolImage(QStringLiteral("Image26"), QStringLiteral("variables"), QStringLiteral("Variable Monitor"), x);
    addToolImage(QStringLiteral("Image27"), QStringLiteral("timer"), QStringLiteral("On Delay Timer Monitoring"), x);
    addToolImage(QStringLiteral("Image2"), QStringLiteral("counter"), QStringLiteral("Counter Window"), x);
    addToolImage(QStringLiteral("Image36"), QStringLiteral("gauge"), QStringLiteral("Real-Time Analog Gauge"), x);
    addToolImage(QStringLiteral("Image1"), QStringLiteral("chart"), QStringLiteral("Real-Time chart"), x);
    addToolImage(QStringLiteral("Image4"), QStringLiteral("image"), QStringLiteral("Image Viewer window"), x);
    addToolImage(QStringLiteral("Image28"), QStringLiteral("board"), QStringLiteral("Arduino control and monitoring panel"), x);
    separator();

    Combo1 = new QComboBox(Picture4);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setPlaceholderText(QStringLiteral("Virtual Projects"));
    Combo1->addItems({QStringLiteral("Robot Maze"), QStringLiteral("Traffic Light"), QStringLiteral("Light Wheel"),
                      QStringLiteral("Flashing Tree"), QStringLiteral("Toll Plaza"), QStringLiteral("7-Segment"),
                      QStringLiteral("Home Automation"), QStringLiteral("Led Board"), QStringLiteral("Water Flow"),
                      QStringLiteral("Rocket Launcher")});
    // No current item leaves the placeholder showing. activated fires on every pick by the user,
    // so the Combo1 command runs even when the same project is picked twice.
    Combo1->setCurrentIndex(-1);
    Combo1->setGeometry(x + 2, 13, 140, 24);
    x += 150;
    connect(Combo1, &QComboBox::activated, this, [this] { runCommand(QStringLiteral("Combo1")); });

    auto *port = new QLabel(QStringLiteral("PORT :"), Picture4);
    port->setObjectName(QStringLiteral("lblPort"));
    port->setGeometry(x, 13, 46, 24);
    x += 46;
    cmbComPort = new QComboBox(Picture4);
    cmbComPort->setObjectName(QStringLiteral("cmbComPort"));
    cmbComPort->setGeometry(x, 13, 96, 24);
    x += 100;
    cmdOpenCom = new QToolButton(Picture4);
    cmdOpenCom->setObjectName(QStringLiteral("cmdOpenCom"));
    cmdOpenCom->setToolTip(QStringLiteral("Open and Close Com Port..."));
    cmdOpenCom->setIconSize(QSize(26, 26));
    cmdOpenCom->setGeometry(x, 9, 32, 32);
    x += 34;
    connect(cmdOpenCom, &QToolButton::clicked, this, [this] { runCommand(QStringLiteral("cmdOpenCom")); });
    // Image6 is not built by addToolImage, so it is filed in m_images here for runCommand to find
    // its tooltip.
    Image6 = new QToolButton(Picture4);
    Image6->setObjectName(QStringLiteral("Image6"));
    Image6->setToolTip(QStringLiteral("Refresh Communication port"));
    Image6->setIcon(toolIcon(QStringLiteral("refresh")));
    Image6->setIconSize(QSize(24, 24));
    Image6->setAutoRaise(true);
    Image6->setGeometry(x, 9, 32, 32);
    m_images.insert(QStringLiteral("Image6"), Image6);
    x += 34;
    connect(Image6, &QToolButton::clicked, this, [this] { runCommand(QStringLiteral("Image6")); });
    cport = new QPushButton(QStringLiteral("?"), Picture4);
    cport->setObjectName(QStringLiteral("cport"));
    cport->setToolTip(QStringLiteral("Check Connected board's Com Port..."));
    cport->setGeometry(x, 13, 24, 24);
    x += 30;
    connect(cport, &QPushButton::clicked, this, [this] { runCommand(QStringLiteral("cport")); });
    // Shape3 is the 12 by 12 connection lamp that setLamp colours; Label27 beside it holds the
    // connection text.
    Shape3 = new QLabel(Picture4);
    Shape3->setObjectName(QStringLiteral("Shape3"));
    Shape3->setGeometry(x, 19, 12, 12);
    x += 16;
    Label27 = new QLabel(QStringLiteral("Not Connected"), Picture4);
    Label27->setObjectName(QStringLiteral("Label27"));
    Label27->setGeometry(x, 13, 100, 24);

    // Picture6 holds the version box. Its size is set here, its place at the strip's right end in
    // layoutMainWindow, and Label16's text in load.
    Picture6 = new QWidget(Picture4);
    Picture6->setObjectName(QStringLiteral("Picture6"));
    Picture6->resize(190, 40);
    Label16 = new QLabel(Picture6);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setGeometry(6, 2, 180, 18);
    QFont bold = Label16->font();
    bold.setBold(true);
    Label16->setFont(bold);
    Label17 = new QLabel(QStringLiteral("Learner Edition"), Picture6);
    Label17->setObjectName(QStringLiteral("Label17"));
    Label17->setGeometry(6, 20, 180, 18);
}

void MainWindow::buildPalette()
{
    Picture2 = new QWidget(centralWidget());
    Picture2->setObjectName(QStringLiteral("Picture2"));
    auto *title = new QLabel(QStringLiteral("FLOWCHART"), Picture2);
    title->setObjectName(QStringLiteral("lblFlowchart"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(0, 6, kPaletteWidth, 18);
    QFont f = title->font();
    f.setBold(true);
    // The title is bold at 85 percent of its default point size and is centred across the 80 pixel
    // column.
    f.setPointSizeF(f.pointSizeF() * 0.85);
    title->setFont(f);
}

void MainWindow::buildMainArea()
{
    Picture3 = new QWidget(centralWidget());
    Picture3->setObjectName(QStringLiteral("Picture3"));
    WorkSpace = new WorkspaceView(&m_doc, Picture3);
    WorkSpace->setObjectName(QStringLiteral("WorkSpace"));

    VScroll1 = new SmoothScrollBar(Qt::Vertical, Picture3);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    HScroll1 = new SmoothScrollBar(Qt::Horizontal, Picture3);
    HScroll1->setObjectName(QStringLiteral("HScroll1"));
    VScroll1->resize(kBarThickness, 100);
    HScroll1->resize(100, kBarThickness);

    Command11 = new QPushButton(Picture3);
    Command11->setObjectName(QStringLiteral("Command11"));
    Command11->setToolTip(QStringLiteral("Lock and Unlock Workspace"));
    Command11->resize(kBarThickness, kBarThickness);
    Command11->setFocusPolicy(Qt::NoFocus);
    // The lock button calls toggleWorkspaceLock directly, not through runCommand, so no command
    // entry can change what it does. The toolbar's Image19 reaches the same method through the
    // command map.
    connect(Command11, &QPushButton::clicked, this, &MainWindow::toggleWorkspaceLock);

    // Execution panel.
    Frame1 = new QGroupBox(QStringLiteral("Program Execution"), Picture3);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->resize(200, 364);
    int x = 8;
    // Each button is 42 pixels square on a 46 pixel pitch, at x 8, 54, 100 and 146; the last ends
    // at 188, inside the 200 pixel frame.
    auto runImage = [&](const QString &name, const QString &picture, const QString &tip) {
        auto *b = new QToolButton(Frame1);
        b->setObjectName(name);
        b->setIcon(toolIcon(picture));
        b->setIconSize(QSize(30, 30));
        b->setAutoRaise(true);
        b->setToolTip(tip);
        b->setGeometry(x, 40, 42, 42);
        b->setFocusPolicy(Qt::NoFocus);
        x += 46;
        m_images.insert(name, b);
        connect(b, &QToolButton::clicked, this, [this, name] { runCommand(name); });
        return b;
    };
    Image11 = runImage(QStringLiteral("Image11"), QStringLiteral("run"), QStringLiteral("Execute current  Program"));
    Image13 = runImage(QStringLiteral("Image13"), QStringLiteral("stop"), QStringLiteral("Stop current  Program"));
    Image14 = runImage(QStringLiteral("Image14"), QStringLiteral("pause"), QStringLiteral("Pause current Program"));
    Image15 = runImage(QStringLiteral("Image15"), QStringLiteral("continue"), QStringLiteral("Continue from pause"));
    auto *speed = new QLabel(QStringLiteral("Program Speed"), Frame1);
    speed->setObjectName(QStringLiteral("lblSpeed"));
    speed->setGeometry(8, 88, 120, 16);
    scroll_ExecutionDelay = new SmoothScrollBar(Qt::Horizontal, Frame1);
    scroll_ExecutionDelay->setObjectName(QStringLiteral("scroll_ExecutionDelay"));
    // The delay bar runs up to 5000. Each Change copies its value into the read-only box beside
    // it, and load starts it at 1.
    scroll_ExecutionDelay->setMax(5000);
    scroll_ExecutionDelay->setLargeChange(100);
    scroll_ExecutionDelay->setSmallChange(1);
    scroll_ExecutionDelay->setWheelChange(10);
    scroll_ExecutionDelay->setGeometry(8, 108, 130, kBarThickness);
    txtExecutionDelay = new QLineEdit(Frame1);
    txtExecutionDelay->setObjectName(QStringLiteral("txtExecutionDelay"));
    txtExecutionDelay->setReadOnly(true);
    txtExecutionDelay->setAlignment(Qt::AlignRight);
    txtExecutionDelay->setGeometry(142, 104, 50, 24);
    connect(scroll_ExecutionDelay, &SmoothScrollBar::Change, this,
            [this] { txtExecutionDelay->setText(QString::number(scroll_ExecutionDelay->Value())); });

    auto *colourLabel = new QLabel(QStringLiteral("Block Color"), Frame1);
    colourLabel->setObjectName(QStringLiteral("lblBlockColor"));
    colourLabel->setGeometry(8, 134, 120, 16);
    optBackColor = new QRadioButton(QStringLiteral("Back"), Frame1);
    optBackColor->setObjectName(QStringLiteral("Option1"));
    optBackColor->setGeometry(8, 152, 52, 20);
    optBackColor->setChecked(true);
    optTextColor = new QRadioButton(QStringLiteral("Text"), Frame1);
    optTextColor->setObjectName(QStringLiteral("Option2"));
    optTextColor->setGeometry(62, 152, 52, 20);
    optBorderColor = new QRadioButton(QStringLiteral("Border"), Frame1);
    optBorderColor->setObjectName(QStringLiteral("Option3"));
    optBorderColor->setGeometry(116, 152, 62, 20);
    // The colour picker (the editor builds it at 8, 176) and, below it, the size spinners.
    auto *sizeLabel = new QLabel(QStringLiteral("Block Size"), Frame1);
    sizeLabel->setObjectName(QStringLiteral("lblBlockSize"));
    sizeLabel->setGeometry(8, 312, 120, 16);
    // The row is laid out by its captions' widths, so neither caption runs under a spinner.
    const QFontMetrics rowFont(Frame1->font());
    auto *wl = new QLabel(QStringLiteral("Width:"), Frame1);
    wl->setObjectName(QStringLiteral("lblWidth"));
    // Each caption gets its text's advance plus 2 pixels. The next widget starts at the previous
    // one's right() plus 2 or 3, and right() is inclusive, so this leaves a gap of 1 or 2 pixels.
    wl->setGeometry(6, 334, rowFont.horizontalAdvance(wl->text()) + 2, 22);
    txtWidth = new SizeSpinner(Frame1);
    txtWidth->setObjectName(QStringLiteral("txtWidth"));
    txtWidth->setRange(1, 32767);
    txtWidth->setValue(100);
    txtWidth->setGeometry(wl->geometry().right() + 2, 332, 48, 24);
    auto *hl = new QLabel(QStringLiteral("Height:"), Frame1);
    hl->setObjectName(QStringLiteral("lblHeight"));
    hl->setGeometry(txtWidth->geometry().right() + 3, 334, rowFont.horizontalAdvance(hl->text()) + 2, 22);
    txtHeight = new SizeSpinner(Frame1);
    txtHeight->setObjectName(QStringLiteral("txtHeight"));
    txtHeight->setRange(1, 32767);
    txtHeight->setValue(100);
    const int heightLeft = hl->geometry().right() + 2;
    // The height spinner stretches to 4 pixels short of the frame's right edge, and is never
    // narrower than 44.
    txtHeight->setGeometry(heightLeft, 332, std::max(44, Frame1->width() - 4 - heightLeft), 24);

    // Recent-files panel.
    Frame3 = new QGroupBox(QStringLiteral("Recent Project Files"), Picture3);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->resize(200, 200);
    List1 = new QListWidget(Frame3);
    List1->setObjectName(QStringLiteral("List1"));
    cmdRemoveFile = new PushButton(QStringLiteral("Remove File"), Frame3);
    cmdRemoveFile->setButtonStyle(3);
    cmdRemoveFile->setObjectName(QStringLiteral("cmdRemoveFile"));
    connect(cmdRemoveFile, &QPushButton::clicked, this, [this] { runCommand(QStringLiteral("cmdRemoveFile")); });
    // Frame3 is watched so that its resizes let eventFilter lay out the list and the Remove File
    // button inside it.
    Frame3->installEventFilter(this);

    Picture1 = new QLabel(Picture3);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->resize(200, 56);
    Picture1->setPixmap(widePicture(QStringLiteral("logo"), Picture1->size()));
    Image3 = new QLabel(Picture3);
    Image3->setObjectName(QStringLiteral("Image3"));
    // Image3 starts hidden; toggleRightPanels shows it again only when it holds a picture.
    Image3->hide();

    // The board's latest readings; hidden, read by the input blocks.
    Frame7 = new QGroupBox(QStringLiteral("Digital Inputs - Arduino"), Picture3);
    Frame7->setObjectName(QStringLiteral("Frame7"));
    Frame7->hide();
    // The hidden fields are plain line edits under Frame7. The four numeric ones start at 0, and
    // load sets them to 0 again.
    auto hiddenText = [this](const char *name, const QString &text) {
        auto *t = new QLineEdit(text, Frame7);
        t->setObjectName(QString::fromLatin1(name));
        return t;
    };
    Text9 = hiddenText("Text9", QStringLiteral("0"));
    Text10 = hiddenText("Text10", QStringLiteral("0"));
    Text15 = hiddenText("Text15", QStringLiteral("0"));
    Text16 = hiddenText("Text16", QStringLiteral("0"));
    Text6 = hiddenText("Text6", QStringLiteral("Text6"));
    Text4 = hiddenText("Text4", QStringLiteral("Text4"));
    Text5 = hiddenText("Text5", QStringLiteral("Text5"));
    Text17 = hiddenText("Text17", QString());
    cmbMouseWheel = new QComboBox(Frame7);
    cmbMouseWheel->setObjectName(QStringLiteral("cmbMouseWheel"));

    // These four are the right-hand panels: toggleRightPanels hides and shows them, and
    // layoutMainWindow raises them above the workspace.
    m_rightPanels = {Frame1, Frame3, Picture1, Image3};
}

QAction *MainWindow::addEntry(QMenu *menu, const QString &name, const QString &caption, const QString &shortcut)
{
    // The name serves as object name, key in m_actions and command name. A trigger therefore runs
    // whatever command is registered under that name at that moment.
    auto *a = new QAction(caption, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty()) {
        a->setShortcut(QKeySequence(shortcut));
        // The shortcuts of the popup menus work while the menus are not shown.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    menu->addAction(a);
    m_actions.insert(name, a);
    connect(a, &QAction::triggered, this, [this, name] { runCommand(name); });
    return a;
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    addEntry(file, QStringLiteral("mnuNew"), QStringLiteral("New Plovaprogram"), QStringLiteral("Ctrl+N"));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuLoad"), QStringLiteral("Open a Plovaprogram"), QStringLiteral("Ctrl+O"));
    addEntry(file, QStringLiteral("mrFile"), QStringLiteral("Open Recent Plovaprograms"), QStringLiteral("Ctrl+R"));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuSave"), QStringLiteral("Save Plovaprogram"), QStringLiteral("Ctrl+S"));
    addEntry(file, QStringLiteral("mnuSaveAs"), QStringLiteral("Save Plovaprogram As..."));
    file->addSeparator();
    addEntry(file, QStringLiteral("mnuExit"), QStringLiteral("Exit Quorvel 6"));

    QMenu *shape = bar->addMenu(QStringLiteral("Change Shape"));
    shape->setObjectName(QStringLiteral("mnuShape"));
    addEntry(shape, QStringLiteral("mnuChangeBackColor"), QStringLiteral("Change Back Color"));
    addEntry(shape, QStringLiteral("mnuChangeTextColor"), QStringLiteral("Change Text Color"));
    addEntry(shape, QStringLiteral("mnuChangeBorderColor"), QStringLiteral("Change Border Color"));
    shape->addSeparator();
    addEntry(shape, QStringLiteral("mnuChangeSize"), QStringLiteral("Change Size"));
    shape->addSeparator();
    addEntry(shape, QStringLiteral("mnuAddCaptionToLine"), QStringLiteral("Add Caption To Line"));

    QMenu *view = bar->addMenu(QStringLiteral("View"));
    view->setObjectName(QStringLiteral("mnuView"));
    addEntry(view, QStringLiteral("mnuio"), QStringLiteral("Digital IO Window"));
    addEntry(view, QStringLiteral("mnucounter"), QStringLiteral("Counter Window"));
    addEntry(view, QStringLiteral("mnuconsole"), QStringLiteral("Console Window"));
    addEntry(view, QStringLiteral("mnuMedia"), QStringLiteral("Media Control Window"));
    addEntry(view, QStringLiteral("mnuVariable"), QStringLiteral("Variable Window"));
    addEntry(view, QStringLiteral("mnuTimer"), QStringLiteral("Timer Monitoring Window"));
    view->addSeparator();
    addEntry(view, QStringLiteral("mnuAnalog"), QStringLiteral("Analog Data Profile Viewer"));

    QMenu *del = bar->addMenu(QStringLiteral("Delete"));
    del->setObjectName(QStringLiteral("mnuDelete"));
    addEntry(del, QStringLiteral("mnuDeleteLine"), QStringLiteral("Delete Line"));
    addEntry(del, QStringLiteral("mnuDeleteBlock"), QStringLiteral("Delete Block"));

    QMenu *option = bar->addMenu(QStringLiteral("Option"));
    option->setObjectName(QStringLiteral("mnuOption"));
    addEntry(option, QStringLiteral("AutoConnect"), QStringLiteral("Auto Connect"), QStringLiteral("Ctrl+A"))->setCheckable(true);
    QAction *grid = addEntry(option, QStringLiteral("WorkspaceGrid"), QStringLiteral("Workspace Grid"));
    grid->setCheckable(true);
    // The grid entry starts checked; the AutoConnect and HideShowPanel entries start unchecked.
    grid->setChecked(true);
    addEntry(option, QStringLiteral("HideShowPanel"), QStringLiteral("Hide Show Panel"))->setCheckable(true);
    option->addSeparator();
    addEntry(option, QStringLiteral("mnuSH"), QStringLiteral("Turn OFF Shift Register Bits"));
    addEntry(option, QStringLiteral("mnuCL"), QStringLiteral("Clear Visual IO Bits"));
    option->addSeparator();
    addEntry(option, QStringLiteral("AD32"), QStringLiteral("Install Arduino Driver - 32 Bit"));
    addEntry(option, QStringLiteral("AD64"), QStringLiteral("Install Arduino Driver - 64 Bit"));
    addEntry(option, QStringLiteral("mnu341"), QStringLiteral("Install CH341 Driver"));

    QMenu *blocks = bar->addMenu(QStringLiteral("Control Blocks"));
    blocks->setObjectName(QStringLiteral("mnuControlBlocks"));
    addEntry(blocks, QStringLiteral("mnuonDelay"), QStringLiteral("On Delay Timer"));
    addEntry(blocks, QStringLiteral("mnuDD"), QStringLiteral("Data Display"));
    addEntry(blocks, QStringLiteral("M_media"), QStringLiteral("Media "));
    addEntry(blocks, QStringLiteral("M_IOT"), QStringLiteral("IOT"));
    addEntry(blocks, QStringLiteral("mnuUI"), QStringLiteral("User Interface"));

    QMenu *comm = bar->addMenu(QStringLiteral("Comm"));
    comm->setObjectName(QStringLiteral("mnuComm"));
    addEntry(comm, QStringLiteral("mnuOpen"), QStringLiteral("Open/Close"));
    addEntry(comm, QStringLiteral("mnuReset"), QStringLiteral("Reset"));

    // "About" is a command of the menu bar itself.
    auto *about = bar->addAction(QStringLiteral("About"));
    // About is added straight to the bar rather than through addEntry. It is filed in m_actions by
    // hand so that runCommand can find its caption, while the command map still decides what it
    // does.
    about->setObjectName(QStringLiteral("mnuHelp"));
    m_actions.insert(QStringLiteral("mnuHelp"), about);
    connect(about, &QAction::triggered, this, [this] { runCommand(QStringLiteral("mnuHelp")); });

    mnupopup = new QMenu(this);
    mnupopup->setObjectName(QStringLiteral("mnupopup"));
    addEntry(mnupopup, QStringLiteral("mnuCancel"), QStringLiteral("Cancel"));
    addEntry(mnupopup, QStringLiteral("mRun"), QStringLiteral("Run"), QStringLiteral("F5"));
    addEntry(mnupopup, QStringLiteral("mnustop"), QStringLiteral("Stop"), QStringLiteral("F6"));
    addEntry(mnupopup, QStringLiteral("mnupause"), QStringLiteral("Pause"), QStringLiteral("F7"));
    addEntry(mnupopup, QStringLiteral("mnucontinue"), QStringLiteral("Continue"), QStringLiteral("F8"));
    mnupopup->addSeparator();
    addEntry(mnupopup, QStringLiteral("mnuDIO"), QStringLiteral("Digital Io Window"));
    addEntry(mnupopup, QStringLiteral("mnupcounter"), QStringLiteral("Counter Window"));
    addEntry(mnupopup, QStringLiteral("mnupconsole"), QStringLiteral("Console Window"));

    shppopmnu = new QMenu(this);
    shppopmnu->setObjectName(QStringLiteral("shppopmnu"));
    addEntry(shppopmnu, QStringLiteral("mnucline"), QStringLiteral("Connect Line"), QStringLiteral("Ctrl+C"));
    shppopmnu->addSeparator();
    addEntry(shppopmnu, QStringLiteral("mnudelline"), QStringLiteral("Delete Line"), QStringLiteral("Ctrl+D"));
    addEntry(shppopmnu, QStringLiteral("mnudelblock"), QStringLiteral("Delete Block"), QStringLiteral("Ctrl+X"));
    shppopmnu->addSeparator();
    addEntry(shppopmnu, QStringLiteral("mnukil"), QStringLiteral("Duplicate Block - Copy Block"), QStringLiteral("Ctrl+V"));
    shppopmnu->addSeparator();
    addEntry(shppopmnu, QStringLiteral("mnuBackcolor"), QStringLiteral("Change Back Color"));
    addEntry(shppopmnu, QStringLiteral("mnuTextcolor"), QStringLiteral("Change Text Color"));
    addEntry(shppopmnu, QStringLiteral("mnuBordercolor"), QStringLiteral("Change Border Color"));
    addEntry(shppopmnu, QStringLiteral("mnuSize"), QStringLiteral("Change Block Size"));
    addEntry(shppopmnu, QStringLiteral("mnuCaptionline"), QStringLiteral("Add Caption to Line"));
    shppopmnu->addSeparator();
    addEntry(shppopmnu, QStringLiteral("mnuedit"), QStringLiteral("Edit Block"), QStringLiteral("Ctrl+E"));

    // What the shell itself does; the rest is set by the subsystems that own the commands.
    auto nothing = [] {};
    setCommand(QStringLiteral("mnuExit"), [this] { exitApplication(); });
    setCommand(QStringLiteral("HideShowPanel"), [this] { toggleRightPanels(); });
    setCommand(QStringLiteral("Image19"), [this] { toggleWorkspaceLock(); });
    // An empty lambda is still a registered, non-empty function, so these commands do nothing
    // silently instead of showing the not-available message.
    setCommand(QStringLiteral("Image7"), nothing);
    setCommand(QStringLiteral("mnuHelp"), [this] { showAbout(); });
    setCommand(QStringLiteral("mnuCL"), [this] { clearVirtualIoBits(); });
    setCommand(QStringLiteral("mnupause"), nothing);
    setCommand(QStringLiteral("mnucontinue"), nothing);
    setCommand(QStringLiteral("mnupcounter"), nothing);
    setCommand(QStringLiteral("mnupconsole"), nothing);
    // The sibling entries do what their twins do.
    for (const auto &[twin, of] : {std::pair{"mnudelline", "mnuDeleteLine"}, {"mnudelblock", "mnuDeleteBlock"},
                                   {"mnuBackcolor", "mnuChangeBackColor"}, {"mnuTextcolor", "mnuChangeTextColor"},
                                   {"mnuBordercolor", "mnuChangeBorderColor"}, {"mnuSize", "mnuChangeSize"},
                                   {"mnuCaptionline", "mnuAddCaptionToLine"}, {"Image21", "mnuDeleteLine"},
                                   {"Image22", "mnuDeleteBlock"}, {"Image24", "mnuconsole"}, {"Image2", "mnucounter"},
                                   {"Image20", "mnucline"}, {"Image16", "mnuNew"}, {"Image25", "mnuMedia"},
                                   {"Image26", "mnuVariable"}, {"Image27", "mnuTimer"}, {"Image1", "mnuAnalog"},
                                   {"mnuOpen", "cmdOpenCom"}, {"mnuReset", "Image6"}}) {
        // The twin looks up its target by name each time it runs, so a target bound later by a
        // wire step is honoured. When the target has no command, the message shows the target's
        // caption; Image16, for example, shows the mnuNew entry's text.
        const QString target = QString::fromLatin1(of);
        setCommand(QString::fromLatin1(twin), [this, target] { runCommand(target); });
    }
}

void MainWindow::setCommand(const QString &name, std::function<void()> fn) { m_commands.insert(name, std::move(fn)); }

void MainWindow::runCommand(const QString &name)
{
    const auto it = m_commands.constFind(name);
    // A stored but empty std::function counts the same as no entry.
    if (it != m_commands.constEnd() && *it) {
        const auto fn = *it; // a command may replace itself while it runs
        fn();
        return;
    }
    // The caption falls back in order: the action's text, then a toolbar image's tooltip, then any
    // child widget's tooltip, then the bare name.
    QString caption = name;
    if (QAction *a = m_actions.value(name))
        caption = a->text();
    else if (QToolButton *b = m_images.value(name); b && !b->toolTip().isEmpty())
        caption = b->toolTip();
    else if (QWidget *w = findChild<QWidget *>(name); w && !w->toolTip().isEmpty())
        caption = w->toolTip();
    notAvailable(caption);
}

void MainWindow::notAvailable(const QString &command)
{
    // Trimming drops padding from captions, so the Media entry, whose text ends in a space, reads
    // "Media".
    showMessage(QStringLiteral("\"%1\" is not available in this version.").arg(command.trimmed()));
}

void MainWindow::load()
{
    // Each step stands alone: nothing here can stop the window from opening.
    state = ShellState();
    // Both workspace bars get a maximum of 500 and a large change of Max() / 50, rounded, which is
    // 10. Max() is read back after setMax, so the step follows whatever maximum the bar keeps.
    for (SmoothScrollBar *bar : {VScroll1, HScroll1}) {
        bar->setWheelChange(10);
        bar->setMax(500);
        bar->setLargeChange(int(std::lround(bar->Max() / 50.0)));
        bar->setSmallChange(1);
    }
    VScroll1->TrackMouseWheelOnHwnd(WorkSpace);
    VScroll1->AttachHorizontalScrollBar(HScroll1);
    applyStandardScheme();
    cmbMouseWheel->addItems({QStringLiteral("Up"), QStringLiteral("Idle"), QStringLiteral("Down")});
    // Index 1 is Idle, the middle of Up, Idle and Down.
    cmbMouseWheel->setCurrentIndex(1);
    setWindowTitle(state.loadCaption());
    Label16->setText(state.versionLabel());
    for (QLineEdit *t : {Text9, Text10, Text15, Text16})
        t->setText(QStringLiteral("0"));
    // The wait cursor is pushed only around the port scan and popped straight after it, so the two
    // calls must stay paired.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    scanPortsAtLoad();
    cmdOpenCom->setIcon(toolIcon(QStringLiteral("portclosed")));
    QApplication::restoreOverrideCursor();
    // The lamp starts grey with the Not Connected text, and the port button starts with its closed
    // picture.
    setLamp(Shape3, 0x808080);
    Label27->setText(QStringLiteral("Not Connected"));
    scroll_ExecutionDelay->setValue(1);
    // The box is also set directly, so it shows 1 whatever setValue signals.
    txtExecutionDelay->setText(QString::number(scroll_ExecutionDelay->Value()));
    image(QStringLiteral("Image2"))->setVisible(true);
    image(QStringLiteral("Image7"))->setVisible(true);
    WorkSpace->setEnabled(true);
    // 0x404040 is the unlocked colour, the same 64, 64, 64 that toggleWorkspaceLock restores.
    setBack(Command11, 0x404040);
}

// White workspace surfaces; teal strips, frames and option buttons; light label text; white frame
// titles, option captions and connection text; and pale grey input boxes with black text. Names
// that findChild does not find are skipped by setFore.
void MainWindow::applyStandardScheme()
{
    if (auto *view = qobject_cast<WorkspaceView *>(WorkSpace)) {
        view->setSurfaceBackground(Qt::white);
        view->setConnectorColor(QColor(62, 62, 66));
    }
    setBack(this, 0xFFFFFF);
    setBack(WorkSpace, 0xFFFFFF);
    setBack(Picture3, 0xFFFFFF);
    const uint32_t teal = rgbValue(0, 152, 157), label = rgbValue(165, 242, 232), box = rgbValue(218, 227, 227);
    for (QWidget *w : {Picture2, Picture4, Picture6, static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame3),
                       static_cast<QWidget *>(optBackColor), static_cast<QWidget *>(optTextColor),
                       static_cast<QWidget *>(optBorderColor)})
        setBack(w, teal);
    for (const char *name : {"lblFlowchart", "Label16", "Label17", "lblExecution", "lblSpeed", "lblPort",
                             "lblBlockColor", "lblBlockSize", "lblWidth", "lblHeight", "lblRecent"})
        setFore(findChild<QWidget *>(QString::fromLatin1(name)), label);
    // The frames' own titles and the option captions read on the teal too.
    for (QWidget *w : {static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame3),
                       static_cast<QWidget *>(optBackColor), static_cast<QWidget *>(optTextColor),
                       static_cast<QWidget *>(optBorderColor), static_cast<QWidget *>(Label27)})
        setFore(w, 0xFFFFFF);
    for (QWidget *w : {static_cast<QWidget *>(List1), static_cast<QWidget *>(txtWidth), static_cast<QWidget *>(txtHeight),
                       static_cast<QWidget *>(Combo1), static_cast<QWidget *>(cmbComPort)}) {
        setBack(w, box);
        setFore(w, 0x000000);
    }
}

// Unlike the standard scheme, it leaves the frame titles, option captions and input text colours
// as they are. The list and the width spinner turn white, and the other three boxes pale grey.
void MainWindow::applyDarkScheme()
{
    if (auto *view = qobject_cast<WorkspaceView *>(WorkSpace)) {
        view->setSurfaceBackground(QColor(30, 30, 30));
        view->setConnectorColor(Qt::white);
    }
    setBack(this, rgbValue(30, 30, 30));
    setBack(WorkSpace, rgbValue(30, 30, 30));
    setBack(Picture3, rgbValue(40, 40, 40));
    const uint32_t panel = rgbValue(62, 62, 66), box = rgbValue(218, 227, 227);
    for (QWidget *w : {Picture2, Picture4, Picture6, static_cast<QWidget *>(Frame1), static_cast<QWidget *>(Frame3),
                       static_cast<QWidget *>(optBackColor), static_cast<QWidget *>(optTextColor),
                       static_cast<QWidget *>(optBorderColor)})
        setBack(w, panel);
    for (const char *name : {"lblFlowchart", "Label16", "Label17", "lblExecution", "lblSpeed", "lblPort",
                             "lblBlockColor", "lblBlockSize", "lblWidth", "lblHeight", "lblRecent"})
        setFore(findChild<QWidget *>(QString::fromLatin1(name)), 0xFFFFFF);
    setBack(List1, 0xFFFFFF);
    setBack(txtWidth, 0xFFFFFF);
    for (QWidget *w : {static_cast<QWidget *>(txtHeight), static_cast<QWidget *>(Combo1), static_cast<QWidget *>(cmbComPort)})
        setBack(w, box);
}

void MainWindow::layoutMainWindow()
{
    // Nothing is placed while the window is minimized or before buildMainArea has run.
    if (isMinimized() || !Picture3)
        return;
    // toggleRightPanels shows the panels and calls this method again with panelHidden already
    // false, so this does not loop.
    if (state.panelHidden) {
        // A new size brings the panels back.
        toggleRightPanels();
        return;
    }
    // With a 1000 by 600 central area, the toolbar is 1000 by 49 and the palette 80 by 551 at y
    // 49. Picture3 and the workspace are 920 by 551, the 200 pixel panels sit at x 718, the logo
    // is at y 493, and Frame3 runs from y 365 with a height of 126.
    const QSize inner = centralWidget()->size();
    Picture4->setGeometry(0, 0, inner.width(), kToolbarHeight);
    Picture2->setGeometry(0, kToolbarHeight, kPaletteWidth, std::max(0, inner.height() - kToolbarHeight));
    const int w = std::max(0, inner.width() - kPaletteWidth);
    const int h = std::max(0, inner.height() - kToolbarHeight);
    Picture3->setGeometry(kPaletteWidth, kToolbarHeight, w, h);
    WorkSpace->setGeometry(0, 0, w, h);
    // The version box goes 12 pixels from the right edge, but never closer than 8 pixels to the
    // connection text, so on a narrow window it may run past the edge.
    Picture6->move(std::max(Label27->geometry().right() + 8, inner.width() - Picture6->width() - 12), 5);

    const int panelW = Frame1->width();
    const int panelLeft = w - panelW - 2;
    Frame1->move(panelLeft, 1);
    const int logoTop = h - Picture1->height() - 2;
    Frame3->setGeometry(panelLeft, Frame1->y() + Frame1->height(), panelW,
                        std::max(60, logoTop - (Frame1->y() + Frame1->height()) - 2));
    Picture1->move(panelLeft, logoTop);

    // In the example the vertical bar stands at x 700 and is 534 high, leaving room for the lock
    // button. The horizontal bar spans 0 to 700 at y 534, and the button fills the corner at (700,
    // 534).
    const int barLeft = panelLeft - kBarThickness - 1;
    VScroll1->setGeometry(barLeft, 0, kBarThickness, std::max(0, h - Command11->height()));
    HScroll1->setGeometry(0, h - kBarThickness, std::max(0, barLeft), kBarThickness);
    Command11->move(HScroll1->width(), HScroll1->y());
    // The workspace fills Picture3, so the panels, bars and lock button are raised to stay visible
    // above it.
    for (QWidget *p : m_rightPanels)
        p->raise();
    VScroll1->raise();
    HScroll1->raise();
    Command11->raise();
    // m_editorUi, when set, is told after every relayout that the visible workspace has changed.
    if (m_editorUi)
        m_editorUi->visibleAreaChanged();
}

QRect MainWindow::openingArea() const
{
    // Screen rectangle of the main area, or an empty rectangle while it is hidden.
    if (!Picture3 || !Picture3->isVisible())
        return {};
    return QRect(Picture3->mapToGlobal(QPoint(0, 0)), Picture3->size());
}

void MainWindow::toggleRightPanels()
{
    QAction *check = action(QStringLiteral("HideShowPanel"));
    // The entry is checkable, so a click has already flipped it; the state is the truth here.
    if (state.panelHidden) {
        check->setChecked(false);
        state.panelHidden = false;
        // Image3 comes back only when it holds a picture; the other panels always come back.
        for (QWidget *p : m_rightPanels)
            p->setVisible(p != Image3 || !Image3->pixmap().isNull());
        layoutMainWindow();
        return;
    }
    check->setChecked(true);
    // panelHidden must be false during this layout, or layoutMainWindow would call back here and
    // show the panels again. The layout sets the normal geometry before the panels are hidden.
    state.panelHidden = false;
    layoutMainWindow();
    state.panelHidden = true;
    for (QWidget *p : m_rightPanels)
        p->hide();
    // With the panels gone, the bars run to the right edge of Picture3: the vertical bar stands at
    // w - 17, and the horizontal bar reaches up to it.
    const int w = Picture3->width(), h = Picture3->height();
    VScroll1->setGeometry(w - kBarThickness, 0, kBarThickness, std::max(0, h - Command11->height()));
    HScroll1->setGeometry(0, h - kBarThickness, std::max(0, w - kBarThickness), kBarThickness);
    Command11->move(HScroll1->width(), HScroll1->y());
    if (m_editorUi)
        m_editorUi->visibleAreaChanged();
}

void MainWindow::toggleWorkspaceLock()
{
    // A disabled workspace is the locked state. The lock button turns red while locked and dark
    // grey when unlocked.
    if (WorkSpace->isEnabled()) {
        WorkSpace->setEnabled(false);
        setBack(Command11, rgbValue(255, 0, 0));
    } else {
        WorkSpace->setEnabled(true);
        setBack(Command11, rgbValue(64, 64, 64));
    }
}


void MainWindow::showAbout()
{
    // A new dialog is made on each call with this window as its parent. show with application
    // modality returns at once rather than running a nested loop.
    auto *about = new AboutDialog(state.programVersion, this);
    about->setWindowModality(Qt::ApplicationModal);
    about->show();
    const QRect r = frameGeometry();
    // After show, the dialog's centre is moved onto the centre of the main window's frame.
    about->move(r.center() - about->rect().center());
}

WelcomeDialog *MainWindow::showWelcome(bool first)
{
    // An open welcome dialog is closed before the new one takes its place in m_welcome.
    if (m_welcome)
        m_welcome->close();
    auto *dlg = new WelcomeDialog(state.programVersion, this);
    // The dialog frees itself when it is closed.
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    if (first)
        dlg->setWindowTitle(state.firstWelcomeCaption());
    dlg->setWindowModality(Qt::ApplicationModal);
    m_welcome = dlg;
    connect(dlg, &WelcomeDialog::chosen, this, [this](WelcomeDialog::Choice c) {
        switch (c) {
        case WelcomeDialog::Choice::New:
            // New only returns both workspace bars to 0.
            VScroll1->setValue(0);
            HScroll1->setValue(0);
            break;
        case WelcomeDialog::Choice::Exit:
            // Exit ends the program directly, without the unsaved-changes question of closeEvent.
            endProgram();
            break;
        case WelcomeDialog::Choice::GettingStarted: {
            // The shell's answer is not looked at; a missing help file simply opens nothing.
            const QString help = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("gs.chm"));
            if (QFileInfo::exists(help))
                QDesktopServices::openUrl(QUrl::fromLocalFile(help));
            break;
        }
        case WelcomeDialog::Choice::VideoTutorials: {
            const QString player = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("dunmerexplayer.exe"));
            // The message appears when the player program beside the executable is missing or
            // cannot be opened.
            if (!QFileInfo::exists(player) || !QDesktopServices::openUrl(QUrl::fromLocalFile(player)))
                prompter().ask(Prompt{PromptIcon::None, {},
                                      QStringLiteral("Cannot open help file, make sure program that reads HTML files is installed on your system."),
                                      PromptButtons::Ok});
            break;
        }
        case WelcomeDialog::Choice::Sample:
            // Sample and OpenExisting go to welcomeAction when one is set, and otherwise straight
            // to the document commands.
            if (welcomeAction)
                welcomeAction(c);
            else
                m_docs->eLoadDoc();
            break;
        case WelcomeDialog::Choice::OpenExisting:
            if (welcomeAction)
                welcomeAction(c);
            else
                m_docs->LoadDoc();
            break;
        default:
            break;
        }
    });
    dlg->show();
    return dlg;
}

void MainWindow::endProgram()
{
    // m_exiting lets closeEvent accept any later close without asking again.
    m_exiting = true;
    // The end step holds its own copy of the services' function. When none is set, it exits the
    // event loop with code 0.
    auto end = [fn = m_services.endProgram] {
        if (fn)
            fn();
        else
            QCoreApplication::exit(0);
    };
    // Commands still on their way to the board go out first (for a bounded time).
    if (board && (board->portOpen() || board->draining())) {
        // The window hides at once, and the board calls end once it has closed.
        hide();
        board->closeThen(end);
        return;
    }
    end();
}

// Exit goes through close(), so the menu and the window's close button share closeEvent's
// confirmation.
void MainWindow::exitApplication() { close(); }

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (m_exiting) {
        event->accept();
        return;
    }
    // confirmExit gets the modified flag, the project file, the prompter and a save callback. A
    // false answer ignores the event and leaves the window open.
    if (confirmExit(m_doc.isModified(), m_doc.projectFile(), prompter(), [this] { return m_docs->saveDoc(); })) {
        event->accept();
        endProgram();
    } else {
        event->ignore();
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    // After a window state change other than minimizing, the layout is redone for the new size.
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        layoutMainWindow();
    // The window comes back active (at start, after a modal box or a file dialog) with the focus
    // where it was; when nowhere, on the workspace, whose keys scroll it. Left to itself the
    // focus would go to the first control of the toolbar, the "Virtual Projects" list, where
    // PageDown or an arrow key opens project windows.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        const QWidget *f = focusWidget();
        if (!f || !f->isVisible() || !f->isEnabled())
            WorkSpace->setFocus(Qt::ActiveWindowFocusReason);
    }
    QMainWindow::changeEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A plain press on the list opens the entry under the cursor, or passes -1 when it lands on
    // empty space, together with whether it was the left button. Returning true keeps the list
    // from handling the press itself.
    if (List1 && watched == List1->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *me = static_cast<QMouseEvent *>(event);
        // Ctrl and Shift only pick entries for "Remove File".
        if (me->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))
            return QMainWindow::eventFilter(watched, event);
        const QModelIndex index = List1->indexAt(me->position().toPoint());
        if (index.isValid())
            List1->setCurrentRow(index.row(), QItemSelectionModel::ClearAndSelect);
        m_docs->openFromPanel(index.isValid() ? index.row() : -1, me->button() == Qt::LeftButton);
        // Remove File is enabled only while the list has entries.
        cmdRemoveFile->setEnabled(List1->count() > 0);
        return true;
    }
    if (event->type() == QEvent::Resize) {
        if (watched == centralWidget())
            layoutMainWindow();
        else if (watched == Frame3) {
            const QSize s = Frame3->size();
            // The list is inset 6 pixels, starts under the title at y 24 and leaves 64 pixels
            // below it, but is at least 20 high; the 100 by 28 button sits 6 pixels from the right
            // and bottom. A 200 by 126 frame gives a 188 by 62 list and puts the button at (94,
            // 92).
            List1->setGeometry(6, 24, s.width() - 12, std::max(20, s.height() - 64));
            cmdRemoveFile->setGeometry(s.width() - 106, s.height() - 34, 100, 28);
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace qv
