/*
 * Builds a fixed 135 by 72 tool window with a read-only box and a vertical scroll bar, used as a
 * spinner, for each of width and height. Spinner moves write straight into the selected block
 * through the Editor. The Editor's selectedSizeShown and the window's own show and activation push
 * the block's size back in with signals blocked, so loading a size never writes it back.
 */
#include "editor/ui/sizewindow.h"

#include <QEvent>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>

#include "document/document.h"
#include "editor/editor.h"

namespace qv {

SizeWindow::SizeWindow(Editor &editor, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_editor(editor)
{
    setObjectName(QStringLiteral("frmSize"));
    setWindowTitle(QStringLiteral("Size"));
    setFixedSize(2025 / 15, 1080 / 15);
    // The captions take what their face needs; the boxes end where they always did.
    const int captionWidth = std::max(fontMetrics().horizontalAdvance(QStringLiteral("Width:")),
                                      fontMetrics().horizontalAdvance(QStringLiteral("Height:"))) + 3;
    auto row = [this, captionWidth](int y, const QString &label, const char *labelName, const char *textName,
                                    const char *spinName, QLineEdit *&text, QScrollBar *&spin) {
        auto *l = new QLabel(label, this);
        l->setObjectName(QLatin1String(labelName));
        l->setGeometry(4, y + 2, captionWidth, 20);
        text = new QLineEdit(QStringLiteral("100"), this);
        text->setObjectName(QLatin1String(textName));
        text->setReadOnly(true);
        text->setAlignment(Qt::AlignCenter);
        // The box starts right of the caption but never past x = 60, and always ends at 106; a
        // 40-pixel caption gives left 44 and width 62.
        const int left = std::min(4 + captionWidth, 60);
        text->setGeometry(left, y, 106 - left, 24);
        spin = new QScrollBar(Qt::Vertical, this);
        spin->setObjectName(QLatin1String(spinName));
        // Range 1 to 32767 with single and page steps of 1, so each click moves the size by
        // exactly one.
        spin->setRange(1, 32767);
        spin->setSingleStep(1);
        spin->setPageStep(1);
        spin->setGeometry(108, y, 17, 24);
    };
    row(8, QStringLiteral("Width:"), "Label1", "txtWidth", "UpDownWidth", txtWidth, UpDownWidth);
    row(40, QStringLiteral("Height:"), "Label2", "txtHeight", "UpDownHeight", txtHeight, UpDownHeight);
    connect(UpDownWidth, &QScrollBar::valueChanged, this, [this](int v) {
        // With nothing selected the spinner still moves, but nothing is written and the box keeps
        // its old text.
        if (!m_editor.document().selectedBlock())
            return;
        m_editor.setSelectedWidth(v);
        txtWidth->setText(QString::number(v));
    });
    connect(UpDownHeight, &QScrollBar::valueChanged, this, [this](int v) {
        if (!m_editor.document().selectedBlock())
            return;
        m_editor.setSelectedHeight(v);
        txtHeight->setText(QString::number(v));
    });
    connect(&editor, &Editor::selectedSizeShown, this, &SizeWindow::showSize);
}

void SizeWindow::showSize(int width, int height)
{
    const QSignalBlocker bw(UpDownWidth), bh(UpDownHeight);
    UpDownWidth->setValue(width);
    UpDownHeight->setValue(height);
    txtWidth->setText(QString::number(width));
    txtHeight->setText(QString::number(height));
}

void SizeWindow::loadSelected()
{
    if (const Block *b = m_editor.document().selectedBlock())
        showSize(b->shapeWidth(), b->shapeHeight());
}

bool SizeWindow::event(QEvent *e)
{
    // Reloading on show and on every activation lets the spinners follow a selection changed while
    // the window sat in the background.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
        loadSelected();
    return QDialog::event(e);
}

} // namespace qv
