/*
 * Builds a one-row table over a VariableStore, with one column per entry, the entry's name as the
 * column header and its value in the cell. The store's signals drive the model. A clear resets it,
 * an append announces one new column, and each value change widens a pending column range. A
 * FramePacer later sends that range as one dataChanged. The window holds a read-only QTableView
 * over that model, is placed over its owner on the first show, and only hides when closed.
 */
#include "engine/ui/variableswindow.h"

#include "base/framepacer.h"
#include "base/ui/placement.h"
#include "engine/variables.h"

#include <QAbstractTableModel>
#include <QCloseEvent>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

namespace qv {

class VariablesModel : public QAbstractTableModel
{
public:
    VariablesModel(VariableStore &store, QObject *parent, Clock *clock)
        : QAbstractTableModel(parent), m_store(store), m_pacer([this] { showChangedValues(); }, clock)
    {
        // A reset also drops any pending range, since those columns may no longer exist after the
        // clear.
        connect(&store, &VariableStore::cleared, this, [this] {
            beginResetModel();
            m_changedFrom = m_changedTo = -1;
            endResetModel();
        });
        connect(&store, &VariableStore::appended, this, [this](int i) {
            // Nothing goes between begin and end because the store has already appended the entry;
            // the model only announces column i.
            beginInsertColumns({}, i, i);
            endInsertColumns();
        });
        // A loop changes a value at every block: the grid shows the newest values as often as the
        // screen can show them, not at every change.
        connect(&store, &VariableStore::valueChanged, this, [this](int i) {
            // For example, changes to columns 5, then 2, then 7 leave the range at 2..7, and one
            // repaint then covers the unchanged columns in between too.
            m_changedFrom = m_changedFrom < 0 ? i : qMin(m_changedFrom, i);
            m_changedTo = qMax(m_changedTo, i);
            m_pacer.request();
        });
    }
    // A valid parent would be a cell, and cells have no children in this flat table.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_store.count(); }
    QVariant data(const QModelIndex &idx, int role) const override
    {
        if (!idx.isValid() || idx.column() >= m_store.count() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        // The tooltip role returns the same full value as the cell.
        return m_store.entry(idx.column()).value;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (o == Qt::Horizontal)
            return section < m_store.count() ? QVariant(m_store.entry(section).name) : QVariant();
        // Vertical headers get an empty text; the constructor hides that header anyway.
        return QString();
    }

private:
    void showChangedValues()
    {
        const int from = m_changedFrom;
        // The range is clamped to the last existing column; if it ends up empty, nothing is
        // emitted.
        const int to = qMin(m_changedTo, m_store.count() - 1);
        // The range is reset before emitting, so changes reported during the repaint start a fresh
        // range.
        m_changedFrom = m_changedTo = -1;
        if (from >= 0 && from <= to)
            emit dataChanged(index(0, from), index(0, to), {Qt::DisplayRole});
    }

    VariableStore &m_store;
    FramePacer m_pacer;
    int m_changedFrom = -1; // the columns whose values changed since they were last shown
    int m_changedTo = -1;
};

VariablesWindow::VariablesWindow(VariableStore &store, QWidget *parent, Clock *clock)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmVars"));
    setWindowTitle(QStringLiteral("Variables"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    // The model is a child of the window and goes with it; the clock paces when pending changes
    // are shown.
    m_model = new VariablesModel(store, this, clock);
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(m_grid);
    resize(6915 / 15, 825 / 15 + 20);
}

void VariablesWindow::showEvent(QShowEvent *e)
{
    // Passing m_placed lets the placement over the owner happen on the first show only.
    placeOnce(*this, m_placed, FirstPlace::OverOwner);
    QWidget::showEvent(e);
}

void VariablesWindow::closeEvent(QCloseEvent *e)
{
    // The store lives on; the window only hides.
    e->ignore();
    // The model stays connected while the window is hidden, so reopening it shows current values.
    hide();
}

} // namespace qv
