/*
 * Shows a CallStack as a read-only table of three columns: the row number, the "SP >" marker on
 * the row equal to sp(), and that row's cell. StackModel reads every value live from the stack. It
 * turns the stack's cleared, cellChanged and spChanged signals into dataChanged for just the cells
 * they touch. The window scrolls the marker into view when it is shown and whenever the pointer
 * moves or the stack clears while it is visible. Closing only hides it.
 */
#include "engine/ui/callstackwindow.h"

#include "base/ui/placement.h"
#include "engine/callstack.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

namespace {

class StackModel : public QAbstractTableModel
{
public:
    StackModel(CallStack &stack, QObject *parent) : QAbstractTableModel(parent), m_stack(stack)
    {
        connect(&stack, &CallStack::cleared, this, [this] {
            // A clear may change any marker or value, so columns 1 and 2 of every row are
            // refreshed; column 0 never changes.
            emit dataChanged(index(0, 1), index(CallStack::kRows - 1, 2));
        });
        connect(&stack, &CallStack::cellChanged, this, [this](int row) { emit dataChanged(index(row, 2), index(row, 2)); });
        // Only the marker column of the two rows passed is refreshed.
        connect(&stack, &CallStack::spChanged, this, [this](int a, int b) {
            emit dataChanged(index(a, 1), index(a, 1));
            emit dataChanged(index(b, 1), index(b, 1));
        });
    }
    // A flat table: a valid parent has no child rows.
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : CallStack::kRows; }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex &idx, int role) const override
    {
        if (!idx.isValid() || role != Qt::DisplayRole)
            return {};
        switch (idx.column()) {
        case 0: return QString::number(idx.row());
        // Only the row equal to sp() shows the marker.
        case 1: return idx.row() == m_stack.sp() ? QStringLiteral("SP >") : QString();
        default: return m_stack.cell(idx.row());
        }
    }

private:
    CallStack &m_stack;
};

} // namespace

CallStackWindow::CallStackWindow(CallStack &stack, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
    , m_stack(stack)
{
    setObjectName(QStringLiteral("frmStack"));
    setWindowTitle(QStringLiteral("Stack"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setModel(new StackModel(stack, this));
    m_grid->horizontalHeader()->setVisible(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // 400 twips gives 26 pixels and 500 gives 33; the value column stretches over the rest.
    m_grid->setColumnWidth(0, 400 / 15);
    m_grid->setColumnWidth(1, 500 / 15);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_grid);
    resize(3660 / 15, 5055 / 15);
    // The values sit at the bottom of the 250 rows: the marker's row stays in view while it moves.
    connect(&stack, &CallStack::spChanged, this, [this] {
        // A hidden window skips the scroll; showEvent scrolls when it appears.
        if (isVisible())
            showMarker();
    });
    connect(&stack, &CallStack::cleared, this, [this] {
        if (isVisible())
            showMarker();
    });
}

void CallStackWindow::showMarker() { m_grid->scrollTo(m_grid->model()->index(m_stack.sp(), 1)); }

void CallStackWindow::showEvent(QShowEvent *e)
{
    // m_placed is the flag placeOnce keeps for this window.
    placeOnce(*this, m_placed, FirstPlace::OverOwner);
    QWidget::showEvent(e);
    // This runs after the base show, so the view scrolls with its geometry in place.
    showMarker();
}

void CallStackWindow::closeEvent(QCloseEvent *e)
{
    // The close is ignored, so the widget and its model stay alive.
    e->ignore();
    hide();
}

} // namespace qv
