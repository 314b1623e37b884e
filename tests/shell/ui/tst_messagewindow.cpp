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
        QCOMPARE(box->log()->text(), QStringLiteral("Block: id2 - NOT CONNECTED!\r\nCannot load function: sub1\r\n"));
        QCOMPARE(box->txtMessage()->toPlainText(), QStringLiteral("Block: id2 - NOT CONNECTED!\nCannot load function: sub1"));
        QVERIFY(box->txtMessage()->isReadOnly());
    }

    void okEmptiesAndHides()
    {
        MessageChannel messages(nullptr);
        messages.showMessage(QStringLiteral("one"));
        messages.showMessage(QString()); // an empty message adds an empty line
        QCOMPARE(messages.window()->log()->text(), QStringLiteral("one\r\n\r\n"));
        MessageWindow *box = messages.window();
        QTest::mouseClick(box->findChild<PushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!box->isVisible());
        QCOMPARE(messages.window(), box); // it keeps existing
        QCOMPARE(box->log()->text(), QString());
        messages.showMessage(QStringLiteral("two"));
        QVERIFY(box->isVisible());
        QCOMPARE(box->log()->text(), QStringLiteral("two\r\n"));
        delete box;
    }

    void closeBoxDiscardsTheText()
    {
        MessageChannel messages(nullptr);
        messages.showMessage(QStringLiteral("old"));
        QPointer<MessageWindow> box = messages.window();
        box->close();
        QTRY_VERIFY(!box);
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
        messages.showMessage(QStringLiteral("a"), &other);
        QCOMPARE(messages.window()->parentWidget(), &other);
        messages.showMessage(QStringLiteral("b"));
        QCOMPARE(messages.window()->log()->text(), QStringLiteral("a\r\nb\r\n"));
    }
};

QTEST_MAIN(TestMessageWindow)
#include "tst_messagewindow.moc"
