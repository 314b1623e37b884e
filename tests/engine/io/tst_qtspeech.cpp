#include <QtTest>
#include <cstdio>
#include <cstdlib>

#include "engine/io/qtspeech.h"

using namespace qv;

// Whatever the machine offers (an engine with audio, an engine without audio, no engine), a
// spoken OUTPUT always finishes, so the run goes on.
class TestQtSpeech : public QObject
{
    Q_OBJECT
private slots:
    void speakingAlwaysFinishes()
    {
        QtSpeech speech;
        int done = 0;
        speech.speak(QStringLiteral("Test."), [&] { ++done; });
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 15000);
    }

    void newSpeechDiscardsTheOldOne()
    {
        QtSpeech speech;
        int first = 0, second = 0;
        speech.speak(QStringLiteral("The quick brown fox jumps over the lazy dog."), [&] { ++first; });
        speech.speak(QStringLiteral("Hi."), [&] { ++second; });
        QCOMPARE(first, 1); // the waiter of the discarded speech goes on at once
        QTRY_COMPARE_WITH_TIMEOUT(second, 1, 15000);
        QCOMPARE(first, 1);
    }

    void emptyTextFinishesAtOnce()
    {
        QtSpeech speech;
        int done = 0;
        speech.speak(QString(), [&] { ++done; });
        QCOMPARE(done, 1);
    }
};

// The test ends as the program does after speaking: without the teardown in which the audio
// output's client library may abort.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestQtSpeech test;
    const int status = QTest::qExec(&test, argc, argv);
    std::fflush(nullptr);
    std::_Exit(status);
}
#include "tst_qtspeech.moc"
