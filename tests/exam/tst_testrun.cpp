/*
 * Follows a drawn test through its run: the draw itself, the phases of each slot and the countdown
 * clock. Each step is driven by calling the page's timer handler in the order its timer would
 * fire. A yes/no slot goes through Timer9 (question shown), Timer13 (reading) and Timer1, which
 * opens the answering time that Timer3 counts down on the gauge; Timer2 then scores the slot and
 * moves globalint on. Specialist slots skip Timer13, and a playing film holds Timer1 back. Other
 * tests cover answers given out of place, a missing or damaged question bank and the clock
 * reaching zero in the middle of a phase.
 */
#include "core/kwerdalerror.h"
#include "examfixture.h"
#include "ui/kwerdalapplication.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QLabel>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

class TestTestRun : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void drawStartsTheTest();
    void drawOverARunningTest_data();
    void drawOverARunningTest();
    void basicQuestionPhases();
    void nextButton();
    void specialistQuestionPhases();
    void filmHoldsTheAnsweringTime();
    void answersOutsideTheirSlots();
    void clockCountsDown();
    void clockEndsTestInReadingPhase();
    void clockEndsTestWhileFilmOpens();
    void missingBasicBank();
    void brokenLineDuringRun();
    void otherPagesDoNotStopTheRun();

private:
    void draw() { invokeHandler(form1(), "nowytestClick"); }
    // Index 0 holds slot 1, so the list lines up with a QList built for slots 1 to 32.
    QList<QColor> slotColours()
    {
        QList<QColor> colours;
        for (int k = 1; k <= 32; ++k)
            colours << TestPageControls::of(f->page).slotButtons[k]->color();
        return colours;
    }
    // Runs the phases of the slot on screen by their handlers, as the timers would.
    void reachAnsweringTime()
    {
        f->page->Timer9Timer();
        // Timer13 runs only for yes/no questions, so its step is skipped when it is not active.
        if (TestPageControls::of(f->page).Timer13->isActive())
            f->page->Timer13Timer();
        f->page->Timer1Timer();
    }

    // A test drawn over an installation with films, in the reading time of slot 20, a question
    // with a film of the given length.
    void readFilmQuestion(double filmSeconds)
    {
        // The old fixture is destroyed before the film installation is built in its place.
        f.reset();
        f = std::make_unique<ExamFixture>(true, true);
        writeFixtureFilm(f->sandbox->path("obrazki_trelka/filmy/film 1.wmv"), filmSeconds);
        draw();
        // Jumps to slot 20, and Timer9Timer leaves the question in its reading time.
        f->state().globalint = 20;
        TestPageControls::of(f->page).numertest->setValue(f->sheet().pnr[20]);
        f->page->Timer9Timer();
    }

    std::unique_ptr<ExamFixture> f;
};

void TestTestRun::init()
{
    f = std::make_unique<ExamFixture>();
}

void TestTestRun::cleanup()
{
    f.reset();
}

// The fixture bank makes every basic slot (1 to 20) right on T for an odd question number and on N
// for an even one, and every specialist slot (21 to 32) right on B. Each slot is worth 1 + number
// mod 3 points. For example, question 7 is right on T and worth 1 + 1 = 2 points.
void TestTestRun::drawStartsTheTest()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    const TestSheet &s = f->sheet();
    QVERIFY(f->state().testtrwa);
    QCOMPARE(f->state().globalint, 1);
    QCOMPARE(f->state().punktow, 0);
    for (int k = 1; k <= 32; ++k) {
        QVERIFY(s.pnr[k] > 0);
        const bool basic = k <= 20;
        QCOMPARE(s.prawodp[k], basic ? QString(s.pnr[k] % 2 ? "T" : "N") : QStringLiteral("B"));
        QCOMPARE(s.pktza[k], QString::number(1 + s.pnr[k] % 3));
        QVERIFY(s.odp[k].isEmpty());
    }
    // Only slot 1 starts highlighted; all the others keep the base colour.
    QList<QColor> expected(32, QColor(166, 202, 240));
    expected[0] = QColor(255, 255, 128);
    QCOMPARE(slotColours(), expected);
    QVERIFY(ui.koniec->isEnabled());
    QVERIFY(!ui.NextTestButton->isEnabled());
    QVERIFY(!ui.NextTestButton->isHidden());
    QVERIFY(!ui.Taktest->isEnabled());
    QVERIFY(!ui.Nietest->isEnabled());
    QVERIFY(ui.nowytest->badgeVisible());
    QCOMPARE(ui.nowytest->badgeText(), QStringLiteral("Test w toku... "));
    // The clock starts at 24:59 and zegartimer is already running.
    QCOMPARE(ui.labelmin->text(), QStringLiteral("24"));
    QCOMPARE(ui.labelsec->text(), QStringLiteral("59"));
    QVERIFY(ui.zegartimer->isActive());
    QCOMPARE(ui.zegartimer->interval(), 10);
    QCOMPARE(ui.Timer13->interval(), 200);
    QCOMPARE(ui.pktylabel->text(), s.pktza[1] + " pkt");
    QCOMPARE(ui.numertest->value(), s.pnr[1]);
    QVERIFY(ui.Timer9->isActive());
    QCOMPARE(ui.ImageTest2->source(), f->sandbox->path("obrazki_trelka/empty2.jpg"));
    QCOMPARE(ui.AdvSmoothGauge1->maximum(), 15.0);
    QCOMPARE(ui.AdvSmoothGauge1->value(), 15.0);
    // The gauge has three sections, running from red (up to 5) to green.
    const QList<CircularGauge::Section> sections = ui.AdvSmoothGauge1->sections();
    QCOMPARE(sections.size(), 3);
    QCOMPARE(sections[0].to, 5.0);
    QCOMPARE(sections[0].color, QColor(255, 128, 128));
    QCOMPARE(sections[2].color, QColor(128, 255, 128));
}

void TestTestRun::drawOverARunningTest_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No") << false;
    QTest::newRow("Yes") << true;
}

// With either answer to the abandon question, the page clears what the end of a test left behind:
// raportpanel and Label4 are hidden, the clock is shown and slot 9 is enabled again. Only Yes
// counts the abandoned test as a fail and draws a new sheet.
void TestTestRun::drawOverARunningTest()
{
    QFETCH(bool, yes);
    draw();
    const TestSheet before = f->sheet();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    ui.raportpanel->show();
    ui.Label4->show();
    ui.labelmin->hide();
    ui.slotButtons[9]->setEnabled(false);
    SeenMessageBox *box = answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
    draw();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("Przerwać test i wylosować inny?"));
    QVERIFY(ui.raportpanel->isHidden());
    QVERIFY(ui.Label4->isHidden());
    QVERIFY(!ui.labelmin->isHidden());
    QVERIFY(ui.slotButtons[9]->isEnabled());
    QVERIFY(f->state().testtrwa);
    QCOMPARE(f->stat("egzamin", "niezdane", "0"), yes ? QStringLiteral("1") : QStringLiteral("0"));
    // With No nothing is written, so wyniki is absent and reads as an empty string.
    QCOMPARE(f->stat("stats", "wyniki"), yes ? QStringLiteral("00000") : QString());
    QCOMPARE(f->sheet().pnr != before.pnr, yes); // the next draw of the same run's sequence
    if (yes) {
        QVERIFY(!ui.NextTestButton->isEnabled());
        QVERIFY(ui.koniec->isEnabled());
        QVERIFY(ui.Label2->text().isEmpty());
        QCOMPARE(ui.numertest->value(), f->sheet().pnr[1]);
        QVERIFY(ui.Timer9->isActive());
    }
}

void TestTestRun::basicQuestionPhases()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &s = f->sheet();
    // Shows slot 1's text in the yes/no panel and stops Timer9 so that the display does not
    // repeat.
    p->Timer9Timer();
    QVERIFY(!ui.Timer9->isActive());
    QCOMPARE(ui.memopytanietaknietest->toPlainText(), fixtureText(s.pnr[1]));
    QVERIFY(!ui.paneltaknietest->isHidden());
    QVERIFY(ui.panelabctest->isHidden());
    QCOMPARE(ui.ImageTest2->source(), f->sandbox->path("obrazki_trelka/empty2.jpg")); // reading phase
    QVERIFY(ui.Timer13->isActive());
    // filename names the basic bank 0wx.dll once a basic question is shown.
    QCOMPARE(f->state().filename, f->sandbox->path("0wx.dll"));

    p->Timer13Timer();
    QVERIFY(!ui.Timer13->isActive());
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.NextTestButton->isEnabled());

    // Answering time starts: the gauge is full at 15, and valueText pads it to three digits as
    // 015.
    p->Timer1Timer();
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(ui.Timer3->isActive());
    QVERIFY(ui.NextTestButton->isEnabled());
    QVERIFY(ui.Taktest->isEnabled());
    QCOMPARE(ui.AdvSmoothGauge1->value(), 15.0);
    QCOMPARE(ui.AdvSmoothGauge1->property("valueText").toString(), QStringLiteral("015"));

    invokeHandler(form1(), "TaktestClick");
    invokeHandler(form1(), "NietestClick"); // the last click counts
    QCOMPARE(s.odp[1], QStringLiteral("N"));
    QCOMPARE(ui.Nietest->color(), QColor(255, 255, 128));
    QCOMPARE(ui.Taktest->color(), QColor(166, 202, 240));

    // Each Timer3 tick takes 1 off the gauge, so 14 ticks bring 15 down to 1. The 15th tick closes
    // the slot by starting Timer2, stopping Timer3 and refilling the gauge.
    for (int tick = 1; tick <= 14; ++tick)
        p->Timer3Timer();
    QCOMPARE(ui.AdvSmoothGauge1->value(), 1.0);
    QVERIFY(!ui.Timer2->isActive());
    p->Timer3Timer();
    QVERIFY(ui.Timer2->isActive());
    QVERIFY(!ui.Timer3->isActive());
    QCOMPARE(ui.AdvSmoothGauge1->value(), 15.0);

    // Points are added only if N, the last answer, was the right one.
    const int expectedPoints = s.prawodp[1] == "N" ? s.pktza[1].toInt() : 0;
    p->Timer2Timer();
    QVERIFY(!ui.Timer2->isActive());
    QCOMPARE(f->state().punktow, expectedPoints);
    QCOMPARE(f->state().globalint, 2);
    QCOMPARE(ui.numertest->value(), s.pnr[2]);
    // During the run an answered slot keeps the highlight colour; the right and wrong colours
    // appear only at the end.
    QCOMPARE(ui.slotButtons[2]->color(), QColor(255, 255, 128));
    QCOMPARE(ui.slotButtons[1]->color(), QColor(255, 255, 128));
    QCOMPARE(ui.pktylabel->text(), s.pktza[2] + " pkt");
    QVERIFY(!ui.NextTestButton->isEnabled());
    QVERIFY(!ui.Taktest->isEnabled());
    QVERIFY(ui.Timer9->isActive());
}

// Two Timer3 ticks into the answering time, NextTestButton cuts the slot short. Timer2 starts at
// interval 1, the gauge is refilled and all answer input is turned off, and the unanswered slot
// then scores 0.
void TestTestRun::nextButton()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    reachAnsweringTime();
    p->Timer3Timer();
    p->Timer3Timer();
    invokeHandler(form1(), "NextTestButtonClick");
    QCOMPARE(ui.AdvSmoothGauge1->value(), 15.0);
    QVERIFY(ui.Timer2->isActive());
    QCOMPARE(ui.Timer2->interval(), 1);
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(!ui.NextTestButton->isEnabled());
    QVERIFY(!ui.Taktest->isEnabled());
    QVERIFY(!ui.Nietest->isEnabled());
    p->Timer2Timer();
    QCOMPARE(f->state().punktow, 0); // unanswered
    QCOMPARE(f->state().globalint, 2);
}

// Slot 21 shows the A/B/C panel, skips Timer13 and takes answers before Timer1 fires. Its
// answering gauge goes up to 50, with sections ending at 10, 30 and 50. B is right by the
// fixture's rule, so scoring gives pktza[21], and filename then names 0wa.dll.
void TestTestRun::specialistQuestionPhases()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &s = f->sheet();
    f->state().globalint = 21;
    ui.numertest->setValue(s.pnr[21]);
    p->Timer9Timer();
    QVERIFY(!ui.panelabctest->isHidden());
    QVERIFY(ui.paneltaknietest->isHidden());
    QCOMPARE(ui.memopytanieabctest->toPlainText(), fixtureText(s.pnr[21]));
    QCOMPARE(ui.memoodpatest->toPlainText(), "Odpowiedź A " + QString::number(s.pnr[21]));
    QVERIFY(!ui.Timer13->isActive());
    QVERIFY(ui.Timer1->isActive());
    invokeHandler(form1(), "AtestClick"); // answerable from the start
    QCOMPARE(s.odp[21], QStringLiteral("A"));
    p->Timer1Timer();
    QCOMPARE(ui.AdvSmoothGauge1->maximum(), 50.0);
    QCOMPARE(ui.AdvSmoothGauge1->value(), 50.0);
    const auto sections = ui.AdvSmoothGauge1->sections();
    QCOMPARE(sections[0].to, 10.0);
    QCOMPARE(sections[1].to, 30.0);
    QCOMPARE(sections[2].to, 50.0);
    invokeHandler(form1(), "BtestClick");
    invokeHandler(form1(), "NextTestButtonClick");
    p->Timer2Timer();
    QCOMPARE(f->state().punktow, s.pktza[21].toInt());
    QCOMPARE(f->state().filename, f->sandbox->path("0wa.dll"));
}

void TestTestRun::filmHoldsTheAnsweringTime()
{
    // Long enough that it still plays however slowly this machine opens it.
    readFilmQuestion(8);
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    // The end of reading opens the film, and Panel2 takes the place of the picture.
    p->Timer13Timer();
    QVERIFY(!ui.Panel2->isHidden());
    QVERIFY(ui.ImageTest2->isHidden());
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PlayingState);
    // Started by hand, so that the check below shows Timer1Timer turning Timer3 off while the film
    // plays.
    ui.Timer3->start();
    p->Timer1Timer(); // the film plays: no answering time yet
    QVERIFY(ui.Timer1->isActive());
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(!ui.NextTestButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState, 20000);
    // Once the film has stopped, the same step opens the answering time.
    p->Timer1Timer();
    QVERIFY(ui.NextTestButton->isEnabled());
    QVERIFY(ui.Timer3->isActive());
}

// An answer button of the wrong kind for the slot, or one pressed after the test has ended, only
// recolours itself and stores nothing.
void TestTestRun::answersOutsideTheirSlots()
{
    draw();
    TestSheet &s = f->sheet();
    invokeHandler(form1(), "CtestClick"); // slot 1 is a yes/no slot
    QVERIFY(s.odp[1].isEmpty());
    QCOMPARE(TestPageControls::of(f->page).Ctest->color(), QColor(255, 255, 128));
    // Slot 25 is a specialist slot, so T is of the wrong kind there.
    f->state().globalint = 25;
    invokeHandler(form1(), "TaktestClick");
    QVERIFY(s.odp[25].isEmpty());
    invokeHandler(form1(), "koniecClick");
    invokeHandler(form1(), "NietestClick"); // no test: colours only
    QCOMPARE(TestPageControls::of(f->page).Nietest->color(), QColor(255, 255, 128));
    for (int k = 1; k <= 32; ++k)
        QVERIFY(s.odp[k].isEmpty());
}

// Each zegartimerTimer call takes one second off. 24:59 becomes 24:58. A seconds value of 0
// borrows a minute, so 24:00 becomes 23:59. Minutes are padded to two digits, so 10:00 becomes
// 09:59. 00:02 becomes 00:01 and the test goes on.
void TestTestRun::clockCountsDown()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    p->zegartimerTimer();
    QCOMPARE(ui.labelmin->text(), QStringLiteral("24"));
    QCOMPARE(ui.labelsec->text(), QStringLiteral("58"));
    f->state().sec = 0;
    p->zegartimerTimer();
    QCOMPARE(ui.labelmin->text(), QStringLiteral("23"));
    QCOMPARE(ui.labelsec->text(), QStringLiteral("59"));
    f->state().min = 10;
    f->state().sec = 0;
    p->zegartimerTimer();
    QCOMPARE(ui.labelmin->text(), QStringLiteral("09"));
    f->state().min = 0;
    f->state().sec = 2;
    p->zegartimerTimer();
    QCOMPARE(ui.labelsec->text(), QStringLiteral("01"));
    QVERIFY(f->state().testtrwa);
}

// Reaching 00:00 ends the test at once, with the clock stopped and hidden. Slot 1 is still in its
// reading time, so its stored right answer colours the slot green but adds no points.
void TestTestRun::clockEndsTestInReadingPhase()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &s = f->sheet();
    s.odp[1] = s.prawodp[1];
    p->Timer9Timer(); // reading phase of slot 1
    f->state().min = 0;
    f->state().sec = 1;
    p->zegartimerTimer();
    QVERIFY(!f->state().testtrwa);
    QVERIFY(!ui.zegartimer->isActive());
    QCOMPARE(ui.labelmin->text(), QStringLiteral("00"));
    QCOMPARE(ui.labelsec->text(), QStringLiteral("00"));
    QVERIFY(ui.labelmin->isHidden());
    QCOMPARE(f->state().punktow, 0);                             // the question on screen is not scored
    QCOMPARE(ui.slotButtons[1]->color(), QColor(128, 255, 128)); // but its slot shows it was right
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("1"));
    // The reading timer still pending finds no question and only closes the player.
    p->Timer13Timer();
    QVERIFY(!ui.Timer1->isActive());
}

void TestTestRun::clockEndsTestWhileFilmOpens()
{
    // The clock reaches 00:00 while the film of slot 20 is still opening. The test ends there and
    // then; what the opening would have set off (the film, the answering time, the answer
    // buttons, a report about the film) never comes on the ended test.
    readFilmQuestion(2);
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    f->state().min = 0;
    f->state().sec = 1;
    ui.zegartimer->start(0); // the last second runs out at the next turn of the event loop
    MessageBoxLog shown;
    // The end of reading starts opening the film of slot 20.
    p->Timer13Timer();
    QVERIFY(!form1()->MediaPlayer1->source().isEmpty()); // opening
    QVERIFY(f->state().testtrwa);                        // and nothing else ran inside this handler
    // The expired clock ends the test only on a later turn of the event loop, which QTRY_VERIFY
    // waits for.
    QTRY_VERIFY(!f->state().testtrwa);
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("1"));
    // Longer than the film takes to open and Timer1 to tick at the tests' time scale.
    QTest::qWait(1500);
    // No report about the film was shown once the test had ended.
    QCOMPARE(shown.texts, QStringList());
    QVERIFY(!ui.Timer1->isActive());
    QVERIFY(!ui.Timer3->isActive());
    QVERIFY(!ui.NextTestButton->isEnabled());
    QVERIFY(!ui.Taktest->isEnabled());
    QVERIFY(!ui.Nietest->isEnabled());
    QVERIFY(form1()->MediaPlayer1->source().isEmpty());
    QCOMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(ui.Panel2->isHidden());
}

// Without the basic bank 0wx.dll the draw throws KwerdalError naming the file. The handler is
// called directly so that this test can catch the exception.
void TestTestRun::missingBasicBank()
{
    QFile::remove(f->sandbox->path("0wx.dll"));
    try {
        f->page->nowytestClick();
        // Reached only if the draw did not throw.
        QFAIL("drew a test without a bank");
    } catch (const KwerdalError &e) {
        QVERIFY(e.message().startsWith("Cannot open file \"" + f->sandbox->path("0wx.dll") + "\"."));
    }
    // The test counts as running with no question, and can be ended.
    QVERIFY(f->state().testtrwa);
    QVERIFY(TestPageControls::of(f->page).koniec->isEnabled());
    invokeHandler(form1(), "koniecClick");
    QVERIFY(!f->state().testtrwa);
}

// After slot 1 is done, the bank line of slot 2's question is replaced by one holding only a text
// and T. Each later phase that reads that line may report the damage, but it is reported once in
// total.
void TestTestRun::brokenLineDuringRun()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &s = f->sheet();
    reachAnsweringTime();
    invokeHandler(form1(), "NextTestButtonClick");
    // The bank loses the line of slot 2's question while the test runs.
    QList<QByteArray> lines = readBytes(f->sandbox->path("0wx.dll")).split('\n');
    lines[s.pnr[2]] = "\"urwana linia\",T\r";
    writeBytes(f->sandbox->path("0wx.dll"), lines.join('\n'));
    p->Timer2Timer();
    QCOMPARE(f->state().globalint, 2);

    // Showing it works (its text is there); its media field is not.
    int reports = 0;
    // Runs a handler directly and counts each KwerdalError it throws, without stopping the test.
    auto run = [&](void (TestPage::*handler)()) {
        try {
            (p->*handler)();
        } catch (const KwerdalError &) {
            ++reports;
        }
    };
    run(&TestPage::Timer9Timer);
    run(&TestPage::Timer13Timer);
    QCOMPARE(reports, 1);
    QVERIFY(!ui.Timer13->isActive()); // not repeating the failing step
    QVERIFY(ui.Timer1->isActive());   // the answering time still comes
    run(&TestPage::Timer1Timer);
    invokeHandler(form1(), "TaktestClick");
    invokeHandler(form1(), "NextTestButtonClick");
    run(&TestPage::Timer2Timer); // scoring it reads the same line: already reported
    QCOMPARE(reports, 1);
    QCOMPARE(f->state().globalint, 3);
    QVERIFY(!ui.Timer2->isActive());
}

// Opening two other pages through their buttons leaves testtrwa set and the clock running.
void TestTestRun::otherPagesDoNotStopTheRun()
{
    draw();
    invokeHandler(form1(), "AdvSmoothButton40Click");
    invokeHandler(form1(), "AdvSmoothButton79Click");
    QVERIFY(f->state().testtrwa);
    QVERIFY(TestPageControls::of(f->page).zegartimer->isActive());
    QTRY_VERIFY(TestPageControls::of(f->page).Timer13->isActive()); // the first question is read meanwhile
}

// Builds the application after prepare and runs every private slot of TestTestRun, returning the
// count of failures.
int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestTestRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testrun.moc"
