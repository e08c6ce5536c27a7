#include "measurereport.h"

#include "contentmeasures.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "guesser.h"

#include <QTextStream>

namespace {

QString percent(int part, int whole)
{
    return whole > 0 ? QString::number(100.0 * part / whole, 'f', 1) + QStringLiteral(" %") : QStringLiteral("-");
}

QString ofWhole(int part, int whole)
{
    return QStringLiteral("%1 of %2 (%3)").arg(part).arg(whole).arg(percent(part, whole));
}

void writeSkipped(QTextStream &out, const ContentBank &bank)
{
    QStringList skipped;
    if (bank.basicSkipped > 0)
        skipped << QStringLiteral("%1 %2").arg(basicBankFileName()).arg(bank.basicSkipped);
    for (const SpecialistBank &s : bank.specialist)
        if (s.skipped > 0)
            skipped << QStringLiteral("%1 %2").arg(s.file).arg(s.skipped);
    if (!skipped.isEmpty())
        out << "Lines left out of every measure (kwerdal-bank check tells why): " << skipped.join(QStringLiteral(", "))
            << "\n\n";
}

void writePools(QTextStream &out, const ContentBank &bank)
{
    out << "Pool sizes (questions per bank file)\n";
    out << QStringLiteral("  basic %1: %2 questions\n").arg(basicBankFileName()).arg(bank.basic.size());
    for (const SpecialistBank &s : bank.specialist)
        out << QStringLiteral("  %1 %2: %3 questions\n").arg(s.kategoria, s.file).arg(s.questions.size());
    out << "\n";
}

void writePhrasings(QTextStream &out, const ContentBank &bank)
{
    const QList<PhrasingGroup> groups = commonPhrasings(bank.basic);
    int commonLines = 0;
    int unbalanced = 0;
    int unbalancedLines = 0;
    for (const PhrasingGroup &g : groups) {
        commonLines += g.lines;
        if (g.unbalanced()) {
            ++unbalanced;
            unbalancedLines += g.lines;
        }
    }
    out << QStringLiteral("Phrasing balance (first %1 words of a basic question, phrasings of %2 or more lines)\n")
               .arg(kPhrasingWords)
               .arg(kCommonPhrasingLines);
    out << QStringLiteral("  %1 phrasings hold %2 of %3 lines (%4)\n")
               .arg(groups.size())
               .arg(commonLines)
               .arg(bank.basic.size())
               .arg(percent(commonLines, bank.basic.size()));
    out << QStringLiteral("  TAK or NIE above 60 % (marked !): %1 phrasings, %2 lines\n")
               .arg(unbalanced)
               .arg(unbalancedLines);
    for (const PhrasingGroup &g : groups)
        out << QStringLiteral("  %1 \"%2\": %3 lines, TAK %4\n")
                   .arg(g.unbalanced() ? QStringLiteral("!") : QStringLiteral(" "), g.phrasing)
                   .arg(g.lines)
                   .arg(percent(g.tak, g.lines));
    out << "\n";
}

void writeLongestOption(QTextStream &out, const ContentBank &bank)
{
    out << "Longest option (the correct option is the unique longest, in characters after trimming)\n";
    for (const SpecialistBank &s : bank.specialist) {
        const LongestOptionShare share = longestOptionShare(s);
        out << QStringLiteral("  %1 %2: %3\n")
                   .arg(s.kategoria, s.file, ofWhole(share.correctIsLongest, share.questions));
    }
    out << "\n";
}

void writeAnswerStyle(QTextStream &out, const ContentBank &bank)
{
    out << "Answer style (worded options: in sentence case, ending with a full stop; ! where a file mixes them)\n";
    for (const SpecialistBank &s : bank.specialist) {
        const AnswerStyle style = answerStyle(s);
        const int worded = style.options - style.unworded;
        out << QStringLiteral("  %1 %2: %3 worded, sentence case %4, full stop %5%6\n")
                   .arg(s.kategoria, s.file)
                   .arg(worded)
                   .arg(ofWhole(style.sentenceCase, worded), ofWhole(style.fullStop, worded),
                        style.consistent() ? QString() : QStringLiteral(" !"));
    }
    out << "\n";
}

void writeMediaReuse(QTextStream &out, const ContentBank &bank)
{
    const QList<MediaUse> uses = mediaUse(bank);
    out << "Picture reuse (questions, basic and specialist, each media file serves)\n";
    out << QStringLiteral("  %1 media files named, the most used serves %2 questions\n")
               .arg(uses.size())
               .arg(uses.isEmpty() ? 0 : uses.first().questions);
    QStringList often;
    for (const MediaUse &use : uses)
        if (use.questions > kMediaReuseLimit)
            often << QStringLiteral("    %1: %2 questions\n").arg(use.media).arg(use.questions);
    out << QStringLiteral("  serving more than %1 questions: %2 files\n").arg(kMediaReuseLimit).arg(often.size());
    out << often.join(QString()) << "\n";
}

void writeFilms(QTextStream &out, const ContentBank &bank)
{
    out << "Film share (basic questions with a .wmv film)\n";
    out << "  " << ofWhole(basicFilmQuestions(bank), bank.basic.size()) << "\n\n";
}

void writeUnusedMedia(QTextStream &out, const ContentBank &bank)
{
    const QStringList unused = unusedMedia(bank);
    out << "Unused media (files in obrazki_trelka/filmy/ no line of any bank file names)\n";
    out << QStringLiteral("  %1 files\n").arg(unused.size());
    for (const QString &file : unused)
        out << "    " << file << "\n";
    out << "\n";
}

void writeGuesser(QTextStream &out, const ContentBank &bank)
{
    out << QStringLiteral("The guesser (basic: the first 1-%1 words -> the majority of at least %2 other lines, else "
                          "the bank's; specialist: the unique longest option, else A)\n")
               .arg(kGuesserRuleWords)
               .arg(kGuesserRuleLines);
    const QString kategoria = QStringLiteral("A");
    out << QStringLiteral("  average share of points per test, category %1, %2 tests (seeds 1 to %2): ")
               .arg(kategoria)
               .arg(kScoredTests);
    try {
        out << QString::number(100.0 * averageTestShare(bank, kategoria), 'f', 1) << " %\n";
    } catch (const KwerdalError &e) {
        out << "not measured: " << e.message() << "\n";
    }
    const GuesserAccuracy accuracy = guesserAccuracy(bank);
    out << QStringLiteral("  accuracy on the basic bank %1: %2\n")
               .arg(accuracy.basic.file, ofWhole(accuracy.basic.correct, accuracy.basic.questions));
    for (const GuessedFile &f : accuracy.specialist)
        out << QStringLiteral("  accuracy on %1: %2\n").arg(f.file, ofWhole(f.correct, f.questions));
}

} // namespace

QString measureReport(const QString &dir)
{
    const ContentBank bank = readContentBank(dir);
    QString report;
    QTextStream out(&report);
    out << "Content measures of " << dir << "\n\n";
    writeSkipped(out, bank);
    writePools(out, bank);
    writePhrasings(out, bank);
    writeLongestOption(out, bank);
    writeAnswerStyle(out, bank);
    writeMediaReuse(out, bank);
    writeFilms(out, bank);
    writeUnusedMedia(out, bank);
    writeGuesser(out, bank);
    out.flush();
    return report;
}
