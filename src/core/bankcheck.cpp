#include "core/bankcheck.h"

#include "core/category.h"
#include "core/convert.h"
#include "core/drawtables.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "core/split.h"

#include <QFileInfo>

namespace {

// The weight of the slot whose range holds the number, 0 when no slot draws it.
int expectedPoints(const QString &kategoria, int number)
{
    for (int slot = 1; slot <= kTestSlots; ++slot) {
        const SlotRange r = slotRange(kategoria, slot);
        if (number >= r.from && number < r.to)
            return slotPoints(slot);
    }
    return 0;
}

class Checker
{
public:
    explicit Checker(const QString &dir)
        : m_dir(dir)
    {
    }

    // Questions first..last of one file, `kategoria` deciding the draw weights.
    void checkFile(const QString &fileName, const QString &kategoria, int first, int last, int offset)
    {
        QStringList lines;
        try {
            lines = loadBankFile(m_dir, fileName);
        } catch (const KwerdalError &e) {
            report(fileName, 0, e.message());
            return;
        }
        const bool basic = offset == 0;
        const int needed = basic ? BasicField::Count : ChoiceField::Count;
        for (int number = first; number <= last; ++number) {
            const int line = number - offset;
            if (line >= lines.size()) {
                report(fileName, line,
                       QStringLiteral("question %1: the file ends at line %2").arg(number).arg(lines.size() - 1));
                continue;
            }
            const QStringList fields = Split(lines.at(line));
            if (fields.size() < needed) {
                report(fileName, line,
                       QStringLiteral("question %1: %2 fields, a %3 question needs %4")
                           .arg(number)
                           .arg(fields.size())
                           .arg(basic ? "basic" : "specialist")
                           .arg(needed));
                continue;
            }
            const QString answer = fields.at(basic ? BasicField::Answer : ChoiceField::Answer);
            const QStringList letters = basic ? QStringList{"T", "N"} : QStringList{"A", "B", "C"};
            if (!letters.contains(answer))
                report(fileName, line,
                       QStringLiteral("question %1: the answer \"%2\" is not one of %3")
                           .arg(number)
                           .arg(answer, letters.join(QLatin1Char('/'))));
            checkPoints(fileName, line, number, kategoria, fields.at(basic ? BasicField::Points : ChoiceField::Points));
            checkMedia(fileName, line, number, fields.at(basic ? BasicField::Media : ChoiceField::Media));
        }
    }

    QList<BankProblem> problems;

private:
    void report(const QString &file, int line, const QString &what) { problems.append({file, line, what}); }

    void checkPoints(const QString &file, int line, int number, const QString &kategoria, const QString &text)
    {
        int points = 0;
        if (!tryStrToInt(text, &points) || points < 1 || points > 3) {
            report(file, line,
                   QStringLiteral("question %1: the points \"%2\" are not a whole number from 1 to 3")
                       .arg(number)
                       .arg(text));
            return;
        }
        const int expected = expectedPoints(kategoria, number);
        if (expected != 0 && points != expected)
            report(file, line,
                   QStringLiteral("question %1: worth %2 points, but its test slot is worth %3")
                       .arg(number)
                       .arg(points)
                       .arg(expected));
    }

    void checkMedia(const QString &file, int line, int number, const QString &media)
    {
        // About one official question in seven shows nothing: an empty field is such a question, while
        // a name, even one of blanks alone, must name a file.
        if (media.isEmpty())
            return;
        const QString path = mediaPath(m_dir, media);
        if (!QFileInfo(path).isFile())
            report(file, line, QStringLiteral("question %1: the media file \"%2\" is missing").arg(number).arg(media));
        else if (mediaKindOf(path) == MediaKind::None)
            report(
                file, line,
                QStringLiteral("question %1: the media file \"%2\" is neither .wmv nor .jpg").arg(number).arg(media));
    }

    QString m_dir;
};

} // namespace

QList<BankProblem> checkBank(const QString &dir)
{
    Checker checker(dir);
    // The basic questions are drawn the same in every category; "A" only picks the weights.
    checker.checkFile(basicBankFileName(), QStringLiteral("A"), 1, kBasicQuestionCount, 0);
    for (int i = 0; i < kCategoryCount; ++i) {
        const CategoryInfo &info = allCategories()[i];
        const QString file = QString::fromLatin1(info.specialistFile);
        if (!QFileInfo(dir + QLatin1Char('/') + file).exists())
            continue;
        checker.checkFile(file, QString(QLatin1Char(info.letter)), kBasicQuestionCount + 1, info.highestQuestion,
                          kBasicQuestionCount);
    }
    return checker.problems;
}
