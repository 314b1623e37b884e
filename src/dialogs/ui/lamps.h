#pragma once
// Option groups with a lamp beside each option: the lamp of the selected option is lit, the others
// unlit, repainted whenever the selection changes (also when a fill selects an option). The options
// of one group share their parent widget, which makes them exclusive.
#include <QList>
#include <QObject>
#include <QPixmap>

class QGridLayout;
class QLabel;
class QRadioButton;
class QWidget;

namespace qv {

enum class LampColour { Red, Green };

// The 16 x 16 lamp pictures: unlit (a white disc with a dotted blue-grey rim) and lit (a red or
// green centre in a yellow ring).
QPixmap lampPicture(bool lit, LampColour colour);

class OptionLamps : public QObject
{
    Q_OBJECT
public:
    // Options "optionName(k)" with captions, and lamps named lampNames[k] ("" for an unnamed lamp).
    OptionLamps(QWidget *parent, const QString &optionName, const QStringList &captions, const QStringList &lampNames,
                LampColour colour);

    QRadioButton *option(int k) const { return m_options.at(k); }
    QLabel *lamp(int k) const { return m_lamps.at(k); }
    int count() const { return int(m_options.size()); }
    // The selected option's index, -1 when none is.
    int selected() const;
    void select(int k);
    bool lit(int k) const;
    // Lays lamp and option of each row side by side, one row under the other, from row firstRow.
    void addRows(QGridLayout *grid, int firstRow, int lampColumn, int optionColumn);

private:
    void repaint();
    QList<QRadioButton *> m_options;
    QList<QLabel *> m_lamps;
    QList<bool> m_lit;
    LampColour m_colour;
};

} // namespace qv
