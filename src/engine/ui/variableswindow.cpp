#include "engine/ui/variableswindow.h"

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
    explicit VariablesModel(VariableStore &store, QObject *parent) : QAbstractTableModel(parent), m_store(store)
    {
        connect(&store, &VariableStore::cleared, this, [this] {
            beginResetModel();
            endResetModel();
        });
        connect(&store, &VariableStore::appended, this, [this](int i) {
            beginInsertColumns({}, i, i);
            endInsertColumns();
        });
        connect(&store, &VariableStore::valueChanged, this, [this](int i) {
            emit dataChanged(index(0, i), index(0, i), {Qt::DisplayRole});
        });
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : m_store.count(); }
    QVariant data(const QModelIndex &idx, int role) const override
    {
        if (!idx.isValid() || idx.column() >= m_store.count() || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
            return {};
        return m_store.entry(idx.column()).value;
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (o == Qt::Horizontal)
            return section < m_store.count() ? QVariant(m_store.entry(section).name) : QVariant();
        return QString();
    }

private:
    VariableStore &m_store;
};

VariablesWindow::VariablesWindow(VariableStore &store, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("frmVars"));
    setWindowTitle(QStringLiteral("Variables"));
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_model = new VariablesModel(store, this);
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
    placeOnce(*this, m_placed, FirstPlace::OverOwner);
    QWidget::showEvent(e);
}

void VariablesWindow::closeEvent(QCloseEvent *e)
{
    // The store lives on; the window only hides.
    e->ignore();
    hide();
}

} // namespace qv
