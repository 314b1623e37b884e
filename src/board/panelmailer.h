#pragma once
// The board panel's e-mail test sends through whatever the program plugs in here: the same
// request, settings and client as the flowchart's EMAIL block (the board link knows nothing of the
// engine that owns them).
#include <QString>
#include <functional>

namespace qv {

class PanelMailer
{
public:
    enum class Outcome {
        Sent,          // the request went out and was answered
        NotConfigured, // no usable relay address: nothing was sent (detail says what to set)
        Offline,       // no connection to reach the relay: nothing was sent
        Failed,        // the request went out but failed (detail: a short reason, never the URL)
    };
    struct Result
    {
        Outcome outcome = Outcome::Sent;
        QString detail;
    };

    virtual ~PanelMailer() = default;
    // Sends one e-mail request; done runs exactly once, possibly before send returns.
    virtual void send(const QString &address, const QString &message, std::function<void(const Result &)> done) = 0;
};

} // namespace qv
