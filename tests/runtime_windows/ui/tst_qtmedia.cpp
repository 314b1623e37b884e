/*
 * Drives MediaPlaybackModel through QtMediaBackend with a WAV file generated on the fly and a
 * ScriptedPrompter that records error boxes. The tests cover a missing file, which fails at load,
 * and a file that does not decode, whose error arrives only after run. A real tone is also played
 * through MediaControlWindow's buttons and scroll bar. Tests that need sound skip when no audio
 * output exists; playback and seeking are polled with timeouts because the backend reports
 * asynchronously.
 */
#include <QtTest>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QtEndian>

#include "base/prompter.h"
#include "runtime_windows/mediaplayback.h"
#include "runtime_windows/ui/mediacontrolwindow.h"
#include "runtime_windows/ui/qtmediabackend.h"

#include <cmath>

using namespace qv;

namespace {

// A mono 16-bit tone of the given length.
bool writeWav(const QString &path, double seconds)
{
    // 22050 samples per second, mono; 3.0 seconds gives 66150 samples and 132300 data bytes.
    const int rate = 22050;
    const int samples = int(rate * seconds);
    QByteArray data;
    data.resize(samples * 2);
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate)), data.data() + 2 * i);
    QByteArray h;
    auto u32 = [&h](quint32 v) { char b[4]; qToLittleEndian(v, b); h.append(b, 4); };
    auto u16 = [&h](quint16 v) { char b[2]; qToLittleEndian(v, b); h.append(b, 2); };
    h.append("RIFF");
    // The RIFF size counts everything after its own 8 bytes: 36 header bytes plus the data.
    u32(36 + quint32(data.size()));
    h.append("WAVEfmt ");
    // A 16-byte fmt chunk: PCM format 1, one channel, the rate, a byte rate of rate * 2, a block
    // align of 2 and 16 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    h.append("data");
    u32(quint32(data.size()));
    QFile f(path);
    // True only when the header and every data byte were written.
    return f.open(QIODevice::WriteOnly) && f.write(h + data) == h.size() + data.size();
}

} // namespace

// One temporary directory serves every test and is removed with the test object.
class TestQtMedia : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // A missing file fails at load with a single Error box, and run afterwards has nothing to act
    // on.
    void missingFileSaysSoAndLeavesNothingLoaded()
    {
        ScriptedPrompter prompter;
        QtMediaBackend backend;
        MediaPlaybackModel media(backend, prompter);
        QVERIFY(!media.loadMediaFile(dir.filePath("nothing.wav")));
        QCOMPARE(prompter.asked.size(), 1);
        QCOMPARE(prompter.asked[0].text, QStringLiteral("Render error no rendering device found"));
        QCOMPARE(prompter.asked[0].title, QStringLiteral("Error"));
        QVERIFY(!media.loaded());
        media.run(); // nothing to run
    }

    // The bad file is only found while decoding after run, so the prompt is polled for up to 10
    // seconds.
    void fileThatDoesNotDecodeSaysSoLater()
    {
        if (QMediaDevices::audioOutputs().isEmpty())
            QSKIP("no audio device (run under scripts/with-pulse.sh)");
        const QString bad = dir.filePath("bad.wav");
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("this is not a sound at all, only text");
        f.close();
        ScriptedPrompter prompter;
        QtMediaBackend backend;
        MediaPlaybackModel media(backend, prompter);
        media.loadMediaFile(bad);
        media.run();
        QTRY_COMPARE_WITH_TIMEOUT(prompter.asked.size(), 1, 10000);
        QCOMPARE(prompter.asked[0].text, kRenderError);
        QVERIFY(!media.loaded());
    }

    void realWavPlaysAndTheControlWindowActsOnIt()
    {
        ScriptedPrompter prompter;
        QtMediaBackend backend;
        MediaPlaybackModel media(backend, prompter);
        const QString wav = dir.filePath("tone.wav");
        QVERIFY(writeWav(wav, 3.0));
        // Without an output device, loading fails with one box instead of crashing, and the rest
        // is skipped.
        if (QMediaDevices::audioOutputs().isEmpty()) {
            // No device: the box, never a crash.
            QVERIFY(!media.loadMediaFile(wav));
            QCOMPARE(prompter.asked.size(), 1);
            QSKIP("no audio device (run under scripts/with-pulse.sh)");
        }
        QVERIFY(media.loadMediaFile(wav));
        MediaControlWindow control(media, nullptr);
        control.show();
        // Command2 plays; the position is polled until it passes 0.1 s.
        QTest::mouseClick(control.Command2, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(media.position() > 0.1, 10000);
        QCOMPARE(media.duration(), 3.0);

        // Command1 pauses; 100 ms lets the pause settle before the position must stay fixed for
        // 250 ms.
        QTest::mouseClick(control.Command1, Qt::LeftButton); // pause
        QTest::qWait(100);
        const double paused = media.position();
        QTest::qWait(250); // a paused medium does not move on
        QCOMPARE(media.position(), paused);

        // The scroll bar is in seconds; the seek is accepted within 0.2 s, and updateTimes shows
        // it as 00:00:02.
        control.HScroll1->setValue(2); // seek to 2 s
        QTRY_VERIFY_WITH_TIMEOUT(std::abs(media.position() - 2.0) < 0.2, 5000);
        control.updateTimes();
        QCOMPARE(control.Text2->text(), QStringLiteral("00:00:02"));
        QVERIFY(control.Text1->text().startsWith(QStringLiteral("00:00:0")));

        QTest::mouseClick(control.Command2, Qt::LeftButton);
        // Command3 stops and releases the medium, so the later Command2 click leaves nothing
        // loaded.
        QTest::mouseClick(control.Command3, Qt::LeftButton); // stop and release
        QVERIFY(!media.loaded());
        QTest::mouseClick(control.Command2, Qt::LeftButton); // nothing left to run
        QVERIFY(!media.loaded());

        // A second load replaces the first at once.
        QVERIFY(media.loadMediaFile(wav));
        media.run();
        QVERIFY(media.loadMediaFile(wav));
        QCOMPARE(media.position(), 0.0);
        QVERIFY(prompter.asked.isEmpty());
    }
};

QTEST_MAIN(TestQtMedia)
#include "tst_qtmedia.moc"
