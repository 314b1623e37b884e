#pragma once
// The world as the interpreter sees it. Every block effect reaches devices, windows and the user
// through these pointers, never through a widget, so a run works headless against fakes.
//
// Whoever owns a service adds one forward-declared pointer member here (one line each); a member
// that is null means the service is absent, and an effect that needs it must cope (skip, or fail
// the tick with a RunError).

namespace qv {

class MessageSink;
class Prompter;
class Clock;
class Console;
class Speech;
class BoardLink;
class OnDelayTimers;
class UserWindowLink;
class WebRequester;
class MonitorLink;
class UserWindowHost;
class VirtualIo;
class RobotMaze;
class MediaPlayback;

struct EngineServices
{
    MessageSink *messages = nullptr; // message window lines ("showMessage")
    Prompter *prompter = nullptr;    // modal boxes and questions
    Clock *clock = nullptr;          // every wait inside a tick goes through it
    Console *console = nullptr;      // the console model (INPUT, OUTPUT, VDISPLAY "W1", CLEAR)
    Speech *speech = nullptr;        // spoken OUTPUT; null: nothing is spoken
    BoardLink *board = nullptr;      // the serial board link; null: no board attached
    OnDelayTimers *timers = nullptr; // TM0..TM9 (they outlive runs); null: a process-wide set
    UserWindowLink *userWindow = nullptr; // the loaded user window; null: none loaded
    WebRequester *web = nullptr;     // HTTP GET for IOT and EMAIL; null: no network client
    MonitorLink *monitors = nullptr; // VDISPLAY's monitor windows and the image viewer (displays.h)
    UserWindowHost *userWindowHost = nullptr; // builds and shows the WINDOW block's window (displays.h)
    VirtualIo *virtualIo = nullptr;  // Virtual Projects inputs and outputs (virtualio.h); null: plain ones
    RobotMaze *robot = nullptr;      // the robot maze's robot; null: an unseen robot moves
    MediaPlayback *media = nullptr;  // the one media player; null: MEDIA plays nothing (but warns of a missing file)
};

} // namespace qv
