#pragma once
// The small decorative pictures some block dialogs show at their bottom left, beside the OK/Exit row.
// Each is drawn in code once per process, so the dialogs need no image files.
#include <QPixmap>

class QWidget;

namespace qv {

enum class CornerPicture { Clock, DataSheet, Cloud, Envelope, Servo, Stepper, Sensor, Buzzer };

// The picture at its natural size (32 pixels high; the servo is a little wider than high).
QPixmap cornerPicture(CornerPicture kind);

// Puts the picture, as the label "Image1", at the left end of a row made by BlockDialog::okExitRow(),
// so it sits at the window's bottom left without moving the buttons; gives back the row.
QWidget *withCornerPicture(QWidget *okExitRow, CornerPicture kind);

} // namespace qv
