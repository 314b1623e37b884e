#pragma once
// The maths expression builder: a calculator pad over a one-line display. "=" only checks that the
// display is an expression the evaluator accepts; if so it hands the text itself on and closes.
#include "dialogs/calcmodel.h"
#include "engine/expr_evaluator.h"

#include <QDialog>
#include <QPointer>
#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSystemTrayIcon;

namespace qv {

class Prompter;

class ExpressionBuilderDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ExpressionBuilderDialog(Prompter *prompter, QWidget *parent = nullptr);
    ~ExpressionBuilderDialog() override;

    // Runs with the display text when "=" found it valid, just before the builder closes.
    std::function<void(const QString &)> accepted;

    CalcModel &model() { return m_model; }
    // Shows the builder modally (again, with its state, after it was minimised).
    void showBuilder();

    bool mOnTop() const { return m_onTop; }
    void setOnTop(bool on);
    // The minimise action: into the notification area where there is one, else just hidden.
    void minimise();
    // Removes the notification-area icon.
    void CalcShow();
    void DisplayMessage(const QString &text);

    // The keys' actions, as the buttons run them.
    void calculate();
    void closeBuilder();

    QMenu *functionMenu() const { return m_funcMenu; }
    QMenu *optionsMenu() const { return m_ctrlMenu; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override; // Escape
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *key(const QString &name, const QString &caption, int col, int row, int span = 1);
    void pull();
    void push();
    void run(const std::function<void()> &action);
    void setTopmost(bool on);
    void popupFunctions();

    Prompter *m_prompter;
    CalcModel m_model;
    ExprEvaluator m_evaluator;
    QLineEdit *m_display = nullptr;
    QLabel *m_caption = nullptr;
    QPushButton *m_funcKey = nullptr;
    QMenu *m_funcMenu = nullptr;
    QMenu *m_ctrlMenu = nullptr;
    QMenu *m_trayMenu = nullptr;
    QSystemTrayIcon *m_tray = nullptr;
    QList<QAction *> m_funcActions;
    QAction *m_onTopAction = nullptr;
    bool m_onTop = true;
    bool m_closing = false;
    QPoint m_dragFrom;
};

} // namespace qv
