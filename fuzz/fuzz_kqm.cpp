// libFuzzer target for the Plovaprogram file reader. Any input must load or fail cleanly, and a
// file that loads must save and load again to the same flowchart.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "document/document.h"
#include "base/messages.h"

namespace {

class QuietSink : public qv::MessageSink
{
public:
    void showMessage(const QString &) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QuietSink sink;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    qv::Document first;
    first.setMessageSink(&sink);
    if (!first.loadBytes(bytes, QStringLiteral("/fuzz/in.kqm")))
        return 0;
    const QByteArray saved = first.serialize();

    qv::Document second;
    second.setMessageSink(&sink);
    if (!second.loadBytes(saved, QStringLiteral("/fuzz/again.kqm")))
        std::abort();
    if (second.serialize() != saved)
        std::abort();
    return 0;
}
