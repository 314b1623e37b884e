#pragma once
// The "Size" window: two spinners that change the selected block's width and height one pixel at
// a time while the main window stays usable. It always works on the block selected at the moment.
#include <QDialog>

class QLineEdit;
class QScrollBar;

namespace qv {

class Editor;

class SizeWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SizeWindow(Editor &editor, QWidget *parent = nullptr);

    QLineEdit *txtWidth = nullptr;
    QLineEdit *txtHeight = nullptr;
    QScrollBar *UpDownWidth = nullptr;
    QScrollBar *UpDownHeight = nullptr;

    // Takes the selected block's size into the spinners and boxes (nothing changes in the block).
    void loadSelected();

protected:
    bool event(QEvent *event) override;

private:
    void showSize(int width, int height);

    Editor &m_editor;
};

} // namespace qv
