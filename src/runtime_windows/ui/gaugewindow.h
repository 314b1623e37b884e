#pragma once
// "Analog Data Display" (GaugeWindow): a number from 0 to 300 as a needle over a semicircular dial,
// with the number below. The engine writes the hidden slider VScroll1(3); its change redraws.
#include <QPixmap>
#include <QWidget>

class QLabel;
class QScrollBar;

namespace qv {

class GaugeWindow : public QWidget
{
    Q_OBJECT
public:
    explicit GaugeWindow(QWidget *owner = nullptr);

    QWidget *Picture1 = nullptr; // the dial box, index 3 of its array
    QScrollBar *VScroll1 = nullptr; // holds the value, index 3 of its array
    QLabel *Label4 = nullptr;
    QLabel *Label1 = nullptr;

    // The dial as drawn now (dial picture and the latest needle).
    const QPixmap &dial() const { return m_canvas; }
    // How many times the needle was drawn (a value written twice draws once).
    int needleDraws() const { return m_draws; }
    static QPixmap dialPicture();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void drawNeedle(double value);

    QPixmap m_picture;
    QPixmap m_canvas;
    int m_draws = 0;
    bool m_placed = false;
};

} // namespace qv
