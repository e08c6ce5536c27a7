#include "ui/fontsetup.h"

#include <QFont>
#include <QFontDatabase>
#include <QtDebug>

QStringList shippedCaptionFonts()
{
    return {QStringLiteral(":/fonts/Gelasio-Regular.ttf"), QStringLiteral(":/fonts/Gelasio-Bold.ttf")};
}

void installCaptionFonts(const QStringList &files)
{
    QString family;
    for (const QString &file : files) {
        const int id = QFontDatabase::addApplicationFont(file);
        const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            // Only a broken build gets here; the learner still sees every caption, in another face.
            qWarning().noquote() << "Cannot load the font" << file << "- captions use the system's nearest face";
            continue;
        }
        family = families.constFirst();
    }
    // Qt tries a substitute only when the family asked for is missing, so a real Georgia still wins.
    if (!family.isEmpty())
        QFont::insertSubstitution(QStringLiteral("Georgia"), family);
}
