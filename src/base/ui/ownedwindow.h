#pragma once
// The windows a run shows over the main window (the image viewer, the user window a run waits
// on): owned by the main window and kept in front of it, so a click on the main window does not
// bury them, and always on the screen with at least their frame, so the user can see them and
// close them.
#include <QSize>
#include <Qt>

class QWidget;

namespace qv {

// A dialog-type window: the window system keeps it above its owner. It stays sizable, with its
// own minimise, maximise and close buttons.
inline constexpr Qt::WindowFlags kOwnedWindow = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
    | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The smallest inner area such a window takes. A window without any inner area is never put on
// the screen, and a run waiting on it would wait for a window nobody can close.
inline constexpr QSize kSmallestOwnedWindow{120, 1};

// Shows the window in front of its owner: on the screen even when its contents are empty, back
// from the minimised state, raised and active.
void bringToFront(QWidget &window);

} // namespace qv
