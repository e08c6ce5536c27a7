/*
 * Checks what choosing category A does on the main window, and what leaving it for the category
 * choice does. Each test function gets a fresh sandbox with the fixture installation and a new set
 * of application windows, so files written by one case never reach the next. Cases prepare the
 * user's statsa.ini and repeat-a.txt, then press AdvSmoothButton24 in one of three ways: by a
 * click, by invoking the handler by name, or by calling it directly when the thrown error itself
 * is checked. They then read the run state, the page, the spin box, the memos and the star
 * pictures. A question comes on screen only when the choice changes the spin box's value, so
 * several cases count its valueChanged emissions.
 */
#include "app/mainwindow.h"
#include "core/kwerdalerror.h"
#include "exam/testpage.h"
#include "exam/testpagecontrols.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTest>

#include <memory>

class TestCategoryChoice : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function, not once for the class, so each case starts from untouched
    // fixture files and windows.
    void init();
    void cleanup();

    void choosingA_data();
    void choosingA();
    void pageIsResetForTheCategory();
    void storedNumberEqualToCurrentShowsNothing();
    void unreadableRepeatListStopsTheChoice();
    void questionThatCannotBeShownStopsTheChoice();
    void starsShowTheHistory_data();
    void starsShowTheHistory();
    void changeCategory_data();
    void changeCategory();
    void changeCategorySavesToTheOldCategory();

private:
    // Looks up a child of the main window by object name and type. A missing child ends the whole
    // run with qFatal rather than failing one case, since every later check would dereference it.
    template <typename T> T *find(const char *name)
    {
        T *object = form1()->findChild<T *>(QLatin1String(name));
        if (!object)
            qFatal("no %s", name);
        return object;
    }

    std::unique_ptr<Sandbox> m_sandbox;
};

void TestCategoryChoice::init()
{
    m_sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*m_sandbox);
    createApplicationWindows();
}

void TestCategoryChoice::cleanup()
{
    destroyApplicationWindows();
    m_sandbox.reset();
}

void TestCategoryChoice::choosingA_data()
{
    // A null byte array means the file is not written at all, while an empty but non-null one
    // writes an empty file. pytanie is what the run state and the number edit should hold, and
    // numer is what the spin box should show.
    QTest::addColumn<QByteArray>("stats");
    QTest::addColumn<QByteArray>("repeatList");
    QTest::addColumn<int>("pytanie");
    QTest::addColumn<int>("numer");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("fresh profile") << QByteArray() << QByteArray() << 1 << 1 << QStringList{};
    QTest::newRow("stored position and list") << QByteArray("[last]\r\npytanie=845\r\n") << QByteArray("12\r\n7\r\n12")
                                              << 845 << 845 << QStringList{"12", "7", "12"};
    QTest::newRow("position not a number")
        << QByteArray("[last]\r\npytanie=abc\r\n") << QByteArray("") << 1 << 1 << QStringList{};
    // The stored 2000 is kept in the state and the edit, but the spin box ends at 1463, so this is
    // the one row where the two expectations differ.
    QTest::newRow("position above the bank")
        << QByteArray("[last]\r\npytanie=2000\r\n") << QByteArray() << 2000 << 1463 << QStringList{};
}

void TestCategoryChoice::choosingA()
{
    QFETCH(QByteArray, stats);
    QFETCH(QByteArray, repeatList);
    QFETCH(int, pytanie);
    QFETCH(int, numer);
    QFETCH(QStringList, entries);
    // isNull rather than isEmpty, because the "position not a number" row passes an empty list
    // that must still be written as a file.
    if (!stats.isNull())
        writeBytes(m_sandbox->userFile("statsa.ini"), stats);
    if (!repeatList.isNull())
        writeBytes(m_sandbox->userFile("repeat-a.txt"), repeatList);
    // Spied before the click: the choice is expected to change the spin box's value exactly once.
    QSignalSpy changes(find<QSpinBox>("numer"), &QSpinBox::valueChanged);

    clickButton(form1(), "AdvSmoothButton24");

    const RunState &s = form1()->state();
    QCOMPARE(s.kategoria, QStringLiteral("A"));
    QCOMPARE(find<QStackedWidget>("PageControl1")->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    QVERIFY(!find<PictureButton>("AdvSmoothButton24")->isEnabled());
    // Once the page changes, the other category buttons stay enabled but are hidden, and only A's
    // button is disabled.
    for (const char *other : {"AdvSmoothButton25", "AdvSmoothButton26", "AdvSmoothButton27", "AdvSmoothButton28"}) {
        QVERIFY(find<PictureButton>(other)->isEnabled());
        QVERIFY(!find<PictureButton>(other)->isVisibleTo(form1()));
    }
    QCOMPARE(form1()->windowTitle(), QStringLiteral("Kwerdal 2013 - QRV - Kategoria A"));
    QVERIFY(find<QWidget>("leftpanel")->isVisibleTo(form1()));
    QCOMPARE(s.pytanie, pytanie);
    QCOMPARE(find<QLineEdit>("numeredit")->text(), QString::number(pytanie));
    QCOMPARE(find<QSpinBox>("numer")->value(), numer);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(form1()->TabSheet2->repeatEntries(), entries);
    QCOMPARE(s.canadd, true); // cleared by the choice, set again by showing the question
    // Questions up to 1297 appear in Memo2 and later ones in Memo3, so the row ending at 1463
    // checks Memo3.
    QCOMPARE((numer <= 1297 ? form1()->TabSheet2->findChild<QPlainTextEdit *>("Memo2")
                            : form1()->TabSheet2->findChild<QPlainTextEdit *>("Memo3"))
                 ->toPlainText(),
             fixtureText(numer));
    QCOMPARE(find<QLabel>("Label1")->text(), QStringLiteral("kategoria A"));
    QVERIFY(find<QLabel>("Label1")->isVisibleTo(form1()));
    QVERIFY(!find<QWidget>("Panel1")->isVisibleTo(form1()));
    QVERIFY(find<QWidget>("ImageTest")->isVisibleTo(form1()));
    QCOMPARE(find<PictureButton>("AdvSmoothButton31")->color(), QColor(255, 255, 128));
    QCOMPARE(find<PictureButton>("AdvSmoothButton37")->color(), QColor(166, 202, 240));
}

void TestCategoryChoice::pageIsResetForTheCategory()
{
    auto *page = form1()->TabSheet2;
    // Stale content goes into every part of the page, so each comparison below proves that the
    // choice cleared it.
    page->findChild<QPlainTextEdit *>("Memo2")->setPlainText("stare pytanie");
    page->findChild<QPlainTextEdit *>("memoodpb")->setPlainText("stara odpowiedź");
    page->findChild<QLabel *>("odplabel")->setText("x");
    page->findChild<PictureButton *>("AdvSmoothButton35")->setColor(QColor(255, 255, 128));
    page->findChild<QListWidget *>("dopowtorkilistbox1")->addItem("99");
    TestPageControls::of(form1()->TabSheet5).pktylabel->setText("3 pkt");
    page->findChild<QSpinBox *>("numer")->setValue(
        1); // the stored position (none: 1) is already on screen, so nothing is shown again
    invokeHandler(form1(), "AdvSmoothButton24Click");
    // Here canadd is false, unlike in choosingA, because no question is shown afterwards to set it
    // again.
    QCOMPARE(form1()->state().canadd, false);
    QCOMPARE(page->findChild<QPlainTextEdit *>("Memo2")->toPlainText(), QString());
    QCOMPARE(page->findChild<QPlainTextEdit *>("memoodpb")->toPlainText(), QString());
    QCOMPARE(page->findChild<QLabel *>("odplabel")->text(), QString());
    QCOMPARE(page->findChild<PictureButton *>("AdvSmoothButton35")->color(), QColor(166, 202, 240));
    QCOMPARE(page->findChild<QListWidget *>("dopowtorkilistbox1")->count(), 0);
    QCOMPARE(TestPageControls::of(form1()->TabSheet5).pktylabel->text(), QString());
}

void TestCategoryChoice::storedNumberEqualToCurrentShowsNothing()
{
    // The stored position equals the spin box's current value, so no valueChanged fires. The state
    // still takes 12, but the memo stays empty and canadd stays cleared.
    writeBytes(m_sandbox->userFile("statsa.ini"), "[last]\r\npytanie=12\r\n");
    find<QSpinBox>("numer")->setValue(12);
    QSignalSpy changes(find<QSpinBox>("numer"), &QSpinBox::valueChanged);
    invokeHandler(form1(), "AdvSmoothButton24Click");
    QCOMPARE(changes.count(), 0);
    QCOMPARE(form1()->state().pytanie, 12);
    QVERIFY(form1()->TabSheet2->findChild<QPlainTextEdit *>("Memo2")->toPlainText().isEmpty());
    QCOMPARE(form1()->state().canadd, false);
}

void TestCategoryChoice::unreadableRepeatListStopsTheChoice()
{
    // A folder under the list's name makes the list unreadable even though the path exists.
    QDir(m_sandbox->userFolder()).mkdir("repeat-a.txt");
    writeBytes(m_sandbox->userFile("statsa.ini"), "[last]\r\npytanie=845\r\n");
    // Called directly rather than through invokeHandler, so the KwerdalError itself can be caught.
    // The category is set before the list is loaded; the position and the spin box would only be
    // set after it.
    QVERIFY_THROWS_EXCEPTION(KwerdalError, form1()->AdvSmoothButton24Click());
    QCOMPARE(form1()->state().kategoria, QStringLiteral("A"));
    QCOMPARE(form1()->state().pytanie, 0); // the steps after loading the list were not carried out
    QCOMPARE(find<QSpinBox>("numer")->value(), 0);
}

void TestCategoryChoice::questionThatCannotBeShownStopsTheChoice()
{
    // The question display runs inside the choice: its error ends the choice too, shown once.
    QImage star(16, 16, QImage::Format_RGB32);
    // A green star exists so that, had the star display run with wyniki=1, starimage1 would have a
    // source. Its empty source is what shows the display never ran.
    star.fill(Qt::green);
    QDir().mkpath(m_sandbox->path("obrazki_trelka"));
    QVERIFY(star.save(m_sandbox->path("obrazki_trelka/greenstar.png")));
    writeBytes(m_sandbox->userFile("statsa.ini"), "[last]\r\npytanie=845\r\n[stats]\r\nwyniki=1\r\n");
    // Removing 0wx.dll from the installation is what makes showing question 845 fail.
    QVERIFY(QFile::remove(m_sandbox->path("0wx.dll")));
    showMainWindow();
    MessageBoxLog shown;
    SeenMessageBox *error = answerNextMessageBox(QMessageBox::Ok);
    clickButton(form1(), "AdvSmoothButton24");
    QTRY_VERIFY(error->seen);
    // Exactly one box is expected: the error is reported once, not again by the choice around it.
    QCOMPARE(shown.texts.size(), 1);
    QVERIFY2(shown.texts.first().contains("0wx.dll"), qPrintable(shown.texts.first()));
    // The spin box already holds 845, because the failure came from the question display that the
    // value change started.
    QCOMPARE(find<QSpinBox>("numer")->value(), 845);
    QVERIFY(find<PictureBox>("starimage1")->source().isEmpty()); // gwiazdki never ran
}

void TestCategoryChoice::starsShowTheHistory_data()
{
    QTest::addColumn<QByteArray>("stats");
    QTest::addColumn<QStringList>("stars");
    // Each row lists the pictures expected in starimage1 to starimage5. "before" means the picture
    // was left as the test preloaded it.
    const QString red = "redstar.png", green = "greenstar.png", grey = "greystar.png", before = "before";
    // wyniki is read one character per star: 1 gives green, 0 red and 2 grey, so 10100 gives
    // green, red, green, red, red.
    QTest::newRow("five results") << QByteArray("[stats]\r\nwyniki=10100\r\n")
                                  << QStringList{green, red, green, red, red};
    // With no stats file, the first star is red and the other four are not touched.
    QTest::newRow("nothing stored: one red star") << QByteArray() << QStringList{red, before, before, before, before};
    QTest::newRow("places without a result")
        << QByteArray("[stats]\r\nwyniki=22222\r\n") << QStringList{grey, grey, grey, grey, grey};
    // In "1x" the 1 makes the first star green, while the x and the places past the value leave
    // the rest unchanged.
    QTest::newRow("short and odd values shown as far as they go")
        << QByteArray("[stats]\r\nwyniki=1x\r\n") << QStringList{green, before, before, before, before};
    // Only the first five characters count; they are all 0, so all five stars are red.
    QTest::newRow("longer value: first five")
        << QByteArray("[stats]\r\nwyniki=0000011\r\n") << QStringList{red, red, red, red, red};
}

void TestCategoryChoice::starsShowTheHistory()
{
    QFETCH(QByteArray, stats);
    QFETCH(QStringList, stars);
    // Every star file exists, so whichever one the choice picks can be loaded.
    for (const char *star : {"redstar.png", "greenstar.png", "greystar.png", "before.png"}) {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(Qt::yellow);
        QDir().mkpath(m_sandbox->path("obrazki_trelka"));
        QVERIFY(image.save(m_sandbox->path(QStringLiteral("obrazki_trelka/") + star)));
    }
    // Preloading before.png lets a star the choice left alone be told apart from one it set.
    for (int k = 1; k <= 5; ++k)
        QVERIFY(find<PictureBox>(qPrintable(QStringLiteral("starimage%1").arg(k)))
                    ->load(m_sandbox->path("obrazki_trelka/before.png")));
    if (!stats.isNull())
        writeBytes(m_sandbox->userFile("statsa.ini"), stats);
    invokeHandler(form1(), "AdvSmoothButton24Click");
    for (int k = 1; k <= 5; ++k) {
        const QString source = find<PictureBox>(qPrintable(QStringLiteral("starimage%1").arg(k)))->source();
        // The data names "before" without its extension, so it is added here. Expected sources are
        // absolute paths under the current directory.
        QCOMPARE(source, QDir::currentPath() + "/obrazki_trelka/" + stars.at(k - 1) +
                             (stars.at(k - 1) == "before" ? ".png" : ""));
    }
}

void TestCategoryChoice::changeCategory_data()
{
    QTest::addColumn<bool>("testRunning");
    QTest::addColumn<bool>("yes");
    QTest::newRow("no test") << false << false;
    QTest::newRow("test running, answered No") << true << false;
    QTest::newRow("test running, answered Yes") << true << true;
}

void TestCategoryChoice::changeCategory()
{
    QFETCH(bool, testRunning);
    QFETCH(bool, yes);
    invokeHandler(form1(), "AdvSmoothButton24Click");
    // AdvSmoothButton37 brings up the test page, which is where the window stays when the change
    // is refused.
    invokeHandler(form1(), "AdvSmoothButton37Click");
    form1()->state().testtrwa = testRunning;
    form1()->state().punktow = 40;
    TestPageControls::of(form1()->TabSheet5).nowytest->setBadgeVisible(testRunning);
    QSignalSpy saves(form1(), &MainWindow::saveboxCalled);
    // A box is answered only when a question is expected; with no running test, no box is
    // prepared.
    SeenMessageBox *box = testRunning ? answerNextMessageBox(yes ? QMessageBox::Yes : QMessageBox::No) : nullptr;

    invokeHandler(form1(), "AdvSmoothButton41Click");

    if (box) {
        QVERIFY(box->seen);
        QCOMPARE(box->title, QStringLiteral("Kwerdal"));
        QCOMPARE(box->text, QStringLiteral("Przerwać test i przejść do wyboru kategorii?"));
        QCOMPARE(box->icon, QMessageBox::NoIcon);
    }
    // The change goes through when no test runs or the answer is Yes. A refusal keeps the page,
    // the left panel, the flag, the badge, the 40 points and the button's blue.
    const bool changed = !testRunning || yes;
    auto *pages = find<QStackedWidget>("PageControl1");
    QCOMPARE(pages->currentWidget()->objectName(), changed ? QStringLiteral("TabSheet1") : QStringLiteral("TabSheet5"));
    QCOMPARE(find<QWidget>("leftpanel")->isVisibleTo(form1()), !changed);
    QCOMPARE(saves.count(), changed ? 1 : 0);
    QCOMPARE(form1()->state().testtrwa, testRunning && !yes);
    QCOMPARE(TestPageControls::of(form1()->TabSheet5).nowytest->badgeVisible(), testRunning && !yes);
    QCOMPARE(form1()->state().punktow, changed ? 0 : 40);
    QCOMPARE(find<PictureButton>("AdvSmoothButton41")->color(),
             changed ? QColor(255, 255, 128) : QColor(166, 202, 240));
    QCOMPARE(form1()->state().kategoria, QStringLiteral("A")); // kept until the next choice
}

void TestCategoryChoice::changeCategorySavesToTheOldCategory()
{
    // The literal is split after the three leading bytes because otherwise the hex escape would
    // take the following 5 as one more hex digit.
    writeBytes(m_sandbox->userFile("repeat-a.txt"), "\xEF\xBB\xBF"
                                                    "5\r\n");
    invokeHandler(form1(), "AdvSmoothButton24Click");
    // 1400 is added to category A's repeat list while A is still the chosen category.
    form1()->TabSheet2->findChild<QListWidget *>("dopowtorkilistbox1")->addItem("1400");
    invokeHandler(form1(), "AdvSmoothButton41Click");
    // On leaving, the file is rewritten under A with the loaded 5 and the added 1400. The leading
    // bytes and CRLF endings are kept.
    QCOMPARE(readBytes(m_sandbox->userFile("repeat-a.txt")), QByteArray("\xEF\xBB\xBF"
                                                                        "5\r\n1400\r\n"));
    invokeHandler(form1(), "AdvSmoothButton24Click");
    // When the file is read back, the leading bytes do not become part of the first entry.
    QCOMPARE(form1()->TabSheet2->repeatEntries(), (QStringList{"5", "1400"}));
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestCategoryChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_categorychoice.moc"
