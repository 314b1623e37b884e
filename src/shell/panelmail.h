#pragma once
// The board panel's e-mail test, sent as the flowchart's EMAIL block sends its message: the relay
// and sender from the web settings file, the same request form, the same client.
#include "board/panelmailer.h"

namespace qv {

class Clock;
class WebRequester;

class PanelEmailSender : public PanelMailer
{
public:
    // web and clock must outlive every request.
    PanelEmailSender(WebRequester &web, Clock &clock);
    void send(const QString &address, const QString &message, std::function<void(const Result &)> done) override;

private:
    WebRequester &m_web;
    Clock &m_clock;
};

} // namespace qv
