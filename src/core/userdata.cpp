#include "core/userdata.h"

#include "core/category.h"
#include "core/convert.h"
#include "core/inifile.h"

#include <QDir>
#include <QStandardPaths>

QString UserDataFolder()
{
    // An empty APPDATA counts as unset, as it does for the launcher: an empty base would put the
    // folder at /QRV/, where nothing can be written.
    const QByteArray appData = qgetenv("APPDATA");
    QString base = appData.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                                     : QDir::fromNativeSeparators(QString::fromLocal8Bit(appData));
    return base + QStringLiteral("/QRV/");
}

QString readini(const QString &inifilename, const QString &Sekcja, const QString &Ident, const QString &Default)
{
    return IniFile::read(UserDataFolder() + inifilename, Sekcja, Ident, Default);
}

void writeini(const QString &inifilename, const QString &Sekcja, const QString &Ident, const QString &Value)
{
    IniFile::write(UserDataFolder() + inifilename, Sekcja, Ident, Value);
}

int incrementCounter(const QString &inifilename, const QString &Sekcja, const QString &Ident)
{
    const int count = StrToInt(readini(inifilename, Sekcja, Ident, QStringLiteral("0"))) + 1;
    writeini(inifilename, Sekcja, Ident, QString::number(count));
    return count;
}

int readLastQuestion(const QString &kategoria)
{
    return StrToIntDef(
        readini(statsFileName(kategoria), QStringLiteral("last"), QStringLiteral("pytanie"), QStringLiteral("1")), 1);
}

QString reportTemplatePath()
{
    return UserDataFolder() + QStringLiteral("testy.rav");
}
