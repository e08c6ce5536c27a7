#pragma once

#include <QString>
#include <QStringList>

// Questions 1 to 1297 are the basic yes/no questions every category shares.
constexpr int kBasicQuestionCount = 1297;
inline QString basicBankFileName()
{
    return QStringLiteral("0wx.dll");
}

// The fields of the two kinds of bank line: a yes/no question every category shares, and a question
// of the category with three answers to choose from.
namespace BasicField {
constexpr int Text = 0, Answer = 1, Media = 2, Points = 3, Count = 4;
}
namespace ChoiceField {
constexpr int Text = 0, A = 1, B = 2, C = 3, Answer = 4, Media = 5, Points = 6, Count = 7;
}

// Where a question number lives: the bank file and the line index in it (line 0 is a header).
// A number above `wspolnych` is a specialist question of the category; its file is empty when
// the category is unknown.
struct BankLine
{
    QString file;
    int line = 0;
};
BankLine bankLineOf(const QString &kategoria, int number, int wspolnych = kBasicQuestionCount);

inline bool isBasicQuestion(int number, int wspolnych = kBasicQuestionCount)
{
    return number >= 1 && number <= wspolnych;
}

// One bank line cut into fields. Reading a field that is not there fails with the list index
// error, as a short line must.
class QuestionRecord
{
public:
    QuestionRecord() = default;
    explicit QuestionRecord(const QString &line);

    const QString &field(int index) const;
    const QStringList &fields() const { return m_fields; }

private:
    QStringList m_fields;
};

// A bank file in `dir`, read whole and cut into lines; a missing file fails with
// "Cannot open file ...".
QStringList loadBankFile(const QString &dir, const QString &fileName);

// The line with `index` of the lines, or the list index error.
QuestionRecord recordAt(const QStringList &lines, int index);

// The line with `index` of a bank file, read afresh, or the list index error.
QuestionRecord readRecord(const QString &path, int index);

// Reads the bank file of the question afresh and returns its record.
QuestionRecord readQuestion(const QString &dir, const QString &kategoria, int number);

// What the media field of a question names, judged as the learner's screen judges it.
enum class MediaKind { None, Film, Picture };

QString mediaFolder(const QString &dir);
QString mediaPath(const QString &dir, const QString &mediaField);
// Film for an existing file ending in exactly ".wmv", Picture for ".jpg", None otherwise.
MediaKind mediaKindOf(const QString &path);
