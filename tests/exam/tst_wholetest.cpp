#include "examfixture.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebutton.h"

#include <QLabel>
#include <QMediaPlayer>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// Whole tests run by their real timers, a hundred times faster than a learner would see them.
class TestWholeTest : public QObject
{
    Q_OBJECT
private slots:
    void answeredToTheEnd();
    void leftToRunOut();
};

void TestWholeTest::answeredToTheEnd()
{
    // Every test of this installation holds a basic and a specialist film question.
    ExamFixture f(true, true);
    TestPage *p = f.page;
    const TestPageControls ui = TestPageControls::of(p);
    form1()->show();
    clickButton(form1(), "nowytest");
    TestSheet &s = f.sheet();
    QVERIFY(s.pnr[20] >= 1239 && s.pnr[21] <= 1301);

    int expected = 0;
    bool filmSeen = false;
    for (int k = 1; k <= 32; ++k) {
        QTRY_COMPARE_WITH_TIMEOUT(f.state().globalint, k, 20000);
        // Answer every third question wrongly, the others rightly, as soon as the time to answer
        // begins (a specialist question could be answered earlier, during its film).
        QTRY_VERIFY_WITH_TIMEOUT(ui.NextTestButton->isEnabled(), 20000);
        filmSeen |= k == 20 || k == 21;
        const bool right = k % 3 != 0;
        const QString answer =
            right ? s.prawodp[k] : (k <= 20 ? (s.prawodp[k] == "T" ? "N" : "T") : (s.prawodp[k] == "A" ? "B" : "A"));
        const QString button = answer == "T" ? "Taktest" : answer == "N" ? "Nietest" : answer + "test";
        clickButton(form1(), qPrintable(button));
        QCOMPARE(s.odp[k], answer);
        if (right)
            expected += s.pktza[k].toInt();
        clickButton(form1(), "NextTestButton");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!f.state().testtrwa, 20000);
    QVERIFY(filmSeen);
    QCOMPARE(f.state().punktow, expected);
    for (int k = 1; k <= 32; ++k)
        QCOMPARE(ui.slotButtons[k]->color(), k % 3 ? QColor(128, 255, 128) : QColor(255, 128, 128));
    QVERIFY(ui.Label2->text().contains(QStringLiteral("Punktów %1 na 74").arg(expected)));
    QCOMPARE(f.stat("stats", "wyniki"), expected >= 68 ? QStringLiteral("10000") : QStringLiteral("00000"));
    QVERIFY(!ui.zegartimer->isActive());
    QTRY_VERIFY(!ui.Timer9->isActive());
    QCOMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
}

void TestWholeTest::leftToRunOut()
{
    // Nobody answers: every question runs its full reading and answering time (20 × 36 s and
    // 12 × 51 s at the real pace), which fits in the overall 24:59.
    ExamFixture f;
    TestPage *p = f.page;
    const TestPageControls ui = TestPageControls::of(p);
    invokeHandler(form1(), "nowytestClick");
    QTRY_VERIFY_WITH_TIMEOUT(f.state().globalint >= 2, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.state().testtrwa, 60000);
    QCOMPARE(f.state().punktow, 0);
    // Whether slot 32 or the clock ended it depends on how fast this machine runs the scaled timers
    // (a sanitizer build is slower); either way nothing was scored and the test was recorded once.
    for (int k = 1; k <= 32; ++k)
        QCOMPARE(ui.slotButtons[k]->color(), QColor(255, 128, 128));
    QCOMPARE(f.stat("egzamin", "niezdane"), QStringLiteral("1"));
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestWholeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wholetest.moc"
