#include "runtime_windows/viotick.h"

#include "base/clock.h"
#include "engine/virtualio.h"
#include "runtime_windows/virtualiostate.h"

#include <QPointer>
#include <memory>

namespace qv {

namespace {
constexpr int kSteps = 23;
// The seven segments of the 7-Segment display: first and last picture lit by O0..O6.
constexpr int kSegmentRange[7][2] = {{0, 4}, {5, 8}, {14, 17}, {18, 22}, {23, 26}, {27, 30}, {9, 13}};
} // namespace

VirtualIoTick::VirtualIoTick(VirtualIoState &state, Clock &clock, QObject *parent)
    : QObject(parent), m_state(state), m_clock(clock)
{
    connect(&m_state, &VirtualIoState::serviceChanged, this, &VirtualIoTick::wake);
    connect(&m_state, &VirtualIoState::stirred, this, &VirtualIoTick::stir);
}

VirtualIoTick::~VirtualIoTick()
{
    if (m_timerId)
        m_clock.cancel(m_timerId);
}

void VirtualIoTick::wake()
{
    if (m_inPass) {
        m_wakeAfterPass = true; // a window closed mid-pass still gets the pass that forgets it
        return;
    }
    if (!m_timerId)
        schedule(0);
}

void VirtualIoTick::stir()
{
    if (m_inPass) {
        m_stirredInPass = true;
        return;
    }
    if (!m_timerId && m_state.needsService())
        schedule(kIntervalMs);
}

void VirtualIoTick::schedule(qint64 ms)
{
    QPointer<VirtualIoTick> self(this);
    m_timerId = m_clock.callAfter(ms, [self] {
        if (!self)
            return;
        self->m_timerId = 0;
        self->runPass();
    });
}

void VirtualIoTick::runPass()
{
    if (m_inPass)
        return; // passes never nest; the next one follows when this one ends
    if (m_timerId) {
        m_clock.cancel(m_timerId);
        m_timerId = 0;
    }
    m_inPass = true;
    m_stirredInPass = false;
    m_changesAtStart = m_state.changes();
    m_step = 0;
    ++m_passes;
    continuePass();
}

void VirtualIoTick::continuePass()
{
    while (m_step < kSteps) {
        if (!runStep(m_step++)) {
            // Suspended in an animation: the windows show what the pass did so far meanwhile.
            for (VioPanel *p : m_state.panels())
                p->flush();
            return;
        }
    }
    finishPass();
}

void VirtualIoTick::finishPass()
{
    for (VioPanel *p : m_state.panels())
        p->flush();
    m_inPass = false;
    const bool woken = m_wakeAfterPass;
    m_wakeAfterPass = false;
    const bool changed = m_stirredInPass || m_state.changes() != m_changesAtStart;
    if (woken || (changed && m_state.needsService()))
        schedule(kIntervalMs);
}

bool VirtualIoTick::suspendFor(const std::function<void(std::function<void()>)> &start, std::function<void()> after)
{
    // 0: starting; 1: the animation ended at once; 2: it went on after start returned.
    auto phase = std::make_shared<int>(0);
    QPointer<VirtualIoTick> self(this);
    start([self, phase, after = std::move(after)] {
        if (!self)
            return;
        after();
        if (*phase == 0) {
            *phase = 1;
            return;
        }
        self->continuePass();
    });
    if (*phase == 1)
        return true;
    *phase = 2;
    return false;
}

bool VirtualIoTick::runStep(int s)
{
    VirtualIoState &st = m_state;
    auto O = [&st](int n) { return st.virtualOutput(n); };
    auto S = [&st](int k) { return st.boardOutput(k); };
    auto setDI = [&st](int n, bool inactive) { st.setVirtualInput(n, inactive); };
    auto DI = [&st](int n) { return st.virtualInput(n); };

    switch (s) {
    case 0: // Digital IO window inputs
        if (st.io.isOpen() && st.io.offline)
            for (int n = 0; n < 8; ++n)
                setDI(n, !st.io.inputOn[size_t(n)]);
        return true;
    case 1: // 7-Segment buttons
        if (st.sevenSegment.isOpen()) {
            if (st.sevenSegment.offline)
                for (int n = 0; n < 5; ++n)
                    setDI(n, !st.sevenSegment.buttonOn[size_t(n)]);
            for (int n = 0; n < 5; ++n)
                st.sevenSegment.showButton(n, !DI(n));
        }
        return true;
    case 2: // Digital IO input pictures
        if (st.io.isOpen())
            for (int n = 0; n < 8; ++n)
                st.io.showInput(n, !DI(n));
        return true;
    case 3: // Digital IO output pictures
        if (st.io.isOpen())
            for (int n = 0; n < 8; ++n)
                st.io.showOutput(n, O(n));
        return true;
    case 4: // toll plaza switch
        if (st.tollPlaza.isOpen())
            setDI(0, !st.tollPlaza.switchOn);
        return true;
    case 5: // water flow inputs
        if (st.waterFlow.isOpen()) {
            setDI(5, !st.waterFlow.waterStart);
            setDI(4, !st.waterFlow.waterStop);
            setDI(0, !st.waterFlow.levelHigh);
            setDI(1, !st.waterFlow.levelLow);
        } else {
            st.waterFlow.clearFlags();
        }
        return true;
    case 6: // rocket launcher input and pad
        if (st.rocket.isOpen()) {
            setDI(0, !st.rocket.launchPressed);
            if (O(0))
                st.rocket.hidePad();
        } else {
            st.rocket.launchPressed = false;
        }
        return true;
    case 7: // launch, on every pass while O1 is on
        if (st.rocket.isOpen() && O(1))
            return suspendFor([&st](auto done) { st.rocket.launch(done); }, [] {});
        return true;
    case 8: // input values
        for (int n = 0; n < 8; ++n)
            st.setInputValue(n, DI(n) ? 0 : 1);
        return true;
    case 9: // 7-Segment display
        if (st.sevenSegment.isOpen())
            for (int o = 0; o < 7; ++o)
                for (int n = kSegmentRange[o][0]; n <= kSegmentRange[o][1]; ++n)
                    st.sevenSegment.showSegment(n, O(o));
        return true;
    case 10: // traffic light
        if (st.trafficLight.isOpen())
            st.trafficLight.show(O(0) || S(1), O(1) || S(2), O(2) || S(3));
        return true;
    case 11: // flashing tree
        if (st.flashingTree.isOpen())
            for (int o = 0; o < 8; ++o)
                st.flashingTree.showGroup(o, O(o));
        return true;
    case 12: // light wheel
        if (st.lightWheel.isOpen())
            for (int n = 0; n < 8; ++n)
                st.lightWheel.showLamp(n, O(n));
        return true;
    case 13: // toll plaza: red light
        if (st.tollPlaza.isOpen() && (O(0) || S(1))) {
            st.tollPlaza.rg();
            st.setVirtualOutput(0, false);
        }
        return true;
    case 14: // toll plaza: green light
        if (st.tollPlaza.isOpen() && (O(1) || S(2))) {
            st.tollPlaza.cg();
            st.setVirtualOutput(1, false);
        }
        return true;
    case 15: // toll plaza: barrier up (the board flag is never cleared: it repeats)
        if (st.tollPlaza.isOpen() && (O(2) || S(3)))
            return suspendFor([&st](auto done) { st.tollPlaza.barUp(done); }, [&st] { st.setVirtualOutput(2, false); });
        return true;
    case 16: // toll plaza: barrier down
        if (st.tollPlaza.isOpen() && (O(3) || S(4)))
            return suspendFor([&st](auto done) { st.tollPlaza.barDown(done); }, [&st] { st.setVirtualOutput(3, false); });
        return true;
    case 17: { // water flow: O3 rises, the valve opens and the tank fills
        WaterFlowPanel &w = st.waterFlow;
        if (w.isOpen() && O(3) && !w.valveOpen) {
            w.showValve(true);
            return suspendFor([&w](auto done) { w.waterUp(done); }, [&w] {
                w.waterStart = false;
                w.valveOpen = true;
            });
        }
        return true;
    }
    case 18: // water flow: O3 falls, the valve closes
        if (st.waterFlow.isOpen() && st.waterFlow.valveOpen && !O(3)) {
            st.waterFlow.showValve(false);
            st.waterFlow.valveOpen = false;
        }
        return true;
    case 19: { // water flow: O1 rises, the heater boils the tank empty
        WaterFlowPanel &w = st.waterFlow;
        if (w.isOpen() && O(1) && !w.heaterOn) {
            w.showHeater(true);
            return suspendFor([&w](auto done) { w.waterDown(done); }, [&w] {
                w.waterStop = false;
                w.heaterOn = true;
            });
        }
        return true;
    }
    case 20: // water flow: O1 falls, the heater goes off
        if (st.waterFlow.isOpen() && st.waterFlow.heaterOn && !O(1)) {
            st.waterFlow.showHeater(false);
            st.waterFlow.heaterOn = false;
        }
        return true;
    case 21: // home: lights, alarm, motion detector
        if (st.home.isOpen()) {
            st.home.showLights(O(0));
            if (O(1))
                alarm();
            if (st.home.isOpen())
                setDI(0, !st.home.detectorOn);
        }
        return true;
    case 22: // LED board
        if (st.ledBoard.isOpen()) {
            for (int n = 0; n < 8; ++n)
                setDI(n, !st.ledBoard.switchOn[size_t(n)]);
            for (int n = 0; n < 8; ++n)
                st.ledBoard.showLed(n, O(n));
        }
        return true;
    default:
        return true;
    }
}

void VirtualIoTick::alarm()
{
    // O1 goes off whether the sound played or not: a missing sound file must not bring its error
    // box back on every pass.
    m_state.setVirtualOutput(1, false);
    if (m_media && m_media->loadMediaFile(m_alarmFile)) {
        m_media->run();
        m_media->setPosition(0);
    }
}

} // namespace qv
