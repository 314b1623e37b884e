/*
 * Builds the ImageViewer window: one label stretched to show a picture, and a caption label laid
 * over it. imageViewerLayout places both labels from the window size. showImage loads the picture
 * through picturePath and sets the caption. applyLayout runs at construction, on every resize and
 * whenever the window becomes active. The first show hands m_placed to placeOnce so the window can
 * be centred on the screen.
 */
#include "runtime_windows/ui/imageviewerwindow.h"

#include "base/ui/ownedwindow.h"
#include "base/ui/placement.h"
#include "runtime_windows/monitors.h"
#include "runtime_windows/picturepath.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

namespace qv {

namespace {
// Twips per pixel: sizes below are written in twips and divided by this, so 7515 / 15 gives a
// window 501 pixels wide.
constexpr int kTwips = 15;
}

// Kept in front of the main window, so the main window does not rise over the pictures when the
// user presses Run.
ImageViewerWindow::ImageViewerWindow(QWidget *owner)
    : QWidget(owner, kOwnedWindow)
{
    setObjectName(QStringLiteral("ImageViewer"));
    setWindowTitle(QStringLiteral("ImageViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(7515 / kTwips, 5145 / kTwips);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Scaled contents stretch the picture over the label's whole geometry, whatever the file's own
    // size.
    Image1->setScaledContents(true);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    QFont f(QStringLiteral("Arial Narrow"), 12);
    Label1->setFont(f);
    Label1->resize(5655 / kTwips, 495 / kTwips);
    // Run once here so both labels have a geometry before any resize event arrives.
    applyLayout();
}

void ImageViewerWindow::showImage(const QString &path, const QString &caption)
{
    if (path.isEmpty()) {
        Image1->setPixmap(QPixmap());
    } else {
        QPixmap pm;
        if (pm.load(picturePath(path)))
            Image1->setPixmap(pm);
    }
    // The caption is replaced whether or not the picture changed.
    Label1->setText(caption);
}

void ImageViewerWindow::applyLayout()
{
    // The layout works in twips: sizes are multiplied by 15 going in and each rectangle divided by
    // 15 coming out, so a 501 pixel width enters as 7515. The integer division drops any remainder
    // below one pixel.
    const ViewerLayout l = imageViewerLayout(size() * kTwips, Label1->size() * kTwips);
    auto px = [](const QRect &r) { return QRect(r.x() / kTwips, r.y() / kTwips, r.width() / kTwips, r.height() / kTwips); };
    Image1->setGeometry(px(l.image));
    Label1->setGeometry(px(l.label));
    // Raised so the caption is drawn above the picture label it overlaps.
    Label1->raise();
}

void ImageViewerWindow::resizeEvent(QResizeEvent *event)
{
    applyLayout();
    QWidget::resizeEvent(event);
}

void ImageViewerWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        applyLayout();
    QWidget::changeEvent(event);
}

void ImageViewerWindow::showEvent(QShowEvent *event)
{
    placeOnce(*this, m_placed, FirstPlace::CentredOnScreen);
    QWidget::showEvent(event);
}

} // namespace qv
