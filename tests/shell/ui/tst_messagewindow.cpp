/*
 * Tests MessageChannel, which creates one MessageWindow on the first message and appends each
 * later message to the same window. Each message is added to the log with "\r\n" and the window is
 * shown non-modal, parented to the channel's owner or to an owner given with that message. OK,
 * Return, Enter and Space hide the window and empty its log but keep the object. Escape and the
 * close box delete the window along with its text, and the channel builds a fresh window on the
 * next message.
 */
#include <QtTest>
#include <QPlainTextEdit>

#include "controls/ui/pushbutton.h"
#include "base/messagelog.h"
#include "shell/ui/messagewindow.h"

using namespace qv;

class TestMessageWindow : public QObject
{
    Q_OBJECT
private slots:
    void twoMessagesTwoLinesShownOnce()
    {
        QWidget owner;
        owner.setWindowIcon(QIcon(QPixmap(16, 16)));
        owner.show();
        MessageChannel messages(&owner);
        QVERIFY(!messages.window()); // created on first use
        messages.showMessage(QStringLiteral("Block: id2 - NOT CONNECTED!"));
        MessageWindow *box = messages.window();
        QVERIFY(box);
        messages.showMessage(QStringLiteral("Cannot load function: sub1"));
        QCOMPARE(messages.window(), box); // one window for all messages
        QVERIFY(box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowTitle(), QStringLiteral("Message"));
        QCOMPARE(box->parentWidget(), &owner);
        // The log stores every message followed by "\r\n"; the read-only text box shows the same
        // lines joined by "\n" with no trailing break.
        QCOMPARE(box->log()->text(), QStringLiteral("Block: id2 - NOT CONNECTED!\r\nCannot load function: sub1\r\n"));
        QCOMPARE(box->txtMessage()->toPlainText(), QStringLiteral("Block: id2 - NOT CONNECTED!\nCannot load function: sub1"));
        QVERIFY(box->txtMessage()->isReadOnly());
    }

    void okEmptiesAndHides()
    {
        // A null owner is accepted; the window then has no owner widget to take care of it.
        MessageChannel messages(nullptr);
        messages.showMessage(QStringLiteral("one"));
        messages.showMessage(QString()); // an empty message adds an empty line
        // An empty QString still adds its "\r\n", giving "one\r\n\r\n".
        QCOMPARE(messages.window()->log()->text(), QStringLiteral("one\r\n\r\n"));
        MessageWindow *box = messages.window();
        QTest::mouseClick(box->findChild<PushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QCOMPARE(messages.window(), box); // it keeps existing
        // OK empties the log while the same object stays in the channel for the next message.
        QCOMPARE(box->log()->text(), QString());
        messages.showMessage(QStringLiteral("two"));
        QVERIFY(box->isVisible());
        QCOMPARE(box->log()->text(), QStringLiteral("two\r\n"));
        // No owner widget was given, so the test deletes the window itself.
        delete box;
    }

    // OK is the window's default button; with the focus on it the keys still reach the window.
    void keysWithOkFocused_data()
    {
        // kept is true when the window survives hidden with an empty log, false when it is
        // destroyed.
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("kept"); // false: discarded with its text, as by the close box
        QTest::newRow("Return acknowledges") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter acknowledges") << int(Qt::Key_Enter) << true;
        QTest::newRow("Space clicks OK") << int(Qt::Key_Space) << true;
        QTest::newRow("Escape closes") << int(Qt::Key_Escape) << false;
    }
    void keysWithOkFocused()
    {
        QFETCH(int, key);
        QWidget owner;
        owner.show();
        MessageChannel messages(&owner);
        messages.showMessage(QStringLiteral("Block: id2 - NOT CONNECTED!"));
        QPointer<MessageWindow> box = messages.window();
        // The window must really be active so the key goes through the dialog's own default-button
        // and Escape handling.
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto *ok = box->findChild<PushButton *>(QStringLiteral("cmdOK"));
        ok->setFocus();
        QVERIFY(ok->hasFocus());
        // Qt::Key_Enter is the keypad key, so it is sent with KeypadModifier as a real keypad
        // press carries.
        QTest::keyClick(ok, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QFETCH(bool, kept);
        if (kept) {
            QVERIFY(box);
            QVERIFY(!box->isVisible());
            QCOMPARE(box->log()->text(), QString());
            delete box;
        } else {
            // Destruction may come after event processing, so the null check retries.
            QTRY_VERIFY(!box);
        }
    }

    void closeBoxDiscardsTheText()
    {
        MessageChannel messages(nullptr);
        messages.showMessage(QStringLiteral("old"));
        QPointer<MessageWindow> box = messages.window();
        box->close();
        QTRY_VERIFY(!box);
        // After the close box the channel holds no window; the next message builds a new one whose
        // log holds only "new".
        QVERIFY(!messages.window());
        messages.showMessage(QStringLiteral("new"));
        QVERIFY(messages.window());
        QVERIFY(messages.window()->isVisible());
        QCOMPARE(messages.window()->log()->text(), QStringLiteral("new\r\n"));
        delete messages.window();
    }

    void ownerGivenPerMessage()
    {
        QWidget main, other;
        main.show();
        other.show();
        MessageChannel messages(&main);
        // An owner given with a message overrides the channel's; a later message without one keeps
        // the same window and log, giving "a\r\nb\r\n".
        messages.showMessage(QStringLiteral("a"), &other);
        QCOMPARE(messages.window()->parentWidget(), &other);
        messages.showMessage(QStringLiteral("b"));
        QCOMPARE(messages.window()->log()->text(), QStringLiteral("a\r\nb\r\n"));
    }
};

QTEST_MAIN(TestMessageWindow)
#include "tst_messagewindow.moc"
