#pragma once
// The block palette: the images and group buttons in the palette column, the seven flyouts that
// open beside it over the work area, the highlight frames, and the pointer that shows the armed
// tool. Clicks go to the Editor; what it reports is shown here.
#include <QHash>
#include <QObject>
#include <QPointer>

class QCheckBox;
class QFrame;
class QToolButton;
class QWidget;

namespace qv {

class Editor;

class PaletteUi : public QObject
{
    Q_OBJECT
public:
    // panel: the palette column; workArea: the area right of it that holds the workspace (the
    // flyouts lie over the workspace there); pointerOwner: the window whose pointer shows the tool.
    PaletteUi(Editor &editor, QWidget *panel, QWidget *workArea, QWidget *pointerOwner);

    QToolButton *image(int index) const { return m_images.value(index); }
    QToolButton *groupButton(const QString &name) const { return m_groups.value(name); }
    QFrame *flyout(const QString &frame) const { return m_flyouts.value(frame); }
    QCheckBox *loadGuiBox() const { return m_loadGui; }

private:
    QToolButton *makeImage(int index, QWidget *parent, QRect geometry);
    void showFlyout(const QString &frame);
    void showHighlight(int frame);
    void showPointer();

    Editor &m_editor;
    QPointer<QWidget> m_pointerOwner;
    QHash<int, QToolButton *> m_images;
    QHash<QString, QToolButton *> m_groups;
    QHash<QString, QFrame *> m_flyouts;
    QHash<int, QFrame *> m_highlights;
    QCheckBox *m_loadGui = nullptr;
};

} // namespace qv
