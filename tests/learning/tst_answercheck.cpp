/*
 * Tests how the learning page takes and checks an answer: choosing a button, the check with and
 * without autocheck, the counters in statsa.ini, the repeat list and the feedback window. init
 * builds a fresh LearningFixture for each test function and turns autocheck off, and cleanup
 * destroys it again. The tests call the page's handlers by name through invokeHandler, or click
 * real widgets once the main window is shown. They read the results back from the state, the
 * button colours and badges, the list in memory and the bytes of repeat-a.txt.
 */
#include "core/kwerdalerror.h"
#include "core/userdata.h"
#include "learningfixture.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/twostateswitch.h"
#include "windows/answerfeedbackwindow.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>

class TestAnswerCheck : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void choosing_data();
    void choosing();
    void checkWithoutAnswer();
    void checkBeforeAnyQuestion();
    void autocheckCountsTwiceAddsOnce();
    void notRemembering();
    void specialistCorrectAnswerMarked();
    void correctRemovesOnlyTheSelectedEntry();
    void sameQuestionTwiceOnTwoDisplays();
    void counterThatIsNotANumber();
    void selectedEntryThatIsNotANumber();
    void listSavedAtOnce();
    void listSurvivesAKill();
    void feedbackWindow();

private:
    // Reads a counter from the [nauka] section with "0" as the default, so a counter that was
    // never written reads as 0.
    int counter(const char *key) { return readini("statsa.ini", "nauka", key, "0").toInt(); }
    QStringList listOnDisk()
    {
        // Splits on CRLF and skips empty parts, so the line end after the last entry yields no
        // empty entry.
        return QString::fromUtf8(readBytes(f->sandbox->userFile("repeat-a.txt"))).split("\r\n", Qt::SkipEmptyParts);
    }

    std::unique_ptr<LearningFixture> f;
};

void TestAnswerCheck::init()
{
    // A new fixture for every test function gives each one its own sandbox, an empty repeat list
    // and new windows.
    f = std::make_unique<LearningFixture>();
    // With autocheck off, choosing an answer only selects it; checkWithoutAnswer and the tests
    // after it check through sprawdzbuttonClick.
    f->control<QCheckBox>("autoCheckBox")->setChecked(false);
}

void TestAnswerCheck::cleanup()
{
    // Destroying the fixture destroys the application windows before the next init creates them
    // again.
    f.reset();
}

void TestAnswerCheck::choosing_data()
{
    // Each row gives the button to click, the letter wybranaodp must hold afterwards, the buttons
    // that must stay yellow and the buttons that must turn blue.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QStringList>("yellow");
    QTest::addColumn<QStringList>("blue");
    QTest::newRow("TAK") << "AdvSmoothButton32"
                         << "T" << QStringList{"AdvSmoothButton32"} << QStringList{"AdvSmoothButton33"};
    QTest::newRow("NIE") << "AdvSmoothButton33"
                         << "N" << QStringList{"AdvSmoothButton33"} << QStringList{"AdvSmoothButton32"};
    QTest::newRow("A") << "AdvSmoothButton34"
                       << "A" << QStringList{"AdvSmoothButton34"}
                       << QStringList{"AdvSmoothButton35", "AdvSmoothButton36"};
    QTest::newRow("B") << "AdvSmoothButton35"
                       << "B" << QStringList{"AdvSmoothButton35"}
                       << QStringList{"AdvSmoothButton34", "AdvSmoothButton36"};
    QTest::newRow("C") << "AdvSmoothButton36"
                       << "C" << QStringList{"AdvSmoothButton36"}
                       << QStringList{"AdvSmoothButton34", "AdvSmoothButton35"};
}

void TestAnswerCheck::choosing()
{
    QFETCH(QString, button);
    QFETCH(QString, letter);
    QFETCH(QStringList, yellow);
    QFETCH(QStringList, blue);
    // Painting every button yellow first means the blue ones can only have been painted by the
    // click handler itself.
    for (const QString &name : yellow + blue)
        form1()->findChild<PictureButton *>(name)->setColor(QColor(255, 255, 128));
    invokeHandler(form1(), qPrintable(button + "Click"));
    QCOMPARE(f->state().wybranaodp, letter);
    for (const QString &name : yellow)
        QCOMPARE(form1()->findChild<PictureButton *>(name)->color(), QColor(255, 255, 128));
    for (const QString &name : blue)
        QCOMPARE(form1()->findChild<PictureButton *>(name)->color(), QColor(166, 202, 240));
    QCOMPARE(counter("poprawne") + counter("niepoprawne"), 0); // no check without autocheck
}

void TestAnswerCheck::checkWithoutAnswer()
{
    f->show(12); // answer N
    // With nothing chosen, the empty answer differs from N, so the check counts it under
    // niepoprawne, shows the badge on the NIE button and puts 12 on the list.
    invokeHandler(form1(), "sprawdzbuttonClick");
    QCOMPARE(counter("niepoprawne"), 1);
    QCOMPARE(counter("poprawne"), 0);
    QVERIFY(f->control<PictureButton>("AdvSmoothButton33")->badgeVisible());
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton32")->badgeVisible());
    QCOMPARE(f->page->repeatEntries(), QStringList{"12"});
    // Adding to the list clears canadd, so the same display cannot add the question a second time.
    QVERIFY(!f->state().canadd);
}

void TestAnswerCheck::checkBeforeAnyQuestion()
{
    // A stored position of 0 shows no question: no right answer is known, and "no answer" equals it.
    destroyApplicationWindows();
    // The file is written while no windows exist, so the page reads position 0 when the A button
    // loads it again.
    writeBytes(f->sandbox->userFile("statsa.ini"), "[last]\r\npytanie=0\r\n");
    createApplicationWindows();
    invokeHandler(form1(), "AdvSmoothButton24Click");
    QCOMPARE(form1()->state().prawodp, QString());
    invokeHandler(form1(), "sprawdzbuttonClick");
    // The empty answer equals the empty prawodp, so the check counts it under poprawne and adds
    // nothing.
    QCOMPARE(counter("poprawne"), 1);
    QCOMPARE(counter("niepoprawne"), 0);
    QVERIFY(form1()->TabSheet2->repeatEntries().isEmpty());
}

void TestAnswerCheck::autocheckCountsTwiceAddsOnce()
{
    f->control<QCheckBox>("autoCheckBox")->setChecked(true);
    f->show(7);                                     // answer T
    invokeHandler(form1(), "AdvSmoothButton33Click"); // NIE: wrong
    invokeHandler(form1(), "AdvSmoothButton32Click"); // TAK: right
    invokeHandler(form1(), "AdvSmoothButton33Click"); // NIE again: wrong, not added again
    // Each click checks at once: NIE, TAK, NIE gives 2 under niepoprawne and 1 under poprawne.
    // Only the first wrong answer adds 7, because that add cleared canadd.
    QCOMPARE(counter("niepoprawne"), 2);
    QCOMPARE(counter("poprawne"), 1);
    QCOMPARE(f->page->repeatEntries(), QStringList{"7"});
    // The badge marks the right answer TAK, and NIE stays yellow because it was the last one
    // chosen.
    QVERIFY(f->control<PictureButton>("AdvSmoothButton32")->badgeVisible());
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton33")->color(), QColor(255, 255, 128));
}

void TestAnswerCheck::notRemembering()
{
    // Switching it off sets SliderState to 0. A wrong answer is still counted, but nothing goes on
    // the list.
    f->control<TwoStateSwitch>("AdvSmoothSlider1")->setChecked(false);
    QCOMPARE(f->state().SliderState, 0);
    f->show(12);
    invokeHandler(form1(), "AdvSmoothButton32Click");
    invokeHandler(form1(), "sprawdzbuttonClick");
    QCOMPARE(counter("niepoprawne"), 1);
    QVERIFY(f->page->repeatEntries().isEmpty());
}

void TestAnswerCheck::specialistCorrectAnswerMarked()
{
    f->show(1300 - 1); // 1299: answer B
    invokeHandler(form1(), "AdvSmoothButton34Click");
    invokeHandler(form1(), "sprawdzbuttonClick");
    // On a specialist question, the right answer's memo turns green and the others stay white,
    // even the chosen A. The TAK badge belongs to basic questions and stays hidden.
    auto base = [](QPlainTextEdit *m) { return m->palette().color(QPalette::Base); };
    QCOMPARE(base(f->control<QPlainTextEdit>("memoodpa")), QColor(255, 255, 255));
    QCOMPARE(base(f->control<QPlainTextEdit>("memoodpb")), QColor(128, 255, 128));
    QCOMPARE(base(f->control<QPlainTextEdit>("memoodpc")), QColor(255, 255, 255));
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton32")->badgeVisible());
    QCOMPARE(f->page->repeatEntries(), QStringList{"1299"});
}

void TestAnswerCheck::correctRemovesOnlyTheSelectedEntry()
{
    // A right answer removes only the list entry that is selected, so checking 17 without a
    // selection leaves all three entries.
    f->page->setRepeatEntries({"3", "17", "5"});
    f->show(17); // answer T
    invokeHandler(form1(), "AdvSmoothButton32Click");
    invokeHandler(form1(), "sprawdzbuttonClick");
    QCOMPARE(f->page->repeatEntries(), (QStringList{"3", "17", "5"})); // not selected: stays

    // Clicking the entry selects it and jumps to its question 200 ms later.
    form1()->show();
    // Moving away from 17 first makes the delayed jump from the list visible as a change of the
    // number.
    f->show(1);
    QListWidget *list = f->control<QListWidget>("dopowtorkilistbox1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // Timer7 runs the jump, so the number changes only after it fires and QTRY_COMPARE waits for
    // it.
    QVERIFY(f->control<QTimer>("Timer7")->isActive());
    QTRY_COMPARE(f->control<QSpinBox>("numer")->value(), 17);
    QCOMPARE(f->control<QLineEdit>("numeredit")->text(), QStringLiteral("17"));
    invokeHandler(form1(), "AdvSmoothButton32Click");
    invokeHandler(form1(), "sprawdzbuttonClick");
    // Once 17 is selected, the right answer removes that entry, clears the selection and canadd,
    // and writes the shorter list to disk at once.
    QCOMPARE(f->page->repeatEntries(), (QStringList{"3", "5"}));
    QVERIFY(!f->state().canadd);
    QCOMPARE(list->selectedItems().size(), 0);
    QCOMPARE(listOnDisk(), (QStringList{"3", "5"}));

    // Nothing is selected now, so another right answer removes nothing.
    f->show(5);
    invokeHandler(form1(), "AdvSmoothButton32Click");
    invokeHandler(form1(), "sprawdzbuttonClick");
    QCOMPARE(f->page->repeatEntries(), (QStringList{"3", "5"}));
}

void TestAnswerCheck::sameQuestionTwiceOnTwoDisplays()
{
    f->show(7);
    // Question 7 is shown twice with 8 in between, because showing the same number again
    // redisplays nothing.
    invokeHandler(form1(), "sprawdzbuttonClick");
    f->show(8);
    f->show(7);
    invokeHandler(form1(), "sprawdzbuttonClick");
    // Each display sets canadd anew, so the list may hold the same number twice.
    QCOMPARE(f->page->repeatEntries(), (QStringList{"7", "7"}));
}

void TestAnswerCheck::counterThatIsNotANumber()
{
    // Said once; the counter stays as it is, and the wrong answer still goes on the list.
    f->show(12);
    // The file is written after show(12), which has already saved the position. This replaces the
    // whole file with one counter that is not a number.
    writeBytes(f->sandbox->userFile("statsa.ini"), "[nauka]\r\nniepoprawne=dużo\r\n");
    MessageBoxLog shown;
    SeenMessageBox *error = answerNextMessageBox(QMessageBox::Ok);
    // The error box is answered with Ok. The check goes on to set the badge and save the list,
    // while the bad counter stays untouched on disk.
    invokeHandler(form1(), "sprawdzbuttonClick");
    QVERIFY(error->seen);
    QCOMPARE(error->icon, QMessageBox::Critical);
    QCOMPARE(shown.texts, QStringList{"''dużo'' is not a valid integer value."});
    QVERIFY(f->control<PictureButton>("AdvSmoothButton33")->badgeVisible());
    QCOMPARE(f->page->repeatEntries(), QStringList{"12"});
    QCOMPARE(listOnDisk(), QStringList{"12"});
    QCOMPARE(readBytes(f->sandbox->userFile("statsa.ini")), QByteArray("[nauka]\r\nniepoprawne=dużo\r\n"));
}

void TestAnswerCheck::selectedEntryThatIsNotANumber()
{
    f->page->setRepeatEntries({"x1"});
    // Selecting the row is what makes the check read the entry after a right answer.
    f->control<QListWidget>("dopowtorkilistbox1")->setCurrentRow(0);
    f->show(7);
    invokeHandler(form1(), "AdvSmoothButton32Click");
    // Called directly, not through invokeHandler, so that the KwerdalError reaches the macro.
    QVERIFY_THROWS_EXCEPTION(KwerdalError, f->page->sprawdzbuttonClick());
    QCOMPARE(counter("poprawne"), 1); // counted before the entry was read
    QCOMPARE(f->page->repeatEntries(), QStringList{"x1"});
}

void TestAnswerCheck::listSavedAtOnce()
{
    // The file starts with a UTF-8 byte order mark and one entry.
    writeBytes(f->sandbox->userFile("repeat-a.txt"), "\xEF\xBB\xBF"
                                                     "3\r\n");
    // The fixture loaded the empty file before this one was written, so the list must be read
    // again.
    invokeHandler(form1(), "AdvSmoothButton24Click"); // reload the list from its file
    f->show(12);
    invokeHandler(form1(), "sprawdzbuttonClick");
    // The mark and the CRLF line ends are kept, and 12 is appended after 3 by the check itself,
    // with no later save.
    QCOMPARE(readBytes(f->sandbox->userFile("repeat-a.txt")), QByteArray("\xEF\xBB\xBF"
                                                                         "3\r\n12\r\n"));
}

void TestAnswerCheck::listSurvivesAKill()
{
    // A real process answers wrongly and is killed at once; what it leaves must hold the answer.
    writeBytes(f->sandbox->userFile("repeat-a.txt"), "5\r\n");
    // learning_killed uses the same environment and, through the working directory, this sandbox's
    // files. It checks question 12 wrongly and kills itself.
    QProcess victim;
    victim.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    victim.setWorkingDirectory(f->sandbox->root());
    victim.start(KWERDAL_LEARNING_KILLED, {"12"});
    QVERIFY(victim.waitForFinished(60000));
    // A process ended by SIGKILL reports CrashExit, which proves it did not exit normally.
    QCOMPARE(victim.exitStatus(), QProcess::CrashExit);
    QCOMPARE(listOnDisk(), (QStringList{"5", "12"}));
}

void TestAnswerCheck::feedbackWindow()
{
    // Repeat mode is set directly on the state, together with a list that holds the question being
    // answered.
    f->page->setRepeatEntries({"12", "14"});
    f->state().powtorkatrwa = true;
    f->show(12);
    invokeHandler(form1(), "AdvSmoothButton33Click");
    invokeHandler(form1(), "sprawdzbuttonClick");
    // Question 12's answer is N, so choosing NIE is right: the window shows imagetak, not
    // imagenie.
    QVERIFY(msgform()->isVisible());
    QCOMPARE(msgform()->size(), QSize(126, 116));
    // The opacity is compared as a 0–255 value, since the double itself would not compare exactly.
    QCOMPARE(qRound(msgform()->windowOpacity() * 255), 120);
    QVERIFY(msgform()->imagetak->isVisibleTo(msgform()));
    QVERIFY(!msgform()->imagenie->isVisibleTo(msgform()));
    QVERIFY(msgform()->Timer1->isActive());
    QCOMPARE(msgform()->Timer1->interval(), 8); // 800 ms at the tests' time scale
    // Timer1 hides the window and then stops itself.
    QTRY_VERIFY(!msgform()->isVisible());
    QVERIFY(!msgform()->Timer1->isActive());
}

int main(int argc, char *argv[])
{
    // prepare runs before the application object is constructed, as in every test binary here.
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestAnswerCheck test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_answercheck.moc"
