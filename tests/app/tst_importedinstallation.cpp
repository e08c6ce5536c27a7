/*
 * Checks what a learner sees after importing a bank. Setup runs a fixture script to build a small
 * catalogue in a sandbox, imports it with importBank into a temporary installation, and makes that
 * folder the current directory so the windows read the imported bank. initTestCase also reads two
 * things once: the fixture's questions.json rows, keyed by official id, and the import map, which
 * gives each official id its number in the program. Every test then gets fresh windows from init,
 * with category A chosen. The tests compare the learning page and drawn tests with the fixture
 * rows, so initTestCase must have succeeded before any of them runs.
 */
#include "app/mainwindow.h"
#include "core/category.h"
#include "core/drawtables.h"
#include "core/questionbank.h"
#include "exam/testpage.h"
#include "fixturescript.h"
#include "guisupport.h"
#include "importer.h"
#include "learning/learningpage.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The program itself in an installation the import made from a small catalogue in the published layout:
// what a learner who imported the official bank sees.
class TestImportedInstallation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void learningShowsTheImportedQuestion_data();
    void learningShowsTheImportedQuestion();
    void drawnTestsAreWorth74WithoutRepeats();

private:
    QString installation() const { return m_installation->path(); }
    // QHash::value gives 0 for an id missing from the map, and 0 fails the range check in
    // learningShowsTheImportedQuestion, so a missing id shows up as a failure.
    int numberOf(const QString &id) const { return m_numbers.value(id); }

    std::unique_ptr<Sandbox> m_sandbox; // the user data folder (APPDATA)
    // A QTemporaryDir removes its folder and everything in it when it is destroyed, so reset() in
    // cleanupTestCase deletes the whole installation.
    std::unique_ptr<QTemporaryDir> m_installation;
    QHash<QString, QJsonObject> m_questions; // the fixture's rows by official number
    QHash<QString, int> m_numbers;           // official number -> number here, from the import's map
};

void TestImportedInstallation::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    const QString fixture = m_sandbox->path("fixture");
    // The fixture folder has to hold katalog.xlsx, a media folder and questions.json, because all
    // three are read below.
    QVERIFY(runFixtureScript("roundtrip_catalogue.py", fixture));

    m_installation = std::make_unique<QTemporaryDir>();
    QVERIFY(m_installation->isValid());
    ImportOptions options;
    options.workbook = fixture + "/katalog.xlsx";
    options.out = installation();
    options.media = {fixture + "/media"};
    options.sample = qEnvironmentVariable("KWERDAL_SOURCE_DIR") + "/content";
    const ImportReport report = importBank(options);
    // Setup stops if any row was left out or any picture is missing or failed, and prints the
    // report's summary. The per-question checks can then assume every fixture row and picture
    // reached the installation.
    QVERIFY2(report.leftOut.isEmpty(), qPrintable(summaryText(report)));
    QVERIFY2(report.mediaMissing.isEmpty() && report.mediaFailed.isEmpty(), qPrintable(summaryText(report)));
    // The program's relative paths now resolve inside the imported installation.
    QVERIFY(QDir::setCurrent(installation()));
    // Writes an empty category A repeat list into the user folder.
    writeBytes(m_sandbox->userFile("repeat-a.txt"), "");

    const QJsonArray rows = QJsonDocument::fromJson(readBytes(fixture + "/questions.json")).array();
    QVERIFY(!rows.isEmpty());
    for (const QJsonValue &row : rows)
        m_questions.insert(row["id"].toString(), row.toObject());
    // The map has tab-separated lines. Only lines with exactly three fields that do not start with
    // # are used, which also skips the empty piece after the last newline. For example, the line
    // "101\t5\t..." stores m_numbers["101"] = 5.
    for (const QByteArray &line : readBytes(installation() + '/' + importMapFileName()).split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() == 3 && !line.startsWith('#'))
            m_numbers.insert(QString::fromUtf8(fields[0]), fields[1].toInt());
    }
    QVERIFY(!m_numbers.isEmpty());
}

void TestImportedInstallation::init()
{
    // Each test starts with newly created windows. The category A handler opens the learning page.
    createApplicationWindows();
    invokeHandler(form1(), "AdvSmoothButton24Click"); // category A, on the learning page
}

void TestImportedInstallation::cleanup()
{
    destroyApplicationWindows();
}

void TestImportedInstallation::cleanupTestCase()
{
    m_installation.reset();
    m_sandbox.reset(); // gives back the current directory the test started in
}

void TestImportedInstallation::learningShowsTheImportedQuestion_data()
{
    // The rows cover each kind of question and each way a picture can arrive: converted, renamed,
    // shared, or no picture at all.
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("picture"); // as it lies in obrazki_trelka/filmy/, empty for none
    QTest::newRow("basic, a .png converted") << "101" << QStringLiteral("Skrzyżowanie, widok z góry.jpg");
    QTest::newRow("basic, a shared picture") << "103"
                                             << "droga.jpg";
    QTest::newRow("basic, quotes and commas, no picture") << "114"
                                                          << "";
    QTest::newRow("specialist, a .jpeg renamed") << "201" << QStringLiteral("Znak A-7 „ustąp”.jpg");
    QTest::newRow("specialist, no picture") << "203"
                                            << "";
}

void TestImportedInstallation::learningShowsTheImportedQuestion()
{
    QFETCH(QString, id);
    QFETCH(QString, picture);
    const QJsonObject question = m_questions.value(id);
    const bool specialist = question["kind"].toString() == "SPECJALISTYCZNY";
    const int number = numberOf(id);
    // Basic questions must be numbered from 1 to kBasicQuestionCount, and specialist questions
    // above that, because the learning page tells the two kinds apart by number.
    QVERIFY2(specialist ? number > kBasicQuestionCount : number >= 1 && number <= kBasicQuestionCount,
             qPrintable(QString::number(number)));

    // The number typed in as a learner does.
    LearningPage *page = form1()->TabSheet2;
    // Typing the number and pressing Return must move the "numer" spin box to that same number.
    auto *numeredit = page->findChild<QLineEdit *>("numeredit");
    numeredit->clear();
    QTest::keyClicks(numeredit, QString::number(number));
    QTest::keyClick(numeredit, Qt::Key_Return);
    QCOMPARE(page->findChild<QSpinBox *>("numer")->value(), number);

    // Only specialist questions show the a/b/c answer panel. Their text goes in Memo3, while basic
    // question text goes in Memo2.
    QCOMPARE(page->findChild<QWidget *>("panelabc")->isVisibleTo(page), specialist);
    QCOMPARE((specialist ? page->findChild<QPlainTextEdit *>("Memo3") : page->findChild<QPlainTextEdit *>("Memo2"))
                 ->toPlainText(),
             question["text"].toString());
    if (specialist) {
        const QJsonArray answers = question["answers"].toArray();
        QCOMPARE(page->findChild<QPlainTextEdit *>("memoodpa")->toPlainText(), answers[0].toString());
        QCOMPARE(page->findChild<QPlainTextEdit *>("memoodpb")->toPlainText(), answers[1].toString());
        QCOMPARE(page->findChild<QPlainTextEdit *>("memoodpc")->toPlainText(), answers[2].toString());
    }
    // "Tak" and "Nie" are the program's T and N.
    QCOMPARE(form1()->state().prawodp, question["correct"].toString().left(1).toUpper());
    // The check button's badge shows the question's points followed by " pkt.", so 3 points reads
    // "3 pkt.".
    QCOMPARE(page->findChild<PictureButton *>("sprawdzbutton")->badgeText(),
             QStringLiteral("%1 pkt.").arg(question["points"].toInt()));
    if (picture.isEmpty())
        return;
    // The expected path is built from the installation folder, so a file of the same name anywhere
    // else fails the comparison.
    const QString path = installation() + "/obrazki_trelka/filmy/" + picture;
    QCOMPARE(page->findChild<PictureBox *>("ImageTest")->source(), path);
    QVERIFY(page->findChild<PictureBox *>("ImageTest")->isVisibleTo(page));
    // The fixture's own picture, in the format the program shows, not a sample file of the same name.
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    // The fixture's pictures are 64 by 48, so this size shows the file came from the fixture and
    // not from the sample content.
    QCOMPARE(reader.size(), QSize(64, 48));
}

void TestImportedInstallation::drawnTestsAreWorth74WithoutRepeats()
{
    // A drawn number shows the line of a placed question (its own number's line, or a repeat of it).
    const QStringList basic = loadBankFile(installation(), basicBankFileName());
    const QStringList specialist = loadBankFile(installation(), specialistFileName("A"));
    // Numbers up to kBasicQuestionCount index the basic bank list directly. Higher numbers index
    // the category A specialist list at n - kBasicQuestionCount.
    const auto lineOf = [&](int n) {
        return n <= kBasicQuestionCount ? basic.value(n) : specialist.value(n - kBasicQuestionCount);
    };
    // Maps a line's text back to its official id, so any number that shows a placed question's
    // line resolves to that question's id.
    QHash<QString, QString> idOfLine;
    for (auto it = m_numbers.cbegin(); it != m_numbers.cend(); ++it)
        idOfLine.insert(lineOf(it.value()), it.key());

    // Opens the page for drawing tests.
    invokeHandler(form1(), "AdvSmoothButton37Click");
    form1()->show();
    for (int draw = 1; draw <= 6; ++draw) {
        // From the second draw on, a test is already running, so a Yes answer is queued for the
        // box the program is expected to show. The first draw expects no box.
        SeenMessageBox *box = draw > 1 ? answerNextMessageBox(QMessageBox::Yes) : nullptr;
        clickButton(form1(), "nowytest");
        QVERIFY(!box || box->seen);
        QVERIFY(form1()->state().testtrwa);
        const TestSheet &sheet = form1()->state().sheet;
        int total = 0;
        QSet<QString> ids;
        // The sheet's arrays are indexed from 1 to kTestSlots.
        for (int k = 1; k <= kTestSlots; ++k) {
            const QString id = idOfLine.value(lineOf(sheet.pnr[k]));
            QVERIFY2(!id.isEmpty(), qPrintable(QStringLiteral("slot %1, number %2").arg(k).arg(sheet.pnr[k])));
            // The same official id must not appear twice on one sheet, even when it is reached
            // through two different numbers.
            QVERIFY2(!ids.contains(id),
                     qPrintable(QStringLiteral("question %1 twice, again in slot %2").arg(id).arg(k)));
            ids.insert(id);
            const QJsonObject question = m_questions.value(id);
            // The first kBasicSlots slots must hold basic questions, and the rest specialist ones.
            QCOMPARE(question["kind"].toString(), k <= kBasicSlots ? "PODSTAWOWY" : "SPECJALISTYCZNY");
            QCOMPARE(sheet.pktza[k], QString::number(slotPoints(k)));
            // Each slot's points must match both slotPoints(k) and the points of the question
            // drawn into it.
            QCOMPARE(sheet.pktza[k].toInt(), question["points"].toInt());
            total += sheet.pktza[k].toInt();
        }
        // Every one of the six sheets must add up to kMaxTestPoints.
        QCOMPARE(total, kMaxTestPoints);
    }
}

int main(int argc, char *argv[])
{
    // prepare() is called before the application object is constructed.
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestImportedInstallation test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_importedinstallation.moc"
