#pragma once
// The program's progress bar. Setting Value never fails: below 0 it is stored as 0, above Max
// (when Max is above 0) as Max.
#include <QWidget>
#include <cstdint>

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
    void setBarColor(uint32_t colour) { m_colour = colour; update(); }

    QSize sizeHint() const override { return {150, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    qint64 m_value = 0, m_max = 100;
    uint32_t m_colour = 0x00C08000; // blue-ish, as stored
};

} // namespace qv
