#pragma once
// Pictures the program draws in code instead of shipping image files.
#include <QPixmap>
#include <QString>
#include <functional>

class QPainter;

namespace qv {

// The picture under `key`, drawn antialiased on a transparent pixmap of `size` the first time it is
// asked for and shared from then on, for the rest of the process.
QPixmap drawnPicture(const QString &key, const QSize &size, const std::function<void(QPainter &)> &draw);

} // namespace qv
