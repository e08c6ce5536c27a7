/*
 * Builds the program's one error type and the small helpers that raise or show it.
 */
#include "core/kwerdalerror.h"

// The UTF-8 copy is made once here, so what() returns a pointer that lives as long as the error.
KwerdalError::KwerdalError(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

void throwListIndexError(int index)
{
    throw KwerdalError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

const QString &listItem(const QStringList &list, int i)
{
    if (i < 0 || i >= list.size())
        throwListIndexError(i);
    return list.at(i);
}

QString errorDialogText(const QString &message)
{
    // A message that already ends in a full stop is left alone, so the dialog never shows two.
    if (message.endsWith(QLatin1Char('.')))
        return message;
    return message + QLatin1Char('.');
}
