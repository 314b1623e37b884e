#pragma once
#include <QWidget>

namespace qv {

// The borderless start-up window: a picture and the version label, centred on the screen.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    explicit SplashWindow(const QString &programVersion, QWidget *parent = nullptr);
};

} // namespace qv
