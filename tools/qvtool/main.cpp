#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    std::fprintf(stderr, "usage: qvtool COMMAND ...\n");
    return 2;
}
