#include "base/messagelog.h"

namespace qv {

MessageLog::MessageLog(qsizetype cap, QObject *parent)
    : QObject(parent), m_cap(cap > 0 ? cap : kDefaultCap)
{
}

void MessageLog::showMessage(const QString &text)
{
    m_text += text;
    m_text += QStringLiteral("\r\n");
    if (m_text.size() > m_cap) {
        // Drop whole lines from the front; the newest message always survives, even when it alone
        // is longer than the cap (then only its tail is kept).
        qsizetype cut = 0;
        const qsizetype excess = m_text.size() - m_cap;
        while (cut < excess) {
            const qsizetype nl = m_text.indexOf(QStringLiteral("\r\n"), cut);
            if (nl < 0 || nl + 2 >= m_text.size())
                break;
            cut = nl + 2;
            ++m_dropped;
        }
        if (cut < excess)
            cut = excess;
        m_text.remove(0, cut);
    }
    emit changed();
}

void MessageLog::clear()
{
    m_text.clear();
    m_dropped = 0;
    emit changed();
}

} // namespace qv
