#pragma once
// The variables window: one column per variable of the store, names in the header, values
// below, in the store's order. It shows the store live, shown or not; closing it only hides it.
#include <QWidget>

class QTableView;

namespace qv {

class Clock;
class VariableStore;
class VariablesModel;

class VariablesWindow : public QWidget
{
    Q_OBJECT
public:
    // The clock paces the redrawing of values a run changes (null: the system clock).
    explicit VariablesWindow(VariableStore &store, QWidget *parent = nullptr, Clock *clock = nullptr);
    QTableView *grid() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QTableView *m_grid;
    VariablesModel *m_model;
    bool m_placed = false;
};

} // namespace qv
