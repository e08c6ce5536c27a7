/*
 * Locates and reads question lines in the bank files. bankLineOf maps a question number to a file
 * and a line. recordAt and readRecord take one line and cut it into fields with Split, and field
 * access goes through listItem, so a short line raises the list index error. The media helpers
 * build a question's media path under the installation folder and classify it by extension.
 */
#include "core/questionbank.h"

#include "core/category.h"
#include "core/kwerdalerror.h"
#include "core/split.h"
#include "core/textfile.h"

#include <QFileInfo>

BankLine bankLineOf(const QString &kategoria, int number, int wspolnych)
{
    if (number <= wspolnych)
        return {basicBankFileName(), number};
    return {specialistFileName(kategoria), number - wspolnych};
}

QuestionRecord::QuestionRecord(const QString &line)
{
    Split(line, m_fields);
}

const QString &QuestionRecord::field(int index) const
{
    return listItem(m_fields, index);
}

QStringList loadBankFile(const QString &dir, const QString &fileName)
{
    return readTextLines(dir + QLatin1Char('/') + fileName);
}

QuestionRecord recordAt(const QStringList &lines, int index)
{
    return QuestionRecord(listItem(lines, index));
}

QuestionRecord readRecord(const QString &path, int index)
{
    return QuestionRecord(readTextLine(path, index));
}

QuestionRecord readQuestion(const QString &dir, const QString &kategoria, int number)
{
    const BankLine where = bankLineOf(kategoria, number);
    return readRecord(dir + QLatin1Char('/') + where.file, where.line);
}

QString mediaFolder(const QString &dir)
{
    return dir + QStringLiteral("/obrazki_trelka/filmy/");
}

QString mediaPath(const QString &dir, const QString &mediaField)
{
    return mediaFolder(dir) + mediaField;
}

MediaKind mediaKindOf(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return MediaKind::None;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // The extension includes the dot and is compared with case, so "a.JPG" or a name with no dot
    // gives None.
    const QStringView extension = dot < 0 ? QStringView() : QStringView(path).mid(dot);
    if (extension == u".wmv")
        return MediaKind::Film;
    if (extension == u".jpg")
        return MediaKind::Picture;
    return MediaKind::None;
}
