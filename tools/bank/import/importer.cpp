/*
 * Builds a category's question bank installation from an official workbook. Import::run checks the
 * options, reads the previous import found in the output folder and the catalogue, splits the
 * category's questions into a basic and a specialist part, and numbers each part through
 * planNumbers, handing it the previous numbers. It then copies the sample into a hidden temporary
 * folder beside the output, places the numbered questions' media, writes both bank files, the
 * import info, the number map and the not-placed list, compares against the previous import and
 * finally swaps the folder into place. importBank turns a KwerdalError into an ImportError.
 */
#include "importer.h"

#include "catalogue.h"
#include "core/category.h"
#include "core/inifile.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "core/split.h"
#include "core/textfile.h"
#include "filetree.h"
#include "importerror.h"
#include "medialibrary.h"
#include "mediaplacer.h"
#include "placement.h"
#include "previousimport.h"
#include "workbook.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace {

const QString kMediaFolder = QStringLiteral("obrazki_trelka/filmy");

QString quoted(QString text)
{
    // Inner quote marks are doubled and the whole is wrapped, so the text say "tak" becomes "say
    // ""tak""" and stays one field.
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// Official numbers are whole numbers in the published catalogue; anything else sorts after them, as text.
bool officialOrder(const CatalogueQuestion *a, const CatalogueQuestion *b)
{
    // Ids "12", "3" and "7a" sort as 3, 12, 7a: "7a" is no whole number and goes after both; two
    // such ids compare as text.
    bool aNumber = false, bNumber = false;
    const qlonglong x = a->id.toLongLong(&aNumber);
    const qlonglong y = b->id.toLongLong(&bNumber);
    if (aNumber && bNumber)
        return x < y;
    if (aNumber != bNumber)
        return aNumber;
    return a->id < b->id;
}

void validate(const ImportOptions &o)
{
    if (!categoryInfo(o.category))
        throw ImportError{
            QStringLiteral("unknown category \"%1\"; the categories are A, B, C, D and T").arg(o.category)};
    if (!QStringList{"pl", "en", "de", "uk"}.contains(o.language))
        throw ImportError{
            QStringLiteral("unknown language \"%1\"; the languages are pl, en, de and uk").arg(o.language)};
    // Every check runs before any folder is made, so a bad option leaves the output untouched.
    if (!QFileInfo(o.workbook).isFile())
        throw ImportError{QStringLiteral("the workbook %1 does not exist").arg(o.workbook)};
    if (!QFileInfo(QDir(o.sample).filePath(basicBankFileName())).isFile())
        throw ImportError{QStringLiteral("the sample installation %1 has no %2").arg(o.sample, basicBankFileName())};
    // An output folder that does not exist yet has an empty canonical path and so cannot match the
    // sample, which the check above proved exists.
    if (QFileInfo(o.out).canonicalFilePath() == QFileInfo(o.sample).canonicalFilePath())
        throw ImportError{QStringLiteral("the import cannot be written over the sample installation")};
}

// One bank file in the making: the category's basic or specialist questions and their numbers.
struct BankPart
{
    QString file;
    bool specialist = false;
    // The numbers this part may fill, both ends included: 1 to kBasicQuestionCount for the basic
    // file, the next number up to the category's highest for the specialist file.
    int first = 0;
    int last = 0;
    // Pointers into the catalogue read in run(); they stay valid only while run() is running.
    QList<const CatalogueQuestion *> questions; // in official order
    NumberPlan plan;
};

class Import
{
public:
    Import(const ImportOptions &options, const ImportProgress &progress)
        : m_o(options)
        , m_progress(progress)
    {
        if (!m_o.date.isValid())
            m_o.date = QDate::currentDate();
        // Upper-cased before validate, so "b" is accepted and the file names and inCategory see
        // "B".
        m_o.category = m_o.category.toUpper();
    }

    ImportReport run()
    {
        validate(m_o);
        // Read before anything is written, so the earlier import's numbers can be handed to
        // planNumbers and compared at the end.
        const PreviousImport previous = PreviousImport::read(m_o.out, m_o.category);

        const Workbook workbook(m_o.workbook);
        const Catalogue catalogue = readCatalogue(workbook, m_o.language, [this](int done, int total) {
            step(QStringLiteral("reading the questions"), done, total);
        });
        m_report.sheet = catalogue.sheet;
        m_report.rowsRead = catalogue.rowsRead;
        m_report.leftOut = catalogue.leftOut;

        MediaLibrary library;
        for (const QString &path : m_o.media)
            library.add(path);

        // Aggregate order: file, specialist, first, last, questions, plan.
        m_basic = {basicBankFileName(), false, 1, kBasicQuestionCount, {}, {}};
        const CategoryInfo *info = categoryInfo(m_o.category);
        m_special = {specialistFileName(m_o.category), true, kBasicQuestionCount + 1, info->highestQuestion, {}, {}};
        for (const CatalogueQuestion &q : catalogue.questions)
            if (inCategory(q, m_o.category)) {
                (q.specialist ? m_special : m_basic).questions << &q;
                m_report.breaksJoined += q.breaksJoined;
                m_report.untranslated += q.untranslated;
            }
        planPart(m_basic, previous.basicNumbers);
        planPart(m_special, previous.specialistNumbers);

        const QFileInfo outInfo(m_o.out);
        QDir().mkpath(outInfo.absolutePath());
        // Made beside the output so that the final rename stays on one file system; if anything
        // throws, the QTemporaryDir removes the half-built folder on leaving run() and the old
        // installation stays as it was.
        QTemporaryDir building(outInfo.absolutePath() + QStringLiteral("/.") + outInfo.fileName() +
                               QStringLiteral(".import-XXXXXX"));
        QTemporaryDir scratch;
        if (!building.isValid() || !scratch.isValid())
            throw ImportError{
                QStringLiteral("cannot make a folder beside %1: %2").arg(m_o.out, building.errorString())};
        m_root = building.path();
        copySample();

        MediaPlacer placer(library, m_root + QLatin1Char('/') + kMediaFolder, scratch.path(), m_o.ffmpeg, m_report);
        // The other categories' sample questions keep their pictures: an official file of the same name
        // takes a name of its own.
        placer.reserve(QDir(m_root + QLatin1Char('/') + kMediaFolder).entryList(QDir::Files));
        for (BankPart *part : {&m_basic, &m_special})
            for (int i = 0; i < part->questions.size(); ++i)
                if (part->plan.numberOf.contains(part->questions.at(i)->id))
                    m_bankMedia.insert(part->questions.at(i),
                                       placer.plan(part->questions.at(i)->media, part->questions.at(i)->id));
        placer.placeAll(
            [this](int done, int total) { step(QStringLiteral("placing pictures and films"), done, total); });
        // A failed placement empties the name, so line() writes an empty media field and writePart
        // counts the question under mediaLost.
        for (auto it = m_bankMedia.begin(); it != m_bankMedia.end(); ++it)
            if (placer.failed().contains(*it))
                it->clear();

        writePart(m_basic);
        writePart(m_special);
        writeInfo();
        compare(previous);
        // The last step: every throw before it leaves the existing installation at `out`
        // untouched.
        FileTree::replaceFolder(m_root, QFileInfo(m_o.out).absoluteFilePath());
        return m_report;
    }

private:
    void step(const QString &stage, int done, int total)
    {
        if (m_progress)
            m_progress(stage, done, total);
    }

    void planPart(BankPart &part, const QHash<QString, int> &previous)
    {
        // A stable sort keeps sheet order among ids the comparison cannot tell apart, such as "01"
        // and "1", which both read as number 1.
        std::stable_sort(part.questions.begin(), part.questions.end(), officialOrder);
        QList<PlacementQuestion> questions;
        for (const CatalogueQuestion *q : part.questions)
            questions.append({q->id, q->points});
        part.plan = planNumbers(questions, m_o.category, part.first, part.last, previous,
                                part.specialist ? QStringLiteral("specialist") : QStringLiteral("basic"));
        // notPlaced holds indices into part.questions as sorted above, so the ids are looked up
        // only after the sort.
        for (const int q : part.plan.notPlaced)
            m_report.notPlaced << part.questions.at(q)->id;
    }

    // Everything but the bank files being imported, and but the sample's pictures that only those files use.
    void copySample()
    {
        // The category's own bank files are written anew by writePart, so the sample's copies stay
        // out.
        QSet<QString> skip{basicBankFileName(), specialistFileName(m_o.category)};
        QSet<QString> kept;
        // A picture of the sample's media folder is copied only when some other category's
        // specialist file names it; with category B, a picture named only by the basic file or by
        // B's own file is left behind.
        for (int i = 0; i < kCategoryCount; ++i) {
            const QString file = QString::fromLatin1(allCategories()[i].specialistFile);
            if (file == specialistFileName(m_o.category) || !QFileInfo::exists(QDir(m_o.sample).filePath(file)))
                continue;
            for (const QString &line : loadBankFile(m_o.sample, file)) {
                const QStringList fields = Split(line);
                // Lines too short to hold the media field, such as the quoted header line, are
                // passed over.
                if (fields.size() > ChoiceField::Media)
                    kept.insert(fields.at(ChoiceField::Media));
            }
        }
        const QDir media(QDir(m_o.sample).filePath(kMediaFolder));
        for (const QString &name : media.entryList(QDir::Files))
            if (!kept.contains(name))
                skip.insert(kMediaFolder + QLatin1Char('/') + name);
        const QString splash = QStringLiteral("obrazki_trelka/splash.png");
        const QString officialSplash = QStringLiteral("obrazki_trelka/splash_oficjalna.png");
        const bool newSplash = QFileInfo::exists(QDir(m_o.sample).filePath(officialSplash));
        // The official splash goes in under the name splash.png; the sample's splash.png is
        // skipped so that the target does not exist when linkOrCopy runs.
        if (newSplash)
            skip.insert(splash);
        FileTree::linkOrCopyTree(m_o.sample, m_root, skip);
        if (newSplash &&
            !FileTree::linkOrCopy(QDir(m_o.sample).filePath(officialSplash), m_root + QLatin1Char('/') + splash))
            throw ImportError{QStringLiteral("cannot put the splash picture into the new installation")};
    }

    QString header(const BankPart &part) const
    {
        const QString what = part.specialist ? QStringLiteral("pytania kategorii %1").arg(m_o.category)
                                             : QStringLiteral("pytania podstawowe");
        // The first line of each bank file, a single quoted field naming the part, the workbook
        // and the import date.
        return quoted(
            QStringLiteral("Kwerdal 2.0 - %1 - pytania z oficjalnej bazy: %2, import z %3")
                .arg(what, QFileInfo(m_o.workbook).fileName(), m_o.date.toString(QStringLiteral("dd.MM.yyyy"))));
    }

    QString line(const CatalogueQuestion &q) const
    {
        const QString media = quoted(m_bankMedia.value(&q));
        // Basic lines hold text, correct answer, media and points; specialist lines hold text,
        // three answers, correct answer, media and points; the correct answer and points are never
        // quoted.
        if (!q.specialist)
            return QStringList{quoted(q.text), q.correct, media, QString::number(q.points)}.join(QLatin1Char(','));
        return QStringList{
            quoted(q.text), quoted(q.answers[0]),     quoted(q.answers[1]), quoted(q.answers[2]), q.correct,
            media,          QString::number(q.points)}
            .join(QLatin1Char(','));
    }

    void writePart(BankPart &part)
    {
        QStringList lines{header(part)};
        QMap<int, PlacementCounts> counts;
        const NumberPlan &plan = part.plan;
        // plan.question, plan.weight and plan.repeat run in parallel, one entry per number of the
        // part in order, so the line after the header stands for part.first and each further line
        // for the next number; a negative index writes an empty line that still takes its number.
        for (int i = 0; i < plan.question.size(); ++i) {
            const int weight = plan.weight.at(i);
            PlacementCounts &c = counts[weight];
            c.file = part.file;
            c.weight = weight;
            ++c.numbers;
            const int q = plan.question.at(i);
            lines << (q >= 0 ? line(*part.questions.at(q)) : QString());
            if (q < 0)
                continue;
            // A question placed at several numbers counts once as placed and at every other number
            // as repeated, so placed stays a count of distinct questions.
            if (plan.repeat.at(i)) {
                ++c.repeated;
                continue;
            }
            ++c.placed;
            const CatalogueQuestion *question = part.questions.at(q);
            // A question that names media but got nothing placed (missing, ambiguous or failed)
            // counts as lost; one naming no media counts in neither column.
            if (!m_bankMedia.value(question).isEmpty())
                ++c.withMedia;
            else if (!question->media.isEmpty())
                ++c.mediaLost;
        }
        // QMap keeps weights ascending, so walking from the end gives weights 3, 2, 1 and then 0,
        // in that order for each file in turn.
        for (auto it = counts.cend(); it != counts.cbegin();) // 3, 2, 1, then the numbers no slot draws
            m_report.placement << *--it;
        // Lines end in CRLF, the last one too, and the file is written as UTF-8 with a byte order
        // mark.
        writeFileAtomically(
            m_root + QLatin1Char('/') + part.file,
            encodeText(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), TextEncoding::Utf8Bom));
    }

    void writeInfo()
    {
        QString ini;
        // writeToText returns the whole updated text, which is fed back in for the next key.
        ini = IniFile::writeToText(ini, QStringLiteral("import"), QStringLiteral("workbook"),
                                   QFileInfo(m_o.workbook).fileName());
        ini =
            IniFile::writeToText(ini, QStringLiteral("import"), QStringLiteral("date"), m_o.date.toString(Qt::ISODate));
        ini = IniFile::writeToText(ini, QStringLiteral("import"), QStringLiteral("category"), m_o.category);
        ini = IniFile::writeToText(ini, QStringLiteral("import"), QStringLiteral("language"), m_o.language);
        writeFileAtomically(m_root + QLatin1Char('/') + importInfoFileName(), ini.toUtf8());

        QStringList map{QStringLiteral("# official number\tnumber here\tkind")};
        QStringList notPlaced{
            QStringLiteral("# questions of category %1 this installation does not hold: official number, "
                           "kind, points, question")
                .arg(m_o.category)};
        for (const BankPart *part : {&m_basic, &m_special}) {
            const QString kind = part->specialist ? QStringLiteral("specialist") : QStringLiteral("basic");
            QList<QPair<int, QString>> numbered;
            for (auto it = part->plan.numberOf.cbegin(); it != part->plan.numberOf.cend(); ++it)
                numbered.append({it.value(), it.key()});
            // Pairs sort by number first, so the map lists each part in the order its numbers run.
            std::sort(numbered.begin(), numbered.end());
            for (const auto &n : numbered)
                map << QStringLiteral("%1\t%2\t%3").arg(n.second).arg(n.first).arg(kind);
            for (const int q : part->plan.notPlaced) {
                const CatalogueQuestion *question = part->questions.at(q);
                // Tab-separated: official id, kind, points, then the question text, which the
                // catalogue already keeps on one line.
                notPlaced << QStringLiteral("%1\t%2\t%3\t%4")
                                 .arg(question->id, kind)
                                 .arg(question->points)
                                 .arg(question->text);
            }
        }
        writeFileAtomically(m_root + QLatin1Char('/') + importMapFileName(),
                            (map.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        writeFileAtomically(m_root + QLatin1Char('/') + importNotPlacedFileName(),
                            (notPlaced.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    // What a learner who trained on the previous import should know: the questions added, removed,
    // moved to another number and changed in what they ask or answer.
    void compare(const PreviousImport &previous)
    {
        // On a first import nothing is compared, the difference lists stay empty and the summary
        // leaves out that section.
        if (!previous.found)
            return;
        QSet<QString> now;
        for (const BankPart *part : {&m_basic, &m_special})
            for (const CatalogueQuestion *q : part->questions)
                now.insert(q->id);
        for (const BankPart *part : {&m_basic, &m_special}) {
            const QHash<QString, int> &before = part->specialist ? previous.specialistNumbers : previous.basicNumbers;
            const QStringList &oldLines = part->specialist ? previous.specialistLines : previous.basicLines;
            for (const CatalogueQuestion *q : part->questions) {
                // Zero means the question received no number in this import.
                const int to = part->plan.numberOf.value(q->id, 0);
                if (!before.contains(q->id)) {
                    // A question new to this part counts as added only when placed; a new question
                    // that did not fit shows only among those not placed.
                    if (to)
                        m_report.added << q->id;
                    continue;
                }
                const int from = before.value(q->id);
                // A move to zero is reported as moved to "not placed".
                if (from != to)
                    m_report.moved.append({q->id, from, to});
                const int oldLine = from - part->first + 1;
                if (to && oldLine > 0 && oldLine < oldLines.size())
                    noteChanges(*q, to, Split(oldLines.at(oldLine)));
            }
            // Removed means absent from both new parts, so a question that moved between the basic
            // and specialist files is not counted as removed.
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                if (!now.contains(it.key()))
                    m_report.removed << it.key();
        }
        // Sorted because hash order varies from run to run.
        std::sort(m_report.removed.begin(), m_report.removed.end());
    }

    void noteChanges(const CatalogueQuestion &q, int number, const QStringList &old)
    {
        // The fresh line is rebuilt with this import's media name and compared field by field;
        // value() gives an empty string past the end, so a field missing from the old line counts
        // as changed.
        const QStringList fresh = Split(line(q));
        QStringList what;
        const auto differs = [&](int field) { return old.value(field) != fresh.value(field); };
        if (differs(0))
            what << QStringLiteral("text");
        // Only a specialist line has answer fields to compare.
        if (q.specialist && (differs(ChoiceField::A) || differs(ChoiceField::B) || differs(ChoiceField::C)))
            what << QStringLiteral("answers");
        if (differs(q.specialist ? ChoiceField::Answer : BasicField::Answer))
            what << QStringLiteral("correct answer");
        if (differs(q.specialist ? ChoiceField::Media : BasicField::Media))
            what << QStringLiteral("media");
        if (!what.isEmpty())
            m_report.changed.append({q.id, number, what});
    }

    ImportOptions m_o;
    ImportProgress m_progress;
    ImportReport m_report;
    BankPart m_basic, m_special;
    QHash<const CatalogueQuestion *, QString> m_bankMedia;
    QString m_root;
};

} // namespace

ImportReport importBank(const ImportOptions &options, const ImportProgress &progress)
{
    try {
        // A new Import is made per call, so no state carries over between imports.
        return Import(options, progress).run();
    } catch (const KwerdalError &e) {
        // A bank file that cannot be read or written stops the import like any other fault.
        throw ImportError{e.message()};
    }
}
