// libFuzzer target for the board's reply frames: any bytes a board (or line noise) may send go
// through the frame finder and into the readings, as one poll would take them.
#include "board/protocol.h"
#include "board/readings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static qv::BoardReadings readings;
    const QByteArray buffer(reinterpret_cast<const char *>(data), qsizetype(size));
    const qv::board::FrameScan scan = qv::board::scanFrames(buffer);
    readings.apply(scan);
    for (int i = 0; i < 4; ++i) {
        if (readings.boardInput(i) != 0 && readings.boardInput(i) != 1)
            __builtin_trap();
    }
    // The same bytes as a flowchart value inside the commands that cut or pad it.
    const QString text = QString::fromLatin1(buffer);
    if (const auto robot = qv::board::robotCommand(text); robot && !robot->endsWith(QStringLiteral(",\n\n")))
        __builtin_trap();
    if (const auto lcd = qv::board::lcdLineCommand(1, text); lcd && lcd->size() != qv::board::kLcdWidth + 2)
        __builtin_trap();
    const QString line = qv::board::showNumberCommand(text);
    if (line.count(QLatin1Char('\n')) != 1 || line.contains(QLatin1Char('\r')))
        __builtin_trap();
    return 0;
}
