#pragma once
// Gives the offscreen platform a screen of the given size, for tests of where windows open.
// Call before the QApplication is made; `config` must outlive it. Other platforms are left alone.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

namespace qvtest {

inline void useOffscreenScreen(const QTemporaryDir &config, const char *name, int width, int height)
{
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen")
        return;
    QFile f(config.filePath(QStringLiteral("screen.json")));
    if (!f.open(QIODevice::WriteOnly))
        return;
    f.write(QByteArray(R"({"screens": [{"name": ")") + name + R"(", "x": 0, "y": 0, "width": )"
            + QByteArray::number(width) + R"(, "height": )" + QByteArray::number(height)
            + R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + f.fileName().toLocal8Bit());
}

} // namespace qvtest
