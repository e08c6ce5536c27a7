/*
 * Checks the dialog AboutDialog builds. The tests cover its size and centring, the look of its
 * read-only text box and OK button, the first lines of its text, and that the text scrolls once
 * shown. They also check that exec() runs it modally and returns Accepted for OK and Rejected for
 * a plain close. Each slot makes its own Sandbox and dialog on the stack, so no state passes from
 * one test to the next.
 */
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebutton.h"
#include "windows/aboutdialog.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

class TestAboutForm : public QObject
{
    Q_OBJECT
private slots:
    void windowShape();
    void textScrollsAndNamesTheProgram();
    void closingEndsModalShowing_data();
    void closingEndsModalShowing();
};

void TestAboutForm::windowShape()
{
    Sandbox sandbox;
    AboutDialog about;
    QCOMPARE(about.objectName(), QStringLiteral("aboutform"));
    QVERIFY(about.isWindow());
    QVERIFY(!about.isVisible());
    QCOMPARE(about.windowTitle(), QStringLiteral("O programie"));
    QCOMPARE(about.size(), QSize(688, 380));
    const QRect desktop = about.screen()->availableGeometry();
    // The tolerance is the sum of the x and y offsets: offsets of 15 and 20 pass (35), while 25
    // and 20 fail (45).
    QVERIFY2((about.frameGeometry().center() - desktop.center()).manhattanLength() <= 40, "not centred");

    auto *memo = about.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *ok = about.findChild<PictureButton *>(QStringLiteral("AdvSmoothButton1"));
    QVERIFY(memo && ok);
    QCOMPARE(memo->size(), QSize(409, 257));
    // With the dialog 688 wide, the text box's centre must lie left of x = 344.
    QVERIFY(memo->geometry().center().x() < about.width() / 2);
    QVERIFY(memo->isReadOnly());
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->font().family(), QStringLiteral("Georgia"));
    QCOMPARE(memo->font().pixelSize(), 16);
    QCOMPARE(memo->palette().color(QPalette::Text), QColor(128, 128, 255));
    QCOMPARE(memo->palette().color(QPalette::Base), QColor(Qt::white));

    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->size(), QSize(89, 35));
    // OK is centred under the text box on exactly the same x.
    QCOMPARE(ok->geometry().center().x(), memo->geometry().center().x());
    QVERIFY(ok->geometry().top() > memo->geometry().bottom());
    // Child geometry and rect() are both in the dialog's own coordinates, so this means the whole
    // button lies inside it.
    QVERIFY(about.rect().contains(ok->geometry()));
}

void TestAboutForm::textScrollsAndNamesTheProgram()
{
    Sandbox sandbox;
    AboutDialog about;
    auto *memo = about.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    QVERIFY(lines.size() > 3);
    QCOMPARE(lines.at(0), QStringLiteral("Kwerdal 2013 kat. A"));
    QCOMPARE(lines.at(1), QStringLiteral("v. 2.0"));
    // A blank third line follows the name and version lines.
    QCOMPARE(lines.at(2), QString());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Layout happens after exposure, so the scroll range is polled until the text overflows the
    // 257-pixel box.
    QTRY_VERIFY(memo->verticalScrollBar()->maximum() > 0);
    // The block under a point near the viewport's top-left corner is the first visible line.
    const QString firstVisible = memo->cursorForPosition(QPoint(4, 4)).block().text();
    memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
    // After scrolling to the maximum, a different block must be at the top, so the scroll bar
    // really moves the view.
    QTRY_VERIFY(memo->cursorForPosition(QPoint(4, 4)).block().text() != firstVisible);
}

void TestAboutForm::closingEndsModalShowing_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << true << int(QDialog::Accepted);
    QTest::newRow("title bar close button") << false << int(QDialog::Rejected);
}

void TestAboutForm::closingEndsModalShowing()
{
    QFETCH(bool, byOk);
    QFETCH(int, result);
    Sandbox sandbox;
    AboutDialog about;
    bool wasModal = false;
    // A zero-delay timer fires only once exec() runs its own event loop, so the lambda can see the
    // modal state and end the dialog from inside; without it exec() would never return.
    QTimer::singleShot(0, &about, [&] {
        wasModal = QApplication::activeModalWidget() == &about;
        if (byOk)
            QTest::mouseClick(about.findChild<PictureButton *>(QStringLiteral("AdvSmoothButton1")), Qt::LeftButton);
        else
            about.close();
    });
    QCOMPARE(about.exec(), result);
    QVERIFY(wasModal);
    QVERIFY(!about.isVisible());
}

// The program's application object, so the windows get the faces the program gives them.
int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestAboutForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_aboutform.moc"
