#pragma once
// The main window's own flags and counters, alive as long as the program runs. The open flowchart
// (collections, selection, isModified, projectFile) is the document's; the run-time state belongs
// to the run controller and the board link. The main window only owns and shows these objects.
#include <QString>

namespace qv {

struct ShellState
{
    QString programVersion = QStringLiteral("5.0");
    bool recentFilesReady = true;
    bool portOpen = false;
    bool boardConnected = false;
    bool imageViewerOpen = false;
    bool counterOpen = false;
    bool gaugeOpen = false;
    bool ioWindowOpen = false;
    QString robotDirection = QStringLiteral("rRG");
    bool robotNewBlock = false;
    bool robotHomed = false;
    int lastShapeIndex = 0;
    int lastLineIndex = 0;
    bool panelHidden = false;

    QString mainCaption() const { return QStringLiteral("Quorvel 6 Build: 17032024 Version ") + programVersion; }
    QString loadCaption() const { return QStringLiteral("Quorvel 6  Build: 17032024.  Version ") + programVersion; }
    QString versionLabel() const { return QStringLiteral("Quorvel 6.0 Ver ") + programVersion; }
    QString firstWelcomeCaption() const { return QStringLiteral("Welcome to Quorvel 6 Ver ") + programVersion; }
    QString welcomeCaption() const { return QStringLiteral("Welcome  to Tessaly 6 Ver ") + programVersion; }
};

} // namespace qv
