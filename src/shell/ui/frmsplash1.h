#pragma once
#include <QWidget>

namespace qv {

// The borderless start-up window: a picture and the version label, centred on the screen.
class frmSplash1 : public QWidget
{
    Q_OBJECT
public:
    explicit frmSplash1(const QString &programVersion, QWidget *parent = nullptr);
};

} // namespace qv
