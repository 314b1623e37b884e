#include "engine/io/qtspeech.h"

#include <QTextToSpeech>
#include <QTimer>

namespace qv {

QtSpeech::QtSpeech(QObject *parent) : QObject(parent) {}

QtSpeech::~QtSpeech()
{
    if (m_tts)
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

void QtSpeech::speak(const QString &text, std::function<void()> done)
{
    // Speech still going on is discarded; whoever waited for it goes on now.
    if (m_tts && m_done)
        m_tts->stop();
    finish();

    if (!m_triedEngine) {
        m_triedEngine = true;
        if (!QTextToSpeech::availableEngines().isEmpty()) {
            m_tts = new QTextToSpeech(this);
            connect(m_tts, &QTextToSpeech::stateChanged, this, [this](QTextToSpeech::State s) {
                if (s == QTextToSpeech::Speaking)
                    m_started = true;
                else if (s == QTextToSpeech::Error || (s == QTextToSpeech::Ready && m_started))
                    finish();
            });
        }
    }
    if (!m_tts || m_tts->state() == QTextToSpeech::Error || text.isEmpty()) {
        if (done)
            done();
        return;
    }
    m_done = std::move(done);
    m_started = false;
    m_tts->say(text);
    // An engine that never leaves Ready (no audio path) must not hold the run forever.
    const qint64 guardMs = 4000 + 200 * text.size();
    const quint64 seq = ++m_seq;
    QPointer<QtSpeech> self(this);
    QTimer::singleShot(guardMs, this, [self, seq] {
        if (self && self->m_seq == seq && self->m_done && !self->m_started)
            self->finish();
    });
}

} // namespace qv
