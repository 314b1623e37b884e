/*
 * Builds the about dialog as a fixed-size white tool window whose children are all placed at
 * absolute pixel positions. It shows a banner picture, the version passed in, a wrapped notice
 * inside a group box, four credit lines and a Close button that accepts the dialog.
 */
#include "shell/ui/aboutdialog.h"

#include "base/ui/fixedwindow.h"
#include "controls/ui/pushbutton.h"
#include "shell/ui/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace qv {

AboutDialog::AboutDialog(const QString &programVersion, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    // The size is written as 7695 / 15 by 4875 / 15, that is 513 by 325 pixels. It must be set
    // before the Close button is made, because that button is placed from width() and height().
    setUpFixedWindow(*this, QStringLiteral("frmAbout"), QStringLiteral("About Quorvel 6"), QSize(7695 / 15, 4875 / 15));
    // Auto-fill is needed for the white Window colour to be painted behind the children.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    auto *banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("Image1"));
    banner->setGeometry(8, 8, 5100 / 15, 1095 / 15);
    banner->setPixmap(widePicture(QStringLiteral("banner"), banner->size()));

    auto *versionCaption = new QLabel(QStringLiteral("Version :"), this);
    versionCaption->setObjectName(QStringLiteral("Label1"));
    versionCaption->setGeometry(360, 12, 60, 18);
    auto *version = new QLabel(programVersion, this);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setGeometry(424, 12, 80, 18);
    auto *build = new QLabel(QStringLiteral("Build : 1622/ 11- 2020"), this);
    build->setObjectName(QStringLiteral("Label2"));
    build->setGeometry(360, 36, 150, 18);

    auto *frame = new QGroupBox(QStringLiteral("Rights"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(8, 88, 496, 120);
    auto *notice = new QLabel(frame);
    notice->setObjectName(QStringLiteral("lblNotice"));
    notice->setWordWrap(true);
    notice->setText(QStringLiteral(
        "Quorvel 6 is a visual programming environment for learners: draw a flowchart, run it, and "
        "watch it drive a board, a simulated plant or a window of its own. This copy is provided for "
        "teaching and learning. Flowcharts you make are your own work."));
    // Only the notice is managed by a layout, so it wraps to the group box's width; every other
    // widget keeps its fixed geometry.
    auto *fl = new QVBoxLayout(frame);
    fl->addWidget(notice);

    const QStringList lines = {QStringLiteral("Published by the Quorvel project"),
                               QStringLiteral("Founded by the Quorvel team of teachers and engineers"),
                               QStringLiteral("Web: quorvel.invalid    E-mail: hello@quorvel.invalid"),
                               QStringLiteral("Reference: QV-6-2024    Holder: the Quorvel project")};
    // The lines stack 18 pixels apart from y 214 down to 268, and are named Label3 to Label6.
    int y = 214;
    int n = 3;
    for (const QString &t : lines) {
        auto *l = new QLabel(t, this);
        l->setObjectName(QStringLiteral("Label%1").arg(n++));
        l->setGeometry(12, y, 400, 18);
        y += 18;
    }

    auto *close = new PushButton(QStringLiteral("Close"), this);
    close->setButtonStyle(3);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setGeometry(width() - 96, height() - 40, 84, 28);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace qv
