#pragma once

#include <QString>
#include <QStringList>

#include <exception>

// The one kind of failure the program raises. A handler that meets it stops there; the
// application turns it into the standard error dialog and goes on.
class KwerdalError : public std::exception
{
public:
    explicit KwerdalError(const QString &message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// "List index out of bounds (%d)" for a line or field that is not there.
[[noreturn]] void throwListIndexError(int index);

// Item i of a list, or the list index error when there is none.
const QString &listItem(const QStringList &list, int i);

// The text the standard error dialog shows: the message, with a full stop added when it lacks one.
QString errorDialogText(const QString &message);

// The title of the application and of its error dialog.
inline QString applicationTitle()
{
    return QStringLiteral("Kwerdal 2012");
}
