#pragma once
// "ImageViewer": the picture an ImageViewer block names, stretched over the whole window, with
// its caption centred near the bottom edge.
#include <QWidget>

class QLabel;

namespace qv {

class ImageViewerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ImageViewerWindow(QWidget *owner = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label1 = nullptr;

    // A file that cannot be loaded leaves the picture as it was; an empty path clears it.
    void showImage(const QString &path, const QString &caption);
    void applyLayout();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    bool m_placed = false;
};

} // namespace qv
