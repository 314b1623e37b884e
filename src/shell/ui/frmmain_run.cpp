#include "shell/ui/frmmain.h"

#include "document/document.h"
#include "engine/ui/form9.h"
#include "engine/ui/runcontrol.h"

namespace qv {

// Connects the execution panel, the run commands and the speed bar to the run controller.
void frmMain::wireRun()
{
    if (!m_document) {
        m_document = new Document(this);
        m_document->setMessageSink(&m_messages);
        m_document->setPrompter(m_services.prompter);
    }
    m_runControl = new RunControl(*this, *m_document);
    attachTimersAndWeb(*this, m_runControl->interpreter());
}

} // namespace qv
