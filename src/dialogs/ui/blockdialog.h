#pragma once
// The window side of a block property dialog: finds its controls by objectName for the protocol,
// and offers the hooks a dialog overrides for what its table cannot say. The protocol itself (load,
// refill, OK, Exit, unload) runs in DialogManager.
#include "dialogs/dialogprotocol.h"
#include "dialogs/robotteach.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QCheckBox;

namespace qv {

class BoardLink;
class Clock;
class MessageSink;
class Prompter;
class PushButton;

// What the dialogs share for as long as the program runs.
struct DialogContext
{
    RecentLists recents;
    Prompter *prompter = nullptr;
    MessageSink *messages = nullptr;
    // True while the board's serial port is open.
    std::function<bool()> boardConnected;
    // The open/save file dialog: save, title, folder, filter (classic "Description|*.a;*.b" form);
    // returns "" when cancelled.
    std::function<QString(bool, const QString &, const QString &, const QString &)> fileDialog;
    // The robot teach dialog's program-wide flags ("new block", "homed", the speed text).
    RobotTeachFlags robot;
    // The main board link the robot teach dialog writes to (none or null: no board), and the clock
    // of its waits (null: the system clock).
    std::function<BoardLink *()> board;
    Clock *clock = nullptr;
    // The expression builder, one for the program while it is loaded.
    QPointer<QWidget> expressionBuilder;
};

class BlockDialog : public QDialog, public ControlAccess
{
    Q_OBJECT
public:
    BlockDialog(const DialogSpec &spec, DialogContext &ctx, QWidget *owner);
    ~BlockDialog() override;

    const DialogSpec &spec() const { return m_spec; }
    DialogContext &ctx() const { return m_ctx; }

    // Hooks. What Edit Block changes in the block itself before any fill (kept when Exit follows):
    virtual void prepareForEdit(Block &) {}
    // The edit fill after the table's fill:
    virtual void fillExtra(const Block &) {}
    // A check before anything is written; false keeps the dialog open (report the reason first).
    virtual bool okAllowed() { return true; }
    // Writes after the table's writes, before the caption is rebuilt.
    virtual void writeExtra(Block &) {}
    // Remembering after the table's.
    virtual void saveRecentsExtra() {}
    // Activation after the table's refill.
    virtual void activateExtra() {}

    // The activation: refill from the recent lists, then activateExtra.
    void activate();

    // ControlAccess over the child widgets.
    bool hasControl(const QString &name) const override;
    QString text(const QString &name) const override;
    bool setText(const QString &name, const QString &text) override;
    bool checked(const QString &name) const override;
    bool setChecked(const QString &name, bool on) override;
    int index(const QString &name) const override;
    bool setIndex(const QString &name, int index) override;
    std::optional<int> number(const QString &name) const override;
    bool setNumber(const QString &name, int value) override;
    void replaceItems(const QString &name, const QStringList &items) override;

    QWidget *control(const QString &name) const;

    // Builders for the layouts, each naming its widget.
    QLabel *label(const QString &name, const QString &caption);
    QComboBox *combo(const QString &name, bool editable = true);
    QLineEdit *lineEdit(const QString &name, const QString &text = {});
    QCheckBox *checkBox(const QString &name, const QString &caption);
    PushButton *button(const QString &name, const QString &caption);
    // Adds OK and Exit (per the spec) right-aligned in a row and returns that row's widget.
    QWidget *okExitRow();
    // The window's size in twips; the layout may make it larger where the fonts need it.
    void setTwipSize(int width, int height);
    // The wanted size in pixels, widened and raised as far as the contents need.
    QSize fittedSize(const QSize &wanted);
    // The same for a window whose pages take turns in one place: large enough for each of them.
    void setTwipSize(int width, int height, const QList<QWidget *> &pages);
    // A sizable window whose contents stay where they are: they go on a page at the top left, which
    // the window's size neither moves nor stretches. Gives the page's layout; setStillSize then
    // sizes the page, and the window as it first opens, to the design's size in pixels.
    QVBoxLayout *stillPage();
    void setStillSize(const QSize &wanted);

signals:
    void okClicked();
    void exitClicked();

protected:
    void reject() override;           // Escape: as Exit
    void closeEvent(QCloseEvent *event) override; // close box: as Exit
    bool event(QEvent *event) override;           // window activation: refill
    void showEvent(QShowEvent *event) override;   // the first place

private:
    DialogSpec m_spec;
    DialogContext &m_ctx;
    QWidget *m_stillPage = nullptr;
    bool m_placed = false;
};

} // namespace qv
