#pragma once
// The board control panel window "Arduino Control Panel": every control of the panel by its name,
// mirroring a BoardPanel and forwarding the user's input to it. Created when it is shown and
// destroyed when it closes (every opening starts from the load state).
#include "board/boardpanel.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTimer;

namespace qv {

class PlainScrollBar;
class ProgressBar;
class SmoothScrollBar;
class PushButton;

class BoardPanelWindow : public QWidget
{
    Q_OBJECT
public:
    struct Services
    {
        Prompter *prompter = nullptr;              // required
        Clock *clock = nullptr;                    // required
        SerialPortLister portLister;               // empty: the system's serial ports
        SerialControl *serial = nullptr;           // null: a serial port of the panel's own
        std::unique_ptr<PanelMailer> mailer;       // the e-mail test; null: not available
        QPixmap picture;                           // the title picture
    };

    explicit BoardPanelWindow(Services services, QWidget *parent = nullptr);
    ~BoardPanelWindow() override;

    BoardPanel &panel() { return *m_panel; }

    // Shows the panel centred, modal for the whole application; returns at once. The window deletes
    // itself when it closes.
    void showModal();

    // Controls, by their names.
    QLabel *Label20 = nullptr, *Label39 = nullptr, *Label21 = nullptr;
    QComboBox *cmbComPort = nullptr;
    PushButton *cmdOpenCom = nullptr, *Command3 = nullptr, *cport = nullptr, *Command2 = nullptr;
    ProgressBar *cProcessbar2 = nullptr;
    std::array<PushButton *, 10> cmdLED{};
    std::array<QLabel *, 5> lblLED{};
    std::array<QCheckBox *, 8> Check2{};
    PushButton *SH_ALLOFF = nullptr;
    std::array<SmoothScrollBar *, 3> pwmSlider{}; // HScroll1, HScroll9, HScroll10
    std::array<QLineEdit *, 3> ssValue{};
    std::array<PushButton *, 3> Command1{};
    QLineEdit *sNum = nullptr;
    PushButton *XpBs1 = nullptr, *XpBs2 = nullptr;
    QLineEdit *Text5 = nullptr, *Text6 = nullptr;
    PushButton *Command5 = nullptr, *Command6 = nullptr, *Command7 = nullptr, *Command10 = nullptr;
    QLineEdit *Text10 = nullptr, *Text11 = nullptr;
    QRadioButton *Option4 = nullptr, *Option5 = nullptr;
    PushButton *ST_SD = nullptr;
    QRadioButton *Option1 = nullptr, *Option2 = nullptr, *Option3 = nullptr;
    SmoothScrollBar *HScroll2 = nullptr, *SSpd = nullptr;
    QLineEdit *Spos = nullptr;
    QLabel *SDV = nullptr;
    PushButton *Command4 = nullptr;
    std::array<PlainScrollBar *, 6> axisSlider{}; // HScroll3 to HScroll7, HScroll11
    PlainScrollBar *HScroll8 = nullptr;
    std::array<QLineEdit *, 7> Text8{};        // axes in 0 to 4 and 6, the speed in 5
    QLineEdit *Text9 = nullptr, *Text7 = nullptr;
    PushButton *Command9 = nullptr, *Command8 = nullptr;
    std::array<PushButton *, 6> demo{};              // Command13 to Command18
    QLineEdit *Text12 = nullptr, *Text13 = nullptr;
    PushButton *EM = nullptr;
    std::array<QCheckBox *, 4> Check1{};
    std::array<QLabel *, 4> Label3{};
    std::array<ProgressBar *, 4> cProcessbar1{};
    std::array<QCheckBox *, 4> Check3{};       // Check3(3) is pin 2, at the top
    std::array<QLabel *, 4> pinShape{};        // Shape1 to Shape4
    std::array<QLabel *, 4> Label31{};
    QLabel *Label7 = nullptr, *Label32 = nullptr, *Label33 = nullptr, *Label48 = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void wire();
    void refresh();
    void refreshInputs();
    void inputsArrived();
    void setBusyCursor(bool busy);

    std::unique_ptr<SerialControl> m_ownSerial;
    std::unique_ptr<PanelMailer> m_mailer;
    std::unique_ptr<BoardPanel> m_panel;
    QPixmap m_picture;
    bool m_sync = false;
    bool m_busyCursor = false;
    // The board's readings are drawn at most this often; the latest reading is always drawn.
    static constexpr int kInputsFrameMs = 50;
    QTimer *m_inputsFrame = nullptr;
    bool m_inputsDirty = false;
};

} // namespace qv
