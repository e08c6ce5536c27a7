/*
 * Tests the learning page's keyboard: letters choose answers, Enter checks, arrows move between
 * questions, Space replays a film, the number field keeps its own keys, and the tooltips name the
 * keys. Each test function builds its fixture through open, with or without films, shows the main
 * window and waits until it is exposed, so that key clicks and focus act as for a user. cleanup
 * destroys the fixture after each function and each data row.
 */
#include "learningfixture.h"
#include "ui/kwerdalapplication.h"

#include <QTest>

// The learning page's keys: each clicks its button, and does nothing while that button is hidden or
// disabled or while the learner types in the number field.
class TestLearningKeys : public QObject
{
    Q_OBJECT
private slots:
    // Resetting the fixture destroys the windows, so each data row of keys starts from a fresh
    // page.
    void cleanup() { f.reset(); }

    void keys_data();
    void keys();
    void spaceReplaysOnlyAFilm_data();
    void spaceReplaysOnlyAFilm();
    void numberFieldKeepsItsKeys();
    void hintsNameTheKeys();

private:
    void open(bool withFilm)
    {
        // The fixture is built here rather than in init, because only spaceReplaysOnlyAFilm needs
        // the installation with films.
        f = std::make_unique<LearningFixture>(withFilm);
        showMainWindow();
        // Key events and the focus checks need the window actually on screen.
        QVERIFY(QTest::qWaitForWindowExposed(form1()));
    }
    std::unique_ptr<LearningFixture> f;
};

void TestLearningKeys::keys_data()
{
    // Each row gives the question to show, whether autocheck is on, the keys pressed in turn, the
    // expected wybranaodp, the expected number afterwards, and whether a check wrote a counter.
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("autoCheck");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("counted");

    using L = QList<int>;
    QTest::newRow("T answers TAK") << 5 << true << L{Qt::Key_T} << "T" << 5 << true;
    QTest::newRow("N answers NIE") << 5 << true << L{Qt::Key_N} << "N" << 5 << true;
    // A key with no button on the current kind of question leaves wybranaodp empty and checks
    // nothing.
    QTest::newRow("A on a basic question") << 5 << true << L{Qt::Key_A} << "" << 5 << false;
    QTest::newRow("B on a specialist question") << 1299 << true << L{Qt::Key_B} << "B" << 1299 << true;
    QTest::newRow("C on a specialist question") << 1299 << true << L{Qt::Key_C} << "C" << 1299 << true;
    QTest::newRow("T on a specialist question") << 1299 << true << L{Qt::Key_T} << "" << 1299 << false;
    // Without autocheck, the letter only chooses; the Enter rows after it show that Enter then
    // checks.
    QTest::newRow("T without autocheck") << 5 << false << L{Qt::Key_T} << "T" << 5 << false;
    QTest::newRow("T then Enter checks") << 5 << false << L{Qt::Key_T, Qt::Key_Return} << "T" << 5 << true;
    QTest::newRow("keypad Enter checks") << 5 << false << L{Qt::Key_N, Qt::Key_Enter} << "N" << 5 << true;
    QTest::newRow("Left") << 5 << true << L{Qt::Key_Left} << "" << 4 << false;
    QTest::newRow("Right") << 5 << true << L{Qt::Key_Right} << "" << 6 << false;
    // The button rests for a moment after a click; so does its key.
    QTest::newRow("Right twice at once") << 5 << true << L{Qt::Key_Right, Qt::Key_Right} << "" << 6 << false;
    // At question 1 the previous-question key does nothing, as its button does.
    QTest::newRow("Left at the first question") << 1 << true << L{Qt::Key_Left} << "" << 1 << false;
    QTest::newRow("a key with none") << 5 << true << L{Qt::Key_X} << "" << 5 << false;
}

void TestLearningKeys::keys()
{
    QFETCH(int, question);
    QFETCH(bool, autoCheck);
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(int, shown);
    QFETCH(bool, counted);

    open(false);
    f->control<QCheckBox>("autoCheckBox")->setChecked(autoCheck);
    // pytanie is set along with the spin box so that the arrows step from the shown question.
    f->state().pytanie = question;
    f->show(question);
    // Cleared here because show(1) on the unchanged number redisplays nothing and so would not
    // clear it.
    f->state().wybranaodp.clear();
    for (int key : keys)
        QTest::keyClick(f->page, Qt::Key(key));
    QCOMPARE(f->state().wybranaodp, chosen);
    QCOMPARE(f->control<QSpinBox>("numer")->value(), shown);
    // "poprawne" is also part of "niepoprawne", so this finds a counter of either result, that is,
    // any check at all.
    QCOMPARE(f->stats().contains("poprawne"), counted);
}

void TestLearningKeys::spaceReplaysOnlyAFilm_data()
{
    QTest::addColumn<int>("question");
    QTest::addColumn<bool>("replays");
    // In the film installation question 5 has a film and question 2 a picture.
    QTest::newRow("film") << 5 << true;
    QTest::newRow("picture") << 2 << false;
}

void TestLearningKeys::spaceReplaysOnlyAFilm()
{
    QFETCH(int, question);
    QFETCH(bool, replays);
    open(true);
    f->show(question);
    // The replay button appears only once the film is open, so the key is pressed after that.
    if (replays)
        QTRY_VERIFY(f->control<PictureButton>("replay")->isVisible());
    auto *replay = f->control<QTimer>("Timer8");
    QVERIFY(!replay->isActive());
    QTest::keyClick(f->page, Qt::Key_Space);
    // Timer8 is the replay timer, so its starting shows that Space replayed.
    QCOMPARE(replay->isActive(), replays);
}

void TestLearningKeys::numberFieldKeepsItsKeys()
{
    open(false);
    f->show(5);
    auto *field = f->control<QLineEdit>("numeredit");
    // At first the page itself has focus and takes the keys.
    QCOMPARE(f->page->focusWidget(), static_cast<QWidget *>(f->page)); // the page's keys at first
    // A click gives the number field focus; from then on the keys are the field's.
    QTest::mouseClick(field, Qt::LeftButton);
    QCOMPARE(f->page->focusWidget(), field);
    field->clear();

    QTest::keyClicks(field, "12");
    QCOMPARE(field->text(), QStringLiteral("12"));
    // Left moves the cursor inside "12" to position 1 rather than going to the previous question.
    QTest::keyClick(field, Qt::Key_Left);
    QCOMPARE(field->cursorPosition(), 1);
    QCOMPARE(f->control<QSpinBox>("numer")->value(), 5); // not the previous question
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(f->control<QSpinBox>("numer")->value(), 12); // the jump, not the check
    QVERIFY(!f->stats().contains("poprawne"));
    // T now goes to the field, so no answer is chosen.
    QTest::keyClick(field, Qt::Key_T);
    QVERIFY(f->state().wybranaodp.isEmpty());

    // Escape hands focus back to the page, after which N chooses NIE again.
    QTest::keyClick(field, Qt::Key_Escape);
    QCOMPARE(f->page->focusWidget(), static_cast<QWidget *>(f->page));
    QTest::keyClick(f->page, Qt::Key_N);
    QCOMPARE(f->state().wybranaodp, QStringLiteral("N"));
}

void TestLearningKeys::hintsNameTheKeys()
{
    open(false);
    // Buttons with no tooltip of their own get one that names their key.
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton32")->toolTip(), QStringLiteral("Klawisz T"));
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton36")->toolTip(), QStringLiteral("Klawisz C"));
    QCOMPARE(f->control<PictureButton>("sprawdzbutton")->toolTip(), QStringLiteral("Klawisz Enter"));
    // Given hints stay as they were.
    QCOMPARE(f->control<PictureButton>("AdvSmoothButton29")->toolTip(), QStringLiteral("Poprzednie pytanie"));
    QCOMPARE(f->control<PictureButton>("replay")->toolTip(), QStringLiteral("Odtwórz film ponownie"));
    // Nothing a click reaches keeps the keys from the page, but the number field.
    for (const char *name : {"AdvSmoothButton32", "sprawdzbutton", "AdvSmoothButton30", "replay", "Memo2", "memoodpa",
                             "autoCheckBox", "dopowtorkilistbox1", "AdvSmoothSlider1"})
        QVERIFY2(f->control<QWidget>(name)->focusPolicy() == Qt::NoFocus, name);
    // The buttons, memos, check box, list and switch checked above all refuse focus, so a click on
    // them leaves the keys with the page. Only the number field takes focus.
    QCOMPARE(f->control<QLineEdit>("numeredit")->focusPolicy(), Qt::StrongFocus);
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestLearningKeys test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_learningkeys.moc"
