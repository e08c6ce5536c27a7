#include "cataloguefixture.h"
#include "core/bankcheck.h"
#include "core/category.h"
#include "core/drawtables.h"
#include "core/questionbank.h"
#include "importer.h"
#include "importerror.h"
#include "installedbank.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QJsonArray>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QStringList describe(const QList<BankProblem> &problems)
{
    QStringList out;
    for (const BankProblem &p : problems)
        out << QStringLiteral("%1:%2: %3").arg(p.file, QString::number(p.line), p.what);
    return out;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below `dir` by its relative path, with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString &dir)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out.insert(QDir(dir).relativeFilePath(path),
                   QCryptographicHash::hash(fileBytes(path), QCryptographicHash::Sha256));
    }
    return out;
}

// The file's device and inode, to tell a hard link from a copy.
QPair<quint64, quint64> inodeOf(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {0, 0};
    return {quint64(st.st_dev), quint64(st.st_ino)};
}

QString ffprobe(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("ffprobe"), {"-v", "error", "-show_entries", "format=format_name:stream=codec_name",
                                              "-of", "default=noprint_wrappers=1", path});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList stringsOf(const QJsonValue &value)
{
    QStringList out;
    for (const QJsonValue &v : value.toArray())
        out << v.toString();
    return out;
}

QString problemsText(const QStringList &problems)
{
    return problems.mid(0, 20).join(QLatin1Char('\n')) +
           (problems.size() > 20 ? QStringLiteral("\n… and %1 more").arg(problems.size() - 20) : QString());
}

// What the program's own code finds wrong with an installation of the fixture's `rows`.
QStringList installationProblems(const QString &out, const QString &category, const QJsonArray &rows,
                                 const QString &language)
{
    const InstalledBank bank(out, category);
    return bank.roundTripProblems(rows, language) + bank.slotProblems() + describe(checkBank(out));
}

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void questionsComeBackExactly_data();
    void questionsComeBackExactly();
    void everyCategoryImports_data();
    void everyCategoryImports();
    void bankFilesRecordTheImport();
    void rowsLeftOutAreReported();
    void mediaArePlaced_data();
    void mediaArePlaced();
    void mediaProblemsAreReported();
    void progressIsReported();
    void translations_data();
    void translations();
    void reimportKeepsNumbers();
    void questionsThatDoNotFitAreListed();
    void commandLine();
    void refusedImportWritesNothing_data();
    void refusedImportWritesNothing();

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Imports the main fixture into a folder of its own, once per category and language.
    ImportReport importMain(const QString &out, const QString &category, const QString &language);
    // Fails the test when the import is refused.
    ImportReport importOrFail(const ImportOptions &options, const ImportProgress &progress = {});

    QTemporaryDir m_dir;
    CatalogueFixture m_main, m_second, m_few, m_noAnswerColumn, m_large;
    QString m_out; // the main fixture imported for category A
    ImportReport m_report;
    QStringList m_progress; // what that import reported as it went: "stage done/total"
};

void TestImport::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The fixtures are written side by side, they take a few seconds each.
    m_main.start(path("main"));
    m_second.start(path("second"), {"--variant", "2"});
    m_few.start(path("few"), {"--variant", "few"});
    m_noAnswerColumn.start(path("noanswer"), {"--drop-column", "Poprawna  odp."});
    m_large.start(path("large"), {"--rows", "2000"});
    for (CatalogueFixture *fixture : {&m_main, &m_second, &m_few, &m_noAnswerColumn, &m_large}) {
        const QString error = fixture->finish();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    m_out = path("inst-A");
    m_report = importOrFail(m_main.options(m_out), [this](const QString &stage, int done, int total) {
        m_progress << QStringLiteral("%1 %2/%3").arg(stage).arg(done).arg(total);
    });
    QVERIFY(QFile::exists(m_out + "/0wx.dll"));
}

ImportReport TestImport::importMain(const QString &out, const QString &category, const QString &language)
{
    return importOrFail(m_main.options(out, category, language));
}

ImportReport TestImport::importOrFail(const ImportOptions &options, const ImportProgress &progress)
{
    try {
        return importBank(options, progress);
    } catch (const ImportError &e) {
        QTest::qFail(qPrintable(QStringLiteral("import refused: ") + e.message), __FILE__, __LINE__);
    }
    return {};
}

// Each valid question of A, cut from its bank line by the program's splitter, is the workbook's.
void TestImport::questionsComeBackExactly_data()
{
    QTest::addColumn<QJsonObject>("row");
    for (const QJsonValue &row : m_main.rowsOf("A")) {
        const QJsonObject r = row.toObject();
        QTest::addRow("row %d, %s", r.value("row").toInt(), qPrintable(r.value("id").toString())) << r;
    }
}

void TestImport::questionsComeBackExactly()
{
    QFETCH(QJsonObject, row);
    const InstalledBank bank(m_out, "A");
    const int number = bank.numberOf(row.value("id").toString());
    QVERIFY2(number > 0, "the question has no number in the installation");
    QCOMPARE(isBasicQuestion(number), row.value("kind").toString() == "basic");
    QCOMPARE(bank.fields(number), stringsOf(row.value("fields").toObject().value("pl")));
    const QString media = bank.fields(number).value(isBasicQuestion(number) ? BasicField::Media : ChoiceField::Media);
    if (!media.isEmpty())
        QCOMPARE(mediaKindOf(mediaPath(m_out, media)), media.endsWith(".wmv") ? MediaKind::Film : MediaKind::Picture);
}

// An installation of each category: its questions and no others, every drawn number of the right weight,
// nothing the checker objects to, and the other categories' files as the sample has them.
void TestImport::everyCategoryImports_data()
{
    QTest::addColumn<QString>("category");
    for (const char *category : {"A", "B", "C", "D", "T"})
        QTest::newRow(category) << QString::fromLatin1(category);
}

void TestImport::everyCategoryImports()
{
    QFETCH(QString, category);
    const QString out = category == "A" ? m_out : path("inst-" + category);
    const ImportReport report = category == "A" ? m_report : importMain(out, category, "pl");
    QVERIFY(!QTest::currentTestFailed());

    const QStringList problems = installationProblems(out, category, m_main.rowsOf(category), "pl");
    QVERIFY2(problems.isEmpty(), qPrintable(problemsText(problems)));
    QVERIFY2(report.notPlaced.isEmpty(), qPrintable(report.notPlaced.join(", ")));

    // Everything else comes from the sample installation unchanged.
    const QString specialist = specialistFileName(category);
    const QMap<QString, QByteArray> sample = snapshot(sampleInstallation());
    const QMap<QString, QByteArray> installed = snapshot(out);
    for (auto it = sample.cbegin(); it != sample.cend(); ++it) {
        // The sample's pictures are kept as far as the other categories' files name them, which the check
        // above proves.
        if (it.key() == basicBankFileName() || it.key() == specialist || it.key().startsWith("userdata/") ||
            it.key().startsWith("obrazki_trelka/filmy/"))
            continue;
        // The splash of an imported installation is the sample's official one: the sample's own says its
        // questions are not the official ones.
        const QByteArray expected =
            it.key() == "obrazki_trelka/splash.png" ? sample.value("obrazki_trelka/splash_oficjalna.png") : it.value();
        QVERIFY(!expected.isEmpty());
        QVERIFY2(installed.value(it.key()) == expected, qPrintable(it.key() + " differs from the sample's"));
    }

    // The summary per file and weight: the numbers of each weight as the draw tables have them.
    const int highest = categoryInfo(category)->highestQuestion;
    QMap<QString, int> numbersPerFileAndWeight;
    for (int n = 1; n <= highest; ++n)
        ++numbersPerFileAndWeight
            [QStringLiteral("%1/%2").arg(bankLineOf(category, n).file).arg(slotWeightOf(category, n))];
    // Every question fits, each placed once; the fixture's few dozen fill the numbers by repeating.
    QMap<QString, int> reported, placed, questions, repeated;
    for (const PlacementCounts &counts : report.placement) {
        reported[QStringLiteral("%1/%2").arg(counts.file).arg(counts.weight)] += counts.numbers;
        placed[counts.file] += counts.placed;
        repeated[counts.file] += counts.repeated;
        QVERIFY2(counts.placed > 0 || counts.weight == 0, qPrintable(counts.file));
    }
    QCOMPARE(reported, numbersPerFileAndWeight);
    for (const QJsonValue &row : m_main.rowsOf(category))
        ++questions[row["kind"].toString() == "basic" ? basicBankFileName() : specialist];
    QCOMPARE(placed, questions);
    QCOMPARE(repeated.value(basicBankFileName()), kBasicQuestionCount - questions.value(basicBankFileName()));

    QSettings info(out + "/" + importInfoFileName(), QSettings::IniFormat);
    QCOMPARE(info.value("import/workbook").toString(), QStringLiteral("katalog.xlsx"));
    QCOMPARE(info.value("import/date").toString(), QStringLiteral("2026-07-15"));
    QCOMPARE(info.value("import/category").toString(), category);
    QCOMPARE(info.value("import/language").toString(), QStringLiteral("pl"));
}

// The bank files say what they were made from and carry a byte order mark.
void TestImport::bankFilesRecordTheImport()
{
    for (const QString &file : {basicBankFileName(), specialistFileName("A")}) {
        QVERIFY2(fileBytes(m_out + "/" + file).startsWith("\xEF\xBB\xBF"), qPrintable(file));
        const QString header = loadBankFile(m_out, file).value(0);
        QVERIFY2(header.contains("katalog.xlsx"), qPrintable(header));
        QVERIFY2(header.contains("2026-07-15") || header.contains("15.07.2026"), qPrintable(header));
    }
    QCOMPARE(m_report.sheet, QStringLiteral("katalog"));
    QCOMPARE(m_report.rowsRead, m_main.expected().value("rowsRead").toInt());
    QCOMPARE(m_report.breaksJoined, m_main.expected().value("counts").toObject().value("pl")["breaks"].toInt());
    QCOMPARE(m_report.untranslated, 0);
}

// Every bad row is left out with its row and number, and the summary says why; the rows holding only "Lp"
// and the hidden sheet's rows are neither imported nor reported.
void TestImport::rowsLeftOutAreReported()
{
    QStringList expected, reported;
    for (const QJsonValue &v : m_main.expected().value("leftOut").toArray())
        expected << QStringLiteral("row %1 [%2]").arg(v["row"].toInt()).arg(v["id"].toString());
    for (const LeftOutRow &row : m_report.leftOut) {
        reported << QStringLiteral("row %1 [%2]").arg(row.row).arg(row.id);
        QVERIFY2(!row.why.isEmpty(), qPrintable(reported.last()));
    }
    QCOMPARE(sorted(reported), sorted(expected));

    const QString summary = summaryText(m_report);
    for (const LeftOutRow &row : m_report.leftOut) {
        QVERIFY2(summary.contains(QStringLiteral("row %1").arg(row.row)) && summary.contains(row.why),
                 qPrintable(row.why));
        QVERIFY2(summary.contains(row.id), qPrintable(row.id));
    }
    const InstalledBank bank(m_out, "A");
    for (const QString &hidden : stringsOf(m_main.expected().value("hiddenIds")))
        QCOMPARE(bank.numberOf(hidden), 0);
    QVERIFY(!fileBytes(m_out + "/" + basicBankFileName()).contains("weryfikowane"));
}

// Each file the questions of A name, placed once under the name the bank gives.
void TestImport::mediaArePlaced_data()
{
    QTest::addColumn<QJsonObject>("media");
    for (const QJsonValue &v : m_main.expected().value("media").toArray())
        QTest::newRow(qPrintable(v["name"].toString())) << v.toObject();
}

void TestImport::mediaArePlaced()
{
    QFETCH(QJsonObject, media);
    const QString placed = mediaPath(m_out, media.value("name").toString());
    const QString source = m_main.dir() + "/" + media.value("source").toString();
    const QString how = media.value("how").toString();
    QVERIFY2(QFile::exists(placed), qPrintable(placed));
    if (how == "linked")
        QCOMPARE(inodeOf(placed), inodeOf(source));
    if (how == "linked" || how == "extracted")
        QCOMPARE(QCryptographicHash::hash(fileBytes(placed), QCryptographicHash::Sha256).toHex(),
                 media.value("sha256").toString().toLatin1());
    if (how == "picture" || how == "renamed") {
        QCOMPARE(QImageReader::imageFormat(placed), QByteArray("jpeg"));
        QVERIFY(!QImageReader(placed).read().isNull());
    }
    if (how == "film") {
        const QString probe = ffprobe(placed);
        QVERIFY2(probe.contains("format_name=asf") && probe.contains("codec_name=wmv"), qPrintable(probe));
    }
}

void TestImport::mediaProblemsAreReported()
{
    QCOMPARE(m_report.mediaMissing, stringsOf(m_main.expected().value("mediaMissing")));
    const QJsonArray ambiguous = m_main.expected().value("mediaAmbiguous").toArray();
    QCOMPARE(m_report.mediaAmbiguous.size(), ambiguous.size());
    for (qsizetype i = 0; i < ambiguous.size(); ++i) {
        const QString line = m_report.mediaAmbiguous.value(i);
        QVERIFY2(line.startsWith(ambiguous[i]["id"].toString() + ": " + ambiguous[i]["name"].toString()),
                 qPrintable(line));
        for (const QString &candidate : stringsOf(ambiguous[i]["candidates"]))
            QVERIFY2(line.contains(candidate), qPrintable(line));
    }
    QVERIFY2(m_report.mediaFailed.isEmpty(), qPrintable(m_report.mediaFailed.join('\n')));

    int placed = 0, mustConvert = 0;
    for (const QJsonValue &v : m_main.expected().value("media").toArray()) {
        const QString how = v["how"].toString();
        placed += how != "extracted";
        mustConvert += how == "picture" || how == "film";
    }
    QCOMPARE(m_report.mediaLinked + m_report.mediaConverted, placed);
    QVERIFY(m_report.mediaConverted >= mustConvert);
    QCOMPARE(m_report.mediaCopied, 0);
    QCOMPARE(m_report.mediaExtracted, int(m_main.expected().value("media").toArray().size()) - placed);
    // No file under a name the program does not play.
    QStringList unplayable;
    for (const QString &name : QDir(mediaFolder(m_out)).entryList(QDir::Files))
        if (!name.endsWith(".jpg") && !name.endsWith(".wmv"))
            unplayable << name;
    QVERIFY2(unplayable.isEmpty(), qPrintable(unplayable.join(", ")));
    const QString summary = summaryText(m_report);
    for (const QString &line : m_report.mediaMissing + m_report.mediaAmbiguous)
        QVERIFY2(summary.contains(line), qPrintable(line));
}

// The terminal's progress bar is fed while the rows are read and while the media are placed, each stage
// to its end; the media stage counts the files placed.
void TestImport::progressIsReported()
{
    QStringList stages;
    for (const QString &call : m_progress) {
        const QString stage = call.section(' ', 0, -2);
        if (!stages.contains(stage))
            stages << stage;
    }
    QVERIFY2(stages.size() >= 2, qPrintable(m_progress.join('\n')));
    for (const QString &stage : stages) {
        const QStringList calls = m_progress.filter(QRegularExpression("^" + QRegularExpression::escape(stage) + " "));
        const QStringList last = calls.last().section(' ', -1).split('/');
        QVERIFY2(last.at(0) == last.at(1), qPrintable(calls.last()));
    }
    const QString media = QStringLiteral(" %1/%1").arg(m_main.expected().value("media").toArray().size());
    QVERIFY2(!m_progress.filter(QRegularExpression(QRegularExpression::escape(media) + "$")).isEmpty(),
             qPrintable(m_progress.join('\n')));
}

// Questions and answers in the chosen language; where a translation is empty the Polish text stays and
// is counted. Line breaks are joined in whichever text is used.
void TestImport::translations_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"en", "de", "uk"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestImport::translations()
{
    QFETCH(QString, language);
    const QString out = path("lang-" + language);
    const ImportReport report = importMain(out, "A", language);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList problems = installationProblems(out, "A", m_main.rowsOf("A"), language);
    QVERIFY2(problems.isEmpty(), qPrintable(problemsText(problems)));
    const QJsonObject counts = m_main.expected().value("counts").toObject().value(language).toObject();
    QCOMPARE(report.untranslated, counts.value("untranslated").toInt());
    QCOMPARE(report.breaksJoined, counts.value("breaks").toInt());
    QCOMPARE(QSettings(out + "/" + importInfoFileName(), QSettings::IniFormat).value("import/language").toString(),
             language);
}

// A later release imported over the installation: the numbers a learner's repeat list and position hold
// stay with their questions, except where the points changed and the question had to move.
void TestImport::reimportKeepsNumbers()
{
    const QString out = path("reimport");
    importMain(out, "A", "pl");
    QVERIFY(!QTest::currentTestFailed());
    const QHash<QString, int> before = InstalledBank(out, "A").numbers();

    ImportOptions options = m_second.options(out);
    options.media = m_main.media();
    const ImportReport report = importOrFail(options);
    QVERIFY(!QTest::currentTestFailed());
    const QStringList problems = installationProblems(out, "A", m_second.rowsOf("A"), "pl");
    QVERIFY2(problems.isEmpty(), qPrintable(problemsText(problems)));
    const InstalledBank bank(out, "A");

    const QJsonObject changes = m_second.expected().value("changes").toObject();
    QCOMPARE(sorted(report.added), sorted(stringsOf(changes.value("added"))));
    QCOMPARE(sorted(report.removed), sorted(stringsOf(changes.value("removed"))));
    QSet<QString> moved;
    for (const QJsonValue &v : changes.value("moved").toArray()) {
        const QString id = v["id"].toString();
        moved.insert(id);
        QCOMPARE(slotWeightOf("A", bank.numberOf(id)), v["points"].toInt());
        QCOMPARE(report.moved.size(), 1);
        QCOMPARE(report.moved.first().id, id);
        QCOMPARE(report.moved.first().from, before.value(id));
        QCOMPARE(report.moved.first().to, bank.numberOf(id));
    }
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (bank.numberOf(it.key()) != 0 && !moved.contains(it.key()))
            QVERIFY2(bank.numberOf(it.key()) == it.value(), qPrintable(it.key()));

    const QJsonObject changed = changes.value("changed").toObject();
    QCOMPARE(report.changed.size(), changed.size());
    for (const QuestionChange &change : report.changed) {
        QVERIFY2(changed.contains(change.id), qPrintable(change.id));
        QCOMPARE(change.number, bank.numberOf(change.id));
        QCOMPARE(change.what, stringsOf(changed.value(change.id)));
    }
}

// A catalogue larger than the numbering: the questions placed are the first by official number, the others
// are listed in the installation, and the tests still draw the right weights.
void TestImport::questionsThatDoNotFitAreListed()
{
    const QString out = path("large-out");
    ImportOptions options = m_large.options(out);
    options.media.clear();
    const ImportReport report = importOrFail(options);
    QVERIFY(!QTest::currentTestFailed());
    const InstalledBank bank(out, "A");
    const QStringList problems = bank.slotProblems() + describe(checkBank(out));
    QVERIFY2(problems.isEmpty(), qPrintable(problemsText(problems)));
    QVERIFY(!report.notPlaced.isEmpty());
    const QString listed = QString::fromUtf8(fileBytes(out + "/" + importNotPlacedFileName()));
    const QSet<QString> notPlaced(report.notPlaced.cbegin(), report.notPlaced.cend());
    // Per kind and weight, every question placed comes before every one that is not.
    QMap<QString, QString> lastPlaced, firstLeft;
    for (const QJsonValue &v : m_large.rowsOf("A")) {
        const QString id = v["id"].toString();
        const QString key = v["kind"].toString() + QString::number(v["points"].toInt());
        QVERIFY2(notPlaced.contains(id) != (bank.numberOf(id) > 0), qPrintable(id));
        if (notPlaced.contains(id)) {
            QVERIFY2(listed.contains(id), qPrintable(id));
            if (!firstLeft.contains(key))
                firstLeft[key] = id;
        } else {
            lastPlaced[key] = id;
        }
    }
    for (auto it = firstLeft.cbegin(); it != firstLeft.cend(); ++it)
        QVERIFY2(lastPlaced.value(it.key()) < it.value(), qPrintable(it.key()));
    QVERIFY(summaryText(report).contains(report.notPlaced.first()));
}

// The command: the summary on success and a checkable installation; the refusal and its exit code.
void TestImport::commandLine()
{
    const QString out = path("cli");
    QProcess tool;
    tool.start(KWERDAL_BANK_TOOL,
               {"import", m_main.workbook(), out, "--media", m_main.media().at(0), "--media", m_main.media().at(1)});
    QVERIFY(tool.waitForFinished(120000));
    const QString output = QString::fromUtf8(tool.readAllStandardOutput() + tool.readAllStandardError());
    QVERIFY2(tool.exitCode() == 0, qPrintable(output));
    for (const QJsonValue &v : m_main.expected().value("leftOut").toArray())
        QVERIFY2(output.contains(QStringLiteral("row %1").arg(v["row"].toInt())), qPrintable(output));
    QVERIFY(output.contains(basicBankFileName()));

    tool.start(KWERDAL_BANK_TOOL, {"check", out});
    QVERIFY(tool.waitForFinished(60000));
    QVERIFY2(tool.exitCode() == 0, tool.readAllStandardOutput().constData());

    const QString refused = path("cli-refused");
    tool.start(KWERDAL_BANK_TOOL, {"import", m_noAnswerColumn.workbook(), refused, "--media", m_main.media().at(0)});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(QString::fromUtf8(tool.readAllStandardError()).contains("Poprawna odp"));
    QVERIFY(!QFileInfo::exists(refused));
}

// What stops an import leaves a previous installation byte for byte as it was and writes no new one.
void TestImport::refusedImportWritesNothing_data()
{
    QTest::addColumn<QString>("workbook");
    QTest::addColumn<QStringList>("messageHas");
    const QString text = path("plain.xlsx");
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Lp;Numer pytania;Pytanie\n1;1000;Czy to arkusz?\n");
    file.close();
    QTest::newRow("text file") << text << QStringList{"plain.xlsx"};
    QTest::newRow("zip of pictures") << m_main.dir() + "/media.zip" << QStringList{"media.zip"};
    QTest::newRow("no answer column") << m_noAnswerColumn.workbook()
                                      << QStringList{"Poprawna odp", "Numer pytania", "LICZBA PUNKTÓW", "Kategorie"};
    QTest::newRow("too few questions") << m_few.workbook() << QStringList{};
}

void TestImport::refusedImportWritesNothing()
{
    QFETCH(QString, workbook);
    QFETCH(QStringList, messageHas);
    const QStringList siblings = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QMap<QString, QByteArray> before = snapshot(m_out);
    for (const QString &out : {m_out, path("refused")}) {
        ImportOptions options = m_main.options(out);
        options.workbook = workbook;
        if (workbook == m_few.workbook())
            options.media = m_few.media();
        try {
            importBank(options);
            QFAIL(qPrintable("imported into " + out));
        } catch (const ImportError &e) {
            for (const QString &part : messageHas)
                QVERIFY2(e.message.contains(part), qPrintable(e.message));
        }
    }
    QVERIFY(!QFileInfo::exists(path("refused")));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), siblings);
    QVERIFY(snapshot(m_out) == before);
}

QTEST_GUILESS_MAIN(TestImport)
#include "tst_import.moc"
