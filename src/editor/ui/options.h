#pragma once
// The colour picker with graph options. Its picked colour and the two graph flags last as long as
// the program runs (never saved).
#include <QDialog>
#include <cstdint>

class QCheckBox;
class QLabel;

namespace qv {

struct ColourPickerState
{
    uint32_t pickedColour = 0;
    bool showPoints = false;
    bool showTurningPoints = false;
};

class OptionsDialog : public QDialog
{
    Q_OBJECT
public:
    OptionsDialog(ColourPickerState &state, QWidget *parent = nullptr);

    static QList<uint32_t> paletteColours();

    uint32_t currentColour() const { return m_current; }
    void setCurrentColour(uint32_t colour);
    // The shade strip shows lighter and darker shades of this colour.
    void analyzeColour(uint32_t colour);
    uint32_t shadeAt(QPoint stripPoint) const;
    QWidget *swatch(int index) const;
    QWidget *wheel() const { return m_wheel; }
    QWidget *strip() const { return m_strip; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pickFromWheel(QPoint p);
    void pickFromStrip(QPoint p);
    void accept() override;

    ColourPickerState &m_state;
    uint32_t m_current = 0;
    QImage m_stripImage;
    QImage m_wheelImage;
    QLabel *m_currentSwatch = nullptr;
    QWidget *m_wheel = nullptr;
    QWidget *m_strip = nullptr;
    QList<QWidget *> m_swatches;
    QList<uint32_t> m_colours;
    QCheckBox *m_points = nullptr;
    QCheckBox *m_turning = nullptr;
    int m_dragFrom = -1;
};

} // namespace qv
