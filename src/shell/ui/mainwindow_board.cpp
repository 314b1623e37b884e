// The main window's port bar, Comm menu and board entries of the Option menu, shown from and
// forwarded to the board link.
#include "shell/ui/mainwindow.h"

#include "board/boardlink.h"
#include "board/io/qtserialcontrol.h"
#include "base/ui/colours.h"
#include "controls/ui/progressbar.h"
#include "engine/interpreter.h"
#include "shell/ui/runcontrol.h"
#include "base/prompter.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace qv {

namespace {

// Text for the drivers box that the AD32, AD64 and mnu341 commands in wireBoard show with a single
// OK button.
QString driversText()
{
    return QStringLiteral("The drivers for Uno class boards and CH340 adapters are part of the system here: "
                          "there is nothing to install. Plug the board in, click \"?\" to find it and then Open.");
}

} // namespace

// The load handler's board detection: creates the link on first use, then finds the board by the
// ports' names (no box when none is found).
void MainWindow::scanPortsAtLoad()
{
    // The link is built only on the first call; later calls skip this block and only run startUp
    // again.
    if (!board) {
        SerialControl *serial = m_services.serial;
        // An injected serial control is used when given; otherwise the window makes its own Qt
        // one.
        if (!serial)
            serial = new QtSerialControl;
        board = new BoardLink(*serial, prompter(), clock(), this);
        // Only a serial control with no owner is handed to the link, so an injected one that
        // already has a parent keeps it.
        if (!serial->parent())
            serial->setParent(board); // deleted after the link has closed it
        // Without an injected lister, the link lists the system's serial ports.
        board->setPortLister(m_services.portLister ? m_services.portLister : SerialPortLister(systemSerialPorts));
        board->setMessageSink(&m_messages);
        cmbComPort->setEditable(true); // a device path can be typed in
        cmbComPort->setMinimumContentsLength(8);
        cProcessbar1 = new ProgressBar(Picture4);
        cProcessbar1->setObjectName(QStringLiteral("cProcessbar1"));
        // The bar sits just under the port box: a box spanning y 10 to 30 gives a bar from y 28 to
        // 38.
        cProcessbar1->setGeometry(cmbComPort->geometry().adjusted(0, 18, 0, 8));
        cProcessbar1->hide();
        connect(board, &BoardLink::stateChanged, this, &MainWindow::showBoardState);
        connect(board, &BoardLink::scanProgressChanged, this, [this](int value, int maximum) {
            // A scan reporting a maximum of 0 still gets a maximum of 1, so the bar never has an
            // empty range.
            cProcessbar1->setMax(std::max(maximum, 1));
            cProcessbar1->setValue(value);
        });
        // Every change of the readings rewrites all eight labels, not just the value that changed.
        connect(&board->readings(), &BoardReadings::changed, this, [this] {
            const BoardReadings &r = board->readings();
            Text9->setText(r.analogValue(0));
            Text10->setText(r.analogValue(1));
            Text15->setText(r.analogValue(2));
            Text16->setText(r.analogValue(3));
            Text6->setText(r.sonarValue());
            Text4->setText(r.humidityValue());
            Text5->setText(r.temperatureValue());
            Text17->setText(r.loadCellValue());
        });
    }
    board->startUp();
}

void MainWindow::showBoardState()
{
    if (!board)
        return;
    // The flag stays set while the box is refilled, so the currentTextChanged handler in wireBoard
    // does not send those edits back to the link as typed text.
    m_boardSync = true;
    // The list is rebuilt only when its length or any entry differs, so an unchanged list keeps
    // what is shown in the box.
    if (cmbComPort->count() != board->portItems().size() || [&] {
            for (int i = 0; i < cmbComPort->count(); ++i)
                if (cmbComPort->itemText(i) != board->portItems().at(i))
                    return true;
            return false;
        }()) {
        cmbComPort->clear();
        cmbComPort->addItems(board->portItems());
    }
    // The edit text is set only when it differs, so the text the user is typing is not reset on
    // each state change.
    if (cmbComPort->currentText() != board->portText())
        cmbComPort->setEditText(board->portText());
    m_boardSync = false;

    // Open, scan and the port box are all switched off while a scan runs, so none can start during
    // it.
    cmdOpenCom->setEnabled(board->openEnabled() && !board->scanning());
    cmdOpenCom->setIcon(toolIcon(board->openShownOpen() ? QStringLiteral("portopen") : QStringLiteral("portclosed")));
    Image6->setEnabled(board->scanEnabled() && !board->scanning());
    Image6->setDown(board->scanning());
    cport->setEnabled(board->detectEnabled());
    cmbComPort->setEnabled(!board->scanning());
    cProcessbar1->setVisible(board->scanning());
    const QColor lamp = toQColor(board->lampColor());
    Shape3->setStyleSheet(
        QStringLiteral("background: %1; border: 1px solid #404040; border-radius: 6px;").arg(lamp.name()));
    Label27->setText(board->statusText());
    QPalette pal = Label27->palette();
    pal.setColor(QPalette::WindowText, toQColor(board->statusColor()));
    Label27->setPalette(pal);
    if (QAction *a = action(QStringLiteral("mnuOpen")))
        a->setText(board->openMenuCaption());
    if (QAction *a = action(QStringLiteral("mnuReset")))
        a->setEnabled(board->resetEnabled());
    state.portOpen = board->portOpen();
    state.boardConnected = board->boardConnected();

    // QApplication keeps override cursors on a stack, so the cursor is pushed or popped only when
    // busy actually changes: one push per busy period and one matching restore.
    if (board->busy() != m_boardBusyCursor) {
        m_boardBusyCursor = board->busy();
        if (m_boardBusyCursor)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
}

// Connects the port bar and the Comm menu to the board link.
void MainWindow::wireBoard()
{
    // Creates the link if the load handler has not done so yet; every lambda below dereferences
    // board.
    if (!board)
        scanPortsAtLoad();
    connect(cmbComPort, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        if (!m_boardSync)
            board->setPortText(text);
    });
    setCommand(QStringLiteral("cmdOpenCom"), [this] { board->openCloseComPort(); });
    setCommand(QStringLiteral("Image6"), [this] { board->scanComPorts(); });
    setCommand(QStringLiteral("cport"), [this] { board->detectBoard(true); });
    setCommand(QStringLiteral("mnuSH"), [this] { board->shiftRegisterOff(); });
    // All three entries show the same drivers box.
    for (const char *name : {"AD32", "AD64", "mnu341"}) {
        setCommand(QString::fromLatin1(name),
                   [this] { prompter().ask(Prompt{PromptIcon::Information, QString(), driversText(), PromptButtons::Ok}); });
    }
    if (m_runControl) {
        // The board blocks write through the link; closing it halts a run where it stands.
        Interpreter &in = m_runControl->interpreter();
        in.services().board = board;
        // A run that is already stopped is left as it is; any other run is paused.
        connect(board, &BoardLink::haltRun, &in, [&in] {
            if (!in.isStopped())
                in.pause();
        });
        // When the link is destroyed, the interpreter's board pointer is cleared so it does not
        // keep pointing at it.
        connect(board, &QObject::destroyed, &in, [&in] { in.services().board = nullptr; });
    }
    // Brings the port bar and menus in line with the link's current state.
    showBoardState();
}

} // namespace qv
