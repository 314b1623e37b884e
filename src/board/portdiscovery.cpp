#include "board/portdiscovery.h"

#include "shell/textutil.h"

namespace qv {

QString noBoardWarningText()
{
    return QStringLiteral("Could not detect connected Board\r\n"
                          "Please check your Board and ensure you have installed your Arduino Board Driver...\r\n"
                          "Click Option from the toolbar menu and select the appropriate Driver to install.");
}

static QString portAfter(const QString &seen, qsizetype markerAt)
{
    int start = 1;
    return extractBetween(seen.mid(markerAt), QStringLiteral("("), QStringLiteral(")"), start);
}

BoardDetection detectBoard(const QStringList &friendlyNames)
{
    BoardDetection d;
    QString seen;
    for (const QString &name : friendlyNames) {
        seen += name + QStringLiteral("\r\n");
        if (!seen.contains(QLatin1String("Arduino")) && !seen.contains(QLatin1String("USB-SERIAL CH340"))) {
            d.text = kNoBoard;
            continue;
        }
        const qsizetype c = seen.indexOf(QLatin1String("USB-SERIAL CH340"));
        const qsizetype u = seen.indexOf(QLatin1String("Arduino Uno"));
        for (qsizetype at : {c, u}) {
            if (at < 0)
                continue;
            const QString port = portAfter(seen, at);
            // A name without a port in parentheses gives nothing to open; it is not listed.
            if (!trimBlanks(port).isEmpty())
                d.items << trimBlanks(port);
            d.text = trimBlanks(port);
            d.openEnabled = true;
        }
    }
    if (d.text.isEmpty()) {
        d.openEnabled = false;
        d.text = kNoBoard;
        d.noBoardWarning = true;
    }
    return d;
}

} // namespace qv
