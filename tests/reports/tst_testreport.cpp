#include "app/mainwindow.h"
#include "exam/testpage.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "reports/testreport.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebutton.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Every parameter the report knows, as the template names them.
QStringList allParameterNames()
{
    QStringList names;
    for (const char *group : {"pnr", "prawodp", "odp"})
        for (int k = 1; k <= 32; ++k)
            names << QStringLiteral("%1%2").arg(QLatin1String(group)).arg(k);
    names << "kategoria"
          << "czas"
          << "punktow"
          << "wynik";
    return names;
}

// A template that shows each parameter on a line of its own as name=[value], long enough for two
// pages, with Polish text and markup around the values.
QByteArray testTemplate()
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body style=\"font-size: 11pt\">"
                                  "<h1>Raport z testu – wynik {{wynik}}</h1>");
    for (const QString &name : allParameterNames())
        html += QStringLiteral("<p>%1=[<b>{{%1}}</b>]</p>").arg(name);
    html += QStringLiteral("<p>Koniec raportu. Zażółć gęślą jaźń.</p></body></html>");
    return html.toUtf8();
}

// What pdftotext reads from a PDF; empty when it cannot read it (yet).
QString pdfText(const QString &path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitStatus() != QProcess::NormalExit ||
        pdftotext.exitCode() != 0)
        return QString();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The name=[value] lines of the test template, read back from a report's text.
QMap<QString, QString> printedValues(const QString &text)
{
    static const QRegularExpression line(QStringLiteral(R"(^\s*([a-z]+[0-9]*)=\[(.*)\]\s*$)"),
                                         QRegularExpression::MultilineOption);
    QMap<QString, QString> values;
    for (auto it = line.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        values.insert(match.captured(1), match.captured(2));
    }
    return values;
}

struct ToolOutput
{
    int exitCode = -1;
    QString out;
    QString err;
};

ToolOutput runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    ToolOutput result;
    if (!process.waitForFinished(30000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Every file under a folder, for telling whether anything was written.
QStringList filesUnder(const QString &folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    return files;
}

// The save dialog as the test found it, before answering it.
struct SeenSaveDialog
{
    bool seen = false;
    bool stopWatching = false;
    QString objectName;
    QString title;
    QStringList nameFilters;
    QString defaultSuffix;
    bool nonNative = false;
    QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
};

// Waits from the event loop for the next modal file dialog, remembers it and types `fileName`
// into its name box and accepts it; an empty name cancels it instead.
std::shared_ptr<SeenSaveDialog> answerSaveDialog(const QString &fileName)
{
    auto seen = std::make_shared<SeenSaveDialog>();
    auto poll = std::make_shared<std::function<void(int)>>();
    // Only the timer that is due holds the poll, so it is freed when the polling ends.
    std::weak_ptr<std::function<void(int)>> self = poll;
    *poll = [seen, fileName, self](int triesLeft) {
        if (seen->stopWatching)
            return;
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (auto next = self.lock(); next && triesLeft > 0)
                QTimer::singleShot(10, [next, triesLeft] { (*next)(triesLeft - 1); });
            return;
        }
        seen->seen = true;
        seen->objectName = dialog->objectName();
        seen->title = dialog->windowTitle();
        seen->nameFilters = dialog->nameFilters();
        seen->defaultSuffix = dialog->defaultSuffix();
        seen->nonNative = dialog->testOption(QFileDialog::DontUseNativeDialog);
        seen->acceptMode = dialog->acceptMode();
        auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
        if (fileName.isEmpty() || !nameBox || !buttons) {
            dialog->reject();
            return;
        }
        nameBox->setText(fileName);
        if (QPushButton *save = buttons->button(QDialogButtonBox::Save))
            save->click();
        // Qt's dialog refuses some names and stays open; a test must not hang on it.
        if (dialog->isVisible())
            dialog->reject();
    };
    QTimer::singleShot(10, [poll] { (*poll)(1000); });
    return seen;
}

// The texts of the status window, as painted, one entry for each change.
class StatusWatcher : public QObject
{
public:
    StatusWatcher() { qApp->installEventFilter(this); }
    ~StatusWatcher() override { qApp->removeEventFilter(this); }

    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (auto *label = qobject_cast<QLabel *>(watched)) {
                const QString title = label->window()->windowTitle();
                if (label->window()->isWindow() && title == QStringLiteral("Report Status") &&
                    (texts.isEmpty() || texts.constLast() != label->text())) {
                    texts << label->text();
                }
            }
        }
        return false;
    }
};

// The page count pdfinfo gives; 0 when it cannot tell.
int pdfPages(const QString &path)
{
    const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {path});
    static const QRegularExpression pages(QStringLiteral("(?m)^Pages:\\s+(\\d+)$"));
    return pages.match(info.out).captured(1).toInt();
}

// What the status window shows, in turn, for a report of that many pages.
QStringList statusTexts(int pages)
{
    QStringList texts;
    for (int page = 1; page <= pages; ++page)
        texts << QStringLiteral("Generating page %1").arg(page) << QStringLiteral("Printing page %1").arg(page);
    return texts;
}

bool statusWindowVisible()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == QStringLiteral("Report Status"))
            return true;
    return false;
}

} // namespace

class TestTestReport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void savedReport_data();
    void savedReport();
    void statusWindowWhileSaving();
    void twoSavesDifferOnlyInTime();
    void cancelledSaveWritesNothing();
    void unwritableFile();
    void missingTemplate_data();
    void missingTemplate();
    void printedOnTheDefaultQueue();
    void printWithoutDefaultPrinter();

private:
    // Draws a test, answers its first `answered` slots (every third of them wrongly), gives it
    // `points` and ends it, as "Przerwij" does.
    void endTest(int answered, int points);
    void writeTemplate() { writeBytes(sandbox->userFile("testy.rav"), testTemplate()); }
    TestReport *report() { return form1()->findChild<TestReport *>(QStringLiteral("RvProject1")); }
    QString parameter(const QString &name) { return reportParameter(report()->parameters(), name); }
    // Checks all 100 values read back from a report against the test on the page.
    void compareWithTest(const QString &text, const QString &punktow, const QString &wynik);
    // "Zapisz", answering the dialog with that name; whether the dialog came.
    bool saveAs(const QString &typedName);

    std::unique_ptr<Sandbox> sandbox;
};

void TestTestReport::init()
{
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*sandbox);
    createApplicationWindows();
    invokeHandler(form1(), "AdvSmoothButton24Click");
    invokeHandler(form1(), "AdvSmoothButton37Click");
}

void TestTestReport::cleanup()
{
    destroyApplicationWindows();
    sandbox.reset();
}

void TestTestReport::endTest(int answered, int points)
{
    invokeHandler(form1(), "nowytestClick");
    TestSheet &sheet = form1()->state().sheet;
    for (int k = 1; k <= answered; ++k) {
        const bool wrong = k % 3 == 0;
        if (k <= 20)
            sheet.odp[k] =
                (sheet.prawodp[k] == QStringLiteral("T")) != wrong ? QStringLiteral("T") : QStringLiteral("N");
        else
            sheet.odp[k] = wrong ? QStringLiteral("C") : sheet.prawodp[k];
    }
    form1()->state().punktow = points;
    invokeHandler(form1(), "koniecClick");
    QVERIFY(!form1()->state().testtrwa);
    QVERIFY(!TestPageControls::of(form1()->TabSheet5).raportpanel->isHidden());
}

void TestTestReport::compareWithTest(const QString &text, const QString &punktow, const QString &wynik)
{
    const QMap<QString, QString> values = printedValues(text);
    QCOMPARE(values.size(), 100);
    const RunState &state = form1()->state();
    for (int k = 1; k <= 32; ++k) {
        QCOMPARE(values.value(QStringLiteral("pnr%1").arg(k)), QString::number(state.sheet.pnr[k]));
        QVERIFY(state.sheet.pnr[k] > 0);
        QCOMPARE(values.value(QStringLiteral("prawodp%1").arg(k)), state.sheet.prawodp[k]);
        QVERIFY(!state.sheet.prawodp[k].isEmpty());
        QCOMPARE(values.value(QStringLiteral("odp%1").arg(k)), state.sheet.odp[k]);
    }
    QCOMPARE(values.value("kategoria"), state.kategoria);
    QCOMPARE(values.value("punktow"), punktow);
    QCOMPARE(values.value("wynik"), wynik);
    QCOMPARE(values.value("czas"), parameter("czas"));
    QVERIFY(text.contains(QStringLiteral("Raport z testu – wynik ") + wynik));
}

bool TestTestReport::saveAs(const QString &typedName)
{
    auto seen = answerSaveDialog(typedName);
    clickButton(form1(), "AdvSmoothButton76");
    seen->stopWatching = true;
    return seen->seen;
}

void TestTestReport::savedReport_data()
{
    QTest::addColumn<int>("answered");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("kategoria"); // empty: the chosen category stays
    QTest::addColumn<QString>("punktow");
    QTest::addColumn<QString>("wynik");
    QTest::newRow("stopped early") << 5 << 7 << ""
                                   << "7 na 74 (9,5 %)"
                                   << "NEGATYWNY";
    QTest::newRow("stopped at once") << 0 << 0 << ""
                                     << "0 na 74 (0 %)"
                                     << "NEGATYWNY";
    QTest::newRow("67 points") << 32 << 67 << ""
                               << "67 na 74 (90,5 %)"
                               << "NEGATYWNY";
    QTest::newRow("68 points") << 32 << 68 << ""
                               << "68 na 74 (91,9 %)"
                               << "POZYTYWNY";
    // A value with characters that mean something in HTML is shown as it is.
    QTest::newRow("markup in a value") << 32 << 70 << "<b>A&amp;\"B\"</b>"
                                       << "70 na 74 (94,6 %)"
                                       << "POZYTYWNY";
}

void TestTestReport::savedReport()
{
    QFETCH(int, answered);
    QFETCH(int, points);
    QFETCH(QString, kategoria);
    QFETCH(QString, punktow);
    QFETCH(QString, wynik);
    endTest(answered, points);
    if (!kategoria.isEmpty())
        form1()->state().kategoria = kategoria;
    writeTemplate();
    QDir().mkpath(sandbox->path("raporty"));
    // An older file of the chosen name is replaced.
    writeBytes(sandbox->path("raporty/wynik.pdf"), "not a report");

    const QDateTime before = QDateTime::currentDateTime();
    auto seen = answerSaveDialog(sandbox->path("raporty/wynik")); // the suffix is the dialog's
    clickButton(form1(), "AdvSmoothButton76");
    seen->stopWatching = true;
    const QDateTime after = QDateTime::currentDateTime();
    QVERIFY(seen->seen);

    const QString file = sandbox->path("raporty/wynik.pdf");
    QCOMPARE(filesUnder(sandbox->path("raporty")), QStringList{file});
    QVERIFY(readBytes(file).startsWith("%PDF-"));

    // The time is taken when the button is pressed.
    const QString czas = parameter("czas");
    QVERIFY2(czas == reportTime(before) || czas == reportTime(after), qPrintable(czas));
    // In Polish, as a Windows long time reads: no time zone after the seconds.
    static const QRegularExpression polishTime(QStringLiteral(R"(^\d{1,2}\.\d{2}\.\d{4}, \d{2}:\d{2}:\d{2}$)"));
    QVERIFY2(polishTime.match(czas).hasMatch(), qPrintable(czas));
    QCOMPARE(report()->parameters().size(), 100);
    compareWithTest(pdfText(file), punktow, wynik);

    const ToolOutput info = runTool(QStringLiteral("pdfinfo"), {file});
    QCOMPARE(info.exitCode, 0);
    QCOMPARE(info.err, QString()); // poppler reads the amended file without complaint
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("(?m)^Author:\\s+QRV$"))), qPrintable(info.out));
    QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("(?m)^Page size:.*\\(A4\\)$"))), qPrintable(info.out));

    const ToolOutput fonts = runTool(QStringLiteral("pdffonts"), {file});
    QCOMPARE(fonts.exitCode, 0);
    const QStringList rows = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!rows.isEmpty(), qPrintable(fonts.out));
    for (const QString &row : rows) {
        // columns: name, type (one or two words), encoding, emb, sub, uni, object, generation
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        QVERIFY2(columns.size() >= 6 && columns.at(columns.size() - 5) == QStringLiteral("yes"), qPrintable(fonts.out));
    }
}

void TestTestReport::statusWindowWhileSaving()
{
    endTest(32, 40);
    writeTemplate();
    StatusWatcher status;
    QVERIFY(saveAs(sandbox->path("status.pdf")));
    const int pages = pdfPages(sandbox->path("status.pdf"));
    QVERIFY(pages > 1); // the template runs over more than one page
    QCOMPARE(status.texts, statusTexts(pages));
    QVERIFY(!statusWindowVisible());
}

void TestTestReport::twoSavesDifferOnlyInTime()
{
    endTest(12, 15);
    writeTemplate();
    QVERIFY(saveAs(sandbox->path("pierwszy.pdf")));
    const QString firstTime = parameter("czas");
    // The second save comes once the clock has moved on by a second.
    QTRY_VERIFY_WITH_TIMEOUT(reportTime(QDateTime::currentDateTime()) != firstTime, 5000);
    QVERIFY(saveAs(sandbox->path("drugi.pdf")));
    const QString secondTime = parameter("czas");
    QVERIFY(secondTime != firstTime);

    QString first = pdfText(sandbox->path("pierwszy.pdf"));
    QString second = pdfText(sandbox->path("drugi.pdf"));
    QVERIFY(first.contains(firstTime));
    QVERIFY(second.contains(secondTime));
    QVERIFY(first != second);
    first.replace(firstTime, QStringLiteral("CZAS"));
    second.replace(secondTime, QStringLiteral("CZAS"));
    QCOMPARE(second, first);
}

void TestTestReport::cancelledSaveWritesNothing()
{
    endTest(32, 60);
    writeTemplate();
    const QStringList files = filesUnder(sandbox->root());
    auto seen = answerSaveDialog(QString());
    clickButton(form1(), "AdvSmoothButton76");
    seen->stopWatching = true;
    QVERIFY(seen->seen);
    QCOMPARE(seen->objectName, QStringLiteral("SaveDialog1"));
    QCOMPARE(seen->title, QStringLiteral("Zapisz raport z testu"));
    QCOMPARE(seen->nameFilters, QStringList{QStringLiteral("pdf (*.pdf)")});
    QCOMPARE(seen->defaultSuffix, QStringLiteral("pdf"));
    QCOMPARE(seen->acceptMode, QFileDialog::AcceptSave);
    QVERIFY(seen->nonNative);
    QCOMPARE(filesUnder(sandbox->root()), files);
    QVERIFY(!statusWindowVisible());
}

void TestTestReport::unwritableFile()
{
    endTest(32, 60);
    writeTemplate();
    writeBytes(sandbox->path("notatki.txt"), "a file, not a folder");
    const QString target = sandbox->path("notatki.txt/raport.pdf");
    SeenMessageBox *error = answerNextMessageBox(QMessageBox::Ok);
    auto seen = answerSaveDialog(target);
    clickButton(form1(), "AdvSmoothButton76");
    seen->stopWatching = true;
    QVERIFY(seen->seen);
    QTRY_VERIFY(error->seen);
    QCOMPARE(error->title, QStringLiteral("Kwerdal 2012"));
    QCOMPARE(error->icon, QMessageBox::Critical);
    QVERIFY2(error->text.startsWith(QStringLiteral("Unable to write to ")) && error->text.contains(target),
             qPrintable(error->text));
    QCOMPARE(readBytes(sandbox->path("notatki.txt")), QByteArray("a file, not a folder"));
}

void TestTestReport::missingTemplate_data()
{
    QTest::addColumn<bool>("folderOfThatName");
    QTest::newRow("no file") << false;
    QTest::newRow("a folder named testy.rav") << true;
}

void TestTestReport::missingTemplate()
{
    QFETCH(bool, folderOfThatName);
    endTest(32, 70);
    if (folderOfThatName)
        QVERIFY(QDir().mkpath(sandbox->userFile("testy.rav")));
    const QStringList files = filesUnder(sandbox->root());
    StatusWatcher status;
    // Anything modal would be answered here instead of holding the test.
    auto seen = answerSaveDialog(sandbox->path("raport.pdf"));
    SeenMessageBox *message = answerNextMessageBox(QMessageBox::Ok);
    clickButton(form1(), "AdvSmoothButton23");
    clickButton(form1(), "AdvSmoothButton76");
    QVERIFY(report()->parameters().isEmpty()); // it stopped before setting any parameter
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(status.texts.isEmpty());
    QVERIFY(!statusWindowVisible());
    QCOMPARE(filesUnder(sandbox->root()), files);
    QVERIFY(!seen->seen);
    QVERIFY(!message->seen);
    seen->stopWatching = true;
}

void TestTestReport::printedOnTheDefaultQueue()
{
    const QString output = qEnvironmentVariable("KWERDAL_PRINT_OUTPUT");
    QVERIFY2(!output.isEmpty(), "KWERDAL_PRINT_OUTPUT is not set: run the tests with ./scripts/test, which sets up the "
                                "CUPS queue with its cups-pdf printer and names the folder it prints into");
    QVERIFY2(QFileInfo(output).isDir(), qPrintable(output + QStringLiteral(" is not a folder")));
    QVERIFY2(!QPrinterInfo::defaultPrinterName().isEmpty(), "CUPS has no default printer");
    const QStringList before = filesUnder(output);

    endTest(9, 11);
    writeTemplate();
    // A save first: the print after it still goes to the printer.
    QVERIFY(saveAs(sandbox->path("zapisany.pdf")));
    QVERIFY(QFileInfo::exists(sandbox->path("zapisany.pdf")));
    StatusWatcher status;
    const QStringList sandboxFiles = filesUnder(sandbox->root());
    clickButton(form1(), "AdvSmoothButton23");
    const QStringList statusShown = status.texts;
    QVERIFY(!statusWindowVisible());
    QCOMPARE(filesUnder(sandbox->root()), sandboxFiles); // printing writes nothing of its own

    // The queue turns the job into a PDF of its own; the one that carries this print's time is it.
    const QString czas = parameter("czas");
    QString printed;
    QString text;
    auto findPrinted = [&] {
        for (const QString &file : filesUnder(output)) {
            if (before.contains(file) || !file.endsWith(QStringLiteral(".pdf")))
                continue;
            const QString candidate = pdfText(file);
            if (candidate.contains(QStringLiteral("czas=[") + czas + QStringLiteral("]")) &&
                candidate.contains(QStringLiteral("Koniec raportu"))) {
                printed = file;
                text = candidate;
                return true;
            }
        }
        return false;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(findPrinted(), qPrintable(QStringLiteral("no printed report in ") + output), 60000);
    compareWithTest(text, QStringLiteral("11 na 74 (14,9 %)"), QStringLiteral("NEGATYWNY"));
    // cups-pdf names its file after the job's title, with the blanks and the dash made safe.
    QVERIFY2(QFileInfo(printed).fileName().contains(QStringLiteral("raport_z_testu")), qPrintable(printed));
    const int pages = pdfPages(printed);
    QVERIFY(pages > 1);
    QCOMPARE(statusShown, statusTexts(pages));
    QFile::remove(printed);
}

void TestTestReport::printWithoutDefaultPrinter()
{
    // The print system is asked for the default printer once per process, so the case without
    // one runs in a child of this test that sees no print server at all.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), sandbox->path("no-print-server.sock"));
    environment.remove(QStringLiteral("PRINTER"));
    environment.remove(QStringLiteral("LPDEST"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--without-printer")});
    QVERIFY(child.waitForFinished(110000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : TestWithoutPrinter::printShowsTheError()")), qPrintable(output));
}

// The child of printWithoutDefaultPrinter.
class TestWithoutPrinter : public QObject
{
    Q_OBJECT
private slots:
    void printShowsTheError()
    {
        QVERIFY(QPrinterInfo::defaultPrinter().isNull());
        Sandbox sandbox;
        writeFixtureInstallation(sandbox);
        createApplicationWindows();
        invokeHandler(form1(), "AdvSmoothButton24Click");
        invokeHandler(form1(), "AdvSmoothButton37Click");
        invokeHandler(form1(), "nowytestClick");
        invokeHandler(form1(), "koniecClick");
        writeBytes(sandbox.userFile("testy.rav"), testTemplate());
        SeenMessageBox *error = answerNextMessageBox(QMessageBox::Ok);
        clickButton(form1(), "AdvSmoothButton23");
        QTRY_VERIFY(error->seen);
        QCOMPARE(error->title, QStringLiteral("Kwerdal 2012"));
        QCOMPARE(error->text, QStringLiteral("No default printer is set."));
        QCOMPARE(error->icon, QMessageBox::Critical);
        QVERIFY(!statusWindowVisible());
        destroyApplicationWindows();
    }
};

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "--without-printer") == 0) {
        TestWithoutPrinter test;
        return QTest::qExec(&test, 1, argv);
    }
    TestTestReport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_testreport.moc"
