#pragma once

#include "contentbank.h"

#include <QList>
#include <QString>

// A learner who knows no law and answers from the look of the question alone. What it scores is
// what the content gives away.

// Basic questions: the rule "the first k words -> the answer most other lines with those words
// have", k = 1 to 4. A rule speaks only when at least kGuesserRuleLines other lines share its
// words; the rule with the most words that speaks wins; when none does, the answer most other lines
// of the bank have. A question never votes for itself, so the guess cannot simply recall the answer.
// A tied vote says TAK.
constexpr int kGuesserRuleWords = 4;
constexpr int kGuesserRuleLines = 10;

class BasicGuesser
{
public:
    explicit BasicGuesser(const QList<BasicQuestion> &basic);

    // For question `index` of the list given: the guess (true = TAK), and the number of words of
    // the rule that made it, 0 when the bank's majority did.
    bool guess(int index) const { return m_guesses.at(index).tak; }
    int ruleWords(int index) const { return m_guesses.at(index).words; }

private:
    struct Guess
    {
        bool tak = true;
        int words = 0;
    };
    QList<Guess> m_guesses;
};

// Specialist questions: the option longer than both others, or A when the longest is shared.
int guessChoice(const ChoiceQuestion &q);

struct GuessedFile
{
    QString file;
    int questions = 0;
    int correct = 0;
};

// How many questions of the basic bank and of each specialist file the guesser answers right.
struct GuesserAccuracy
{
    GuessedFile basic;
    QList<GuessedFile> specialist;
};
GuesserAccuracy guesserAccuracy(const ContentBank &bank);

// The share of a test's points (as the bank weighs each question) the guesser earns, averaged over
// `tests` tests of `kategoria` drawn as the program draws them: test s (1 to `tests`) by a generator
// seeded with s, which is the first test of a run started with KWERDAL_SEED=s. Fails with a
// KwerdalError when the category's file is missing or a drawn question is not in the bank.
constexpr int kScoredTests = 1000;
double averageTestShare(const ContentBank &bank, const QString &kategoria, int tests = kScoredTests);
