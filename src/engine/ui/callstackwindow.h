#pragma once
// The stack window: 250 rows of row number, the "SP >" marker and the value cell.
#include <QWidget>

class QTableView;

namespace qv {

class CallStack;

class CallStackWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CallStackWindow(CallStack &stack, QWidget *parent = nullptr);
    QTableView *grid() const { return m_grid; }

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void showMarker();

    CallStack &m_stack;
    QTableView *m_grid;
    bool m_placed = false;
};

} // namespace qv
