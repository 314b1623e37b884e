#pragma once
// The small fixed-size windows that float over the main window (monitors, timers, projects).
#include <QSize>
#include <QString>
#include <Qt>

class QWidget;

namespace qv {

// A tool window with a title and a close button only, whose size the user cannot change.
inline constexpr Qt::WindowFlags kFixedToolWindow = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                    | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Names and captions the window, fixes its size and unloads (deletes) it when it is closed.
void setUpFixedWindow(QWidget &window, const QString &name, const QString &caption, QSize size);

} // namespace qv
