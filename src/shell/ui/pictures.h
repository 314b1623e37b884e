#pragma once
// The program's own pictures, painted in code so they stay sharp at any size: toolbar and panel
// images, the window icon, the splash, banner and logo pictures.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace qv {

// A toolbar or panel image by name ("new", "open", "save", "saveas", "lock", "top", "connect",
// "delline", "delblock", "media", "console", "variables", "timer", "counter", "gauge", "chart",
// "image", "board", "run", "stop", "pause", "continue", "refresh", "portclosed", "portopen",
// "message"). An unknown name gives a plain frame.
QPixmap toolPicture(const QString &name, int size = 32);
QIcon toolIcon(const QString &name);

QIcon appIcon();
// The wide pictures: "splash", "banner" (welcome and about windows), "logo".
QPixmap widePicture(const QString &name, QSize size);

} // namespace qv
