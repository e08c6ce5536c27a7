#include "assembler.h"

#include "core/category.h"
#include "core/drawtables.h"
#include "core/questionbank.h"
#include "law/sources.h"

#include <QSet>

namespace {

QString quoted(const QString &text)
{
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

// The weight a number must carry: that of the slot that draws it, 0 when no slot does.
int requiredWeight(const QString &kategoria, int number)
{
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange r = slotRange(kategoria, slot);
        if (number >= r.from && number < r.to)
            return slotPoints(slot);
    }
    return 0;
}

// Spreads questions over the numbers of one file: by weight, topics taken in turn, so that
// no test slot draws from one topic alone.
template <typename Q>
QList<QPair<const Q *, int>> layOut(const QList<Q> &pool, const QString &kategoria, int first, int last,
                                    const QString &what, QStringList &problems, QStringList &report)
{
    // weight -> topic -> questions, each in the order given
    QMap<int, QMap<QString, QList<const Q *>>> byWeight;
    for (const Q &q : pool)
        byWeight[int(q.weight)][q.topic].append(&q);
    auto takeNext = [&byWeight](int weight, int &turn) -> const Q * {
        auto &topics = byWeight[weight];
        if (topics.isEmpty())
            return nullptr;
        const QStringList names = topics.keys();
        for (int tries = 0; tries < names.size(); ++tries) {
            auto &list = topics[names.at((turn + tries) % names.size())];
            if (!list.isEmpty()) {
                turn = (turn + tries + 1) % names.size();
                return list.takeFirst();
            }
        }
        return nullptr;
    };

    QMap<int, int> needed, turns;
    for (int n = first; n <= last; ++n)
        ++needed[requiredWeight(kategoria, n)];
    QList<QPair<const Q *, int>> laidOut;
    QMap<int, int> shortOf;
    for (int n = first; n <= last; ++n) {
        const int weight = requiredWeight(kategoria, n);
        const Q *q = nullptr;
        if (weight != 0) {
            q = takeNext(weight, turns[weight]);
        } else {
            for (int w : {1, 2, 3})
                if ((q = takeNext(w, turns[w])))
                    break;
        }
        if (!q) {
            ++shortOf[weight];
            laidOut.append({nullptr, weight});
            continue;
        }
        laidOut.append({q, weight != 0 ? weight : int(q->weight)});
    }
    for (auto it = shortOf.cbegin(); it != shortOf.cend(); ++it)
        problems
            << QStringLiteral("%1: %2 more questions of weight %3 are needed").arg(what).arg(it.value()).arg(it.key());
    int left = 0;
    for (const auto &topics : byWeight)
        for (const auto &list : topics)
            left += list.size();
    report << QStringLiteral("%1: %2 questions (weight 3: %3, 2: %4, 1: %5, any: %6), %7 left over")
                  .arg(what)
                  .arg(last - first + 1)
                  .arg(needed[3])
                  .arg(needed[2])
                  .arg(needed[1])
                  .arg(needed[0])
                  .arg(left);
    return laidOut;
}

void checkBasic(const BasicQuestion &q, QStringList &problems)
{
    if (q.text.trimmed().isEmpty() || !q.text.endsWith(QLatin1Char('?')))
        problems << QStringLiteral("basic question without a proper text: \"%1\"").arg(q.text);
    if (q.media.file.isEmpty())
        problems << QStringLiteral("basic question without media: \"%1\"").arg(q.text);
}

void checkChoiceQuestion(const QString &kategoria, const ChoiceQuestion &q, QStringList &problems)
{
    if (q.text.trimmed().isEmpty())
        problems << QStringLiteral("%1: question without text").arg(kategoria);
    QSet<QString> answers;
    for (const QString &a : q.answers) {
        if (a.trimmed().isEmpty())
            problems << QStringLiteral("%1: empty answer in \"%2\"").arg(kategoria, q.text);
        answers.insert(a);
    }
    if (answers.size() != 3)
        problems << QStringLiteral("%1: answers repeat in \"%2\"").arg(kategoria, q.text);
    if (q.correct < 0 || q.correct > 2)
        problems << QStringLiteral("%1: no correct answer in \"%2\"").arg(kategoria, q.text);
    if (q.media.file.isEmpty())
        problems << QStringLiteral("%1: question without media: \"%2\"").arg(kategoria, q.text);
}

QString header(const QString &what)
{
    return quoted(QStringLiteral("Kwerdal 2.0 - %1 - pytania przykładowe, nie pochodzące z oficjalnej bazy").arg(what));
}

QString cell(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// Adds a question to the review table, and says whether its basis and review are missing or malformed.
void review(BankFiles &bank, const QString &file, int number, const QString &text, const QString &answer,
            const QString &media, const QString &shows, const QString &basis, int &withoutBasis, int &withoutShows)
{
    if (basis.isEmpty())
        ++withoutBasis;
    else
        for (const QString &problem : law::basisProblems(basis))
            bank.problems << QStringLiteral("%1 %2: %3").arg(file).arg(number).arg(problem);
    if (shows.trimmed().isEmpty())
        ++withoutShows;
    bank.review << QStringList{file,
                               QString::number(number),
                               cell(text),
                               cell(answer),
                               media,
                               cell(shows),
                               cell(basis.isEmpty() ? QString() : law::cite(basis))}
                       .join(QLatin1Char('\t'));
}

QString joinLines(const QStringList &lines)
{
    // UTF-8 with a byte order mark and CR LF, as the bank files have always been shipped.
    return QChar(0xFEFF) + lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

} // namespace

QString basicLine(const BasicQuestion &q, int points)
{
    return QStringLiteral("%1,%2,%3,%4").arg(quoted(q.text), q.yes ? "T" : "N", quoted(q.media.file)).arg(points);
}

QString specialistLine(const ChoiceQuestion &q, int points)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(quoted(q.text), quoted(q.answers[0]), quoted(q.answers[1]), quoted(q.answers[2]),
             QString(QChar('A' + q.correct)), quoted(q.media.file))
        .arg(points);
}

BankFiles assembleBank(const ContentParts &parts)
{
    BankFiles bank;
    QSet<QString> seen;
    for (const BasicQuestion &q : parts.basic) {
        checkBasic(q, bank.problems);
        if (seen.contains(q.text))
            bank.problems << QStringLiteral("basic question twice: \"%1\"").arg(q.text);
        seen.insert(q.text);
    }
    QStringList lines{header(QStringLiteral("pytania podstawowe"))};
    const auto basic = layOut(parts.basic, QStringLiteral("A"), 1, kBasicQuestionCount, basicBankFileName(),
                              bank.problems, bank.report);
    int withoutBasis = 0, withoutShows = 0, number = 0;
    bank.review << QStringLiteral("plik\tnumer\tpytanie\todpowiedź\tmedia\tco pokazuje\tpodstawa prawna");
    for (const auto &[q, points] : basic) {
        ++number;
        if (!q)
            continue;
        lines << basicLine(*q, points);
        review(bank, basicBankFileName(), number, q->text, q->yes ? QStringLiteral("TAK") : QStringLiteral("NIE"),
               q->media.file, q->shows, q->basis, withoutBasis, withoutShows);
    }
    bank.files.insert(basicBankFileName(), joinLines(lines));

    for (int i = 0; i < kCategoryCount; ++i) {
        const CategoryInfo &info = allCategories()[i];
        const QString kategoria(QLatin1Char(info.letter));
        const QList<ChoiceQuestion> pool = parts.specialist.value(kategoria);
        QSet<QString> texts;
        for (const ChoiceQuestion &q : pool) {
            checkChoiceQuestion(kategoria, q, bank.problems);
            if (texts.contains(q.text))
                bank.problems << QStringLiteral("%1: question twice: \"%2\"").arg(kategoria, q.text);
            texts.insert(q.text);
        }
        QStringList specialist{header(QStringLiteral("pytania kategorii ") + kategoria)};
        const QString file = QString::fromLatin1(info.specialistFile);
        const auto laid =
            layOut(pool, kategoria, kBasicQuestionCount + 1, info.highestQuestion, file, bank.problems, bank.report);
        int n = kBasicQuestionCount;
        for (const auto &[q, points] : laid) {
            ++n;
            if (!q)
                continue;
            specialist << specialistLine(*q, points);
            review(bank, file, n, q->text, q->answers[q->correct], q->media.file, q->shows, q->basis, withoutBasis,
                   withoutShows);
        }
        bank.files.insert(file, joinLines(specialist));
    }
    bank.report << QStringLiteral("review: %1 of %2 questions without a legal basis, %3 without a reviewed medium")
                       .arg(withoutBasis)
                       .arg(bank.review.size() - 1)
                       .arg(withoutShows);
    // A question whose answer no source backs, or whose picture nobody has looked at, is not shipped.
    if (withoutBasis > 0)
        bank.problems << QStringLiteral("%1 questions without a legal basis").arg(withoutBasis);
    if (withoutShows > 0)
        bank.problems << QStringLiteral("%1 questions whose medium no reviewer has described").arg(withoutShows);
    return bank;
}
