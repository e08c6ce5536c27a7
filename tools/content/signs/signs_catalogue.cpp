#include "signs/signs_catalogue.h"

#include "signs/signs_internal.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

QList<SignEntry> assembleRows()
{
    QList<SignEntry> rows;
    for (const QList<SignEntry> *part : {&warningSignRows(), &prohibitionSignRows(), &mandatorySignRows(),
                                         &informationSignRows(), &otherVerticalSignRows(), &markingAndSignalRows()})
        rows += *part;
    // A code twice would make findRoadSign() ambiguous and two questions identical.
    QHash<QString, int> seen;
    for (const SignEntry &row : rows) {
        const QString code = QString::fromUtf8(row.code);
        if (seen.contains(code)) {
            std::fprintf(stderr, "road sign %s is in the table twice\n", row.code);
            std::exit(1);
        }
        seen.insert(code, 1);
    }
    return rows;
}

const QHash<QString, int> &rowIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const QList<SignEntry> &rows = signRows();
        for (int i = 0; i < rows.size(); ++i)
            h.insert(QString::fromUtf8(rows.at(i).code), i);
        return h;
    }();
    return index;
}

void requireSign(const QString &code)
{
    if (!findSignRow(code)) {
        std::fprintf(stderr, "no road sign %s in the catalogue\n", qPrintable(code));
        std::exit(1);
    }
}

void drawSky(QPainter &p, const QSize &size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(150, 196, 236));
    sky.setColorAt(0.75, QColor(222, 236, 248));
    sky.setColorAt(1, QColor(236, 242, 246));
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    p.fillRect(QRectF(0, size.height() * 0.86, size.width(), size.height() * 0.14), QColor(120, 160, 92));
    p.fillRect(QRectF(0, size.height() * 0.86, size.width(), 3), QColor(100, 138, 78));
}

// Signs on one post, top to bottom, each at the same scale so that plates look like plates.
void drawPost(QPainter &p, const QSize &size, const QStringList &codes)
{
    drawSky(p, size);
    QList<QSizeF> extents;
    double height = 0, width = 0;
    constexpr double kGap = 3;
    for (const QString &code : codes) {
        extents << signExtent(code);
        height += extents.last().height();
        width = qMax(width, extents.last().width());
    }
    height += kGap * (codes.size() - 1);
    const double scale = std::min({size.height() * 0.74 / height, size.width() * 0.5 / width, 2.3});
    const double x = size.width() / 2.0;
    double y = size.height() * 0.44 - height * scale / 2;
    y = qMax(y, 12.0);
    p.fillRect(QRectF(x - 4, y + 10, 8, size.height() - y), QColor(128, 132, 138));
    p.fillRect(QRectF(x - 4, y + 10, 2.5, size.height() - y), QColor(160, 164, 170));
    for (int i = 0; i < codes.size(); ++i) {
        const QSizeF e = extents.at(i);
        p.save();
        p.translate(x, y + e.height() * scale / 2);
        p.scale(scale, scale);
        p.translate(-50, -50);
        drawSignUnits(p, codes.at(i));
        p.restore();
        y += (e.height() + kGap) * scale;
    }
}

// A marking is shown on the road itself, between two strips of verge.
void drawMarking(QPainter &p, const QSize &size, const QString &code)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(78, 80, 84));
    p.fillRect(QRectF(0, 0, 52, size.height()), QColor(120, 160, 92));
    p.fillRect(QRectF(size.width() - 52, 0, 52, size.height()), QColor(120, 160, 92));
    const double side = size.height();
    drawRoadSign(p, QRectF((size.width() - side) / 2, 0, side, side), code);
}

} // namespace

const QList<SignEntry> &signRows()
{
    static const QList<SignEntry> rows = assembleRows();
    return rows;
}

const SignEntry *findSignRow(const QString &code)
{
    const auto it = rowIndex().constFind(code);
    return it == rowIndex().cend() ? nullptr : &signRows().at(*it);
}

const QList<RoadSign> &roadSigns()
{
    static const QList<RoadSign> signs = [] {
        QList<RoadSign> list;
        for (const SignEntry &row : signRows())
            list.append(
                {QString::fromUtf8(row.code), row.group, QString::fromUtf8(row.name), QString::fromUtf8(row.meaning)});
        return list;
    }();
    return signs;
}

const RoadSign *findRoadSign(const QString &code)
{
    const auto it = rowIndex().constFind(code);
    return it == rowIndex().cend() ? nullptr : &roadSigns().at(*it);
}

QString signGroupName(SignGroup group)
{
    switch (group) {
    case SignGroup::Ostrzegawcze:
        return QStringLiteral("znaki ostrzegawcze");
    case SignGroup::Zakazu:
        return QStringLiteral("znaki zakazu");
    case SignGroup::Nakazu:
        return QStringLiteral("znaki nakazu");
    case SignGroup::Informacyjne:
        return QStringLiteral("znaki informacyjne");
    case SignGroup::Kierunku:
        return QStringLiteral("znaki kierunku i miejscowości");
    case SignGroup::Uzupelniajace:
        return QStringLiteral("znaki uzupełniające");
    case SignGroup::Tabliczki:
        return QStringLiteral("tabliczki do znaków drogowych");
    case SignGroup::Dodatkowe:
        return QStringLiteral("znaki dodatkowe przed przejazdami kolejowymi");
    case SignGroup::Poziome:
        return QStringLiteral("znaki poziome");
    case SignGroup::Swietlne:
        return QStringLiteral("sygnały świetlne");
    }
    return QString();
}

QString signFileStem(const QString &code)
{
    QString stem = code.toLower();
    stem.remove(QLatin1Char('-'));
    stem.replace(QLatin1Char('/'), QLatin1Char('_'));
    return stem;
}

void drawSignUnits(QPainter &p, const QString &code)
{
    const SignEntry *row = findSignRow(code);
    if (!row)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (row->group) {
    case SignGroup::Ostrzegawcze:
        drawWarningSign(p, code);
        break;
    case SignGroup::Zakazu:
        drawProhibitionSign(p, code);
        break;
    case SignGroup::Nakazu:
    case SignGroup::Informacyjne:
        drawMandatoryOrInformationSign(p, code);
        break;
    default:
        drawOtherSign(p, code);
        break;
    }
    p.restore();
}

void drawRoadSign(QPainter &painter, const QRectF &rect, const QString &code)
{
    if (!findSignRow(code) || rect.isEmpty())
        return;
    const QSizeF e = signExtent(code);
    const double scale = qMin(rect.width() / e.width(), rect.height() / e.height());
    painter.save();
    painter.translate(rect.center());
    painter.scale(scale, scale);
    painter.translate(-50, -50);
    drawSignUnits(painter, code);
    painter.restore();
}

Media signPicture(MediaRegistry &media, const QString &code)
{
    return signPicture(media, QStringList{code});
}

Media signPicture(MediaRegistry &media, const QStringList &codes)
{
    if (codes.isEmpty()) {
        std::fputs("a sign picture needs at least one sign\n", stderr);
        std::exit(1);
    }
    QStringList stems;
    for (const QString &code : codes) {
        requireSign(code);
        stems << signFileStem(code);
    }
    const QString file = QStringLiteral("znak_%1.jpg").arg(stems.join(QLatin1Char('_')));
    const SignEntry *first = findSignRow(codes.first());
    if (codes.size() == 1 && first->group == SignGroup::Poziome)
        return media.picture(file,
                             [code = codes.first()](QPainter &p, const QSize &size) { drawMarking(p, size, code); });
    return media.picture(file, [codes](QPainter &p, const QSize &size) { drawPost(p, size, codes); });
}
