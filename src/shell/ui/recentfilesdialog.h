#pragma once
// "Most recent Plovaprograms": the first ten lines of the recent-files file; a press on an entry
// chooses it and closes the window, "Exit" closes it with nothing chosen.
#include <QDialog>

class QListWidget;

namespace qv {

class PushButton;

class RecentFilesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RecentFilesDialog(const QStringList &entries, QWidget *parent = nullptr);

    // The path chosen ("" = nothing).
    QString chosen() const { return m_chosen; }
    QListWidget *List1 = nullptr;
    PushButton *Command1 = nullptr;

signals:
    // Emitted when the window has loaded (the command may be started again from then on).
    void loaded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QString m_chosen;
};

} // namespace qv
