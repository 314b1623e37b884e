#include "engine/io/qtspeech.h"

#include <QTextToSpeech>
#include <QTimer>

namespace qv {

namespace {

bool engineMade = false;

// One engine for the whole process, never destroyed: the flite engine tears down its audio
// output on its own worker thread, and creating or deleting engines while that happens crashes
// inside Qt. The engine ends with the process.
QTextToSpeech *sharedEngine()
{
    static QTextToSpeech *engine = []() -> QTextToSpeech * {
        if (QTextToSpeech::availableEngines().isEmpty())
            return nullptr;
        engineMade = true;
        return new QTextToSpeech;
    }();
    return engine;
}

} // namespace

bool speechEngineMade() { return engineMade; }

QtSpeech::QtSpeech(QObject *parent) : QObject(parent) {}

QtSpeech::~QtSpeech()
{
    if (m_tts && m_busy)
        m_tts->stop();
}

void QtSpeech::finish()
{
    m_started = false;
    if (auto done = std::move(m_done)) {
        m_done = nullptr;
        done();
    }
}

void QtSpeech::onState(int state)
{
    const auto s = QTextToSpeech::State(state);
    if (s == QTextToSpeech::Speaking) {
        m_started = true;
        return;
    }
    if (s == QTextToSpeech::Error || s == QTextToSpeech::Ready) {
        // Ready before Speaking is the engine acknowledging a stop, not the end of our text.
        if (s == QTextToSpeech::Error || m_started || m_hasPending) {
            m_busy = false;
            if (m_hasPending) {
                m_hasPending = false;
                say(m_pending);
                return;
            }
            finish();
        }
    }
}

void QtSpeech::say(const QString &text)
{
    m_busy = true;
    m_started = false;
    m_tts->say(text);
    // An engine that never leaves Ready (no audio path) must not hold the run forever.
    const qint64 guardMs = 4000 + 200 * text.size();
    const quint64 seq = ++m_seq;
    QPointer<QtSpeech> self(this);
    QTimer::singleShot(guardMs, this, [self, seq] {
        if (self && self->m_seq == seq && !self->m_started) {
            self->m_busy = false;
            self->finish();
        }
    });
}

void QtSpeech::speak(const QString &text, std::function<void()> done)
{
    // Speech still going on is discarded; whoever waited for it goes on now.
    finish();

    if (!m_triedEngine) {
        m_triedEngine = true;
        m_tts = sharedEngine();
        if (m_tts)
            connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) { onState(int(s)); });
    }
    if (!m_tts || m_tts->state() == QTextToSpeech::Error || text.isEmpty()) {
        if (done)
            done();
        return;
    }
    m_done = std::move(done);
    if (m_busy) {
        // Handing a new text to the engine before the old one has stopped races inside Qt's
        // audio output; the new text waits for the engine to report the stop.
        m_pending = text;
        if (!m_hasPending) {
            m_hasPending = true;
            m_tts->stop();
            const quint64 seq = ++m_seq;
            QPointer<QtSpeech> self(this);
            QTimer::singleShot(2000, this, [self, seq] {
                if (self && self->m_seq == seq && self->m_hasPending) {
                    self->m_hasPending = false;
                    self->say(self->m_pending);
                }
            });
        }
        return;
    }
    say(text);
}

} // namespace qv
