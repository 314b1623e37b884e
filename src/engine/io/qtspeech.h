#pragma once
// Speech through Qt TextToSpeech. The engine is made on first use; without an engine, a voice or
// an audio device the text is simply not spoken and the caller goes on at once.
#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/speech.h"

class QTextToSpeech;

namespace qv {

// True once the process made its speech engine. Its audio output cannot be torn down safely at
// process exit (the sound server's client library can abort while its own thread still runs), so
// a program that spoke ends without running the static destructors.
bool speechEngineMade();

class QtSpeech : public QObject, public Speech
{
    Q_OBJECT
public:
    explicit QtSpeech(QObject *parent = nullptr);
    ~QtSpeech() override;

    void speak(const QString &text, std::function<void()> done) override;

private:
    void finish();
    void say(const QString &text);
    void onState(int state);

    QPointer<QTextToSpeech> m_tts;
    bool m_triedEngine = false;
    bool m_started = false;   // the engine reported Speaking for our current text
    bool m_busy = false;      // a text was handed to the engine and has not ended yet
    bool m_hasPending = false;
    QString m_pending;        // waits until the discarded speech has really stopped
    quint64 m_seq = 0;
    std::function<void()> m_done;
};

} // namespace qv
