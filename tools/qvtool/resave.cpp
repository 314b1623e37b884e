// qvtool resave IN OUT: loads IN exactly as the program opens a file (blocks drawn, captions
// widened in the window's console font) and writes it to OUT.
#include <cstdio>

#include "commands.h"
#include "document/document.h"
#include "document/ui/fontmeasurer.h"

int cmdResave(const QStringList &args)
{
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: qvtool resave IN OUT\n");
        return 2;
    }
    qv::FontTextMeasurer measurer;
    StderrMessageSink sink;
    StderrPrompter prompter;
    qv::Document doc;
    doc.setTextMeasurer(&measurer);
    doc.setMessageSink(&sink);
    doc.setPrompter(&prompter);
    if (!doc.load(args.at(0))) {
        if (sink.count == 0)
            printLine(QStringLiteral("Error loading: ") + args.at(0) + QStringLiteral("\r\nThe file does not exist."));
        return 1;
    }
    // The tool says it in its own words: which file, and the system's reason.
    qv::RecordingMessageSink saveMessages;
    doc.setPrompter(nullptr);
    doc.setMessageSink(&saveMessages);
    if (doc.save(args.at(1)))
        return 0;
    QString reason = saveMessages.lines.value(0);
    reason.remove(QStringLiteral("Error on SAVE_FILE: ") + args.at(1) + QStringLiteral(": "));
    printLine(QStringLiteral("qvtool resave: cannot write ") + args.at(1) + QStringLiteral(": ") + reason);
    return 1;
}
