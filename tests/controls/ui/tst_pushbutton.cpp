/*
 * Drives PushButton with synthetic mouse and key events and checks its click rules, pressed and
 * hot looks, access keys, disabled style 3, face colours, picture layout, URL opening, click sound
 * and minimum size. The sound player is replaced once by a lambda that records paths in m_sounds,
 * which is cleared before each test, so sound counts can be compared with clicks. URL opening is
 * observed by registering UrlCatcher with QDesktopServices.
 */
#include <QtTest>

#include <QDesktopServices>

#include "controls/ui/pushbutton.h"

using namespace qv;

// QDesktopServices calls the handler's slot by the name given at registration, "open", so it must
// stay a slot taking a QUrl.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    // Every URL passed to the handler, in order.
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

class TestPushButton : public QObject
{
    Q_OBJECT

    QStringList m_sounds;

    // Sends a key event straight to w, without needing focus. Space carries a one-space text as a
    // real key press would, and repeat marks auto-repeat events.
    static void key(QWidget *w, QEvent::Type type, int k, bool repeat = false)
    {
        QKeyEvent e(type, k, Qt::NoModifier, k == Qt::Key_Space ? QStringLiteral(" ") : QString(), repeat);
        QApplication::sendEvent(w, &e);
    }

private slots:
    void initTestCase()
    {
        // The player is static and set once for the whole run; the lambda captures this, which
        // outlives every test function.
        PushButton::setSoundPlayer([this](const QString &path) { m_sounds << path; });
    }

    // Runs before each test function, so sound counts start from zero.
    void init() { m_sounds.clear(); }

    // The button is 100 by 30, so inside means x < 100 and y < 30: (100, 15) and (50, 30) lie just
    // outside, and (99, 29) is the last pixel inside. The middle button clicks; the right button
    // never does.
    void releaseInsideClicks_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("clicks");
        QTest::newRow("left inside") << Qt::LeftButton << QPoint(50, 15) << 1;
        QTest::newRow("middle inside") << Qt::MiddleButton << QPoint(50, 15) << 1;
        QTest::newRow("right inside") << Qt::RightButton << QPoint(50, 15) << 0;
        QTest::newRow("left at X = W") << Qt::LeftButton << QPoint(100, 15) << 0;
        QTest::newRow("left at Y = H") << Qt::LeftButton << QPoint(50, 30) << 0;
        QTest::newRow("left at the last pixel") << Qt::LeftButton << QPoint(99, 29) << 1;
        QTest::newRow("left outside") << Qt::LeftButton << QPoint(160, 15) << 0;
    }

    void releaseInsideClicks()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, release);
        QWidget form;
        form.resize(300, 100);
        PushButton b(QStringLiteral("OK"), &form);
        b.setGeometry(0, 0, 100, 30);
        form.show();
        QSignalSpy clicked(&b, &QPushButton::clicked);
        QSignalSpy down(&b, &PushButton::MouseDown), up(&b, &PushButton::MouseUp);
        QTest::mousePress(&b, button, {}, QPoint(50, 15));
        // A right-button press is expected not to show as pressed.
        QCOMPARE(b.showsPressed(), button != Qt::RightButton);
        QTest::mouseRelease(&b, button, {}, release);
        QTEST(int(clicked.count()), "clicks");
        QCOMPARE(down.count(), 1);
        // MouseUp fires on every release, click or not, and one sound plays per click.
        QCOMPARE(up.count(), 1); // raised in every case
        QVERIFY(!b.isPressedState());
        QCOMPARE(m_sounds.size(), int(clicked.count()));
    }

    // Leaving while pressed clears the hot state, shows released and raises MouseOut; coming back
    // shows pressed again and raises MouseIn, and a release inside clicks. A release outside gives
    // no click.
    void outAndBackInThenRelease()
    {
        QWidget form;
        form.resize(300, 100);
        PushButton b(QStringLiteral("OK"), &form);
        b.setGeometry(0, 0, 100, 30);
        form.show();
        QSignalSpy clicked(&b, &QPushButton::clicked);
        QSignalSpy in(&b, &PushButton::MouseIn), out(&b, &PushButton::MouseOut);
        QTest::mouseMove(&b, QPoint(40, 10));
        QVERIFY(b.isHotState());
        QCOMPARE(in.count(), 1);
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(40, 10));
        QTest::mouseMove(&b, QPoint(200, 10));
        QVERIFY(!b.isHotState());
        QVERIFY(!b.showsPressed()); // looks released while away
        QCOMPARE(out.count(), 1);
        QTest::mouseMove(&b, QPoint(60, 20));
        QVERIFY(b.showsPressed());
        QCOMPARE(in.count(), 2);
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(60, 20));
        QCOMPARE(clicked.count(), 1);
        // Out, and released outside: no click.
        QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(40, 10));
        QTest::mouseMove(&b, QPoint(200, 10));
        QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(200, 10));
        QCOMPARE(clicked.count(), 1);
    }

    // Auto-repeat pairs each raise KeyDown (1 + 5 = 6) but their releases do not click. Only the
    // final non-repeat release clicks, and its MouseUp carries 1 as its first argument.
    void holdingSpaceGivesOneClick()
    {
        PushButton b(QStringLiteral("OK"));
        b.resize(100, 30);
        QSignalSpy clicked(&b, &QPushButton::clicked);
        QSignalSpy keyDown(&b, &PushButton::KeyDown), up(&b, &PushButton::MouseUp);
        key(&b, QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(b.showsPressed() && b.isHotState());
        for (int i = 0; i < 5; ++i) {
            key(&b, QEvent::KeyRelease, Qt::Key_Space, true);
            key(&b, QEvent::KeyPress, Qt::Key_Space, true);
        }
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(keyDown.count(), 6);
        key(&b, QEvent::KeyRelease, Qt::Key_Space);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(up.count(), 1);
        QCOMPARE(up.first().at(0).toInt(), 1);
        QVERIFY(!b.showsPressed());
        // Another key first: Space shows no press, yet its release clicks.
        key(&b, QEvent::KeyPress, Qt::Key_A);
        key(&b, QEvent::KeyPress, Qt::Key_Space);
        QVERIFY(!b.showsPressed());
        key(&b, QEvent::KeyRelease, Qt::Key_Space);
        QCOMPARE(clicked.count(), 2);
        // Enter is not the button's.
        key(&b, QEvent::KeyPress, Qt::Key_Return);
        key(&b, QEvent::KeyRelease, Qt::Key_Return);
        QCOMPARE(clicked.count(), 2);
    }

    // "&O" makes o the access key, so Alt+O clicks b and not the button whose key is x. No sound
    // plays for the access key. "&&" is a literal ampersand, so after setCaption there is no
    // access key.
    void accessKeyClicks()
    {
        QWidget form;
        form.resize(300, 100);
        PushButton b(QStringLiteral("&O"), &form);
        b.setGeometry(10, 10, 100, 30);
        PushButton other(QStringLiteral("E&xit"), &form);
        other.setGeometry(10, 50, 100, 30);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QCOMPARE(b.accessKey(), QChar('o'));
        QSignalSpy clicked(&b, &QPushButton::clicked), otherClicked(&other, &QPushButton::clicked);
        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(otherClicked.count(), 0);
        QVERIFY(m_sounds.isEmpty()); // the access key plays no sound
        b.setCaption(QStringLiteral("Save && Close"));
        QVERIFY(b.accessKey().isNull());
        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(clicked.count(), 1);
    }

    // A disabled style-3 button ignores the mouse, its access key and Space. Its expected face,
    // frame and corner colours are shifted from white by -24, -84 and -72 through
    // buttonrules::shiftColor, not from the back colour set just before.
    void disabledStyle3TakesNoInput()
    {
        QWidget form;
        form.resize(300, 100);
        PushButton b(QStringLiteral("&OK"), &form);
        b.setGeometry(10, 10, 100, 30);
        b.setButtonStyle(3);
        b.setEnabled(false);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QSignalSpy clicked(&b, &QPushButton::clicked);
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(50, 15));
        QTest::keyClick(&form, Qt::Key_O, Qt::AltModifier);
        QTest::keyClick(&b, Qt::Key_Space);
        QCOMPARE(clicked.count(), 0);
        // The disabled face: flat colour, darker frame and corner pixels, whatever the state.
        b.setBackColor(QColor(236, 233, 216));
        const QImage img = b.grab().toImage();
        const buttonrules::Rgb base{255, 255, 255};
        auto px = [&](int x, int y) { return img.pixelColor(x, y); };
        auto col = [](buttonrules::Rgb c) { return QColor(c.r, c.g, c.b); };
        QCOMPARE(px(50, 5), col(buttonrules::shiftColor(base, -24)));
        QCOMPARE(px(50, 0), col(buttonrules::shiftColor(base, -84)));
        QCOMPARE(px(1, 1), col(buttonrules::shiftColor(base, -72)));
    }

    // The form's Highlight colour feeds the style-2 hot and pressed faces checked below. The
    // style-3 button is 23 pixels tall, and its mask drops the corner pixel (0, 0) but keeps (2,
    // 0).
    void faceColours()
    {
        QWidget form;
        form.resize(300, 100);
        QPalette pal = form.palette();
        pal.setColor(QPalette::Highlight, QColor(10, 20, 30));
        form.setPalette(pal);
        PushButton flat(QString(), &form);
        flat.setGeometry(0, 0, 100, 30);
        PushButton xp(QString(), &form);
        xp.setGeometry(0, 40, 100, 23);
        xp.setButtonStyle(3);
        xp.setBackColor(QColor(236, 233, 216));
        form.show();
        // Style 2: the back colour at rest, highlight-based faces when hot and when pressed.
        flat.setBackColor(QColor(1, 2, 3));
        QCOMPARE(flat.grab().toImage().pixelColor(50, 15), QColor(1, 2, 3));
        QTest::mouseMove(&flat, QPoint(50, 15));
        QCOMPARE(flat.grab().toImage().pixelColor(50, 15), QColor(181, 174, 138));
        QCOMPARE(flat.grab().toImage().pixelColor(0, 15).rgb(), flat.ForeColor().rgb()); // the border while hot
        QTest::mousePress(&flat, Qt::LeftButton, {}, QPoint(50, 15));
        QCOMPARE(flat.grab().toImage().pixelColor(50, 15), QColor(166, 159, 138));
        QTest::mouseRelease(&flat, Qt::LeftButton, {}, QPoint(50, 15));
        // Own colours instead of the defaults.
        flat.setHoverColor(QColor(0, 0, 255));
        QCOMPARE(flat.grab().toImage().pixelColor(50, 15), QColor(0, 0, 255));
        // Style 3: the gradient rows of the face.
        const QImage face = xp.grab().toImage();
        QCOMPARE(face.pixelColor(50, 10), QColor(244, 244, 241));
        QCOMPARE(face.pixelColor(50, 0).rgb(), xp.palette().color(QPalette::Shadow).rgb()); // frame in 3-D dark shadow
        QVERIFY(!xp.mask().contains(QPoint(0, 0)) && xp.mask().contains(QPoint(2, 0)));
        // Style 3 takes TransparentBG away.
        flat.setTransparentBG(true);
        flat.setButtonStyle(3);
        QVERIFY(!flat.TransparentBG());
        // Every other style draws.
        for (int style : {0, 1, 4, 9}) {
            flat.setButtonStyle(style);
            flat.setBEVEL(style == 0 ? 2 : 1);
            QVERIFY(!flat.grab().isNull());
        }
    }

    // A 16 by 16 picture at PictureSize 0 keeps its own width. layoutNow fills contentLayout: the
    // picture top is (30 - 16) / 2 = 7, and the caption starts 4 pixels right of the picture.
    void captionAndPictureLayout()
    {
        PushButton b(QStringLiteral("Go"));
        b.resize(100, 30);
        QPixmap pic(16, 16);
        pic.fill(Qt::red);
        b.setPicture(pic);
        QCOMPARE(b.OriginalPicSizeW(), 16);
        b.setPictureSize(0);
        QCOMPARE(b.PictureWidth(), 16);
        b.layoutNow();
        const buttonrules::ContentLayout &l = b.contentLayout();
        QCOMPARE(l.picture.height(), 16);
        QCOMPARE(l.picture.top, 7);
        QCOMPARE(l.caption.left, l.picture.right + 4);
        // The pair is centred in (4, 4, 96, 26): the gaps on either side differ by at most one.
        QVERIFY(std::abs((l.picture.left - 4) - (96 - l.caption.right)) <= 1);
        // PictureSize 2 takes the picture's own size; with no picture 32 x 32.
        b.setPictureSize(2);
        QCOMPARE(b.PictureWidth(), 16);
        b.setPicture(QPixmap());
        b.setPictureSize(2);
        QCOMPARE(b.PictureWidth(), 32);
        QCOMPARE(b.PictureHeight(), 32);
    }

    // Handlers are set for four schemes, yet only the https and mailto URLs reach the catcher, so
    // the file URL is not opened. The handlers are unset before the check, while catcher still
    // exists. Each of the three clicks plays a sound from resources under the program's directory.
    void urlAndSound()
    {
        UrlCatcher catcher;
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &catcher, "open");
        PushButton b(QStringLiteral("Web"));
        b.resize(100, 30);
        b.show();
        b.setURL(QStringLiteral("https://example.org/help"));
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
        b.setURL(QStringLiteral("file:///etc/passwd"));
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
        b.setURL(QStringLiteral("mailto:teacher@example.org"));
        QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(10, 10));
        for (const char *scheme : {"http", "https", "mailto", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        QCOMPARE(catcher.opened, (QList<QUrl>{QUrl("https://example.org/help"), QUrl("mailto:teacher@example.org")}));
        // The click sound is looked for beside the program.
        QCOMPARE(m_sounds.size(), 3);
        QCOMPARE(m_sounds.first(), QCoreApplication::applicationDirPath() + QStringLiteral("/resources/click.wav"));
    }

    // Resizing to 5 by 5 yields 10 by 10, the smallest size the button takes once shown in its
    // form.
    void tinyButtonsGrow()
    {
        QWidget form;
        PushButton b(QStringLiteral("x"), &form);
        form.show();
        b.resize(5, 5);
        QCOMPARE(b.size(), QSize(10, 10));
        QCOMPARE(b.version(), QStringLiteral("030102-15"));
    }
};

// Provides main for this test class; the moc include follows because the classes are declared in
// this .cpp.
QTEST_MAIN(TestPushButton)
#include "tst_pushbutton.moc"
