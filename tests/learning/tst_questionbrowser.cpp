/*
 * Tests how the learning page shows a question chosen by number. This covers the texts and answer
 * panels, the right answer, the points badge, the progress bar and the saved position, and then
 * pictures, films, the previous and next buttons with their lock timer, typed numbers and switches
 * of category. init builds a fresh LearningFixture over the fixture installation for each test
 * function, without films. The film tests replace it with one that has films. Most tests move
 * through questions with the fixture's show, which sets the number spin box, and read the results
 * from the state, the page's controls and statsa.ini.
 */
#include "exam/testpage.h"
#include "guisupport.h"
#include "learningfixture.h"
#include "ui/filmplayer.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/smoothprogressbar.h"

#include <QLineEdit>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

class TestQuestionBrowser : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void display_data();
    void display();
    void unchangedNumberShowsNothing();
    void numberZeroKeepsTexts();
    void pictures_data();
    void pictures();
    void brokenBankKeepsThePreviousQuestion();
    void previousAndNext();
    void clicksSpacedByTheLock();
    void numberEntry_data();
    void numberEntry();
    void hintOffAtFirstClick();
    void jumpToSpecialist();
    void repeatModeKeepsSavedPosition();
    void progressInD();
    void filmThenPicture();
    void rewindAndReplay();
    void filmPlaysAgainAfterTest();
    void filmThatCannotBeOpened();

private:
    std::unique_ptr<LearningFixture> f;
};

void TestQuestionBrowser::init()
{
    f = std::make_unique<LearningFixture>();
}

void TestQuestionBrowser::cleanup()
{
    f.reset();
}

void TestQuestionBrowser::display_data()
{
    // Each row gives the number to show, whether it is a basic question (the TAK/NIE panel) or a
    // specialist one (the A/B/C panel), its right answer and the badge text of the check button.
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("basic");
    QTest::addColumn<QString>("prawodp");
    QTest::addColumn<QString>("badge");
    QTest::newRow("basic 2") << 2 << true << "N"
                             << "3 pkt.";
    // 1297 is the last basic question and 1298 the first specialist one, which matches wspolnych
    // being 1297 below.
    QTest::newRow("last basic") << 1297 << true << "T"
                                << "2 pkt.";
    QTest::newRow("first specialist") << 1298 << false << "B"
                                      << "3 pkt.";
    QTest::newRow("last of A") << 1463 << false << "B"
                               << "3 pkt.";
}

void TestQuestionBrowser::display()
{
    QFETCH(int, number);
    QFETCH(bool, basic);
    QFETCH(QString, prawodp);
    QFETCH(QString, badge);
    LearningPage *page = f->page;
    // The leftovers of an answer are set first, so the display must reset each of them.
    f->state().wybranaodp = "A";
    pageControl<PictureButton>(page, "AdvSmoothButton34")->setColor(QColor(255, 255, 128));
    pageControl<PictureButton>(page, "AdvSmoothButton32")->setBadgeVisible(true);
    pageControl<QLabel>(page, "odplabel")->setText("x");
    f->state().canadd = false;

    f->show(number);

    QCOMPARE(pageControl<QWidget>(page, "paneltaknie")->isVisibleTo(page), basic);
    QCOMPARE(pageControl<QWidget>(page, "panelabc")->isVisibleTo(page), !basic);
    QCOMPARE((basic ? pageControl<QPlainTextEdit>(page, "Memo2") : pageControl<QPlainTextEdit>(page, "Memo3"))
                 ->toPlainText(),
             fixtureText(number));
    if (!basic) {
        QCOMPARE(pageControl<QPlainTextEdit>(page, "memoodpa")->toPlainText(),
                 "Odpowiedź A " + QString::number(number));
        QCOMPARE(pageControl<QPlainTextEdit>(page, "memoodpc")->toPlainText(), QStringLiteral("Odpowiedź C"));
    }
    QCOMPARE(f->state().prawodp, prawodp);
    QCOMPARE(pageControl<PictureButton>(page, "sprawdzbutton")->badgeText(), badge);
    QCOMPARE(f->state().wspolnych, 1297);
    QVERIFY(f->state().wybranaodp.isEmpty());
    QVERIFY(f->state().canadd);
    QCOMPARE(pageControl<PictureButton>(page, "AdvSmoothButton34")->color(), QColor(166, 202, 240));
    QVERIFY(!pageControl<PictureButton>(page, "AdvSmoothButton32")->badgeVisible());
    QVERIFY(pageControl<QLabel>(page, "odplabel")->text().isEmpty());
    // The position is number / 1463 × 100; for example 1298 gives about 88.72, and 1463 gives 100.
    QCOMPARE(pageControl<SmoothProgressBar>(page, "AdvSmoothProgressBar1")->position(), number / 1463.0 * 100.0);
    // Showing a question saves its number under [last] in statsa.ini.
    QVERIFY(f->stats().contains(QStringLiteral("[last]\r\npytanie=%1\r\n").arg(number)));
}

void TestQuestionBrowser::unchangedNumberShowsNothing()
{
    f->show(12);
    f->control<QPlainTextEdit>("Memo2")->setPlainText("zmieniony");
    // The spin box keeps its value, so no display runs and the edited text survives.
    f->show(12);
    QCOMPARE(f->control<QPlainTextEdit>("Memo2")->toPlainText(), QStringLiteral("zmieniony"));
}

void TestQuestionBrowser::numberZeroKeepsTexts()
{
    f->show(12);
    // Number 0 shows empty.jpg but keeps the texts and right answer of 12; the position 0 is still
    // saved.
    f->show(0);
    QCOMPARE(f->control<PictureBox>("ImageTest")->source(), f->sandbox->path("obrazki_trelka/empty.jpg"));
    QVERIFY(f->control<PictureBox>("ImageTest")->isVisibleTo(f->page));
    QCOMPARE(f->control<QPlainTextEdit>("Memo2")->toPlainText(), fixtureText(12));
    QCOMPARE(f->state().prawodp, QStringLiteral("N"));
    QVERIFY(f->stats().contains("pytanie=0\r\n"));
}

void TestQuestionBrowser::pictures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a picture") << 2 << "inne.jpg";
    // A picture that is not shown leaves the previous one in place, so the expected source is
    // question 3's pytanie.jpg.
    QTest::newRow("upper-case extension is not shown") << 6 << "pytanie.jpg";
    QTest::newRow("missing picture is not shown") << 7 << "pytanie.jpg";
}

void TestQuestionBrowser::pictures()
{
    QFETCH(int, number);
    QFETCH(QString, shown);
    // Question 3 is shown first so that the previous picture is known.
    f->show(3); // pytanie.jpg
    f->show(number);
    QCOMPARE(f->control<PictureBox>("ImageTest")->source(), f->sandbox->path("obrazki_trelka/filmy/" + shown));
    QVERIFY(!f->control<PictureButton>("replay")->isVisibleTo(f->page));
    QCOMPARE(f->control<QPlainTextEdit>("Memo2")->toPlainText(), fixtureText(number));
}

void TestQuestionBrowser::brokenBankKeepsThePreviousQuestion()
{
    f->show(12);
    writeBytes(f->sandbox->path("0wx.dll"), "naglowek\r\n\"tylko jedno\",T,pytanie.jpg,1\r\n");
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
    f->show(20);
    QVERIFY2(box->seen, "no error dialog for a missing line");
    QCOMPARE(box->text, QStringLiteral("List index out of bounds (20)."));
    // After the error box is answered, the texts and right answer of 12 stay on the page.
    QCOMPARE(f->control<QPlainTextEdit>("Memo2")->toPlainText(), fixtureText(12));
    QCOMPARE(f->state().prawodp, QStringLiteral("N"));
    QVERIFY(f->stats().contains("pytanie=20\r\n")); // the position was saved before the read
}

void TestQuestionBrowser::previousAndNext()
{
    LearningPage *page = f->page;
    QCOMPARE(pageControl<QSpinBox>(page, "numer")->value(), 1);
    // At 1 the click changes nothing, but it still locks the button, and the lock's timer enables
    // it again.
    invokeHandler(form1(), "AdvSmoothButton29Click"); // previous at 1: nothing
    QCOMPARE(pageControl<QSpinBox>(page, "numer")->value(), 1);
    QVERIFY(!pageControl<PictureButton>(page, "AdvSmoothButton29")->isEnabled());
    QTRY_VERIFY(pageControl<PictureButton>(page, "AdvSmoothButton29")->isEnabled());
    invokeHandler(form1(), "AdvSmoothButton30Click");
    QCOMPARE(pageControl<QSpinBox>(page, "numer")->value(), 2);
    QCOMPARE(pageControl<QLineEdit>(page, "numeredit")->text(), QStringLiteral("2"));
    QCOMPARE(f->state().pytanie, 2);

    // pytanie and the spin box are both moved to the last question of A before Next is tried
    // there.
    f->state().pytanie = 1463;
    f->show(1463);
    invokeHandler(form1(), "AdvSmoothButton30Click"); // next at 1463: nothing
    QCOMPARE(pageControl<QSpinBox>(page, "numer")->value(), 1463);
    QCOMPARE(f->state().pytanie, 1463);
    invokeHandler(form1(), "AdvSmoothButton29Click");
    QCOMPARE(pageControl<QSpinBox>(page, "numer")->value(), 1462);
}

void TestQuestionBrowser::clicksSpacedByTheLock()
{
    // Shown so that clickButton reaches real, enabled buttons; a click disables the button until
    // Timer5 fires.
    form1()->show();
    clickButton(form1(), "AdvSmoothButton30");
    clickButton(form1(), "AdvSmoothButton30"); // still locked: ignored
    QCOMPARE(f->control<QSpinBox>("numer")->value(), 2);
    QVERIFY(f->control<QTimer>("Timer5")->isActive());
    QCOMPARE(f->control<QTimer>("Timer5")->interval(), 1); // 100 ms at the tests' time scale
    QTRY_VERIFY(f->control<PictureButton>("AdvSmoothButton30")->isEnabled());
    // The lock timer stops itself once it has enabled the button again.
    QVERIFY(!f->control<QTimer>("Timer5")->isActive());
    clickButton(form1(), "AdvSmoothButton30");
    QCOMPARE(f->control<QSpinBox>("numer")->value(), 3);
}

void TestQuestionBrowser::numberEntry_data()
{
    // Each row gives the category, the text typed, the text the field shows after Enter, the
    // expected spin box value and the expected pytanie.
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("numer");
    QTest::addColumn<int>("pytanie");
    QTest::newRow("A, a number") << "A"
                                 << "845"
                                 << "845" << 845 << 845;
    // A number above the bank is cut to 1463, both in the field and in the question shown.
    QTest::newRow("A, above the bank") << "A"
                                       << "2000"
                                       << "1463" << 1463 << 1463;
    // Zero and an empty field move nothing, so question 1 stays.
    QTest::newRow("A, zero") << "A"
                             << "0"
                             << "0" << 1 << 1;
    QTest::newRow("A, nothing") << "A"
                                << ""
                                << "" << 1 << 1;
    // B writes its own limit 1479 into the field, while the spin box stays at 1463.
    QTest::newRow("B, its own cap") << "B"
                                    << "2000"
                                    << "1479" << 1463 << 1463;
    QTest::newRow("C, no entry") << "C"
                                 << "12"
                                 << "12" << 1 << 1;
}

void TestQuestionBrowser::numberEntry()
{
    QFETCH(QString, category);
    QFETCH(QString, typed);
    QFETCH(QString, edit);
    QFETCH(int, numer);
    QFETCH(int, pytanie);
    if (category != "A")
        invokeHandler(form1(), category == "B" ? "AdvSmoothButton25Click" : "AdvSmoothButton26Click");
    // Cleared first, so canadd ends true only when Enter displayed a new question, that is, when
    // the number left 1.
    f->state().canadd = false;
    f->control<QLineEdit>("numeredit")->setText(typed);
    form1()->show();
    // A real Enter on the field runs the jump, so the window must be shown.
    QTest::keyClick(f->control<QLineEdit>("numeredit"), Qt::Key_Return);
    QCOMPARE(f->control<QLineEdit>("numeredit")->text(), edit);
    QCOMPARE(f->control<QSpinBox>("numer")->value(), numer);
    QCOMPARE(f->state().pytanie, pytanie);
    QCOMPARE(f->state().canadd, numer != 1);
}

void TestQuestionBrowser::hintOffAtFirstClick()
{
    form1()->show();
    QCOMPARE(f->control<QLineEdit>("numeredit")->toolTip(), QStringLiteral("Wpisz numer pytania i wciśnij Enter."));
    QTest::mouseClick(f->control<QLineEdit>("numeredit"), Qt::LeftButton);
    // The first click on the field removes its hint for good.
    QVERIFY(f->control<QLineEdit>("numeredit")->toolTip().isEmpty());
}

void TestQuestionBrowser::jumpToSpecialist()
{
    // This button jumps to 1298, the first specialist question, so the A/B/C panel shows.
    invokeHandler(form1(), "AdvSmoothButton78Click");
    QCOMPARE(f->control<QSpinBox>("numer")->value(), 1298);
    QCOMPARE(f->state().pytanie, 1298);
    QCOMPARE(f->control<QLineEdit>("numeredit")->text(), QStringLiteral("1298"));
    QVERIFY(f->control<QWidget>("panelabc")->isVisibleTo(f->page));
}

void TestQuestionBrowser::repeatModeKeepsSavedPosition()
{
    f->show(12);
    // In repeat mode a question is still displayed, but the saved position stays 12.
    f->state().powtorkatrwa = true;
    f->show(845);
    QCOMPARE(f->control<QPlainTextEdit>("Memo2")->toPlainText(), fixtureText(845));
    QVERIFY(f->stats().contains("pytanie=12\r\n"));
}

void TestQuestionBrowser::progressInD()
{
    // The windows are created anew so that D is the first category chosen on this page.
    destroyApplicationWindows();
    createApplicationWindows();
    invokeHandler(form1(), "AdvSmoothButton27Click"); // D shows basic question 1 and leaves the bar alone
    QCOMPARE(pageControl<QPlainTextEdit>(form1()->TabSheet2, "Memo2")->toPlainText(), fixtureText(1));
    QCOMPARE(pageControl<SmoothProgressBar>(form1()->TabSheet2, "AdvSmoothProgressBar1")->position(), 10.0);
}

void TestQuestionBrowser::filmThenPicture()
{
    // Reset first so the old fixture's destructor runs before the new one creates windows, not
    // after.
    f.reset();
    f = std::make_unique<LearningFixture>(true);
    LearningPage *page = f->page;
    f->show(5);
    QVERIFY(pageControl<QWidget>(page, "Panel1")->isVisibleTo(page));
    QVERIFY(!pageControl<PictureBox>(page, "ImageTest")->isVisibleTo(page));
    // mediaplik holds the film's full path, space included.
    QCOMPARE(f->state().mediaplik, f->sandbox->path("obrazki_trelka/filmy/film 1.wmv"));
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PlayingState);
    QVERIFY(pageControl<PictureButton>(page, "replay")->isVisibleTo(page)); // once the film is open
    QVERIFY(pageControl<PictureButton>(page, "rewind")->isVisibleTo(page));

    // Moving to a picture stops the player, clears its source, hides the film panel and both film
    // buttons, and shows the picture.
    f->show(2);
    QCOMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
    QVERIFY(form1()->MediaPlayer1->source().isEmpty());
    QVERIFY(!pageControl<QWidget>(page, "Panel1")->isVisibleTo(page));
    QCOMPARE(pageControl<PictureBox>(page, "ImageTest")->source(), f->sandbox->path("obrazki_trelka/filmy/inne.jpg"));
    QVERIFY(!pageControl<PictureButton>(page, "replay")->isVisibleTo(page));
    QVERIFY(!pageControl<PictureButton>(page, "rewind")->isVisibleTo(page));
}

void TestQuestionBrowser::rewindAndReplay()
{
    f.reset();
    f = std::make_unique<LearningFixture>(true);
    f->show(5);
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PlayingState);
    // Rewinding pauses at position 0; replay then starts Timer8, which resumes play and stops.
    invokeHandler(form1(), "rewindClick");
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PausedState);
    QCOMPARE(form1()->MediaPlayer1->position(), 0);
    invokeHandler(form1(), "replayClick");
    QVERIFY(f->control<QTimer>("Timer8")->isActive());
    QCOMPARE(f->control<QTimer>("Timer8")->interval(), 2); // 200 ms at the tests' time scale
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PlayingState);
    QVERIFY(!f->control<QTimer>("Timer8")->isActive());
}

void TestQuestionBrowser::filmPlaysAgainAfterTest()
{
    f.reset();
    f = std::make_unique<LearningFixture>(true);
    f->show(5);
    // Leaving for the test page and closing filmPlayer leaves the player without this film.
    invokeHandler(form1(), "AdvSmoothButton37Click");
    form1()->filmPlayer->close(); // a test used the player meanwhile
    invokeHandler(form1(), "AdvSmoothButton31Click");
    // Coming back loads mediaplik into the player again and starts the replay timer.
    QCOMPARE(form1()->MediaPlayer1->source().toLocalFile(), f->state().mediaplik);
    QVERIFY(f->control<QTimer>("Timer8")->isActive());
    QTRY_COMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::PlayingState);
}

void TestQuestionBrowser::filmThatCannotBeOpened()
{
    // The film file is overwritten with text, so the player cannot open it.
    writeBytes(f->sandbox->path("obrazki_trelka/filmy/film 1.wmv"), "to nie jest film");
    SeenMessageBox *box = answerNextMessageBox(QMessageBox::Ok);
    f->show(5);
    // The error arrives after show returns, so the test waits for the box.
    QTRY_VERIFY2(box->seen, "no error dialog for a broken film");
    QVERIFY2(box->text.startsWith("film 1.wmv: "), qPrintable(box->text));
    // The message holds the file name followed by at least one character of the player's error
    // text.
    QVERIFY(box->text.size() > QString("film 1.wmv: .").size());
    QVERIFY(!f->control<PictureButton>("replay")->isVisibleTo(f->page));
    QCOMPARE(form1()->MediaPlayer1->playbackState(), QMediaPlayer::StoppedState);
}

int main(int argc, char *argv[])
{
    // prepare runs before the application object is constructed, as in every test binary here.
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestQuestionBrowser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_questionbrowser.moc"
