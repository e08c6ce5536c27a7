#include "core/bankcheck.h"
#include "core/questionbank.h"
#include "core/split.h"
#include "core/textfile.h"

#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

// The sample installation in content/ is what a new learner meets first: it must be exactly what
// the generator writes, and whole.
class TestSampleContent : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void generatorWritesWhatIsCommitted();
    void bankHasNoProblem();
    void questionPictures();
    void films();
    void pagesFindTheirPictures();

private:
    QString content() const { return m_source + QStringLiteral("/content"); }
    QStringList textFiles(const QString &root) const;

    QString m_source;
};

void TestSampleContent::initTestCase()
{
    m_source = qEnvironmentVariable("KWERDAL_SOURCE_DIR");
    QVERIFY2(QFileInfo(content() + "/0wx.dll").isFile(), "no committed sample installation");
}

QStringList TestSampleContent::textFiles(const QString &root) const
{
    QStringList files;
    for (const char *name :
         {"0wx.dll", "0wa.dll", "02x.dll", "02xc.dll", "bazad.txt", "bazat.txt", "userdata/testy.rav"})
        if (QFileInfo::exists(root + "/" + name))
            files << QLatin1String(name);
    QDirIterator pages(root + "/obrazki_trelka", {"*.htm", "*.html"}, QDir::Files);
    while (pages.hasNext())
        files << QDir(root).relativeFilePath(pages.next());
    files.sort();
    return files;
}

void TestSampleContent::generatorWritesWhatIsCommitted()
{
    QTemporaryDir out;
    QProcess generator;
    generator.start(KWERDAL_CONTENT_TOOL, {out.path(), "--text-only"});
    QVERIFY(generator.waitForFinished(300000));
    QVERIFY2(generator.exitCode() == 0, generator.readAllStandardError().constData());
    const QStringList generated = textFiles(out.path());
    QCOMPARE(textFiles(content()), generated);
    QCOMPARE(generated.size(), 7 + 21);
    for (const QString &file : generated) {
        QFile a(out.path() + "/" + file), b(content() + "/" + file);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QVERIFY2(a.readAll() == b.readAll(), qPrintable(file + " differs from what the generator writes"));
    }
}

void TestSampleContent::bankHasNoProblem()
{
    QStringList problems;
    for (const BankProblem &p : checkBank(content()))
        problems << QStringLiteral("%1:%2: %3").arg(p.file).arg(p.line).arg(p.what);
    QCOMPARE(problems, QStringList());
    QProcess tool;
    tool.start(KWERDAL_BANK_TOOL, {"check", content()});
    QVERIFY(tool.waitForFinished(120000));
    QCOMPARE(tool.exitCode(), 0);
}

void TestSampleContent::questionPictures()
{
    QDirIterator it(content() + "/obrazki_trelka/filmy", {"*.jpg"}, QDir::Files);
    int count = 0;
    while (it.hasNext()) {
        QImageReader reader(it.next());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(480, 360));
        ++count;
    }
    QVERIFY(count > 100);
    for (const char *name : {"empty.jpg", "empty2.jpg", "testkoniecok.jpg", "testkonieczle.jpg", "redstar.png",
                             "greenstar.png", "greystar.png"})
        QVERIFY2(QImageReader(content() + "/obrazki_trelka/" + name).canRead(), name);
    // An imported installation gets the official splash in the place of the sample's: the same window.
    for (const char *name : {"splash.png", "splash_oficjalna.png"})
        QCOMPARE(QImageReader(content() + "/obrazki_trelka/" + name).size(), QSize(751, 462));
}

void TestSampleContent::films()
{
    // Short films, each a scene of 5 to 10 seconds, shown by basic and by specialist questions alike.
    QSet<QString> films;
    QDirIterator it(content() + "/obrazki_trelka/filmy", {"*.wmv"}, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        films.insert(QFileInfo(path).fileName());
        QProcess probe;
        probe.start("ffprobe",
                    {"-v", "error", "-show_entries", "format=duration:stream=codec_name", "-of", "csv=p=0", path});
        QVERIFY(probe.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.contains("wmv2"), qPrintable(path));
        const double seconds = lines.last().toDouble();
        QVERIFY2(seconds >= 5 && seconds <= 10, qPrintable(path + " lasts " + lines.last()));
    }
    QVERIFY(films.size() >= 12);
    auto filmsIn = [&](const QString &file, int mediaField) {
        int used = 0;
        for (const QString &line : readTextLines(content() + "/" + file).mid(1))
            used += films.contains(Split(line).value(mediaField));
        return used;
    };
    QVERIFY(filmsIn("0wx.dll", BasicField::Media) > 0);
    QVERIFY(filmsIn("0wa.dll", ChoiceField::Media) + filmsIn("02x.dll", ChoiceField::Media) +
                filmsIn("02xc.dll", ChoiceField::Media) + filmsIn("bazad.txt", ChoiceField::Media) +
                filmsIn("bazat.txt", ChoiceField::Media) >
            0);
}

void TestSampleContent::pagesFindTheirPictures()
{
    const QRegularExpression source(QStringLiteral("(?:src|href)=\"([^\"]+)\""));
    QDirIterator pages(content() + "/obrazki_trelka", {"*.htm", "*.html"}, QDir::Files);
    while (pages.hasNext()) {
        const QString page = pages.next();
        const QString html = readTextFile(page).text;
        QVERIFY2(!html.contains("<script", Qt::CaseInsensitive), qPrintable(page));
        auto it = source.globalMatch(html);
        while (it.hasNext()) {
            const QString target = it.next().captured(1);
            QVERIFY2(!target.contains("://"), qPrintable(page + " reaches out to " + target));
            if (target.startsWith('#'))
                continue;
            QVERIFY2(QFileInfo::exists(QFileInfo(page).absolutePath() + "/" + target.section('#', 0, 0)),
                     qPrintable(page + " names a missing " + target));
        }
    }
}

QTEST_GUILESS_MAIN(TestSampleContent)
#include "tst_samplecontent.moc"
