/*
 * Checks the keyboard of the test page. T and N answer yes/no slots, A, B and C answer specialist
 * slots, and Return or keypad Enter plays the part of NextTestButton. Each row of keys_data puts a
 * fresh test on slot 1 (yes/no) or slot 21 (A/B/C), runs that slot's handlers up to its reading or
 * answering time and sends the keys to the page. It then checks the stored answer and whether
 * Timer2 started. init shows the main window and waits until it is exposed, because the key clicks
 * are sent to a widget on screen.
 */
#include "examfixture.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebutton.h"

#include <QSpinBox>
#include <QTest>
#include <QTimer>

// The test page's keys: each clicks its button, so a key answers only while its button takes a
// click, and the last key counts as the last click does.
class TestTestKeys : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup() { f.reset(); }

    void keys_data();
    void keys();
    void hintsNameTheKeys();

private:
    std::unique_ptr<ExamFixture> f;
};

void TestTestKeys::init()
{
    f = std::make_unique<ExamFixture>();
    // Key clicks go to the page, so the main window has to be on screen before any row runs.
    showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(form1()));
}

void TestTestKeys::keys_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("answering"); // else the reading time of the slot
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("movesOn");

    using L = QList<int>;
    QTest::newRow("T while reading") << 1 << false << L{Qt::Key_T} << "" << false;
    QTest::newRow("Enter while reading") << 1 << false << L{Qt::Key_Return} << "" << false;
    QTest::newRow("T") << 1 << true << L{Qt::Key_T} << "T" << false;
    QTest::newRow("T then N: N counts") << 1 << true << L{Qt::Key_T, Qt::Key_N} << "N" << false;
    QTest::newRow("N then T: T counts") << 1 << true << L{Qt::Key_N, Qt::Key_T} << "T" << false;
    QTest::newRow("A on a basic question") << 1 << true << L{Qt::Key_A} << "" << false;
    QTest::newRow("N then Enter") << 1 << true << L{Qt::Key_N, Qt::Key_Return} << "N" << true;
    // Key_Enter is the keypad key and Key_Return the main one; both move on.
    QTest::newRow("keypad Enter") << 1 << true << L{Qt::Key_Enter} << "" << true;
    QTest::newRow("B then C: C counts") << 21 << true << L{Qt::Key_B, Qt::Key_C} << "C" << false;
    QTest::newRow("T on a specialist question") << 21 << true << L{Qt::Key_T} << "" << false;
    QTest::newRow("A then Enter") << 21 << true << L{Qt::Key_A, Qt::Key_Return} << "A" << true;
    // After Enter the slot is over: its buttons are off until the next question is read.
    QTest::newRow("Enter then T") << 1 << true << L{Qt::Key_Return, Qt::Key_T} << "" << true;
}

void TestTestKeys::keys()
{
    QFETCH(int, slot);
    QFETCH(bool, answering);
    QFETCH(QList<int>, keys);
    QFETCH(QString, answer);
    QFETCH(bool, movesOn);

    invokeHandler(form1(), "nowytestClick");
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &s = f->sheet();
    f->state().globalint = slot;
    ui.numertest->setValue(s.pnr[slot]);
    p->Timer9Timer();
    if (answering) {
        // Timer13 is only armed for yes/no slots, so its reading step runs only when it is active.
        if (ui.Timer13->isActive())
            p->Timer13Timer();
        p->Timer1Timer();
    }
    for (int key : keys)
        QTest::keyClick(p, Qt::Key(key));
    QCOMPARE(s.odp[slot], answer);
    // Timer2 running means the slot was closed and waits to be scored.
    QCOMPARE(ui.Timer2->isActive(), movesOn);
    // Keys never move globalint themselves; moving to the next slot is left to Timer2Timer.
    QCOMPARE(f->state().globalint, slot);
}

void TestTestKeys::hintsNameTheKeys()
{
    const TestPageControls ui = TestPageControls::of(f->page);
    QCOMPARE(ui.Taktest->toolTip(), QStringLiteral("Klawisz T"));
    QCOMPARE(ui.Ctest->toolTip(), QStringLiteral("Klawisz C"));
    QCOMPARE(ui.NextTestButton->toolTip(), QStringLiteral("Klawisz Enter"));
    QCOMPARE(ui.AdvSmoothButton80->toolTip(), QStringLiteral("Pomoc")); // a given hint stays
    // NoFocus keeps the answer buttons from taking focus, so the page itself goes on receiving the
    // keys.
    QCOMPARE(ui.Nietest->focusPolicy(), Qt::NoFocus);
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestTestKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testkeys.moc"
