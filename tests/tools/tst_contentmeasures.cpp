/*
 * Qt Test cases for the content measures, run on banks written into a sandbox. The helpers write a
 * basic bank and specialist files as quoted, comma-separated lines ending in CRLF; readContentBank
 * parses them, and each case compares one measure with its data rows: word splitting, common
 * phrasings, the two guessers, answer style, media use, unused media and the share of points per
 * test. writeWholeBank fills every basic number and category A's file, since scoring a test needs
 * every question a test draws; toolReport runs the bank tool on such a bank and looks for lines of
 * its report.
 */
#include "contentbank.h"
#include "contentmeasures.h"
#include "core/drawtables.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "guesser.h"
#include "sandbox.h"

#include <QDir>
#include <QProcess>
#include <QTest>

namespace {

// A basic line of a fixture is written "T|text" or "N|text|media"; without media it shows p.jpg.
QByteArray basicLine(const QString &described, int points = 1)
{
    // Needs at least one bar. "N|Stop|f.wmv" is written as "Stop",N,"f.wmv",1 with CRLF; the
    // answer letter is unquoted.
    const QStringList parts = described.split(QLatin1Char('|'));
    const QString media = parts.size() > 2 ? parts.at(2) : QStringLiteral("p.jpg");
    return "\"" + parts.at(1).toUtf8() + "\"," + parts.at(0).toUtf8() + ",\"" + media.toUtf8() + "\"," +
           QByteArray::number(points) + "\r\n";
}

void writeBasicBank(const Sandbox &sandbox, const QStringList &lines)
{
    // The header line is not read as a question: basicGuess checks that content.basic has as many
    // entries as described lines.
    QByteArray bytes = "\xEF\xBB\xBF\"naglowek\"\r\n";
    for (const QString &line : lines)
        bytes += basicLine(line);
    writeBytes(sandbox.path(basicBankFileName()), bytes);
}

// A specialist line: the three options, the correct letter and the media.
QByteArray choiceLine(const QStringList &options, const QString &letter, const QString &media = "p.jpg", int points = 1)
{
    // Fields are the question, options A to C, the unquoted letter, media and points; options
    // missing from `options` are written empty.
    return "\"Pytanie\",\"" + options.value(0).toUtf8() + "\",\"" + options.value(1).toUtf8() + "\",\"" +
           options.value(2).toUtf8() + "\"," + letter.toUtf8() + ",\"" + media.toUtf8() + "\"," +
           QByteArray::number(points) + "\r\n";
}

void writeChoiceBank(const Sandbox &sandbox, const QString &file, const QList<QByteArray> &lines)
{
    // Lines are appended as built, so a test can pass a hand-written faulty line.
    QByteArray bytes = "\"naglowek\"\r\n";
    for (const QByteArray &line : lines)
        bytes += line;
    writeBytes(sandbox.path(file), bytes);
}

// `count` lines answered `answer` whose first words are `lead`, each with its own further word.
QStringList lines(int count, const QString &answer, const QString &lead)
{
    // Static, so numbering runs on across calls and data rows: no two generated lines are alike.
    // On a fresh counter, lines(2, "T", "Alfa") gives "T|Alfa inny1" and "T|Alfa inny2".
    static int unique = 0;
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QStringLiteral("%1|%2 inny%3").arg(answer, lead).arg(++unique);
    return out;
}

// The weight of the slot that draws a number in category A, 1 for numbers no slot draws.
int weightOf(int number)
{
    // Unlike slotWeightOf, numbers that no slot draws get 1, so every written line keeps a
    // positive points value.
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange r = slotRange(QStringLiteral("A"), slot);
        if (number >= r.from && number < r.to)
            return slotPoints(slot);
    }
    return 1;
}

// Every basic question and every question of A. All basic questions share their first words and say
// TAK, so the guesser says TAK to each; those from `nieFrom` to `nieTo` say NIE and are guessed
// wrong. A's longest option is A; `letter` is the correct one.
void writeWholeBank(const Sandbox &sandbox, bool pointsAreWeights, const QString &letter, int nieFrom, int nieTo)
{
    QByteArray basic = "\"naglowek\"\r\n";
    // Numbering starts at 1, so nieFrom and nieTo of 0 make no line say NIE.
    for (int n = 1; n <= kBasicQuestionCount; ++n)
        basic +=
            basicLine(QStringLiteral("%1|Pytanie podstawowe %2?").arg(n >= nieFrom && n <= nieTo ? "N" : "T").arg(n),
                      pointsAreWeights ? weightOf(n) : 1);
    writeBytes(sandbox.path(basicBankFileName()), basic);
    QList<QByteArray> specialist;
    // The expectations elsewhere count 1297 basic and 166 specialist questions here. Option A is
    // the only longest, so the choice guesser always picks A: letter "A" makes it right on every
    // line, "B" wrong on every line.
    for (int n = kBasicQuestionCount + 1; n <= 1463; ++n)
        specialist << choiceLine({"najdłuższa odpowiedź", "krótka", "inna"}, letter, "p.jpg",
                                 pointsAreWeights ? weightOf(n) : 1);
    // The report expectations in toolReport list this file under category A.
    writeChoiceBank(sandbox, "0wa.dll", specialist);
}

QStringList describe(const QList<PhrasingGroup> &groups)
{
    QStringList out;
    // The format matches phrasings_data, with " !" appended to an unbalanced group.
    for (const PhrasingGroup &g : groups)
        out << QStringLiteral("%1: %2 lines, %3 TAK%4")
                   .arg(g.phrasing)
                   .arg(g.lines)
                   .arg(g.tak)
                   .arg(g.unbalanced() ? " !" : "");
    return out;
}

QStringList describe(const QList<MediaUse> &uses)
{
    QStringList out;
    // One entry per media name, in the order mediaUse() returns.
    for (const MediaUse &use : uses)
        out << QStringLiteral("%1 %2").arg(use.media).arg(use.questions);
    return out;
}

} // namespace

// Each test slot runs once per row added by the slot of the same name with _data.
class TestContentMeasures : public QObject
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
    void phrasings_data();
    void phrasings();
    void basicGuess_data();
    void basicGuess();
    void choiceGuess_data();
    void choiceGuess();
    void writingStyle_data();
    void writingStyle();
    void mediaReuse_data();
    void mediaReuse();
    void unusedAndFilms_data();
    void unusedAndFilms();
    void testShare_data();
    void testShare();
    void testShareNeedsEveryDrawnQuestion();
    void toolReport();
};

void TestContentMeasures::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Polish letters, any case") << "Czy ŻÓŁW jedzie źle?" << QStringList{"czy", "żółw", "jedzie", "źle"};
    QTest::newRow("quotes dropped") << QString::fromUtf8("„Stop” oznacza «stój» \"teraz\" 'tu'")
                                    << QStringList{"stop", "oznacza", "stój", "teraz", "tu"};
    QTest::newRow("punctuation separates") << "pas,jezdnia;pobocze-droga…(most)/wiadukt"
                                           << QStringList{"pas", "jezdnia", "pobocze", "droga", "most", "wiadukt"};
    // "0,3" splits at the comma into two words, and "B-20a" splits at the hyphen into "b" and
    // "20a".
    QTest::newRow("digits are words") << "0,3 promila i 50 km/h, znak B-20a"
                                      << QStringList{"0", "3", "promila", "i", "50", "km", "h", "znak", "b", "20a"};
    // A letter followed by a separate combining mark becomes the single precomposed letter, so the
    // word equals the ordinary "żółw".
    QTest::newRow("a letter typed with its mark apart")
        << QString::fromUtf8("z\u0307o\u0301łw") << QStringList{QString::fromUtf8("żółw")};
    QTest::newRow("nothing but punctuation") << " „…” ?! " << QStringList{};
}

void TestContentMeasures::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(contentWords(text), words);
}

void TestContentMeasures::phrasings_data()
{
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<QStringList>("groups");
    // A phrasing needs at least ten lines; nine give no group.
    QTest::newRow("nine lines are too few") << lines(9, "T", "Czy ten znak to") << QStringList{};
    // The nine NIE lines differ in their fourth word and form no group; ten lines that are all TAK
    // are marked unbalanced.
    QTest::newRow("ten lines make a phrasing")
        << lines(10, "T", "Czy ten znak to") + lines(9, "N", "Czy ten znak nakazuje")
        << QStringList{"czy ten znak to: 10 lines, 10 TAK !"};
    // 5 + 3 + 2 = 10 lines count as one phrasing once case, quotes and punctuation are dropped; 5
    // TAK of 10 is balanced.
    QTest::newRow("case, quotes and punctuation are one phrasing")
        << lines(5, "T", "Czy ten znak to") + lines(3, "N", QString::fromUtf8("„CZY” ten, znak… to")) +
               lines(2, "N", "czy ten znak-to")
        << QStringList{"czy ten znak to: 10 lines, 5 TAK"};
    // Every line differs in its fifth word, yet all ten share their first four and group together.
    QTest::newRow("a fifth word does not split a phrasing")
        << QStringList{"T|Czy ten znak to A1?", "T|Czy ten znak to A2?", "T|Czy ten znak to A3?"} +
               lines(7, "N", "Czy ten znak to")
        << QStringList{"czy ten znak to: 10 lines, 3 TAK !"};
    // 6 of 10 either way is balanced and 7 of 10 is not, as the next three rows confirm.
    QTest::newRow("60 % TAK is balanced") << lines(6, "T", "Czy wolno tu stać") + lines(4, "N", "Czy wolno tu stać")
                                          << QStringList{"czy wolno tu stać: 10 lines, 6 TAK"};
    QTest::newRow("70 % TAK is not") << lines(7, "T", "Czy wolno tu stać") + lines(3, "N", "Czy wolno tu stać")
                                     << QStringList{"czy wolno tu stać: 10 lines, 7 TAK !"};
    QTest::newRow("60 % NIE is balanced") << lines(4, "T", "Czy wolno tu stać") + lines(6, "N", "Czy wolno tu stać")
                                          << QStringList{"czy wolno tu stać: 10 lines, 4 TAK"};
    QTest::newRow("70 % NIE is not") << lines(3, "T", "Czy wolno tu stać") + lines(7, "N", "Czy wolno tu stać")
                                     << QStringList{"czy wolno tu stać: 10 lines, 3 TAK !"};
    // Groups come in order of line count, 11 before 10.
    QTest::newRow("most lines first") << lines(10, "T", "Czy wolno tu stać") +
                                             lines(11, "N", "Jedziesz drogą przez las")
                                      << QStringList{"jedziesz drogą przez las: 11 lines, 0 TAK !",
                                                     "czy wolno tu stać: 10 lines, 10 TAK !"};
}

void TestContentMeasures::phrasings()
{
    QFETCH(QStringList, bank);
    QFETCH(QStringList, groups);
    Sandbox sandbox;
    writeBasicBank(sandbox, bank);
    QCOMPARE(describe(commonPhrasings(readContentBank(sandbox.root()).basic)), groups);
}

void TestContentMeasures::basicGuess_data()
{
    // The question under test is always the first line; the rest of the bank votes.
    QTest::addColumn<QStringList>("bank");
    QTest::addColumn<bool>("guess");
    QTest::addColumn<int>("ruleWords");
    // Twelve TAK lines sharing no first word with "Alfa", so they vote only in the bank-wide
    // majority.
    const QStringList mostlyTak = lines(12, "T", "Inne");
    // Nine others share "alfa": too few for a rule, so the bank decides, 12 TAK against 9 NIE,
    // giving TAK.
    QTest::newRow("nine others: the bank decides")
        << lines(1, "T", "Alfa") + lines(9, "N", "Alfa") + mostlyTak << true << 0;
    // Ten others share "alfa" and all say NIE, so the one-word rule gives NIE.
    QTest::newRow("ten others: the rule decides")
        << lines(1, "T", "Alfa") + lines(10, "N", "Alfa") + mostlyTak << false << 1;
    // With itself there would be ten NIE lines, but it is left out, so the bank's 12 TAK against 9
    // NIE wins.
    QTest::newRow("the line is never its own tenth voter")
        << lines(1, "N", "Alfa") + lines(9, "N", "Alfa") + mostlyTak << true << 0;
    // The ten others split 5 to 5, and the rule's tie goes to TAK; the line's own NIE does not
    // break it.
    QTest::newRow("its own answer does not break the rule's tie")
        << lines(1, "N", "Alfa") + lines(5, "T", "Alfa") + lines(5, "N", "Alfa") + mostlyTak << true << 1;
    // The others give 6 NIE against 5 TAK, so NIE; counting the line's own TAK would have tied.
    QTest::newRow("its own answer does not tip the bank")
        << lines(1, "T", "Alfa") + lines(6, "N", "Inne") + lines(5, "T", "Inne") << false << 0;
    QTest::newRow("a tied bank says TAK")
        << lines(1, "N", "Alfa") + lines(6, "N", "Inne") + lines(6, "T", "Inne") << true << 0;
    // Shorter prefixes have more voters, mostly TAK, but the longest rule with ten voters wins: 10
    // NIE on four words.
    QTest::newRow("the rule of four words beats shorter ones")
        << lines(1, "T", "Alfa beta gamma delta") + lines(10, "N", "Alfa beta gamma delta") +
               lines(15, "T", "Alfa beta gamma") + lines(20, "T", "Alfa")
        << false << 4;
    // Only nine others share four words, so the three-word rule with 9 + 12 = 21 voters, 12 of
    // them TAK, decides.
    QTest::newRow("a longer rule with too few voters gives way")
        << lines(1, "T", "Alfa beta gamma delta") + lines(9, "N", "Alfa beta gamma delta") +
               lines(12, "T", "Alfa beta gamma")
        << true << 3;
    // The line has one word, so the two-word prefix cannot apply; 21 lines share "alfa", 11 of
    // them TAK.
    QTest::newRow("only the words the line has")
        << QStringList{"N|Alfa"} + lines(10, "N", "Alfa beta") + lines(11, "T", "Alfa") << true << 1;
    // A line without words has no rule; the bank's 3 NIE decide.
    QTest::newRow("no words: the bank decides") << QStringList{"T|?!"} + lines(3, "N", "Inne") << false << 0;
}

void TestContentMeasures::basicGuess()
{
    QFETCH(QStringList, bank);
    QFETCH(bool, guess);
    QFETCH(int, ruleWords);
    Sandbox sandbox;
    writeBasicBank(sandbox, bank);
    const ContentBank content = readContentBank(sandbox.root());
    QCOMPARE(content.basic.size(), bank.size());
    const BasicGuesser guesser(content.basic);
    // 0 words means the bank-wide majority decided.
    QCOMPARE(guesser.ruleWords(0), ruleWords);
    QCOMPARE(guesser.guess(0), guess);
    // guesserAccuracy must agree, line by line, with the guesser applied to every line against its
    // stored answer.
    const GuesserAccuracy accuracy = guesserAccuracy(content);
    QCOMPARE(accuracy.basic.questions, bank.size());
    int right = 0;
    for (int i = 0; i < content.basic.size(); ++i)
        right += guesser.guess(i) == content.basic.at(i).tak ? 1 : 0;
    QCOMPARE(accuracy.basic.correct, right);
}

void TestContentMeasures::choiceGuess_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("guess");
    QTest::addColumn<bool>("correctIsLongest");
    QTest::newRow("A longest, B correct")
        << QStringList{"najdłuższa ze wszystkich", "krótka", "inna"} << "B" << 0 << false;
    QTest::newRow("C longest and correct")
        << QStringList{"krótka", "inna", "najdłuższa ze wszystkich"} << "C" << 2 << true;
    // When the longest length is shared the guess falls back to A, and no option counts as the
    // longest.
    QTest::newRow("B and C share the longest") << QStringList{"ab", "abcd", "dcba"} << "B" << 0 << false;
    QTest::newRow("all three alike") << QStringList{"abc", "abc", "abc"} << "A" << 0 << false;
    // Blanks are trimmed first, so "  ab   " counts 2 against "abc"'s 3.
    QTest::newRow("blanks around do not count") << QStringList{"  ab   ", "abc", "a"} << "B" << 1 << true;
    // "żółć" and "abcd" both count four characters, a tie, so A is guessed but not counted as the
    // longest.
    QTest::newRow("a Polish letter is one character") << QStringList{"żółć", "abcd", "ab"} << "A" << 0 << false;
}

void TestContentMeasures::choiceGuess()
{
    QFETCH(QStringList, options);
    QFETCH(QString, letter);
    QFETCH(int, guess);
    QFETCH(bool, correctIsLongest);
    Sandbox sandbox;
    writeBasicBank(sandbox, {"T|Pytanie"});
    // The expectations read 02x.dll as category B's file.
    writeChoiceBank(sandbox, "02x.dll", {choiceLine(options, letter)});
    const ContentBank content = readContentBank(sandbox.root());
    const SpecialistBank *b = specialistBankOf(content, "B");
    QVERIFY(b);
    QCOMPARE(b->questions.size(), 1);
    QCOMPARE(guessChoice(b->questions.first()), guess);
    const LongestOptionShare share = longestOptionShare(*b);
    QCOMPARE(share.questions, 1);
    QCOMPARE(share.correctIsLongest, correctIsLongest ? 1 : 0);
    const GuesserAccuracy accuracy = guesserAccuracy(content);
    QCOMPARE(accuracy.specialist.size(), 1);
    QCOMPARE(accuracy.specialist.first().file, QStringLiteral("02x.dll"));
    // The guess counts as correct when it is the position of the letter in "ABC".
    QCOMPARE(accuracy.specialist.first().correct, QString("ABC").indexOf(letter) == guess ? 1 : 0);
}

void TestContentMeasures::writingStyle_data()
{
    // Twenty questions of three options, each `plain` with its number, but for the `odd` ones first.
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QStringList>("odd");
    QTest::addColumn<int>("unworded");
    QTest::addColumn<int>("sentenceCase");
    QTest::addColumn<int>("fullStop");
    QTest::addColumn<bool>("consistent");
    const QString lower = QStringLiteral("krótka odpowiedź %1");
    const QString sentence = QStringLiteral("Krótka odpowiedź %1.");
    QTest::newRow("all lower case, no stop") << lower << QStringList{} << 0 << 0 << 0 << true;
    // Five options begin with no word that has case and count as unworded.
    QTest::newRow("abbreviations, sign codes, numbers and quotes have no case")
        << lower << QStringList{"ABS", "B-20", "ESP działa", "60 km/h", "„stop”"} << 5 << 0 << 0 << true;
    // Three capitalised options of sixty leave the style consistent, while four in the next row do
    // not.
    QTest::newRow("three names in sixty options")
        << lower << QStringList{"Policja", "Straż Graniczna", "Inspekcja"} << 0 << 3 << 0 << true;
    QTest::newRow("four sentences in sixty options")
        << lower << QStringList{"Tak, zawsze", "Nie", "Tylko nocą", "Zawsze"} << 0 << 4 << 0 << false;
    // A single final stop among sixty options is enough to mix the file.
    QTest::newRow("one full stop mixes the file") << lower << QStringList{"jedź dalej."} << 0 << 0 << 1 << false;
    // "np. rower" stops inside and is not counted; "1.5 m od krawędzi" starts with a number and is
    // unworded.
    QTest::newRow("a stop inside does not count")
        << lower << QStringList{"np. rower", "1.5 m od krawędzi"} << 1 << 0 << 0 << true;
    // 57 plain sentences plus "W dowodzie rejestracyjnym." give 58 capitals and 58 stops, and the
    // two weights have neither, so the file stays consistent.
    QTest::newRow("sentences with a one-letter first word, numbers without a stop")
        << sentence << QStringList{"750 kg", "3500 kg", "W dowodzie rejestracyjnym."} << 2 << 58 << 58 << true;
    // "Z OC" is capitalised without a stop: 60 capitals against 59 stops is inconsistent.
    QTest::newRow("a sentence without its stop") << sentence << QStringList{"Z OC"} << 0 << 60 << 59 << false;
}

void TestContentMeasures::writingStyle()
{
    QFETCH(QString, plain);
    QFETCH(QStringList, odd);
    QFETCH(int, unworded);
    QFETCH(int, sentenceCase);
    QFETCH(int, fullStop);
    QFETCH(bool, consistent);
    QList<QByteArray> lines;
    for (int i = 0; i < 20; ++i) {
        QStringList options;
        for (int k = 0; k < 3; ++k)
            options << odd.value(3 * i + k, plain.arg(3 * i + k));
        lines << choiceLine(options, "A");
    }
    Sandbox sandbox;
    writeBasicBank(sandbox, {"T|Pytanie"});
    writeChoiceBank(sandbox, "02x.dll", lines);
    const ContentBank content = readContentBank(sandbox.root());
    const SpecialistBank *b = specialistBankOf(content, "B");
    QVERIFY(b);
    QCOMPARE(b->questions.size(), 20);
    const AnswerStyle style = answerStyle(*b);
    QCOMPARE(style.options, 60);
    QCOMPARE(style.unworded, unworded);
    QCOMPARE(style.sentenceCase, sentenceCase);
    QCOMPARE(style.fullStop, fullStop);
    QCOMPARE(style.consistent(), consistent);
}

void TestContentMeasures::mediaReuse_data()
{
    QTest::addColumn<QStringList>("basic");     // media of the basic lines
    QTest::addColumn<QStringList>("categoryA"); // media of 0wa.dll
    QTest::addColumn<QStringList>("categoryD"); // media of bazad.txt
    QTest::addColumn<QStringList>("uses");
    // a.jpg counts 3 basic, 1 in A and 1 in D, so 5.
    QTest::newRow("basic and specialist add up") << QStringList{"a.jpg", "a.jpg", "a.jpg"} << QStringList{"a.jpg"}
                                                 << QStringList{"a.jpg"} << QStringList{"a.jpg 5"};
    // c.wmv counts 1 + 1 + 1 = 3, b.jpg 2 and a.jpg 1, ordered by count.
    QTest::newRow("most used first, then by name")
        << QStringList{"b.jpg", "c.wmv", "b.jpg"} << QStringList{"c.wmv", "a.jpg"} << QStringList{"c.wmv"}
        << QStringList{"c.wmv 3", "b.jpg 2", "a.jpg 1"};
    QTest::newRow("names differing in case are two files")
        << QStringList{"x.jpg", "X.jpg"} << QStringList{"x.jpg"} << QStringList{} << QStringList{"x.jpg 2", "X.jpg 1"};
    // Empty media fields are skipped in specialist lines too.
    QTest::newRow("an empty media field serves nothing")
        << QStringList{"", "", "d.jpg"} << QStringList{""} << QStringList{} << QStringList{"d.jpg 1"};
}

void TestContentMeasures::mediaReuse()
{
    QFETCH(QStringList, basic);
    QFETCH(QStringList, categoryA);
    QFETCH(QStringList, categoryD);
    QFETCH(QStringList, uses);
    Sandbox sandbox;
    QStringList basicLines;
    for (const QString &media : basic)
        basicLines << "T|Pytanie|" + media;
    writeBasicBank(sandbox, basicLines);
    for (auto [file, media] : {std::pair{"0wa.dll", categoryA}, std::pair{"bazad.txt", categoryD}}) {
        QList<QByteArray> choice;
        for (const QString &m : media)
            choice << choiceLine({"a", "b", "c"}, "A", m);
        writeChoiceBank(sandbox, file, choice);
    }
    QCOMPARE(describe(mediaUse(readContentBank(sandbox.root()))), uses);
}

void TestContentMeasures::unusedAndFilms_data()
{
    // Basic lines in the "T|text|media" form, and the lines of bazad.txt as written.
    QTest::addColumn<QStringList>("basic");
    QTest::addColumn<QList<QByteArray>>("categoryD");
    QTest::addColumn<QStringList>("files"); // in the media folder
    QTest::addColumn<QStringList>("unused");
    QTest::addColumn<int>("films");
    // The lines name a.jpg, f.wmv and d.jpg, so g.wmv and z.jpg are unused, listed by name; f.wmv
    // is the one basic film.
    QTest::newRow("named by basic or specialist lines")
        << QStringList{"T|a|a.jpg", "N|b|f.wmv"} << QList<QByteArray>{choiceLine({"a", "b", "c"}, "A", "d.jpg")}
        << QStringList{"a.jpg", "d.jpg", "f.wmv", "z.jpg", "g.wmv"} << QStringList{"g.wmv", "z.jpg"} << 1;
    // The answer X and the letter D are invalid, yet both lines still name their files.
    QTest::newRow("a faulty line still names its file")
        << QStringList{"X|a|a.jpg"} << QList<QByteArray>{"\"Pytanie\",\"a\",\"b\",\"c\",D,\"d.jpg\",1\r\n"}
        << QStringList{"a.jpg", "d.jpg"} << QStringList{} << 0;
    // foto.jpg does not name Foto.JPG, so that file is unused; the line naming film.WMV still
    // counts as no film.
    QTest::newRow("names must match exactly") << QStringList{"T|a|foto.jpg", "T|b|film.WMV"} << QList<QByteArray>{}
                                              << QStringList{"Foto.JPG", "film.WMV"} << QStringList{"Foto.JPG"} << 0;
    // brak.wmv is absent and does not count; jest.wmv exists and two questions show it.
    QTest::newRow("a missing film is no film") << QStringList{"T|a|brak.wmv", "T|b|jest.wmv", "T|c|jest.wmv"}
                                               << QList<QByteArray>{} << QStringList{"jest.wmv"} << QStringList{} << 2;
}

void TestContentMeasures::unusedAndFilms()
{
    QFETCH(QStringList, basic);
    QFETCH(QList<QByteArray>, categoryD);
    QFETCH(QStringList, files);
    QFETCH(QStringList, unused);
    QFETCH(int, films);
    Sandbox sandbox;
    writeBasicBank(sandbox, basic);
    writeChoiceBank(sandbox, "bazad.txt", categoryD);
    for (const QString &file : files)
        writeBytes(mediaPath(sandbox.root(), file), "media");
    // A folder among the media is not a media file.
    QVERIFY(QDir().mkpath(mediaPath(sandbox.root(), "folder.jpg")));
    const ContentBank content = readContentBank(sandbox.root());
    QCOMPARE(unusedMedia(content), unused);
    QCOMPARE(basicFilmQuestions(content), films);
}

void TestContentMeasures::testShare_data()
{
    QTest::addColumn<bool>("pointsAreWeights");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<int>("nieFrom");
    QTest::addColumn<int>("nieTo");
    QTest::addColumn<QString>("share");
    QTest::addColumn<int>("basicRight");
    // Basic slots are worth 46 of a test's 74 points, and 20 of its 32 questions.
    QTest::newRow("specialist wrong, points as the slots weigh") << true << "B" << 0 << 0 << "62.2" << 1297;
    // Every line is worth 1 point, so a test scores its 20 basic of 32 questions: 62.5.
    QTest::newRow("points as the bank weighs them") << false << "B" << 0 << 0 << "62.5" << 1297;
    QTest::newRow("all right") << true << "A" << 0 << 0 << "100.0" << 1297;
    // Slot 1 draws 1 to 108 and is worth 3 points.
    QTest::newRow("every question of slot 1 wrong") << true << "A" << 1 << 108 << "95.9" << 1297 - 108;
    // 708-719 and 1233-1238 lie between slot ranges, 1297 after the last: no test draws them.
    QTest::newRow("questions no slot draws") << true << "A" << 708 << 719 << "100.0" << 1297 - 12;
}

void TestContentMeasures::testShare()
{
    QFETCH(bool, pointsAreWeights);
    QFETCH(QString, letter);
    QFETCH(int, nieFrom);
    QFETCH(int, nieTo);
    QFETCH(QString, share);
    QFETCH(int, basicRight);
    Sandbox sandbox;
    writeWholeBank(sandbox, pointsAreWeights, letter, nieFrom, nieTo);
    const ContentBank content = readContentBank(sandbox.root());
    // One decimal, compared as a string, so rounding does not trip the comparison.
    QCOMPARE(QString::number(100.0 * averageTestShare(content, "A"), 'f', 1), share);
    const GuesserAccuracy accuracy = guesserAccuracy(content);
    QCOMPARE(accuracy.basic.correct, basicRight);
    // 0wa.dll holds 166 questions, all guessed right when the letter is A.
    QCOMPARE(accuracy.specialist.first().correct, letter == "A" ? 166 : 0);
}

void TestContentMeasures::testShareNeedsEveryDrawnQuestion()
{
    Sandbox sandbox;
    writeWholeBank(sandbox, true, "A", 0, 0);
    // writeWholeBank writes no file that category B reads.
    QVERIFY_THROWS_EXCEPTION(KwerdalError, averageTestShare(readContentBank(sandbox.root()), "B"));
    // A faulty line drops out of the measures, so a test that draws it cannot be scored.
    QByteArray bank = readBytes(sandbox.path("0wa.dll"));
    // Changes the letter field of every specialist line, so each one becomes faulty.
    bank.replace(",A,", ",X,");
    writeBytes(sandbox.path("0wa.dll"), bank);
    QVERIFY_THROWS_EXCEPTION(KwerdalError, averageTestShare(readContentBank(sandbox.root()), "A"));
}

void TestContentMeasures::toolReport()
{
    Sandbox sandbox;
    writeWholeBank(sandbox, true, "B", 0, 0);
    writeBytes(mediaPath(sandbox.root(), "p.jpg"), "jpg");
    writeBytes(mediaPath(sandbox.root(), "zbedny.jpg"), "jpg");
    QProcess tool;
    tool.start(KWERDAL_BANK_TOOL, {"measure", sandbox.root()});
    // waitForFinished() defaults to 30000 ms.
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    const QStringList report = QString::fromUtf8(tool.readAllStandardOutput()).split('\n');
    // Every line uses p.jpg, so it counts all 1463 questions; zbedny.jpg is named by none and
    // appears without a count. The share matches testShare's first row.
    for (const char *line :
         {"  A 0wa.dll: 166 questions", "  A 0wa.dll: 0 of 166 (0.0 %)", "  0 phrasings hold 0 of 1297 lines (0.0 %)",
          "    p.jpg: 1463 questions", "    zbedny.jpg",
          "  average share of points per test, category A, 1000 tests (seeds 1 to 1000): 62.2 %",
          "  accuracy on the basic bank 0wx.dll: 1297 of 1297 (100.0 %)", "  accuracy on 0wa.dll: 0 of 166 (0.0 %)"})
        QVERIFY2(report.contains(QString::fromUtf8(line)), line);

    // The finished process is started again on a path never created, which must fail with exit
    // code 1.
    tool.start(KWERDAL_BANK_TOOL, {"measure", sandbox.path("brak")});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 1);
    QVERIFY(tool.readAllStandardError().contains("Cannot open file"));
}

QTEST_GUILESS_MAIN(TestContentMeasures)
#include "tst_contentmeasures.moc"
