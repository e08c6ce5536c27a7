#include "guesser.h"

#include "contentmeasures.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "core/testdraw.h"

#include <QHash>

namespace {

struct Votes
{
    int lines = 0;
    int tak = 0;
};

// The majority of the votes once the question's own vote is taken out; a tie says TAK.
bool majorityWithout(const Votes &votes, bool ownTak)
{
    const int tak = votes.tak - (ownTak ? 1 : 0);
    const int nie = votes.lines - 1 - tak;
    return tak >= nie;
}

} // namespace

BasicGuesser::BasicGuesser(const QList<BasicQuestion> &basic)
{
    QList<QStringList> words;
    QHash<QString, Votes> rules[kGuesserRuleWords + 1];
    Votes bank;
    for (const BasicQuestion &q : basic) {
        words.append(contentWords(q.text));
        for (int k = 1; k <= kGuesserRuleWords && k <= words.last().size(); ++k) {
            Votes &v = rules[k][leadingWords(words.last(), k)];
            ++v.lines;
            v.tak += q.tak ? 1 : 0;
        }
        ++bank.lines;
        bank.tak += q.tak ? 1 : 0;
    }
    for (int i = 0; i < basic.size(); ++i) {
        const bool own = basic.at(i).tak;
        Guess g{majorityWithout(bank, own), 0};
        for (int k = qMin(kGuesserRuleWords, int(words.at(i).size())); k >= 1; --k) {
            const Votes &v = rules[k].value(leadingWords(words.at(i), k));
            if (v.lines - 1 >= kGuesserRuleLines) {
                g = {majorityWithout(v, own), k};
                break;
            }
        }
        m_guesses.append(g);
    }
}

int guessChoice(const ChoiceQuestion &q)
{
    const int longest = uniqueLongestOption(q.options);
    return longest < 0 ? 0 : longest;
}

GuesserAccuracy guesserAccuracy(const ContentBank &bank)
{
    GuesserAccuracy accuracy;
    accuracy.basic.file = basicBankFileName();
    const BasicGuesser guesser(bank.basic);
    for (int i = 0; i < bank.basic.size(); ++i) {
        ++accuracy.basic.questions;
        accuracy.basic.correct += guesser.guess(i) == bank.basic.at(i).tak ? 1 : 0;
    }
    for (const SpecialistBank &s : bank.specialist) {
        GuessedFile file{s.file, 0, 0};
        for (const ChoiceQuestion &q : s.questions) {
            ++file.questions;
            file.correct += guessChoice(q) == q.correct ? 1 : 0;
        }
        accuracy.specialist.append(file);
    }
    return accuracy;
}

double averageTestShare(const ContentBank &bank, const QString &kategoria, int tests)
{
    const SpecialistBank *specialist = specialistBankOf(bank, kategoria);
    if (!specialist)
        throw KwerdalError(QStringLiteral("category %1 has no specialist bank file").arg(kategoria));

    // What each question earns the guesser and is worth, by number.
    struct Outcome
    {
        int points = 0;
        bool right = false;
    };
    QHash<int, Outcome> outcomes;
    const BasicGuesser guesser(bank.basic);
    for (int i = 0; i < bank.basic.size(); ++i)
        outcomes.insert(bank.basic.at(i).number, {bank.basic.at(i).points, guesser.guess(i) == bank.basic.at(i).tak});
    for (const ChoiceQuestion &q : specialist->questions)
        outcomes.insert(q.number, {q.points, guessChoice(q) == q.correct});

    double sum = 0;
    for (int seed = 1; seed <= tests; ++seed) {
        DrawRandom random{std::uint32_t(seed)};
        const auto numbers = drawTestNumbers(random, kategoria);
        int earned = 0;
        int total = 0;
        for (int slot = 1; slot <= kTestSlots; ++slot) {
            const auto it = outcomes.constFind(numbers[slot]);
            if (it == outcomes.cend())
                throw KwerdalError(QStringLiteral("question %1, drawn for slot %2 of category %3, is not in the bank")
                                       .arg(numbers[slot])
                                       .arg(slot)
                                       .arg(kategoria));
            total += it->points;
            earned += it->right ? it->points : 0;
        }
        sum += double(earned) / total;
    }
    return tests > 0 ? sum / tests : 0.0;
}
