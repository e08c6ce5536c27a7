/*
 * Exercises the repeat mode of the learning page, in which only the questions on the repeat list
 * are asked again. Each test gets a fresh LearningFixture from init, which cleanup destroys, and
 * seeds the list with setRepeatEntries before acting. Handlers are invoked by name through form1.
 * Any message box they raise must be queued with answerNextMessageBox before the call, in the
 * order the boxes appear, and the returned SeenMessageBox records whether it was shown and its
 * text, title, icon and buttons. A right answer drops the current entry and moves on, a wrong one
 * keeps it, and an emptied list turns the mode off and returns to question 1.
 */
#include "core/kwerdalerror.h"
#include "core/userdata.h"
#include "learningfixture.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/twostateswitch.h"
#include "windows/answerfeedbackwindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

// Qt Test runs each private slot as a test function; a slot ending in _data supplies rows for the
// slot of the same name, which then runs once per row.
class TestRepeatMode : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void popupMenu();
    void startCancelled_data();
    void startCancelled();
    void startWithEmptyList();
    void startAndWorkThrough();
    void workThroughWhenListCannotBeWritten();
    void offByTheLearner_data();
    void offByTheLearner();
    void popupEntryActsAsTheButton();
    void emptiedListThenWrongAnswer();
    void numberAboveTheBank();
    void deleteEntries();
    void clearAll_data();
    void clearAll();
    void information();
    void entryThatIsNotANumber();

private:
    // Starts repeat mode, confirming its first question with OK.
    void start()
    {
        // Queued before the click, since the handler shows its box during the call; a box that
        // never appeared leaves seen false and fails the check.
        SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
        invokeHandler(form1(), "AdvSmoothButton77Click");
        QVERIFY(box->seen);
    }
    void answer(const char *button) { invokeHandler(form1(), button); }
    QString question() const
    {
        // The question text sits in one of two memos: Memo2 counts only while paneltaknie is
        // visible within the page, otherwise Memo3 holds it.
        return f->control<QWidget>("paneltaknie")->isVisibleTo(f->page)
                   ? f->control<QPlainTextEdit>("Memo2")->toPlainText()
                   : f->control<QPlainTextEdit>("Memo3")->toPlainText();
    }

    // Rebuilt by init for every test function and data row and destroyed by cleanup, so no list,
    // stats or state carries over between them.
    std::unique_ptr<LearningFixture> f;
};

void TestRepeatMode::init()
{
    f = std::make_unique<LearningFixture>();
    f->control<QCheckBox>("autoCheckBox")->setChecked(true);
}

void TestRepeatMode::cleanup()
{
    f.reset();
}

void TestRepeatMode::popupMenu()
{
    QStringList captions;
    // Separators have no text, so they are written as "-" to pin the menu's layout as well as its
    // captions.
    for (QAction *action : f->control<QMenu>("PopupMenu1")->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(captions, (QStringList{"Usuń zaznaczony numer", "Usuń wszystkie pytania", "Informacja o oknie", "-",
                                    "Włącz powtórkę"}));
    QCOMPARE(f->control<TwoStateSwitch>("AdvSmoothSlider1")->onCaption(), QStringLiteral("Zapamiętuje błędy"));
    QCOMPARE(f->control<TwoStateSwitch>("AdvSmoothSlider1")->offCaption(), QStringLiteral("Nie zapamiętuje"));
    // The switch starts on; repeat mode turns it off while it runs.
    QVERIFY(f->control<TwoStateSwitch>("AdvSmoothSlider1")->isChecked());
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton77")->text(), QStringLiteral(" Powtórka"));
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton77")->badgeText(), QStringLiteral("!"));
    // The badge text is already set, but the badge only shows while repeat mode runs.
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton77")->badgeVisible());
}

void TestRepeatMode::startCancelled_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("with entries") << QStringList{"12"};
    QTest::newRow("empty list") << QStringList{};
}

void TestRepeatMode::startCancelled()
{
    QFETCH(QStringList, entries);
    // Both rows show that the confirmation comes before any check of the list: even an empty list
    // asks first, and Cancel leaves everything as it was.
    f->page->setRepeatEntries(entries);
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Cancel);
    invokeHandler(form1(), "AdvSmoothButton77Click");
    QVERIFY(box->seen);
    QCOMPARE(box->buttons, (QList<QMessageBox::StandardButton>{QMessageBox::Ok, QMessageBox::Cancel}));
    QCOMPARE(box->text,
             QStringLiteral("Zostanie uruchomiona funkcja powtórki.\r"
                            "Program będzie wyświetlał tylko te pytania, w których popełniono wcześniej błąd.\r"
                            "W przypadku poprawnej odpowiedzi program przejdzie automatycznie do nastepnego "
                            "pytania z listy poprawkowych.\r"
                            "W przypadku błędnej odpowiedzi, aby przejść dalej musisz ponownie wybrać "
                            "prawidłową odpowiedź!"));
    QVERIFY(!f->state().powtorkatrwa);
    QVERIFY(f->control<QLineEdit>("numeredit")->isEnabled());
    QVERIFY(f->control<TwoStateSwitch>("AdvSmoothSlider1")->isChecked());
}

void TestRepeatMode::startWithEmptyList()
{
    // Two boxes in order, both answered with OK: the confirmation, then the refusal for the empty
    // list.
    SeenMessageBox *question = answerNextMessageBox(QMessageBox::Ok);
    SeenMessageBox *refusal = answerNextMessageBox(QMessageBox::Ok);
    invokeHandler(form1(), "AdvSmoothButton77Click");
    QVERIFY(question->seen);
    QVERIFY(refusal->seen);
    QCOMPARE(refusal->title, QStringLiteral("Kwerdal"));
    QCOMPARE(refusal->text, QStringLiteral("Na liście nie ma pytań do powtórki.\rTryb nie zostanie włączony."));
    QVERIFY(!f->state().powtorkatrwa);
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton77")->badgeVisible());
}

void TestRepeatMode::startAndWorkThrough()
{
    // The stats file records question 33 as the last one; once the mode ends it must say question
    // 1 instead.
    writeBytes(f->sandbox->userFile("statsa.ini"), "[last]\r\npytanie=33\r\n");
    f->show(33);
    f->page->setRepeatEntries({"12", "845", "1400"});
    start();
    QVERIFY(f->state().powtorkatrwa);
    QVERIFY(f->control<PictureButton>("AdvSmoothButton77")->badgeVisible());
    // Number entry and the buttons AdvSmoothButton29 and AdvSmoothButton30 stay disabled for as
    // long as the mode runs.
    QVERIFY(!f->control<QLineEdit>("numeredit")->isEnabled());
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton29")->isEnabled());
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton30")->isEnabled());
    // The switch is off during the mode and SliderState mirrors it as 0, going back to 1 when the
    // mode ends.
    QVERIFY(!f->control<TwoStateSwitch>("AdvSmoothSlider1")->isChecked());
    QCOMPARE(f->state().SliderState, 0);
    QCOMPARE(f->control<QAction>("WczWyczpowtrk1")->text(), QStringLiteral("Wyłącz powtórkę"));
    QCOMPARE(f->control<QListWidget>("dopowtorkilistbox1")->currentRow(), 0);
    // QTRY because the question is shown some time after start returns, not within the handler.
    QTRY_COMPARE(question(), fixtureText(12));

    answer("AdvSmoothButton33Click"); // 12 is N: right
    QVERIFY(msgform()->imagetak->isVisibleTo(msgform()));
    QVERIFY(!f->control<PictureButton>("AdvSmoothButton33")->badgeVisible()); // no marking in repeat mode
    // A right answer drops the entry from the front of the list; the next entry is shown later,
    // hence the QTRY below.
    QCOMPARE(f->page->repeatEntries(), (QStringList{"845", "1400"}));
    QTRY_COMPARE(question(), fixtureText(845));

    answer("AdvSmoothButton33Click"); // 845 is T: wrong, stays
    QVERIFY(msgform()->imagenie->isVisibleTo(msgform()));
    // A wrong answer leaves the entry in place and the question on screen, so the learner must
    // answer it again.
    QCOMPARE(f->page->repeatEntries(), (QStringList{"845", "1400"}));
    QCOMPARE(question(), fixtureText(845));
    answer("AdvSmoothButton32Click"); // right
    QTRY_COMPARE(question(), fixtureText(1400));

    // Answering the last entry raises the closing box within the same call.
    SeenMessageBox *done = answerNextMessageBox(QMessageBox::Ok);
    answer("AdvSmoothButton35Click"); // 1400 is B: the last one
    QVERIFY(done->seen);
    QCOMPARE(done->text, QStringLiteral("Gratulacje!!!\rPrzerobiono wszystkie pytania powtórkowe.\r"
                                        "Funkcja powtórkowa zostanie wyłączona."));
    QVERIFY(!f->state().powtorkatrwa);
    QCOMPARE(question(), fixtureText(1));
    QCOMPARE(f->control<QLineEdit>("numeredit")->text(), QStringLiteral("1"));
    QVERIFY(f->stats().contains("pytanie=1\r\n"));
    QVERIFY(f->control<TwoStateSwitch>("AdvSmoothSlider1")->isChecked());
    QCOMPARE(f->state().SliderState, 1);
    // Right answers to 12, to 845 on the second try and to 1400 make 3; the first answer to 845 is
    // the 1 wrong one.
    QCOMPARE(readini("statsa.ini", "nauka", "poprawne", "0"), QStringLiteral("3"));
    QCOMPARE(readini("statsa.ini", "nauka", "niepoprawne", "0"), QStringLiteral("1"));
    // The emptied list is written back, so the file is left empty.
    QVERIFY(readBytes(f->sandbox->userFile("repeat-a.txt")).isEmpty());
}

void TestRepeatMode::workThroughWhenListCannotBeWritten()
{
    // A folder where the list's file should be: each check says so once and still does all it
    // does, so repeat mode moves on and ends as ever; the file is left as it was.
    f->page->setRepeatEntries({"12", "845"});
    // Any file there is removed first, so that mkdir can put a folder in its place.
    QDir(f->sandbox->userFolder()).remove("repeat-a.txt");
    QVERIFY(QDir(f->sandbox->userFolder()).mkdir("repeat-a.txt"));
    // The text expected from each failed write, naming the blocked path.
    const QString refused = "Unable to write to " + f->sandbox->userFile("repeat-a.txt") + ".";
    start();
    QTRY_COMPARE(question(), fixtureText(12));

    // Collects the texts of the boxes shown from here on, so the test can check that each write
    // raised exactly one error.
    MessageBoxLog shown;
    SeenMessageBox *first = answerNextMessageBox(QMessageBox::Ok);
    answer("AdvSmoothButton33Click"); // 12 is N: right
    QVERIFY(first->seen);
    QCOMPARE(first->icon, QMessageBox::Critical);
    QCOMPARE(shown.texts, QStringList{refused});
    QCOMPARE(f->page->repeatEntries(), QStringList{"845"});
    QTRY_COMPARE(question(), fixtureText(845));

    shown.texts.clear();
    SeenMessageBox *done = answerNextMessageBox(QMessageBox::Ok);
    // Queued in order: the closing notice comes before the error of the last write, as the log's
    // order below confirms.
    SeenMessageBox *second = answerNextMessageBox(QMessageBox::Ok);
    answer("AdvSmoothButton32Click"); // 845 is T: right, and the last one
    QVERIFY(done->seen && second->seen);
    QCOMPARE(shown.texts, (QStringList{"Gratulacje!!!\rPrzerobiono wszystkie pytania powtórkowe.\r"
                                       "Funkcja powtórkowa zostanie wyłączona.",
                                       refused}));
    QVERIFY(!f->state().powtorkatrwa);
    QVERIFY(f->page->repeatEntries().isEmpty());
    QCOMPARE(question(), fixtureText(1));
    QCOMPARE(readini("statsa.ini", "nauka", "poprawne", "0"), QStringLiteral("2"));
    // The folder survives: no write replaced it with a file.
    QVERIFY(QFileInfo(f->sandbox->userFile("repeat-a.txt")).isDir());
}

void TestRepeatMode::offByTheLearner_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestRepeatMode::offByTheLearner()
{
    QFETCH(bool, yes);
    f->page->setRepeatEntries({"12", "20"});
    start();
    QTRY_COMPARE(question(), fixtureText(12));
    // With the mode on, the same button asks whether to turn it off instead of starting again.
    SeenMessageBox *box = answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
    invokeHandler(form1(), "AdvSmoothButton77Click");
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("Funkcja powtórki jest już włączona.\rCzy chcesz wyłączyć funkcję powtórki?"));
    // Yes ends the mode as finishing does, back at question 1 with the switch on; No leaves
    // everything as it was.
    QCOMPARE(f->state().powtorkatrwa, !yes);
    QCOMPARE(question(), fixtureText(yes ? 1 : 12));
    QCOMPARE(f->control<TwoStateSwitch>("AdvSmoothSlider1")->isChecked(), yes);
    QCOMPARE(f->control<QLineEdit>("numeredit")->isEnabled(), yes);
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton77")->badgeVisible(), !yes);
    QCOMPARE(f->control<QAction>("WczWyczpowtrk1")->text(),
             yes ? QStringLiteral("Włącz powtórkę") : QStringLiteral("Wyłącz powtórkę"));
    if (yes) {
        QVERIFY(f->stats().contains("pytanie=1\r\n"));
        // wrong answers are remembered again
        answer("AdvSmoothButton33Click"); // 1 is T
        // The number goes to the end, after the entries already there.
        QCOMPARE(f->page->repeatEntries(), (QStringList{"12", "20", "1"}));
    }
}

void TestRepeatMode::popupEntryActsAsTheButton()
{
    f->page->setRepeatEntries({"12"});
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
    // Triggering the popup entry runs the same start, confirmation box included.
    f->control<QAction>("WczWyczpowtrk1")->trigger();
    QVERIFY(box->seen);
    QVERIFY(f->state().powtorkatrwa);
}

void TestRepeatMode::emptiedListThenWrongAnswer()
{
    f->page->setRepeatEntries({"12"});
    start();
    QTRY_COMPARE(question(), fixtureText(12));
    // Yes answers the confirmation of N1Click, which clears the list while the mode is still on.
    answerNextMessageBox(QMessageBox::Yes);
    invokeHandler(form1(), "N1Click");
    QVERIFY(f->page->repeatEntries().isEmpty());
    SeenMessageBox *notice = answerNextMessageBox(QMessageBox::Ok);
    // A wrong answer on an emptied list still ends the mode, with a shorter notice than the one
    // after a right last answer.
    answer("AdvSmoothButton32Click"); // wrong
    QVERIFY(notice->seen);
    QCOMPARE(notice->text,
             QStringLiteral("Przerobiono wszystkie pytania powtórkowe. Tryb powtórkowy zostanie wyłączony."));
    QVERIFY(!f->state().powtorkatrwa);
    QCOMPARE(question(), fixtureText(1));
}

void TestRepeatMode::numberAboveTheBank()
{
    f->page->setRepeatEntries({"2000"});
    // Clicking the entry moves to its question, but the spin box lands on 1463, not 2000, and the
    // state follows it.
    f->control<QListWidget>("dopowtorkilistbox1")->setCurrentRow(0);
    invokeHandler(form1(), "dopowtorkilistbox1Click");
    QTRY_COMPARE(f->control<QSpinBox>("numer")->value(), 1463);
    QCOMPARE(f->state().pytanie, 1463);
    answer("AdvSmoothButton35Click"); // right answer of 1463, but the entry says 2000
    // The answered number, 1463, does not match the entry, so 2000 stays on the list.
    QCOMPARE(f->page->repeatEntries(), QStringList{"2000"});
}

void TestRepeatMode::deleteEntries()
{
    f->page->setRepeatEntries({"3", "4"});
    invokeHandler(form1(), "usunClick"); // nothing selected
    QCOMPARE(f->page->repeatEntries(), (QStringList{"3", "4"}));
    // Row 1 is "4"; the action removes just that entry and writes the rest back to repeat-a.txt
    // with CRLF line ends.
    f->control<QListWidget>("dopowtorkilistbox1")->setCurrentRow(1);
    f->control<QAction>("usun")->trigger();
    QCOMPARE(f->page->repeatEntries(), QStringList{"3"});
    QCOMPARE(readBytes(f->sandbox->userFile("repeat-a.txt")), QByteArray("3\r\n"));
}

void TestRepeatMode::clearAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestRepeatMode::clearAll()
{
    QFETCH(bool, yes);
    f->page->setRepeatEntries({"3", "4"});
    SeenMessageBox *box = answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No);
    // The N1 action asks before clearing: Yes empties the list, No keeps both entries.
    f->control<QAction>("N1")->trigger();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("Usunąć wszystkie numery pytań do powtórki dla bieżącej kategorii?"));
    QCOMPARE(f->page->repeatEntries(), yes ? QStringList() : (QStringList{"3", "4"}));
}

void TestRepeatMode::information()
{
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
    f->control<QAction>("Informacjaooknie1")->trigger();
    QVERIFY(box->seen);
    QCOMPARE(box->icon, QMessageBox::Information);
    QCOMPARE(box->title, QStringLiteral("Kwerdal"));
    QCOMPARE(box->text, QStringLiteral("Pytania na które udzielono błędnej odpowiedzi trafiają na listę pytań do "
                                       "powtórki.\r\nKliknij na numer pytania, aby do niego przejść.\r\nUdzielenie "
                                       "poprawnej odpowiedzi usuwa numer pytania z listy, o ile było ono wcześniej "
                                       "zaznaczone."));
}

void TestRepeatMode::entryThatIsNotANumber()
{
    f->page->setRepeatEntries({"abc"});
    f->control<QListWidget>("dopowtorkilistbox1")->setCurrentRow(0);
    // Timer7Timer is called directly, so the KwerdalError it raises for the selected non-numeric
    // entry reaches the check instead of the event loop; the question number stays at 1.
    QVERIFY_THROWS_EXCEPTION(KwerdalError, f->page->Timer7Timer());
    QCOMPARE(f->control<QSpinBox>("numer")->value(), 1);
}

int main(int argc, char *argv[])
{
    // prepare runs before the application object is built; qExec then runs every private slot,
    // calling init before and cleanup after each test function and data row.
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestRepeatMode test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_repeatmode.moc"
