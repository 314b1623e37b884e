/*
 * Shows a modal tool window with one row per given entry and an Exit button. A mouse press on a
 * row stores that row's trimmed text as the choice and accepts the dialog. Exit or the title-bar
 * close rejects it and leaves the choice empty.
 */
#include "shell/ui/recentfilesdialog.h"
#include "controls/ui/pushbutton.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace qv {

RecentFilesDialog::RecentFilesDialog(const QStringList &entries, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("MRF"));
    setWindowTitle(QStringLiteral("Most recent Plovaprograms"));
    setModal(true);
    resize(520, 240);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->addItems(entries);
    // Mouse presses on the rows arrive at the viewport, not at the list widget itself, so the
    // filter has to sit there.
    List1->viewport()->installEventFilter(this);
    Command1 = new PushButton(QStringLiteral("Exit"), this);
    Command1->setButtonStyle(3);
    Command1->setObjectName(QStringLiteral("Command1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(List1, 1);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(Command1);
    layout->addLayout(row);
    connect(Command1, &QPushButton::clicked, this, &QDialog::reject);
    // Centres the window on its screen's work area.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void RecentFilesDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Sent after the base class has shown the window, and again on each later show.
    emit loaded();
}

bool RecentFilesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The choice is made on the press, before any release.
    if (watched == List1->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const QModelIndex index = List1->indexAt(pos);
        // A press below the last row gives an invalid index and falls through to normal handling.
        if (index.isValid()) {
            List1->setCurrentIndex(index);
            m_chosen = index.data().toString().trimmed();
            accept();
            // Returning true keeps the list from handling the press a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qv
