/*
 * Checks, from real widget grabs and event replays, that a ThemedComboBox built on a parent form
 * restyles the QComboBox children under it once the form is shown, and that it tracks a state for
 * each box's button. Each test lays out 150x24 boxes on a form, creates the theming object on that
 * form, shows the form and waits until it is exposed. It then either samples pixels from grab() or
 * calls stateOf() after sending enter, leave, hover, mouse and enable changes straight to a box.
 * Property setters are expected to take effect on the next grab, without any explicit repaint. The
 * sampled pixel positions depend on the fixed box geometry.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include "controls/ui/themedcombobox.h"

using namespace qv;

class TestThemedComboBox : public QObject
{
    Q_OBJECT

private slots:
    // Activated stays false until the form is shown. Each palette role gets a distinct colour so
    // that a sampled pixel shows which role painted it: Dark for the border, Button for a plain
    // face and Base for an editable face.
    void takesTheBoxesOnceAndDrawsThemFlat()
    {
        QWidget form;
        form.resize(300, 120);
        QPalette pal = form.palette();
        pal.setColor(QPalette::Dark, QColor(10, 60, 160));
        pal.setColor(QPalette::Button, QColor(230, 230, 230));
        pal.setColor(QPalette::Base, QColor(255, 255, 250));
        form.setPalette(pal);
        auto *list = new QComboBox(&form);
        list->addItems({"one", "two"});
        list->setGeometry(10, 10, 150, 24);
        auto *edit = new QComboBox(&form);
        edit->setEditable(true);
        edit->setGeometry(10, 50, 150, 24);
        ThemedComboBox theming(&form);
        QVERIFY(!theming.Activated());
        // Grabbed before show() and before activation, so it holds the unthemed look that the last
        // check of the loop compares against.
        const QImage before = list->grab().toImage();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(theming.Activated());
        for (QComboBox *box : {list, edit}) {
            const QImage img = box->grab().toImage();
            // On a 24-pixel-high box, (0,12) is the left edge at mid-height and (75,0) is the top
            // edge at mid-width of the 150-pixel width.
            QCOMPARE(img.pixelColor(0, 12), QColor(10, 60, 160)); // the one-pixel border
            QCOMPARE(img.pixelColor(75, 0), QColor(10, 60, 160));
            // Column 1 lies just inside the one-pixel border, so it shows the fill: Button for the
            // list box and Base for the editable one.
            QCOMPARE(img.pixelColor(1, 12), box == list ? QColor(230, 230, 230) : QColor(255, 255, 250));
        }
        QVERIFY(before.pixelColor(0, 12) != QColor(10, 60, 160));
        // Its own border colour when asked for.
        theming.setBorderColorStyle(5);
        // Out-of-range styles are clamped: 5 reads back as 1 here, and -3 reads back as 0 below.
        QCOMPARE(theming.BorderColorStyle(), 1);
        theming.setComboBoxBorderColor(QColor(200, 0, 0));
        // With style 1, the custom colour shows up on the next grab's left edge with no repaint
        // call.
        QCOMPARE(list->grab().toImage().pixelColor(0, 12), QColor(200, 0, 0));
        theming.setBorderColorStyle(-3);
        QCOMPARE(theming.BorderColorStyle(), 0);
    }

    // States are kept per box: hovering one box leaves the other Normal, and disabling a box
    // overrides the rest.
    void buttonStates()
    {
        QWidget form;
        form.resize(300, 120);
        auto *list = new QComboBox(&form);
        list->addItems({"one", "two"});
        list->setGeometry(10, 10, 150, 24);
        auto *other = new QComboBox(&form);
        other->setGeometry(10, 50, 150, 24);
        ThemedComboBox theming(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Normal);
        // (140,12) lies near the right end of the 150-pixel box, over the drop button.
        QEnterEvent enter(QPointF(140, 12), QPointF(140, 12), list->mapToGlobal(QPointF(140, 12)));
        QApplication::sendEvent(list, &enter);
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Hot);
        QCOMPARE(theming.stateOf(other), ThemedComboBox::Normal);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(list, &leave);
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Normal);
        list->setEnabled(false);
        // Disabled is reported right after setEnabled(false), with no pointer or paint event in
        // between.
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Disabled);
        list->setEnabled(true);
        // Opening the list: the press shows while the button is held, also once the list is open;
        // after the release (which goes to the open list) the button rests.
        const QColor pressedFace = list->palette().color(QPalette::Mid);
        // For a 150-wide box this is (147,3), inside the button face and clear of the one-pixel
        // border.
        const QPoint faceAt(list->width() - 3, 3);
        // Establishes that the resting face differs from Mid, so the equality after the press
        // proves the pressed painting.
        QVERIFY(list->grab().toImage().pixel(faceAt) != pressedFace.rgb());
        QTest::mousePress(list, Qt::LeftButton, {}, QPoint(140, 12));
        // QTRY_VERIFY polls because the popup may appear only after the event loop runs.
        QTRY_VERIFY(list->view()->isVisible());
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Pressed);
        QCOMPARE(list->grab().toImage().pixel(faceAt), pressedFace.rgb());
        QWidget *popup = list->view()->window();
        // The open popup takes the release, so the point is mapped through global coordinates into
        // the popup's own frame.
        QTest::mouseRelease(popup, Qt::LeftButton, {}, popup->mapFromGlobal(list->mapToGlobal(QPoint(140, 12))));
        QVERIFY(list->view()->isVisible());
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Normal);
        // Closing the popup leaves the resting state unchanged.
        list->hidePopup();
        QCOMPARE(theming.stateOf(list), ThemedComboBox::Normal);
    }

    // The pointer over an editable box's text is not over the box; over its drop button it is.
    void editFieldIsNotTheBox()
    {
        QWidget form;
        form.resize(300, 120);
        auto *edit = new QComboBox(&form);
        edit->setEditable(true);
        edit->setGeometry(10, 10, 150, 24);
        ThemedComboBox theming(&form);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The line-edit centre counts as the text area, and a point 6 pixels in from the right
        // edge counts as the drop button.
        const QPoint text = edit->lineEdit()->geometry().center();
        const QPoint button(edit->width() - 6, 12);
        // Sends hover events straight to the combo box with local, global and previous positions,
        // so moves are simulated without a real pointer.
        auto hover = [&](QEvent::Type type, QPoint at, QPoint from) {
            QHoverEvent ev(type, at, edit->mapToGlobal(at), from);
            QApplication::sendEvent(edit, &ev);
        };
        QEnterEvent enter(text, text, edit->mapToGlobal(QPointF(text)));
        QApplication::sendEvent(edit, &enter);
        hover(QEvent::HoverEnter, text, QPoint(-1, -1));
        // Entering over the text leaves the state Normal, which shows the edit field is not
        // treated as the box.
        QCOMPARE(theming.stateOf(edit), ThemedComboBox::Normal);
        hover(QEvent::HoverMove, button, text);
        // Moving onto the button makes the box Hot; moving back over the text returns it to
        // Normal.
        QCOMPARE(theming.stateOf(edit), ThemedComboBox::Hot);
        hover(QEvent::HoverMove, text, button);
        QCOMPARE(theming.stateOf(edit), ThemedComboBox::Normal);
    }

    // The picture theme type 1 is refused until a Normal picture exists, and it falls back to 0
    // when that picture is cleared.
    void pictureButtonsNeedTheNormalPicture()
    {
        QWidget form;
        ThemedComboBox theming(&form);
        theming.setButtonThemeType(1);
        QCOMPARE(theming.ButtonThemeType(), 0);
        QPixmap pic(8, 8);
        pic.fill(Qt::green);
        theming.setButtonPicture(ThemedComboBox::Normal, pic);
        theming.setButtonThemeType(1);
        // With the same green picture for Normal and Hot, the pixel check holds whichever of the
        // two states the box is in.
        theming.setButtonPicture(ThemedComboBox::Hot, pic); // the pointer may rest over the box
        QCOMPARE(theming.ButtonThemeType(), 1);
        auto *list = new QComboBox(&form);
        list->setGeometry(0, 0, 150, 24);
        form.resize(200, 50);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // (145,12) lies in the button area, 5 pixels from the right edge at mid-height.
        QCOMPARE(list->grab().toImage().pixelColor(145, 12), QColor(Qt::green));
        theming.setButtonPicture(ThemedComboBox::Normal, QPixmap());
        // Setting a null Normal picture drops the theme type back to 0 by itself.
        QCOMPARE(theming.ButtonThemeType(), 0);
    }
};

// A full QTEST_MAIN is used because the tests create, show and grab real widgets.
QTEST_MAIN(TestThemedComboBox)
#include "tst_themedcombobox.moc"
