#include "contentbank.h"

#include "core/category.h"
#include "core/convert.h"
#include "core/questionbank.h"

#include <QFileInfo>

namespace {

// Points the exam could weigh a question with; a line without them is a fault the check reports.
bool readPoints(const QString &text, int *points)
{
    return tryStrToInt(text, points) && *points >= 1;
}

} // namespace

ContentBank readContentBank(const QString &dir)
{
    ContentBank bank;
    bank.dir = dir;
    const QStringList basicLines = loadBankFile(dir, basicBankFileName());
    const int lastBasic = qMin(int(basicLines.size()) - 1, kBasicQuestionCount);
    for (int number = 1; number <= lastBasic; ++number) {
        const QuestionRecord record = recordAt(basicLines, number);
        const QStringList &f = record.fields();
        if (f.size() > BasicField::Media)
            bank.namedMedia.insert(f.at(BasicField::Media));
        BasicQuestion q;
        q.number = number;
        if (f.size() < BasicField::Count || !readPoints(f.at(BasicField::Points), &q.points) ||
            (f.at(BasicField::Answer) != u"T" && f.at(BasicField::Answer) != u"N")) {
            ++bank.basicSkipped;
            continue;
        }
        q.text = f.at(BasicField::Text);
        q.tak = f.at(BasicField::Answer) == u"T";
        q.media = f.at(BasicField::Media);
        bank.basic.append(q);
    }

    for (int i = 0; i < kCategoryCount; ++i) {
        const CategoryInfo &info = allCategories()[i];
        SpecialistBank s;
        s.kategoria = QString(QLatin1Char(info.letter));
        s.file = QString::fromLatin1(info.specialistFile);
        if (!QFileInfo(dir + QLatin1Char('/') + s.file).exists())
            continue;
        const QStringList lines = loadBankFile(dir, s.file);
        for (int line = 1; line < lines.size(); ++line) {
            const QuestionRecord record = recordAt(lines, line);
            const QStringList &f = record.fields();
            if (f.size() > ChoiceField::Media)
                bank.namedMedia.insert(f.at(ChoiceField::Media));
            ChoiceQuestion q;
            q.number = kBasicQuestionCount + line;
            const int correct =
                f.size() < ChoiceField::Count ? -1 : QStringList{"A", "B", "C"}.indexOf(f.at(ChoiceField::Answer));
            if (correct < 0 || !readPoints(f.at(ChoiceField::Points), &q.points)) {
                ++s.skipped;
                continue;
            }
            q.text = f.at(ChoiceField::Text);
            q.options = {f.at(ChoiceField::A), f.at(ChoiceField::B), f.at(ChoiceField::C)};
            q.correct = correct;
            q.media = f.at(ChoiceField::Media);
            s.questions.append(q);
        }
        bank.specialist.append(s);
    }
    return bank;
}

const SpecialistBank *specialistBankOf(const ContentBank &bank, const QString &kategoria)
{
    for (const SpecialistBank &s : bank.specialist)
        if (s.kategoria == kategoria)
            return &s;
    return nullptr;
}
