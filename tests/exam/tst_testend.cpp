/*
 * Checks how the exam test page ends a test and what it leaves behind. It covers the verdict line
 * and its colour, and the pass and fail counters and results history stored in statsa.ini. It also
 * covers the stopped timers, the controls that are shown or hidden, and the review mode in which
 * the 32 slot buttons reopen finished questions. Each test function gets a new ExamFixture from
 * init, which cleanup drops. The tests drive the page through invokeHandler and clickButton on
 * form1, or call its timer handlers directly in place of the timers' ticks. They then read
 * controls through TestPageControls::of and stored values through f->stat.
 */
#include "examfixture.h"
#include "learning/learningpage.h"
#include "ui/kwerdalapplication.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// A Qt Test case. QTest::qExec runs each private slot as a test, calls init before and cleanup
// after each one, and takes the rows of a slot from the *_data slot of the same name.
class TestTestEnd : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stopAtFirstQuestion();
    void verdict_data();
    void verdict();
    void endedOnlyOnce();
    void counterThatIsNotANumber();
    void abandoning_data();
    void abandoning();
    void lastSlotEndsTheTest();
    void reviewWrongYesNoSlot();
    void reviewRightSpecialistSlot();
    void reviewBadgesAndRepeatClicks();
    void reviewRefusedDuringTest();
    void reviewBeforeAnyTest();
    void resetOnCategoryChange();
    void labelsDoNothing();

private:
    // Starts a test as the Nowy Test button would. With no test running it draws at once; over a
    // running test it first asks the abandon question, as drawOverARunningTest shows.
    void draw() { invokeHandler(form1(), "nowytestClick"); }
    // Writes small white images under the names that the end of a test and its stars point to, so
    // that verdict and counterThatIsNotANumber compare against real files. A failing QVERIFY here
    // returns only from this helper, and the calling test still carries on.
    void writeEndPictures()
    {
        for (const char *name : {"testkoniecok.jpg", "testkonieczle.jpg", "redstar.png", "greenstar.png"}) {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::white);
            QVERIFY(image.save(f->sandbox->path(QStringLiteral("obrazki_trelka/") + name)));
        }
    }

    // Rebuilt for every test function by init and destroyed by cleanup, so no sheet, counters or
    // widget state pass from one function to the next.
    std::unique_ptr<ExamFixture> f;
};

void TestTestEnd::init()
{
    f = std::make_unique<ExamFixture>();
}

void TestTestEnd::cleanup()
{
    f.reset();
}

void TestTestEnd::stopAtFirstQuestion()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    // Runs the first question's display step, as a Timer9 tick would, so that the test is ended
    // after a question has been put on screen.
    p->Timer9Timer();
    // Goes through the real koniec button rather than its handler, so that the button's click
    // connection is covered too.
    clickButton(form1(), "koniec");
    QVERIFY(!f->state().testtrwa);
    // No slot was answered, so 0 of 74 points gives 0 % and the negative verdict in red.
    QCOMPARE(ui.Label2->text(), QStringLiteral("Wynik NEGATYWNY. Punktów 0 na 74 (0 %)"));
    QCOMPARE(ui.Label2->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // Every unanswered slot takes the colour that marks a wrong answer.
    for (int k = 1; k <= 32; ++k)
        QCOMPARE(ui.slotButtons[k]->color(), QColor(255, 128, 128));
    // No statsa.ini was written first, so niezdane goes from absent to 1 and wyniki reads as five
    // zeros.
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("1"));
    QCOMPARE(f->stat("stats", "wyniki"), QStringLiteral("00000"));
    for (QTimer *t : {ui.Timer1, ui.Timer2, ui.Timer3, ui.zegartimer})
        QVERIFY(!t->isActive());
    QVERIFY(ui.Timer9->isActive()); // once more, for number 0
    QCOMPARE(ui.numertest->value(), 0);
    QVERIFY(!ui.raportpanel->isHidden());
    QVERIFY(!ui.Label4->isHidden());
    QVERIFY(ui.AdvSmoothGauge1->isHidden());
    QVERIFY(ui.labelmin->isHidden() && ui.labelsec->isHidden() && ui.dwukropeklabel->isHidden());
    // Both koniec and NextTestButton are off once the test has ended.
    QVERIFY(!ui.koniec->isEnabled());
    QVERIFY(!ui.NextTestButton->isEnabled());
    QVERIFY(!ui.nowytest->badgeVisible());
    QVERIFY(ui.memopytanietaknietest->toPlainText().isEmpty());
    QVERIFY(ui.pktylabel->text().isEmpty());
    // globalint goes back to 0, although every slot button stays enabled for review.
    QCOMPARE(f->state().globalint, 0);
    for (int k = 1; k <= 32; ++k)
        QVERIFY(ui.slotButtons[k]->isEnabled()); // ready for the review
}

// Each row gives the points set before ending, the stored wyniki (an empty value means no [stats]
// section is written), the expected verdict line, the history afterwards and whether the test
// passed. The rows trace the rules. 67/74 is 90.54 %, printed 90,5, and fails. 68/74 is 91.89 %,
// printed 91,9, and passes. 74 and 37 give whole percentages with no decimals. The new result goes
// in front as 1 or 0, and the history is kept at five characters: 10110 becomes 01011 and 22222
// becomes 12222. A missing history becomes 10000, but a stored 1 only grows to 01.
void TestTestEnd::verdict_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("passed");
    QTest::newRow("67") << 67 << "10110"
                        << "Wynik NEGATYWNY. Punktów 67 na 74 (90,5 %)"
                        << "01011" << false;
    QTest::newRow("68") << 68 << ""
                        << "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)"
                        << "10000" << true;
    QTest::newRow("74") << 74 << "22222"
                        << "Wynik POZYTYWNY. Punktów 74 na 74 (100 %)"
                        << "12222" << true;
    QTest::newRow("37") << 37 << "1"
                        << "Wynik NEGATYWNY. Punktów 37 na 74 (50 %)"
                        << "01" << false;
}

void TestTestEnd::verdict()
{
    QFETCH(int, points);
    QFETCH(QString, history);
    QFETCH(QString, line);
    QFETCH(QString, after);
    QFETCH(bool, passed);
    writeEndPictures();
    // Both counters start at 3, so it can be seen that only one of them moves.
    QByteArray stats = "[egzamin]\r\nzdane=3\r\nniezdane=3\r\n";
    if (!history.isEmpty())
        stats += "[stats]\r\nwyniki=" + history.toUtf8() + "\r\n";
    writeBytes(f->sandbox->userFile("statsa.ini"), stats);
    draw();
    // Set after the draw, because the draw resets punktow to 0 (see drawStartsTheTest).
    f->state().punktow = points;
    invokeHandler(form1(), "koniecClick");
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    QCOMPARE(ui.Label2->text(), line);
    // A pass shows green (0,128,0) and a fail shows red.
    QCOMPARE(ui.Label2->palette().color(QPalette::WindowText), passed ? QColor(0, 128, 0) : QColor(255, 0, 0));
    QCOMPARE(ui.ImageTest2->source(),
             f->sandbox->path(passed ? "obrazki_trelka/testkoniecok.jpg" : "obrazki_trelka/testkonieczle.jpg"));
    // Only the counter that matches the verdict goes up by one; the other stays at 3.
    QCOMPARE(f->stat("egzamin", "zdane"), passed ? QStringLiteral("4") : QStringLiteral("3"));
    QCOMPARE(f->stat("egzamin", "niezdane"), passed ? QStringLiteral("3") : QStringLiteral("4"));
    QCOMPARE(f->stat("stats", "wyniki"), after);
    // The stars show the new history at once.
    QCOMPARE(p->findChild<PictureBox *>("starimage1")->source(),
             f->sandbox->path(passed ? "obrazki_trelka/greenstar.png" : "obrazki_trelka/redstar.png"));
}

// A second koniecClick on an already ended test must not count another fail or push another 0 into
// the history.
void TestTestEnd::endedOnlyOnce()
{
    draw();
    invokeHandler(form1(), "koniecClick");
    invokeHandler(form1(), "koniecClick"); // a late second call: nothing more is recorded
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("1"));
    QCOMPARE(f->stat("stats", "wyniki"), QStringLiteral("00000"));
}

void TestTestEnd::counterThatIsNotANumber()
{
    // One bad counter must not cost this test, or any later one, its place in the history.
    writeEndPictures();
    // niezdane holds text that cannot be parsed as an integer, and ending a failed test has to
    // raise that counter.
    const QByteArray stored = "[egzamin]\r\nzdane=3\r\nniezdane=abc\r\n[stats]\r\nwyniki=10110\r\n";
    writeBytes(f->sandbox->userFile("statsa.ini"), stored);
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    f->state().punktow = 67;
    // Collects the text of every message box shown while it exists.
    MessageBoxLog shown;
    // Gives back a record of the next box shown (seen, title, icon, text) and answers that box
    // with Ok.
    SeenMessageBox *error = answerNextMessageBox(QMessageBox::Ok);
    invokeHandler(form1(), "koniecClick");
    QVERIFY(error->seen);
    QCOMPARE(error->title, QStringLiteral("Kwerdal 2012"));
    QCOMPARE(error->icon, QMessageBox::Critical);
    // The error text puts the bad value between doubled single quotes.
    QCOMPARE(shown.texts, QStringList{"''abc'' is not a valid integer value."});
    // The bad counter is left as it was and zdane is untouched. Even so the history gains its 0,
    // the first star turns red and the page still finishes ending the test.
    QCOMPARE(f->stat("egzamin", "niezdane"), QStringLiteral("abc"));
    QCOMPARE(f->stat("egzamin", "zdane"), QStringLiteral("3"));
    QCOMPARE(f->stat("stats", "wyniki"), QStringLiteral("01011"));
    QCOMPARE(p->findChild<PictureBox *>("starimage1")->source(), f->sandbox->path("obrazki_trelka/redstar.png"));
    QCOMPARE(ui.Label2->text(), QStringLiteral("Wynik NEGATYWNY. Punktów 67 na 74 (90,5 %)"));
    QCOMPARE(f->state().globalint, 0);
    QVERIFY(ui.labelmin->isHidden() && ui.labelsec->isHidden() && ui.dwukropeklabel->isHidden());
    QVERIFY(!ui.Label4->isHidden());
    QVERIFY(!f->state().testtrwa);
}

// The three handlers that can leave a running test each ask their own question; each row names the
// handler and the expected text.
void TestTestEnd::abandoning_data()
{
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("question");
    QTest::newRow("Nowy Test") << "nowytestClick"
                               << "Przerwać test i wylosować inny?";
    QTest::newRow("Zmień kategorię") << "AdvSmoothButton41Click"
                                     << "Przerwać test i przejść do wyboru kategorii?";
    QTest::newRow("Nauka testów") << "AdvSmoothButton31Click"
                                  << "Przerwać test i przejść do trybu nauki?";
}

// Answering Yes ends the test with the points gathered so far and records it as koniec would. 70
// is at or above the 68 that passes in verdict, so zdane becomes 1, niezdane 0 and the history
// 10000.
void TestTestEnd::abandoning()
{
    QFETCH(QString, handler);
    QFETCH(QString, question);
    draw();
    f->state().punktow = 70; // already enough: counts as passed
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Yes);
    invokeHandler(form1(), qPrintable(handler));
    QVERIFY(box->seen);
    QCOMPARE(box->text, question);
    // The third argument is the value read when the key is absent, so niezdane compares as 0 when
    // the test counted as a pass never wrote it.
    QCOMPARE(f->stat("egzamin", "zdane", "0"), QStringLiteral("1"));
    QCOMPARE(f->stat("egzamin", "niezdane", "0"), QStringLiteral("0"));
    QCOMPARE(f->stat("stats", "wyniki"), QStringLiteral("10000"));
}

// Jumps the run to slot 32, answers it right and lets NextTestButton and the Timer2 step score it.
// Scoring the last slot ends the test instead of moving to a slot 33.
void TestTestEnd::lastSlotEndsTheTest()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    TestSheet &s = f->sheet();
    // globalint and numertest are set by hand, and Timer9Timer then shows that question as if the
    // run had reached it.
    f->state().globalint = 32;
    ui.numertest->setValue(s.pnr[32]);
    p->Timer9Timer();
    s.odp[32] = s.prawodp[32];
    f->state().punktow = 60;
    invokeHandler(form1(), "NextTestButtonClick");
    // Timer2Timer is the step that scores the slot: it adds pktza[32] to the 60 points and, as
    // this is the last slot, ends the test.
    p->Timer2Timer();
    QVERIFY(!f->state().testtrwa);
    QCOMPARE(f->state().punktow, 60 + s.pktza[32].toInt());
    QCOMPARE(ui.slotButtons[32]->color(), QColor(128, 255, 128));
    QVERIFY(ui.memoodpatest->toPlainText().isEmpty());
    QVERIFY(!ui.Timer2->isActive());
    // A five-character history shows that the end was recorded.
    QCOMPARE(f->stat("stats", "wyniki").size(), 5);
}

// Slot 3 is made wrong (right answer T, given N). The test is ended, and slot 3 is then opened for
// review through its button. In these tests slot k is AdvSmoothButton(41+k), so slot 3 is
// AdvSmoothButton44.
void TestTestEnd::reviewWrongYesNoSlot()
{
    draw();
    TestSheet &s = f->sheet();
    s.prawodp[3] = "T";
    s.odp[3] = "N";
    invokeHandler(form1(), "koniecClick");
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    QCOMPARE(ui.slotButtons[3]->color(), QColor(255, 128, 128));
    clickButton(form1(), "AdvSmoothButton44");
    QCOMPARE(ui.numertest->value(), s.pnr[3]);
    QCOMPARE(ui.Timer13->interval(), 1); // 100 ms at the tests' time scale
    // In review the given answer N takes the yellow highlight, while the right answer T keeps the
    // base colour and carries the badge.
    QCOMPARE(ui.Nietest->color(), QColor(255, 255, 128));
    QCOMPARE(ui.Taktest->color(), QColor(166, 202, 240));
    QVERIFY(ui.Taktest->badgeVisible());
    QVERIFY(!ui.Nietest->badgeVisible());
    QVERIFY(ui.slotButtons[3]->badgeVisible());
    // The slot's badge shows the question number, not the slot number.
    QCOMPARE(ui.slotButtons[3]->badgeText(), QString::number(s.pnr[3]));
    // The badges' look: "Prawidłowa" on lime with a black outline, the slot's number on light
    // yellow with a grey one, both rounded by 8.
    QCOMPARE(ui.Taktest->property("badgeColor").value<QColor>(), QColor(0, 255, 0));
    QCOMPARE(ui.Taktest->property("badgeBorderColor").value<QColor>(), QColor(0, 0, 0));
    QCOMPARE(ui.Taktest->property("badgeRadius").toInt(), 8);
    QCOMPARE(ui.slotButtons[3]->property("badgeColor").value<QColor>(), QColor(255, 255, 153));
    QCOMPARE(ui.slotButtons[3]->property("badgeBorderColor").value<QColor>(), QColor(128, 128, 128));
    QCOMPARE(ui.slotButtons[3]->property("badgeRadius").toInt(), 8);
    QVERIFY(ui.Taktest->isEnabled());
    QCOMPARE(ui.slotButtons[3]->color(), QColor(255, 128, 128)); // the review colours no slot
    // The display chain shows the question and its picture shortly after.
    QTRY_COMPARE(ui.memopytanietaknietest->toPlainText(), fixtureText(s.pnr[3]));
    // Either picture is accepted here.
    QTRY_VERIFY(ui.ImageTest2->source().endsWith("/filmy/pytanie.jpg") ||
                ui.ImageTest2->source().endsWith("/filmy/inne.jpg"));
    QVERIFY(s.odp[3] == "N"); // nothing stored
}

// Slot 25 is answered B, which the fixture makes right for every specialist slot, so it ends
// green. It is then reopened through AdvSmoothButton66Click.
void TestTestEnd::reviewRightSpecialistSlot()
{
    draw();
    TestSheet &s = f->sheet();
    s.odp[25] = "B";
    invokeHandler(form1(), "koniecClick");
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    QCOMPARE(ui.slotButtons[25]->color(), QColor(128, 255, 128));
    invokeHandler(form1(), "AdvSmoothButton66Click");
    QCOMPARE(ui.Btest->color(), QColor(255, 255, 128));
    QCOMPARE(ui.Atest->color(), QColor(166, 202, 240));
    auto base = [](QPlainTextEdit *m) { return m->palette().color(QPalette::Base); };
    // The text box of B, which here is both the given and the right answer, turns green; the boxes
    // of A and C stay white.
    QCOMPARE(base(ui.memoodpbtest), QColor(128, 255, 128));
    QCOMPARE(base(ui.memoodpatest), QColor(255, 255, 255));
    QCOMPARE(base(ui.memoodpctest), QColor(255, 255, 255));
    QTRY_COMPARE(ui.memopytanieabctest->toPlainText(), fixtureText(s.pnr[25]));
    invokeHandler(form1(), "AtestClick"); // a click in the review only moves the highlight
    QCOMPARE(s.odp[25], QStringLiteral("B"));
}

// Opening a second slot in review moves the number badge to that slot, so only one slot shows it
// at a time.
void TestTestEnd::reviewBadgesAndRepeatClicks()
{
    draw();
    invokeHandler(form1(), "koniecClick");
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    invokeHandler(form1(), "AdvSmoothButton48Click"); // slot 7
    invokeHandler(form1(), "AdvSmoothButton53Click"); // slot 12
    for (int k = 1; k <= 32; ++k)
        QCOMPARE(ui.slotButtons[k]->badgeVisible(), k == 12);
    // Waits for slot 12's display chain to end before clearing its text, so that the text seen
    // afterwards can only come from the repeated click.
    QTRY_VERIFY(!ui.Timer9->isActive());
    ui.memopytanietaknietest->clear();
    invokeHandler(form1(), "AdvSmoothButton53Click"); // the same slot again shows it again
    QTRY_COMPARE(ui.memopytanietaknietest->toPlainText(), fixtureText(f->sheet().pnr[12]));
}

// While a test runs, a slot button (here slot 9) only shows an information box. The test goes on,
// the same question stays on screen and no badge appears.
void TestTestEnd::reviewRefusedDuringTest()
{
    draw();
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    const int shown = ui.numertest->value();
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
    clickButton(form1(), "AdvSmoothButton50");
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("Tu będzie można zajrzeć po zakończeniu testu."));
    QCOMPARE(box->icon, QMessageBox::Information);
    QCOMPARE(box->title, QStringLiteral("Kwerdal"));
    QVERIFY(f->state().testtrwa);
    QCOMPARE(ui.numertest->value(), shown);
    QVERIFY(!ui.slotButtons[9]->badgeVisible());
}

// With no test drawn, opening slot 1 hides ImageTest2 and clears its source instead of showing a
// question. empty2.jpg is loaded first so that the clearing can be seen.
void TestTestEnd::reviewBeforeAnyTest()
{
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    ui.ImageTest2->load(f->sandbox->path("obrazki_trelka/empty2.jpg"));
    invokeHandler(form1(), "AdvSmoothButton42Click");
    QVERIFY(ui.ImageTest2->isHidden());
    QVERIFY(ui.ImageTest2->source().isEmpty());
    QVERIFY(!ui.slotButtons[1]->badgeVisible());
}

// After an ended test, the category change puts points, globalint, slot colours and enabling, the
// gauge and the verdict line back to their start values. raportpanel is left as it was.
void TestTestEnd::resetOnCategoryChange()
{
    draw();
    invokeHandler(form1(), "koniecClick");
    TestPage *p = f->page;
    const TestPageControls ui = TestPageControls::of(p);
    invokeHandler(form1(), "AdvSmoothButton41Click");
    QCOMPARE(f->state().punktow, 0);
    QCOMPARE(f->state().globalint, 0);
    for (int k = 1; k <= 32; ++k) {
        QCOMPARE(ui.slotButtons[k]->color(), QColor(166, 202, 240));
        QVERIFY(!ui.slotButtons[k]->isEnabled());
    }
    QVERIFY(!ui.AdvSmoothGauge1->isHidden());
    // 15 is also the full gauge of a basic question at the draw.
    QCOMPARE(ui.AdvSmoothGauge1->value(), 15.0);
    QVERIFY(ui.Label2->text().isEmpty());
    QCOMPARE(ui.ImageTest2->source(), f->sandbox->path("obrazki_trelka/empty.jpg"));
    QVERIFY(!ui.raportpanel->isHidden()); // left as it was
}

// Clicks on the verdict label and on Label4 after the end must change neither the text nor the
// question number.
void TestTestEnd::labelsDoNothing()
{
    draw();
    invokeHandler(form1(), "koniecClick");
    const QString before = TestPageControls::of(f->page).Label2->text();
    // The window is shown so that the real mouse clicks reach the labels.
    form1()->show();
    QTest::mouseClick(TestPageControls::of(f->page).Label2, Qt::LeftButton);
    QTest::mouseClick(TestPageControls::of(f->page).Label4, Qt::LeftButton);
    QCOMPARE(TestPageControls::of(f->page).Label2->text(), before);
    QCOMPARE(TestPageControls::of(f->page).numertest->value(), 0);
}

// KwerdalApplication::prepare runs before the application object is built; qExec then runs all the
// private slots and returns the number of failures as the exit code.
int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestTestEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testend.moc"
