#pragma once
// Speech through Qt TextToSpeech. The engine is made on first use; without an engine, a voice or
// an audio device the text is simply not spoken and the caller goes on at once.
#include <QObject>
#include <QPointer>
#include <functional>

#include "engine/speech.h"

class QTextToSpeech;

namespace qv {

class QtSpeech : public QObject, public Speech
{
    Q_OBJECT
public:
    explicit QtSpeech(QObject *parent = nullptr);
    ~QtSpeech() override;

    void speak(const QString &text, std::function<void()> done) override;

private:
    void finish();

    QPointer<QTextToSpeech> m_tts;
    bool m_triedEngine = false;
    bool m_started = false;
    quint64 m_seq = 0;
    std::function<void()> m_done;
};

} // namespace qv
