/*
 * Checks the pure rule functions behind the custom controls without any widgets. These cover a
 * stepped timer source, scrollbar step and thumb arithmetic, button access keys, colours and
 * content layout, URL and sound path rules, progress bar clamping and geometry, and the skinned
 * scrollbar's scale and arrow glyphs. Each test calls the functions with fixed inputs and compares
 * the results with worked numbers, often through data rows whose names state the case.
 * SteppedTimerSource moves time only through advance(), so the order in which timers fire is fully
 * determined.
 */
#include <QtTest>

#include "controls/buttonmath.h"
#include "controls/controltimer.h"
#include "controls/progressmath.h"
#include "controls/scrollbarmath.h"
#include "controls/skinnedmath.h"

using namespace qv;

// Registered so Box can serve as a QTest data column in buttonLayout_data.
Q_DECLARE_METATYPE(qv::Box)

class TestControlRules : public QObject
{
    Q_OBJECT

private slots:
    // Traced over 100 steps: a, with period 30, fires at 30, 60 and 90. b fires at 45, stops
    // itself and destroys c before c's first timeout at 50, so c never logs. Only a is still
    // active afterwards.
    void steppedTimersFireInTimeOrder()
    {
        SteppedTimerSource timers;
        QStringList log;
        std::unique_ptr<ControlTimer> a, b, c;
        a = timers.makeTimer([&] { log << QStringLiteral("a%1").arg(timers.now()); });
        b = timers.makeTimer([&] {
            log << QStringLiteral("b%1").arg(timers.now());
            b->stop();
            c.reset(); // a timeout may delete another timer
        });
        c = timers.makeTimer([&] { log << QStringLiteral("c%1").arg(timers.now()); });
        a->start(30);
        b->start(45);
        c->start(50);
        QVERIFY(a->isActive() && b->isActive());
        timers.advance(100);
        QCOMPARE(log, (QStringList{"a30", "b45", "a60", "a90"}));
        QCOMPARE(timers.now(), 100);
        QVERIFY(!b->isActive());
        QCOMPARE(timers.activeTimers(), 1);
        // Restarting counts from now; a timer may delete itself from its own timeout.
        a->start(10);
        // a was restarted at 100 and is restarted again at 105, which moves its timeout to 115; at
        // 114 the log still holds its 4 entries.
        timers.advance(5);
        a->start(10);
        timers.advance(9);
        QCOMPARE(log.size(), 4);
        // The new timer's callback resets a, which destroys the timer inside its own timeout;
        // advance has to survive this, and a ends up null.
        a = timers.makeTimer([&] { a.reset(); });
        a->start(1);
        timers.advance(10);
        QVERIFY(!a);
    }

    // smoothStep rounds factor times distance half to even, works on the size of the distance and
    // gives at least 1. 0.3f times 5 is 1.5000000596 in float, just above half, so 2. 0.3 of 3 is
    // 0.9, so 1. 0.5 of 5 is 2.5, going to even 2. 0.5 of 7 is 3.5, going to 4. A distance of -5
    // also gives 2.
    void scrollbarRounding_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("step");
        QTest::newRow("0.3 of 5 (1.5000000596)") << 0.3f << 5 << 2;
        QTest::newRow("0.3 of 3") << 0.3f << 3 << 1;
        QTest::newRow("0.3 of 1 rounds to 0, at least 1") << 0.3f << 1 << 1;
        QTest::newRow("backwards") << 0.3f << -5 << 2;
        QTest::newRow("factor 1") << 1.0f << 37 << 37;
        QTest::newRow("0.5 of 5: half to even") << 0.5f << 5 << 2;
        QTest::newRow("0.5 of 7: half to even") << 0.5f << 7 << 4;
    }

    void scrollbarRounding()
    {
        QFETCH(float, factor);
        QFETCH(int, distance);
        QTEST(scrollrules::smoothStep(factor, distance), "step");
    }

    // The numbers fit a proportional thumb: 40 of 100 over 166 pixels is 66.4, giving 66, and 1 of
    // 5000 would give under one pixel, so the minimum of 8 applies. With 166 - 66 = 100 pixels to
    // move from 17, value 50 of 0..100 lands at 17 + 50 = 67, and thumbPosToValue maps 67 back to
    // 50.
    void scrollbarThumb()
    {
        int large = 1;
        QCOMPARE(scrollrules::calcThumbSize(large, 5000, 166), 8); // the minimum thumb
        large = 40;
        QCOMPARE(scrollrules::calcThumbSize(large, 100, 166), 66);
        QCOMPARE(scrollrules::valueToThumbPos(50, 0, 100, 17, 166, 66), 67);
        int v = -1;
        QVERIFY(scrollrules::thumbPosToValue(67, 0, 100, 17, 166, 66, v));
        QCOMPARE(v, 50);
        // No range, or a thumb filling the track: the thumb rests at the start, no value follows.
        large = 40;
        // large is taken by reference: with a range of 0 it is set to 0 and the thumb takes the
        // full 166.
        QCOMPARE(scrollrules::calcThumbSize(large, 0, 166), 166);
        QCOMPARE(large, 0);
        QCOMPARE(scrollrules::valueToThumbPos(5, 5, 0, 17, 166, 166), 17);
        v = 7;
        // A false return leaves v unchanged, so it still holds 7 after both calls.
        QVERIFY(!scrollrules::thumbPosToValue(30, 5, 0, 17, 166, 166, v));
        QVERIFY(!scrollrules::thumbPosToValue(17, 0, 10, 17, 166, 166, v));
        QCOMPARE(v, 7);
    }

    // accessKey gives the character after the first single ampersand, lower-cased, so &OK gives o.
    // Each && pair stands for a literal ampersand and is skipped, so &&&xit gives x. A trailing
    // ampersand, a lone one, or only pairs give no key.
    void accessKeys_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("key");
        QTest::newRow("&O") << "&O" << "o";
        QTest::newRow("&OK") << "&OK" << "o";
        QTest::newRow("E&xit") << "E&xit" << "x";
        QTest::newRow("only a doubled pair") << "Save && Exit" << "";
        QTest::newRow("three ampersands then x") << "&&&xit" << "x";
        QTest::newRow("ampersand last") << "Exit&" << "";
        QTest::newRow("one character") << "&" << "";
        QTest::newRow("no ampersand") << "OK" << "";
        QTest::newRow("pair, then a pair again") << "&&a&&b" << "";
        QTest::newRow("empty") << "" << "";
    }

    void accessKeys()
    {
        QFETCH(QString, caption);
        QFETCH(QString, key);
        const QChar k = buttonrules::accessKey(caption);
        // A null QChar means no key and compares as an empty string.
        QCOMPARE(k.isNull() ? QString() : QString(k), key);
    }

    // xpBase turns 236, 233, 216 into white. The step for a 23-pixel button is -1 at 1 and -11 at
    // 10.
    void buttonColours()
    {
        using buttonrules::Rgb;
        // The XP face of a classic face colour and a 23-pixel button.
        const Rgb b = buttonrules::xpBase({236, 233, 216});
        QCOMPARE(b, (Rgb{255, 255, 255}));
        QCOMPARE(buttonrules::xpGradientStep(23, 1, 25), -1);
        QCOMPARE(buttonrules::xpGradientStep(23, 10, 25), -11);
        QCOMPARE(buttonrules::shiftColor(b, -1), (Rgb{254, 254, 254}));
        QCOMPARE(buttonrules::shiftColor(b, -11), (Rgb{244, 244, 241}));
        // Blue moves by its share of the step: a quarter at 48, all of it at 192.
        QCOMPARE(buttonrules::shiftColor({0, 0, 48}, 8), (Rgb{8, 8, 50}));
        QCOMPARE(buttonrules::shiftColor({0, 0, 192}, -8), (Rgb{0, 0, 184}));
        // Red 10 minus 20 is held at 0, and blue 0 has no share of the step, so it stays at 0.
        QCOMPARE(buttonrules::shiftColor({10, 250, 0}, -20), (Rgb{0, 230, 0}));
        // The flat style's hot and pressed faces, capped per part.
        QCOMPARE(buttonrules::flatHotFace({10, 20, 30}), (Rgb{181, 174, 138}));
        QCOMPARE(buttonrules::flatPressedFace({10, 20, 30}), (Rgb{166, 159, 138}));
        QCOMPARE(buttonrules::flatHotFace({51, 153, 255}), (Rgb{222, 255, 255}));
        // Each part gains 8 but stops at 255, so red 250 becomes 255.
        QCOMPARE(buttonrules::lighten({250, 100, 0}, 8), (Rgb{255, 108, 8}));
    }

    void buttonLayout_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<Box>("picture");
        QTest::addColumn<Box>("caption");
        // Left traced: picture width 16, a 4-pixel gap and caption width 20 make 40, centred in
        // 100 from (100 - 40) / 2 = 30. That puts the picture at 30..46 and the caption at 50..70.
        // Vertically the picture sits at (30 - 16) / 2 = 7 and the caption at 8 with the half
        // dropped. Stacked above, 16 + 4 + 13 = 33 exceeds 30, so the start is -1.
        QTest::newRow("left") << 1 << Box{30, 7, 46, 23} << Box{50, 8, 70, 21};
        QTest::newRow("above: taller than the face") << 0 << Box{42, -1, 58, 15} << Box{40, 19, 60, 32};
        QTest::newRow("right") << 2 << Box{54, 7, 70, 23} << Box{30, 8, 50, 21};
        QTest::newRow("below") << 3 << Box{42, 16, 58, 32} << Box{40, -1, 60, 12};
        QTest::newRow("other: picture stays") << 4 << Box{0, 0, 16, 16} << Box{40, 8, 60, 21};
    }

    void buttonLayout()
    {
        QFETCH(int, position);
        // A 100 x 30 button, a 16 x 16 picture, a caption measured at 20 x 13.
        const buttonrules::ContentLayout l = buttonrules::layoutContent(100, 30, true, 16, 16, true, 20, 13, position);
        QTEST(l.picture, "picture");
        QTEST(l.caption, "caption");
    }

    // With one part missing, the remaining part is centred on its own, and the missing part's box
    // is carried over from previous unchanged.
    void buttonLayoutAlone()
    {
        const buttonrules::ContentLayout previous{{1, 2, 3, 4}, {5, 6, 7, 8}};
        const auto noPicture = buttonrules::layoutContent(100, 30, false, 16, 16, true, 20, 13, 1, previous);
        QCOMPARE(noPicture.caption, (Box{40, 8, 60, 21}));
        QCOMPARE(noPicture.picture, previous.picture);
        const auto noCaption = buttonrules::layoutContent(100, 30, true, 16, 16, false, 0, 0, 1, previous);
        QCOMPARE(noCaption.picture, (Box{42, 7, 58, 23}));
        QCOMPARE(noCaption.caption, previous.caption);
    }

    void addressesAndSounds_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("http") << "http://example.org/page" << true;
        QTest::newRow("https") << "https://example.org" << true;
        QTest::newRow("scheme in upper case") << "HTTPS://example.org" << true;
        QTest::newRow("mailto") << "mailto:teacher@example.org" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("a program") << "C:\\Windows\\system32\\cmd.exe" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("no host") << "http://" << false;
        QTest::newRow("empty") << "" << false;
    }

    void addressesAndSounds()
    {
        QFETCH(QString, url);
        QTEST(buttonrules::isOpenableUrl(url), "opens");
        QCOMPARE(buttonrules::soundFilePath(QStringLiteral(".\\resources\\click.wav"), QStringLiteral("/opt/quorvel")),
                 QStringLiteral("/opt/quorvel/resources/click.wav"));
        QCOMPARE(buttonrules::soundFilePath(QStringLiteral("/usr/share/s.wav"), QStringLiteral("/opt/quorvel")),
                 QStringLiteral("/usr/share/s.wav"));
        QCOMPARE(buttonrules::soundFilePath(QString(), QStringLiteral("/opt/quorvel")), QString());
    }

    // clampValue raises negatives to 0, holds values to Max when Max is positive, and caps at
    // 32767 when Max is 0. barLength scales the width by value over Max: 512 of 1023 across 199
    // pixels is 99.6, truncated to 99. 100 of 100 fills all 199, and a Max of 0 or below draws no
    // bar.
    void progressRules_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("length"); // horizontal, 199 pixels wide
        QTest::newRow("-5 -> 0") << -5 << 100 << 0 << 0;
        QTest::newRow("150 with Max 100 -> 100") << 150 << 100 << 100 << 199;
        QTest::newRow("512 of 1023") << 512 << 1023 << 512 << 99;
        QTest::newRow("Max 0: no limit, no bar") << 5000 << 0 << 5000 << 0;
        QTest::newRow("Max negative") << 7 << -3 << 7 << 0;
        QTest::newRow("beyond 16 bits") << 70000 << 0 << 32767 << 0;
    }

    void progressRules()
    {
        QFETCH(int, value);
        QFETCH(int, max);
        QFETCH(int, stored);
        QCOMPARE(progressrules::clampValue(value, max), stored);
        QTEST(progressrules::barLength(stored, max, 199, 20, 0), "length");
        // Vertical takes the height; other orientations draw no bar.
        QCOMPARE(progressrules::barLength(50, 100, 200, 80, 1), 40);
        QCOMPARE(progressrules::barLength(50, 100, 200, 80, 2), 0);
        // A value above Max (after Max was lowered) overruns, and drawing clips it.
        QCOMPARE(progressrules::barLength(150, 100, 200, 20, 0), 300);
    }

    // The centred row places the text at x = (200 - 24) / 2 = 88 and y = (20 - 13) / 2 = 3, with
    // the half dropped. In the vertical rows the alignment moves y instead (3, or 183 at the far
    // end), while x centres to (20 - 24) / 2 = -2. An alignment of 9 or an orientation of 4 puts x
    // at 0.
    void progressText()
    {
        // 200 x 20, text 24 x 13.
        QCOMPARE(progressrules::textPosition(200, 20, 24, 13, 1, 0), QPoint(88, 3));
        QCOMPARE(progressrules::textPosition(200, 20, 24, 13, 0, 0), QPoint(3, 3));
        QCOMPARE(progressrules::textPosition(200, 20, 24, 13, 2, 0), QPoint(172, 3));
        QCOMPARE(progressrules::textPosition(20, 200, 24, 13, 0, 1), QPoint(-2, 3));
        QCOMPARE(progressrules::textPosition(20, 200, 24, 13, 2, 1), QPoint(-2, 183));
        QCOMPARE(progressrules::textPosition(200, 20, 24, 13, 9, 0), QPoint(0, 3));
        QCOMPARE(progressrules::textPosition(200, 20, 24, 13, 2, 4), QPoint(0, 3));
    }

    void skinnedGeometry()
    {
        // A 17 x 81 bar: 47-pixel track, 17-pixel thumb, 30 pixels to move in.
        skinrules::Scale s = skinrules::geometry(0, 47, 17, 0, 100, 0);
        // 30 movable pixels over a range of 100 give 0.3 pixels per unit. One forward step moves
        // the thumb to 0.3, which geometry reads back as value 1.
        QCOMPARE(s.unitScale, 0.3);
        QCOMPARE(s.value, 0.0);
        const double pos = skinrules::stepForward(0, 1, s.unitScale, 30);
        QCOMPARE(skinrules::geometry(pos, 47, 17, 0, 100, 0).value, 1.0);
        // Steps stop at the movable length and at 0: 29.9 plus 10 units of 0.3 stops at 30, and
        // 0.2 minus 0.3 stops at 0.
        QCOMPARE(skinrules::stepForward(29.9, 10, 0.3, 30), 30.0);
        QCOMPARE(skinrules::stepBack(0.2, 1, 0.3), 0.0);
        // The thumb keeps its pixels when Max doubles, so the value doubles.
        QCOMPARE(skinrules::geometry(15, 47, 17, 0, 200, 0).value, 100.0);
        // No scale: the value stays within Min..Max and nothing divides by zero.
        s = skinrules::geometry(0, 47, 17, 5, 5, 0);
        QCOMPARE(s.unitScale, 0.0);
        QCOMPARE(s.value, 5.0);
        // A 17-pixel track with a 17-pixel thumb leaves nothing to move, so the last argument, 40,
        // comes back as the value.
        QCOMPARE(skinrules::geometry(3, 17, 17, 0, 100, 40).value, 40.0);
        QCOMPARE(skinrules::clampValue(150, 0, 100), 100.0);
        QCOMPARE(skinrules::clampValue(-5, 0, 100), 0.0);
        // When Min 10 lies above Max 0, the value 3 comes back as 0.
        QCOMPARE(skinrules::clampValue(3, 10, 0), 0.0);
        // readChange rounds half to even: 2.5 goes to 2, and 3.5 goes to 4.
        QCOMPARE(skinrules::readChange(2.5), 2);
        QCOMPARE(skinrules::readChange(3.5), 4);
    }

    // For 17 pixels with the second argument true, the first number runs 7 to 10 while the span
    // opens from 8..8 to 5..11. With false, the same spans come in reverse order with the first
    // number running 6 to 9. The third argument adds one to every number, and at 16 pixels the
    // first line is 7, 7, 7.
    void skinnedGlyphs()
    {
        using L = skinrules::GlyphLine;
        QCOMPARE(skinrules::glyphLines(17, true, false), (QList<L>{{7, 8, 8}, {8, 7, 9}, {9, 6, 10}, {10, 5, 11}}));
        QCOMPARE(skinrules::glyphLines(17, false, false), (QList<L>{{6, 5, 11}, {7, 6, 10}, {8, 7, 9}, {9, 8, 8}}));
        QCOMPARE(skinrules::glyphLines(17, true, true), (QList<L>{{8, 9, 9}, {9, 8, 10}, {10, 7, 11}, {11, 6, 12}}));
        QCOMPARE(skinrules::glyphLines(16, true, false).first(), (L{7, 7, 7}));
    }
};

// A QCoreApplication is enough here, since none of these rules create widgets.
QTEST_GUILESS_MAIN(TestControlRules)
#include "tst_controlrules.moc"
