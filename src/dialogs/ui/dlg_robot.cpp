// The robot position teach window (RT2): the arm follows its sliders live over the board link;
// Home, GO, and the store button that writes the pose into a ROBOT block. The window shows the
// state of its model (dialogs/robotteach.h) and forwards the user's moves to it.
#include "base/clock.h"
#include "base/prompter.h"
#include "base/ui/placement.h"
#include "controls/ui/plainscrollbar.h"
#include "controls/ui/pushbutton.h"
#include "dialogs/robotteach.h"
#include "dialogs/ui/blockdialog.h"
#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/dialogfamilies.h"
#include "document/block.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace qv {

namespace {

// A six-axis arm on its base, its joints numbered from 1 (the base) to 6 (the gripper).
class ArmPicture : public QWidget
{
public:
    // The widget paints its whole rectangle in paintEvent, so it is marked opaque and Qt need not
    // clear it first.
    explicit ArmPicture(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("Picture1"));
        setMinimumHeight(190);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(rect(), QColor(0xfc, 0xf4, 0xe8));
        p.setPen(QPen(QColor(0xa0, 0x80, 0x60), 1));
        p.setBrush(Qt::NoBrush);
        // Inset by half a pixel so the one-pixel border falls on whole pixels inside the widget.
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        // Drawn on a 260 x 190 design, scaled to the picture's size.
        const qreal k = std::min(width() / 260.0, height() / 190.0);
        // Centres the scaled design. A 520 x 190 widget gives k = min(2, 1) = 1 and a shift of
        // (130, 0).
        p.translate((width() - 260 * k) / 2, (height() - 190 * k) / 2);
        p.scale(k, k);

        const QColor metal(0x90, 0x98, 0xa8), dark(0x38, 0x40, 0x50), orange(0xe8, 0x80, 0x20);
        // Draws each link twice: a dark line two units wider, then the metal line over it, which
        // leaves a dark outline.
        const auto link = [&](QPointF a, QPointF b, qreal w) {
            p.setPen(QPen(dark, w + 2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, b);
            p.setPen(QPen(metal, w, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(a, b);
        };
        const auto joint = [&](QPointF c, qreal r) {
            p.setPen(QPen(dark, 1.5));
            p.setBrush(orange);
            p.drawEllipse(c, r, r);
        };
        // Base plate and the turning base (axis 1).
        p.setPen(QPen(dark, 1.5));
        p.setBrush(QColor(0x60, 0x68, 0x78));
        p.drawRoundedRect(QRectF(40, 166, 120, 12), 3, 3);
        p.setBrush(metal);
        p.drawRoundedRect(QRectF(70, 140, 60, 28), 4, 4);
        // Joint centres in the 260 x 190 design's coordinates, from the shoulder out to the
        // gripper's tip.
        const QPointF shoulder(100, 132), elbow(80, 72), wrist(160, 52), roll(186, 58), grip(206, 62);
        link(QPointF(100, 142), shoulder, 14);
        link(shoulder, elbow, 12);
        link(elbow, wrist, 10);
        link(wrist, roll, 8);
        joint(QPointF(100, 150), 7);
        joint(shoulder, 9);
        joint(elbow, 8);
        joint(wrist, 7);
        joint(roll, 6);
        // The gripper's two fingers (axis 6).
        p.setPen(QPen(dark, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(roll, grip);
        p.drawLine(grip, grip + QPointF(16, -10));
        p.drawLine(grip, grip + QPointF(16, 10));

        // The axis numbers, each in a small disc beside its joint.
        QFont f = font();
        f.setBold(true);
        f.setPointSizeF(8);
        p.setFont(f);
        // Each disc sits beside its joint, in design coordinates, with the axis number centred in
        // it.
        const std::pair<QPointF, const char *> numbers[] = {
            {{136, 154}, "1"}, {{124, 128}, "2"}, {{56, 64}, "3"}, {{156, 30}, "4"}, {{192, 34}, "5"}, {{236, 62}, "6"}};
        for (const auto &[at, text] : numbers) {
            p.setPen(QPen(QColor(0x20, 0x40, 0x90), 1.2));
            p.setBrush(Qt::white);
            p.drawEllipse(at, 9, 9);
            p.drawText(QRectF(at.x() - 9, at.y() - 9, 18, 18), Qt::AlignCenter, QString::fromLatin1(text));
        }
    }
};

// The window holds no pose of its own. Slider moves and box edits go to the RobotTeach model, and
// each model change calls sync, which copies the model's values and button states back into the
// widgets. Block edits, the store permission and the stored text are all read from the model.
class RobotTeachDialog : public BlockDialog
{
public:
    // When the context has no clock, the model is given the system clock instead.
    RobotTeachDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner)
        : BlockDialog(spec, ctx, owner)
        , m_model(new RobotTeach(ctx.robot, ctx.board ? ctx.board() : nullptr,
                                 ctx.clock ? *ctx.clock : static_cast<Clock &>(SystemClock::instance()), ctx.prompter, this))
    {
        setWindowTitle(QStringLiteral("Robot Position Teach"));
        setWindowIcon(robotIcon());
        setStyleSheet(QStringLiteral("QDialog, QGroupBox, QLabel { background: rgb(255, 192, 128); }"));
        auto *v = new QVBoxLayout(this);
        QGroupBox *f = namedFrame(this, QStringLiteral("Frame1"));
        QFont bold = f->font();
        bold.setBold(true);
        f->setFont(bold);
        auto *g = new QGridLayout(f);
        // The Label13 index of each row's caption. Index 5 is left for the Command Line label.
        const int labelIndex[RobotTeach::kRows] = {0, 1, 2, 3, 6, 7, 4};
        const char *captions[RobotTeach::kRows] = {"Axis 1 - Pin 6", "Axis 2 - Pin 9", "Axis 3 - Pin 10", "Axis 4 - Pin 11",
                                                   "Axis 5 - Pin 12", "Axis 6 - Pin 13", "Speed"};
        for (int row = 0; row < RobotTeach::kRows; ++row) {
            // Rows before kSpeed keep their own grid row. Speed moves down one, which leaves grid
            // row kSpeed free for the separator line.
            const int at = row < RobotTeach::kSpeed ? row : row + 1; // the line stands above the speed
            g->addWidget(label(QStringLiteral("Label13(%1)").arg(labelIndex[row]), QString::fromLatin1(captions[row])), at, 0);
            auto *s = new PlainScrollBar(Qt::Horizontal, f);
            s->setObjectName(RobotTeach::sliderName(row));
            s->setRange(RobotTeach::minimum(row), RobotTeach::maximum(row));
            s->setValue(m_model->slider(row));
            s->setMinimumWidth(120);
            // Slider moves go straight to the model. During sync the slider's signals are blocked,
            // so the value does not come back as a move.
            connect(s, &QScrollBar::valueChanged, this, [this, row](int value) { m_model->setSlider(row, value); });
            m_sliders[size_t(row)] = s;
            g->addWidget(s, at, 1);
            // Only rows 0 to 4 get a "+" label in column 2.
            if (row < 5)
                g->addWidget(label(QStringLiteral("Label14(%1)").arg(row), QStringLiteral("+")), at, 2);
            QLineEdit *box = lineEdit(RobotTeach::boxName(row), m_model->box(row));
            box->setAlignment(Qt::AlignCenter);
            QFont bf(QStringLiteral("Arial"));
            // Axis 1 and the speed box use the smaller font.
            bf.setPointSizeF(row == 0 || row == RobotTeach::kSpeed ? 9.75 : 12);
            box->setFont(bf);
            box->setMaximumWidth(48);
            connect(box, &QLineEdit::textChanged, this, [this, row](const QString &t) {
                // m_syncing is true while sync writes the boxes, so text set by the model is not
                // sent back to it as an edit.
                if (!m_syncing)
                    m_model->setBox(row, t);
            });
            m_boxes[size_t(row)] = box;
            g->addWidget(box, at, 3);
        }
        auto *line = new QFrame(f);
        line->setObjectName(QStringLiteral("Line3"));
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(QStringLiteral("color: grey"));
        g->addWidget(line, RobotTeach::kSpeed, 0, 1, 5);
        m_home = button(QStringLiteral("Command9"), QStringLiteral("Home"));
        connect(m_home, &QAbstractButton::clicked, m_model, &RobotTeach::home);
        g->addWidget(m_home, RobotTeach::kSpeed + 1, 4);

        g->addWidget(label(QStringLiteral("Label13(5)"), QStringLiteral("Command Line :")), RobotTeach::kSpeed + 3, 0);
        QLineEdit *cmd = lineEdit(QStringLiteral("Text7"));
        connect(cmd, &QLineEdit::textChanged, m_model, &RobotTeach::setCommandLine);
        g->addWidget(cmd, RobotTeach::kSpeed + 3, 1, 1, 3);
        m_go = new QPushButton(QStringLiteral("GO"), f);
        m_go->setObjectName(QStringLiteral("Command8"));
        m_go->setAutoDefault(false);
        connect(m_go, &QAbstractButton::clicked, m_model, &RobotTeach::go);
        g->addWidget(m_go, RobotTeach::kSpeed + 3, 4);
        g->addWidget(label(QStringLiteral("Label15"), QStringLiteral("Serial Command :")), RobotTeach::kSpeed + 4, 0);
        m_serial = lineEdit(QStringLiteral("Text9"));
        connect(m_serial, &QLineEdit::textChanged, this, [this](const QString &t) {
            if (!m_syncing)
                m_model->setSerialCommand(t);
        });
        g->addWidget(m_serial, RobotTeach::kSpeed + 4, 1, 1, 4);
        // The arm's drawing lies over the command line, GO and the serial command, as the window
        // was designed: they are there for the program, the picture is what the user sees.
        auto *picture = new ArmPicture(f);
        // Spans grid rows kSpeed+2 to kSpeed+4 across all five columns. raise puts it in front of
        // the command widgets in the same cells.
        g->addWidget(picture, RobotTeach::kSpeed + 2, 0, 3, 5);
        picture->raise();
        g->setColumnStretch(1, 1);
        v->addWidget(f);

        auto *bottom = new QHBoxLayout;
        bottom->addStretch(1);
        m_store = button(QStringLiteral("Command4"), QStringLiteral("Create Block"));
        // Create Block runs the usual OK path, which asks okAllowed and then calls writeExtra.
        connect(m_store, &QAbstractButton::clicked, this, &BlockDialog::okClicked);
        PushButton *exit = button(QStringLiteral("Command2"), QStringLiteral("Exit"));
        connect(exit, &QAbstractButton::clicked, this, &BlockDialog::exitClicked);
        bottom->addWidget(m_store);
        bottom->addWidget(exit);
        v->addLayout(bottom);

        // Connected before load, so the state that load produces already reaches the widgets.
        connect(m_model, &RobotTeach::changed, this, &RobotTeachDialog::sync);
        m_model->load();
        setTwipSize(4245, 7320);
        // Called after setTwipSize, so width() is the final width used for placement.
        placeBesideWorkspace(owner);
    }

    RobotTeach *model() const { return m_model; }

    // The model reads the block's first parameter, and the widgets follow through changed and
    // sync.
    void fillExtra(const Block &b) override { m_model->editFill(b.param(1)); }

    // Create Block is allowed only while the model allows storing, the same flag that enables the
    // button.
    bool okAllowed() override { return m_model->storeEnabled(); }

    // The whole pose goes into the block's first parameter as the model's text.
    void writeExtra(Block &b) override { b.setParam(1, m_model->storeText()); }

protected:
    void hideEvent(QHideEvent *e) override
    {
        // Closing the window while Home waits ends the wait: nothing more goes to the arm.
        m_model->cancelWait();
        BlockDialog::hideEvent(e);
    }

private:
    // A plain 16 x 16 icon filled with the window's background colour.
    static QIcon robotIcon()
    {
        QPixmap pm(16, 16);
        pm.fill(QColor(255, 192, 128));
        return QIcon(pm);
    }

    void placeBesideWorkspace(QWidget *owner)
    {
        if (!owner)
            return;
        // Right of the centre of the main window, a little below the top of its workspace, so the
        // blocks at the workspace's left stay in view.
        const QWidget *main = owner->window();
        const QRect o = main->frameGeometry();
        int top = main->geometry().top();
        // When the main window reports a non-empty opening area, its top replaces the main
        // window's top.
        if (const auto *area = dynamic_cast<const OpeningArea *>(main); area && !area->openingArea().isEmpty())
            top = area->openingArea().top();
        // 6000 / 15 is 400 and 1900 / 15 is 126 in integer division. The window's right edge sits
        // 400 pixels inside the main frame's right edge, but never further left than the frame's
        // left edge, and 126 pixels below the chosen top.
        move(std::max(o.left(), o.right() - width() - 6000 / 15), top + 1900 / 15);
    }

    // Copies the model's state into every widget and sets the enabled state and caption of every
    // button.
    void sync()
    {
        m_syncing = true;
        for (int row = 0; row < RobotTeach::kRows; ++row) {
            QScrollBar *s = m_sliders[size_t(row)];
            // A thumb being dragged stays under the pointer; its value arrives when it is dropped.
            if (!s->isSliderDown()) {
                // Blocks the slider's valueChanged, so setting the model's value does not call
                // setSlider again.
                const QSignalBlocker b(s);
                s->setValue(m_model->slider(row));
            }
            s->setEnabled(m_model->slidersEnabled());
            // Boxes whose text already matches are not rewritten, so the box the user is typing in
            // keeps its cursor.
            if (m_boxes[size_t(row)]->text() != m_model->box(row))
                m_boxes[size_t(row)]->setText(m_model->box(row));
        }
        if (m_serial->text() != m_model->serialCommand())
            m_serial->setText(m_model->serialCommand());
        m_home->setEnabled(m_model->homeEnabled());
        m_go->setEnabled(m_model->goEnabled());
        m_store->setEnabled(m_model->storeEnabled());
        m_store->setText(m_model->storeCaption());
        // Box edits reach the model again only after this point.
        m_syncing = false;
    }

    // Created with this window as parent, so it lives as long as the window.
    RobotTeach *m_model;
    // One slider per row, in the model's row order.
    std::array<QScrollBar *, RobotTeach::kRows> m_sliders{};
    // One text box per row, in the model's row order.
    std::array<QLineEdit *, RobotTeach::kRows> m_boxes{};
    QLineEdit *m_serial = nullptr;
    PushButton *m_home = nullptr;
    QPushButton *m_go = nullptr;
    PushButton *m_store = nullptr;
    // True only inside sync. The text boxes' slots check it to tell model-made changes from user
    // edits.
    bool m_syncing = false;
};

} // namespace

// Registers RT2 for ROBOT blocks with its own OK and Exit buttons and a guard that runs before the
// window opens.
void registerRobotDialog(DialogCatalog &catalog)
{
    DialogSpec s = fixedCodeSpec(QStringLiteral("RT2"), QStringLiteral("ROBOT"));
    // Create Block and Exit carry these names in the constructor.
    s.okButton = QStringLiteral("Command4");
    s.exitButton = QStringLiteral("Command2");
    // Edit Block opens the window only while the board is connected: the arm moves as it opens.
    auto guard = [](DialogContext &ctx) {
        if (ctx.boardConnected && ctx.boardConnected())
            return true;
        if (ctx.prompter)
            ctx.prompter->ask(Prompt{PromptIcon::Warning, kRobotNoBoardTitle, kRobotNoBoardText, PromptButtons::Ok});
        return false;
    };
    // The guard goes with the spec and the factory, so a refusal stops the window from being built
    // at all.
    catalog.add({s, makeDialog<RobotTeachDialog>(), guard});
}

} // namespace qv
