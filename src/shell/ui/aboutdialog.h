#pragma once
#include <QDialog>

namespace qv {

// The about window, shown modally from the About menu; created on each opening.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(const QString &programVersion, QWidget *parent = nullptr);
};

} // namespace qv
