#include "contentmeasures.h"

#include "core/questionbank.h"

#include <QDir>
#include <QHash>

#include <algorithm>

QStringList contentWords(const QString &text)
{
    QStringList words;
    QString word;
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toLower().toUcs4()) {
        if (QChar::isLetterOrNumber(c)) {
            word += QString::fromUcs4(&c, 1);
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

QString leadingWords(const QStringList &words, int count)
{
    return words.size() < count ? QString() : words.mid(0, count).join(QLatin1Char(' '));
}

QList<PhrasingGroup> commonPhrasings(const QList<BasicQuestion> &basic)
{
    QHash<QString, PhrasingGroup> groups;
    for (const BasicQuestion &q : basic) {
        const QStringList words = contentWords(q.text);
        if (words.isEmpty())
            continue;
        const QString phrasing = leadingWords(words, qMin(kPhrasingWords, int(words.size())));
        PhrasingGroup &g = groups[phrasing];
        g.phrasing = phrasing;
        ++g.lines;
        g.tak += q.tak ? 1 : 0;
    }
    QList<PhrasingGroup> common;
    for (const PhrasingGroup &g : std::as_const(groups))
        if (g.lines >= kCommonPhrasingLines)
            common.append(g);
    std::sort(common.begin(), common.end(), [](const PhrasingGroup &a, const PhrasingGroup &b) {
        return a.lines != b.lines ? a.lines > b.lines : a.phrasing < b.phrasing;
    });
    return common;
}

int optionLength(const QString &option)
{
    return int(option.trimmed().toUcs4().size());
}

int uniqueLongestOption(const QStringList &options)
{
    int longest = -1;
    bool shared = false;
    for (int i = 0; i < options.size(); ++i) {
        const int length = optionLength(options.at(i));
        if (longest < 0 || length > optionLength(options.at(longest))) {
            longest = i;
            shared = false;
        } else if (length == optionLength(options.at(longest))) {
            shared = true;
        }
    }
    return shared ? -1 : longest;
}

LongestOptionShare longestOptionShare(const SpecialistBank &bank)
{
    LongestOptionShare share;
    for (const ChoiceQuestion &q : bank.questions) {
        ++share.questions;
        if (uniqueLongestOption(q.options) == q.correct)
            ++share.correctIsLongest;
    }
    return share;
}

namespace {

// Starts with something other than a letter, or with a word of two or more characters whose letters are
// all capitals.
bool unworded(const QString &text)
{
    if (text.isEmpty() || !text.at(0).isLetter())
        return true;
    const qsizetype end = text.indexOf(QLatin1Char(' '));
    const QString first = text.left(end < 0 ? text.size() : end);
    if (first.size() < 2)
        return false;
    for (const QChar c : first)
        if (c.isLower())
            return false;
    return true;
}

} // namespace

AnswerStyle answerStyle(const SpecialistBank &bank)
{
    AnswerStyle style;
    for (const ChoiceQuestion &q : bank.questions)
        for (const QString &option : q.options) {
            const QString text = option.trimmed();
            ++style.options;
            if (unworded(text)) {
                ++style.unworded;
                continue;
            }
            if (text.at(0).isUpper())
                ++style.sentenceCase;
            if (text.endsWith(QLatin1Char('.')))
                ++style.fullStop;
        }
    return style;
}

QList<MediaUse> mediaUse(const ContentBank &bank)
{
    QHash<QString, int> uses;
    for (const BasicQuestion &q : bank.basic)
        if (!q.media.isEmpty())
            ++uses[q.media];
    for (const SpecialistBank &s : bank.specialist)
        for (const ChoiceQuestion &q : s.questions)
            if (!q.media.isEmpty())
                ++uses[q.media];
    QList<MediaUse> list;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        list.append({it.key(), it.value()});
    std::sort(list.begin(), list.end(), [](const MediaUse &a, const MediaUse &b) {
        return a.questions != b.questions ? a.questions > b.questions : a.media < b.media;
    });
    return list;
}

int basicFilmQuestions(const ContentBank &bank)
{
    return int(std::count_if(bank.basic.cbegin(), bank.basic.cend(), [&](const BasicQuestion &q) {
        return mediaKindOf(mediaPath(bank.dir, q.media)) == MediaKind::Film;
    }));
}

QStringList unusedMedia(const ContentBank &bank)
{
    QStringList unused;
    for (const QString &file : QDir(mediaFolder(bank.dir)).entryList(QDir::Files, QDir::Name))
        if (!bank.namedMedia.contains(file))
            unused.append(file);
    return unused;
}
