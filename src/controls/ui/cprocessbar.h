#pragma once
// The program's progress bar. Setting Value never fails: below 0 it is stored as 0, above Max
// (when Max is above 0) as Max.
#include <QWidget>
#include <QColor>

namespace qv {

class cProcessbar : public QWidget
{
    Q_OBJECT
public:
    explicit cProcessbar(QWidget *parent = nullptr);

    qint64 Value() const { return m_value; }
    void setValue(qint64 value);
    qint64 Max() const { return m_max; }
    void setMax(qint64 max);
    void setBarColor(const QColor &colour) { m_colour = colour; update(); }

    QSize sizeHint() const override { return {150, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_value = 0, m_max = 100;
    QColor m_colour = QColor(0x00, 0x80, 0xC0);
};

} // namespace qv
