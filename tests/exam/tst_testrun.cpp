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
    QList<QColor> slotColours()
    {
        QList<QColor> colours;
        for (int k = 1; k <= 32; ++k)
            colours << f->page->slotButtons[k]->color();
        return colours;
    }
    // Runs the phases of the slot on screen by their handlers, as the timers would.
    void reachAnsweringTime()
    {
        f->page->Timer9Timer();
        if (f->page->Timer13->isActive())
            f->page->Timer13Timer();
        f->page->Timer1Timer();
    }

    // A test drawn over an installation with films, in the reading time of slot 20, a question
    // with a film of the given length.
    void readFilmQuestion(double filmSeconds)
    {
        f.reset();
        f = std::make_unique<ExamFixture>(true, true);
        writeFixtureFilm(f->sandbox->path("obrazki_trelka/filmy/film 1.wmv"), filmSeconds);
        draw();
        f->state().globalint = 20;
        f->page->numertest->setValue(f->sheet().pnr[20]);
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

void TestTestRun::drawStartsTheTest()
{
    draw();
    TestPage *p = f->page;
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
    QList<QColor> expected(32, QColor(166, 202, 240));
    expected[0] = QColor(255, 255, 128);
    QCOMPARE(slotColours(), expected);
    QVERIFY(p->koniec->isEnabled());
    QVERIFY(!p->NextTestButton->isEnabled());
    QVERIFY(!p->NextTestButton->isHidden());
    QVERIFY(!p->Taktest->isEnabled());
    QVERIFY(!p->Nietest->isEnabled());
    QVERIFY(p->nowytest->badgeVisible());
    QCOMPARE(p->nowytest->badgeText(), QStringLiteral("Test w toku... "));
    QCOMPARE(p->labelmin->text(), QStringLiteral("24"));
    QCOMPARE(p->labelsec->text(), QStringLiteral("59"));
    QVERIFY(p->zegartimer->isActive());
    QCOMPARE(p->zegartimer->interval(), 10);
    QCOMPARE(p->Timer13->interval(), 200);
    QCOMPARE(p->pktylabel->text(), s.pktza[1] + " pkt");
    QCOMPARE(p->numertest->value(), s.pnr[1]);
    QVERIFY(p->Timer9->isActive());
    QCOMPARE(p->ImageTest2->source(), f->sandbox->path("obrazki_trelka/empty2.jpg"));
    QCOMPARE(p->AdvSmoothGauge1->maximum(), 15.0);
    QCOMPARE(p->AdvSmoothGauge1->value(), 15.0);
    const QList<CircularGauge::Section> sections = p->AdvSmoothGauge1->sections();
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

void TestTestRun::drawOverARunningTest()
{
    QFETCH(bool, yes);
    draw();
    const TestSheet before = f->sheet();
    TestPage *p = f->page;
    p->raportpanel->show();
    p->Label4->show();
    p->labelmin->hide();
    p->slotButtons[9]->setEnabled(false);
    SeenMessageBox *box = answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
    draw();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("Przerwać test i wylosować inny?"));
    QVERIFY(p->raportpanel->isHidden());
    QVERIFY(p->Label4->isHidden());
    QVERIFY(!p->labelmin->isHidden());
    QVERIFY(p->slotButtons[9]->isEnabled());
    QVERIFY(f->state().testtrwa);
    QCOMPARE(f->stat("egzamin", "niezdane", "0"), yes ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(f->stat("stats", "wyniki"), yes ? QStringLiteral("00000") : QString());
    QCOMPARE(f->sheet().pnr != before.pnr, yes); // the next draw of the same run's sequence
    if (yes) {
        QVERIFY(!p->NextTestButton->isEnabled());
        QVERIFY(p->koniec->isEnabled());
        QVERIFY(p->Label2->text().isEmpty());
        QCOMPARE(p->numertest->value(), f->sheet().pnr[1]);
        QVERIFY(p->Timer9->isActive());
    }
}

void TestTestRun::basicQuestionPhases()
{
    draw();
    TestPage *p = f->page;
    TestSheet &s = f->sheet();
    p->Timer9Timer();
    QVERIFY(!p->Timer9->isActive());
    QCOMPARE(p->memopytanietaknietest->toPlainText(), fixtureText(s.pnr[1]));
    QVERIFY(!p->paneltaknietest->isHidden());
    QVERIFY(p->panelabctest->isHidden());
    QCOMPARE(p->ImageTest2->source(), f->sandbox->path("obrazki_trelka/empty2.jpg")); // reading phase
    QVERIFY(p->Timer13->isActive());
    QCOMPARE(f->state().filename, f->sandbox->path("0wx.dll"));

    p->Timer13Timer();
    QVERIFY(!p->Timer13->isActive());
    QVERIFY(p->Timer1->isActive());
    QVERIFY(!p->NextTestButton->isEnabled());

    p->Timer1Timer();
    QVERIFY(!p->Timer1->isActive());
    QVERIFY(p->Timer3->isActive());
    QVERIFY(p->NextTestButton->isEnabled());
    QVERIFY(p->Taktest->isEnabled());
    QCOMPARE(p->AdvSmoothGauge1->value(), 15.0);
    QCOMPARE(p->AdvSmoothGauge1->property("valueText").toString(), QStringLiteral("015"));

    invokeHandler(form1(), "TaktestClick");
    invokeHandler(form1(), "NietestClick"); // the last click counts
    QCOMPARE(s.odp[1], QStringLiteral("N"));
    QCOMPARE(p->Nietest->color(), QColor(255, 255, 128));
    QCOMPARE(p->Taktest->color(), QColor(166, 202, 240));

    for (int tick = 1; tick <= 14; ++tick)
        p->Timer3Timer();
    QCOMPARE(p->AdvSmoothGauge1->value(), 1.0);
    QVERIFY(!p->Timer2->isActive());
    p->Timer3Timer();
    QVERIFY(p->Timer2->isActive());
    QVERIFY(!p->Timer3->isActive());
    QCOMPARE(p->AdvSmoothGauge1->value(), 15.0);

    const int expectedPoints = s.prawodp[1] == "N" ? s.pktza[1].toInt() : 0;
    p->Timer2Timer();
    QVERIFY(!p->Timer2->isActive());
    QCOMPARE(f->state().punktow, expectedPoints);
    QCOMPARE(f->state().globalint, 2);
    QCOMPARE(p->numertest->value(), s.pnr[2]);
    QCOMPARE(p->slotButtons[2]->color(), QColor(255, 255, 128));
    QCOMPARE(p->slotButtons[1]->color(), QColor(255, 255, 128));
    QCOMPARE(p->pktylabel->text(), s.pktza[2] + " pkt");
    QVERIFY(!p->NextTestButton->isEnabled());
    QVERIFY(!p->Taktest->isEnabled());
    QVERIFY(p->Timer9->isActive());
}

void TestTestRun::nextButton()
{
    draw();
    TestPage *p = f->page;
    reachAnsweringTime();
    p->Timer3Timer();
    p->Timer3Timer();
    invokeHandler(form1(), "NextTestButtonClick");
    QCOMPARE(p->AdvSmoothGauge1->value(), 15.0);
    QVERIFY(p->Timer2->isActive());
    QCOMPARE(p->Timer2->interval(), 1);
    QVERIFY(!p->Timer3->isActive());
    QVERIFY(!p->NextTestButton->isEnabled());
    QVERIFY(!p->Taktest->isEnabled());
    QVERIFY(!p->Nietest->isEnabled());
    p->Timer2Timer();
    QCOMPARE(f->state().punktow, 0); // unanswered
    QCOMPARE(f->state().globalint, 2);
}

void TestTestRun::specialistQuestionPhases()
{
    draw();
    TestPage *p = f->page;
    TestSheet &s = f->sheet();
    f->state().globalint = 21;
    p->numertest->setValue(s.pnr[21]);
    p->Timer9Timer();
    QVERIFY(!p->panelabctest->isHidden());
    QVERIFY(p->paneltaknietest->isHidden());
    QCOMPARE(p->memopytanieabctest->toPlainText(), fixtureText(s.pnr[21]));
    QCOMPARE(p->memoodpatest->toPlainText(), "Odpowiedź A " + QString::number(s.pnr[21]));
    QVERIFY(!p->Timer13->isActive());
    QVERIFY(p->Timer1->isActive());
    invokeHandler(form1(), "AtestClick"); // answerable from the start
    QCOMPARE(s.odp[21], QStringLiteral("A"));
    p->Timer1Timer();
    QCOMPARE(p->AdvSmoothGauge1->maximum(), 50.0);
    QCOMPARE(p->AdvSmoothGauge1->value(), 50.0);
    const auto sections = p->AdvSmoothGauge1->sections();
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
    p->Timer13Timer();
    QVERIFY(!p->Panel2->isHidden());
    QVERIFY(p->ImageTest2->isHidden());
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PlayingState);
    p->Timer3->start();
    p->Timer1Timer(); // the film plays: no answering time yet
    QVERIFY(p->Timer1->isActive());
    QVERIFY(!p->Timer3->isActive());
    QVERIFY(!p->NextTestButton->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState, 20000);
    p->Timer1Timer();
    QVERIFY(p->NextTestButton->isEnabled());
    QVERIFY(p->Timer3->isActive());
}

void TestTestRun::answersOutsideTheirSlots()
{
    draw();
    TestSheet &s = f->sheet();
    invokeHandler(form1(), "CtestClick"); // slot 1 is a yes/no slot
    QVERIFY(s.odp[1].isEmpty());
    QCOMPARE(f->page->Ctest->color(), QColor(255, 255, 128));
    f->state().globalint = 25;
    invokeHandler(form1(), "TaktestClick");
    QVERIFY(s.odp[25].isEmpty());
    invokeHandler(form1(), "koniecClick");
    invokeHandler(form1(), "NietestClick"); // no test: colours only
    QCOMPARE(f->page->Nietest->color(), QColor(255, 255, 128));
    for (int k = 1; k <= 32; ++k)
        QVERIFY(s.odp[k].isEmpty());
}

void TestTestRun::clockCountsDown()
{
    draw();
    TestPage *p = f->page;
    p->zegartimerTimer();
    QCOMPARE(p->labelmin->text(), QStringLiteral("24"));
    QCOMPARE(p->labelsec->text(), QStringLiteral("58"));
    f->state().sec = 0;
    p->zegartimerTimer();
    QCOMPARE(p->labelmin->text(), QStringLiteral("23"));
    QCOMPARE(p->labelsec->text(), QStringLiteral("59"));
    f->state().min = 10;
    f->state().sec = 0;
    p->zegartimerTimer();
    QCOMPARE(p->labelmin->text(), QStringLiteral("09"));
    f->state().min = 0;
    f->state().sec = 2;
    p->zegartimerTimer();
    QCOMPARE(p->labelsec->text(), QStringLiteral("01"));
    QVERIFY(f->state().testtrwa);
}

void TestTestRun::clockEndsTestInReadingPhase()
{
    draw();
    TestPage *p = f->page;
    TestSheet &s = f->sheet();
    s.odp[1] = s.prawodp[1];
    p->Timer9Timer(); // reading phase of slot 1
    f->state().min = 0;
    f->state().sec = 1;
    p->zegartimerTimer();
    QVERIFY(!f->state().testtrwa);
    QVERIFY(!p->zegartimer->isActive());
    QCOMPARE(p->labelmin->text(), QStringLiteral("00"));
    QCOMPARE(p->labelsec->text(), QStringLiteral("00"));
    QVERIFY(p->labelmin->isHidden());
    QCOMPARE(f->state().punktow, 0);                             // the question on screen is not scored
    QCOMPARE(p->slotButtons[1]->color(), QColor(128, 255, 128)); // but its slot shows it was right
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("1"));
    // The reading timer still pending finds no question and only closes the player.
    p->Timer13Timer();
    QVERIFY(!p->Timer1->isActive());
}

void TestTestRun::clockEndsTestWhileFilmOpens()
{
    // The clock reaches 00:00 while the film of slot 20 is still opening. The test ends there and
    // then; what the opening would have set off (the film, the answering time, the answer
    // buttons, a report about the film) never comes on the ended test.
    readFilmQuestion(2);
    TestPage *p = f->page;
    f->state().min = 0;
    f->state().sec = 1;
    p->zegartimer->start(0); // the last second runs out at the next turn of the event loop
    MessageBoxLog shown;
    p->Timer13Timer();
    QVERIFY(!form1()->MediaPlayer1->source().isEmpty()); // opening
    QVERIFY(f->state().testtrwa);                        // and nothing else ran inside this handler
    QTRY_VERIFY(!f->state().testtrwa);
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("1"));
    // Longer than the film takes to open and Timer1 to tick at the tests' time scale.
    QTest::qWait(1500);
    QCOMPARE(shown.texts, QStringList());
    QVERIFY(!p->Timer1->isActive());
    QVERIFY(!p->Timer3->isActive());
    QVERIFY(!p->NextTestButton->isEnabled());
    QVERIFY(!p->Taktest->isEnabled());
    QVERIFY(!p->Nietest->isEnabled());
    QVERIFY(form1()->MediaPlayer1->source().isEmpty());
    QCOMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(p->Panel2->isHidden());
}

void TestTestRun::missingBasicBank()
{
    QFile::remove(f->sandbox->path("0wx.dll"));
    try {
        f->page->nowytestClick();
        QFAIL("drew a test without a bank");
    } catch (const KwerdalError &e) {
        QVERIFY(e.message().startsWith("Cannot open file \"" + f->sandbox->path("0wx.dll") + "\"."));
    }
    // The test counts as running with no question, and can be ended.
    QVERIFY(f->state().testtrwa);
    QVERIFY(f->page->koniec->isEnabled());
    invokeHandler(form1(), "koniecClick");
    QVERIFY(!f->state().testtrwa);
}

void TestTestRun::brokenLineDuringRun()
{
    draw();
    TestPage *p = f->page;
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
    QVERIFY(!p->Timer13->isActive()); // not repeating the failing step
    QVERIFY(p->Timer1->isActive());   // the answering time still comes
    run(&TestPage::Timer1Timer);
    invokeHandler(form1(), "TaktestClick");
    invokeHandler(form1(), "NextTestButtonClick");
    run(&TestPage::Timer2Timer); // scoring it reads the same line: already reported
    QCOMPARE(reports, 1);
    QCOMPARE(f->state().globalint, 3);
    QVERIFY(!p->Timer2->isActive());
}

void TestTestRun::otherPagesDoNotStopTheRun()
{
    draw();
    invokeHandler(form1(), "AdvSmoothButton40Click");
    invokeHandler(form1(), "AdvSmoothButton79Click");
    QVERIFY(f->state().testtrwa);
    QVERIFY(f->page->zegartimer->isActive());
    QTRY_VERIFY(f->page->Timer13->isActive()); // the first question is read meanwhile
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestTestRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testrun.moc"
