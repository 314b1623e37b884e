#pragma once
// Speaks a text for the OUTPUT block. The call discards any speech still queued, and done runs
// once the speech has ended, or at once when nothing can be spoken (no engine, no audio device):
// a missing voice is never an error.
#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

class Speech
{
public:
    virtual ~Speech() = default;
    virtual void speak(const QString &text, std::function<void()> done) = 0;
};

// Records what would have been spoken and finishes at once (headless runs and tests).
class RecordingSpeech : public Speech
{
public:
    void speak(const QString &text, std::function<void()> done) override
    {
        spoken.append(text);
        if (done)
            done();
    }
    QStringList spoken;
};

} // namespace qv
