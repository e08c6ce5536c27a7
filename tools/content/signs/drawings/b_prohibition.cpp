// Prohibition signs: a white disc in a red ring with a black pictogram, the parking bans on blue,
// the end-of signs grey with black stripes, B-20 as the red octagon and the zones as boards.

#include "kit/sign_shapes.h"
#include "signs/signs_internal.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <functional>

using namespace signdraw;

namespace {

void number(QPainter &p, const QString &n, const QColor &c)
{
    text(p, QPointF(50, 50), n, 26, c, 56);
}

void octagonStop(QPainter &p)
{
    auto octagon = [](double r) {
        QPolygonF poly;
        for (int i = 0; i < 8; ++i) {
            const double a = (22.5 + 45 * i) * 3.14159265358979323846 / 180;
            poly << QPointF(50 + r * std::cos(a), 50 + r * std::sin(a));
        }
        QPainterPath path;
        path.addPolygon(poly);
        path.closeSubpath();
        return path;
    };
    fill(p, octagon(48), white());
    fill(p, octagon(45.5), red());
    text(p, QPointF(50, 50), QStringLiteral("STOP"), 20, white(), 70);
}

void turnArrow(QPainter &p, bool left, const QColor &c)
{
    const double side = left ? -1 : 1;
    arrow(p, polyline({{50 - side * 6, 76}, {50 - side * 6, 46}, {50 + side * 20, 46}}), 7, c, 12, 18);
}

void uTurn(QPainter &p, const QColor &c)
{
    QPainterPath path(QPointF(60, 76));
    path.lineTo(60, 44);
    path.cubicTo(60, 28, 38, 28, 38, 44);
    path.lineTo(38, 58);
    arrow(p, path, 7, c, 11, 18);
}

void overtaking(QPainter &p, const QColor &left, const QColor &right, bool lorry)
{
    if (lorry)
        truckRear(p, QRectF(18, 33, 31, 33), left, white());
    else
        carRear(p, QRectF(17, 36, 32, 28), left, white());
    carRear(p, QRectF(51, 36, 32, 28), right, white());
}

void widthMark(QPainter &p, bool vertical, const QString &label)
{
    const QColor k = ink();
    auto tri = [&](QPointF tip, QPointF dir) {
        const QPointF side(-dir.y(), dir.x());
        QPainterPath t;
        t.addPolygon(QPolygonF{tip, tip - dir * 10 + side * 6.5, tip - dir * 10 - side * 6.5});
        t.closeSubpath();
        fill(p, t, k);
    };
    if (vertical) {
        tri(QPointF(50, 27), QPointF(0, 1));
        tri(QPointF(50, 73), QPointF(0, -1));
        text(p, QPointF(50, 50), label, 12, k, 52);
    } else {
        tri(QPointF(26, 50), QPointF(1, 0));
        tri(QPointF(74, 50), QPointF(-1, 0));
        text(p, QPointF(50, 50), label, 11, k, 30);
    }
}

// A zone sign: a white board with the small disc of the sign and the word above it.
void zoneBoard(QPainter &p, const std::function<void()> &disc, bool ended)
{
    plainBoard(p, QRectF(14, 4, 72, 92), white());
    text(p, QPointF(50, 20), QStringLiteral("STREFA"), 9, ended ? faded() : ink(), 58);
    p.save();
    p.translate(50, 60);
    p.scale(0.55, 0.55);
    p.translate(-50, -50);
    disc();
    p.restore();
    if (ended) {
        QPainterPath area;
        area.addRect(QRectF(16, 6, 68, 88));
        cancelStripes(p, area);
    }
}

void parkingBan(QPainter &p, bool stopping)
{
    prohibitionDisc(p, blue());
    prohibitionSlash(p);
    if (stopping) {
        const double d = 37 * std::sqrt(0.5);
        line(p, QPointF(50 + d, 50 - d), QPointF(50 - d, 50 + d), 7.5, red(), false);
    }
}

} // namespace

bool drawProhibitionSign(QPainter &p, const QString &code)
{
    const QColor k = ink();
    const QColor w = white();
    const QRectF wide(22, 34, 56, 32);
    const QString c = code.mid(2);
    if (c == QLatin1String("1")) {
        prohibitionDisc(p);
    } else if (c == QLatin1String("2")) {
        QPainterPath disc;
        disc.addEllipse(QPointF(50, 50), 46, 46);
        fill(p, disc, red());
        QPainterPath bar;
        bar.addRect(QRectF(19, 42, 62, 16));
        fill(p, bar, w);
    } else if (c == QLatin1String("3")) {
        prohibitionDisc(p);
        car(p, wide, k, w);
    } else if (c == QLatin1String("3a")) {
        prohibitionDisc(p);
        bus(p, QRectF(22, 32, 56, 34), k, w);
    } else if (c == QLatin1String("4")) {
        prohibitionDisc(p);
        motorcycle(p, QRectF(23, 30, 54, 40), k);
    } else if (c == QLatin1String("5")) {
        prohibitionDisc(p);
        truck(p, QRectF(22, 32, 56, 36), k, w);
    } else if (c == QLatin1String("6")) {
        prohibitionDisc(p);
        tractor(p, QRectF(26, 29, 48, 40), k, w);
    } else if (c == QLatin1String("7")) {
        prohibitionDisc(p);
        trailerCar(p, QRectF(17, 36, 66, 28), k, w);
    } else if (c == QLatin1String("8")) {
        prohibitionDisc(p);
        horseCart(p, QRectF(19, 33, 62, 34), k);
    } else if (c == QLatin1String("9")) {
        prohibitionDisc(p);
        bicycle(p, QRectF(22, 33, 56, 36), k);
    } else if (c == QLatin1String("10")) {
        prohibitionDisc(p);
        moped(p, QRectF(22, 32, 56, 36), k);
    } else if (c == QLatin1String("12")) {
        prohibitionDisc(p);
        handCart(p, QRectF(26, 28, 48, 42), k);
    } else if (c == QLatin1String("13")) {
        prohibitionDisc(p);
        car(p, QRectF(28, 42, 44, 26), k, w);
        for (int i = 0; i < 8; ++i) {
            const double a = i * 3.14159265358979323846 / 4;
            const QPointF centre(50, 36);
            line(p, centre + QPointF(std::cos(a), std::sin(a)) * 4, centre + QPointF(std::cos(a), std::sin(a)) * 10,
                 2.4, orange());
        }
    } else if (c == QLatin1String("13a")) {
        prohibitionDisc(p);
        truck(p, QRectF(22, 34, 56, 36), k, w);
        QPainterPath plate;
        plate.addRect(QRectF(30, 40, 18, 11));
        fill(p, plate, orange());
        line(p, QPointF(30, 45.5), QPointF(48, 45.5), 1.2, k, false);
    } else if (c == QLatin1String("14")) {
        prohibitionDisc(p);
        car(p, QRectF(22, 46, 40, 24), k, w);
        for (const QPointF &drop : {QPointF(68, 34), QPointF(74, 46), QPointF(64, 50)}) {
            QPainterPath d(drop + QPointF(0, -6));
            d.quadTo(drop + QPointF(4, 1), drop + QPointF(0, 3));
            d.quadTo(drop + QPointF(-4, 1), drop + QPointF(0, -6));
            fill(p, d, orange());
        }
    } else if (c == QLatin1String("15")) {
        prohibitionDisc(p);
        widthMark(p, false, QStringLiteral("2,5 m"));
    } else if (c == QLatin1String("16")) {
        prohibitionDisc(p);
        widthMark(p, true, QStringLiteral("3,5 m"));
    } else if (c == QLatin1String("17")) {
        prohibitionDisc(p);
        truck(p, QRectF(28, 28, 44, 28), k, w);
        arrow(p, QPointF(46, 64), QPointF(24, 64), 2.2, k, 5, 6);
        arrow(p, QPointF(54, 64), QPointF(76, 64), 2.2, k, 5, 6);
        text(p, QPointF(50, 73), QStringLiteral("10 m"), 6.5, k);
    } else if (c == QLatin1String("18")) {
        prohibitionDisc(p);
        number(p, QStringLiteral("8 t"), k);
    } else if (c == QLatin1String("19")) {
        prohibitionDisc(p);
        line(p, QPointF(33, 36), QPointF(67, 36), 2.6, k, false);
        for (double x : {33.0, 67.0}) {
            QPainterPath wheel;
            wheel.addRoundedRect(QRectF(x - 4, 29, 8, 14), 2, 2);
            fill(p, wheel, k);
        }
        text(p, QPointF(50, 60), QStringLiteral("8 t"), 18, k, 44);
    } else if (c == QLatin1String("20")) {
        octagonStop(p);
    } else if (c == QLatin1String("21") || c == QLatin1String("22")) {
        prohibitionDisc(p);
        turnArrow(p, c == QLatin1String("21"), k);
        prohibitionSlash(p);
    } else if (c == QLatin1String("23")) {
        prohibitionDisc(p);
        uTurn(p, k);
        prohibitionSlash(p);
    } else if (c == QLatin1String("24")) {
        endOfProhibition(p);
        uTurn(p, faded());
        QPainterPath disc;
        disc.addEllipse(QPointF(50, 50), 46, 46);
        cancelStripes(p, disc);
    } else if (c == QLatin1String("25")) {
        prohibitionDisc(p);
        overtaking(p, red(), k, false);
    } else if (c == QLatin1String("26")) {
        prohibitionDisc(p);
        overtaking(p, red(), k, true);
    } else if (c == QLatin1String("27") || c == QLatin1String("28")) {
        endOfProhibition(p);
        overtaking(p, faded(), faded(), c == QLatin1String("28"));
        QPainterPath disc;
        disc.addEllipse(QPointF(50, 50), 46, 46);
        cancelStripes(p, disc);
    } else if (c == QLatin1String("29")) {
        prohibitionDisc(p);
        horn(p, QRectF(24, 34, 52, 32), k);
        prohibitionSlash(p);
    } else if (c == QLatin1String("30")) {
        endOfProhibition(p);
        horn(p, QRectF(24, 34, 52, 32), faded());
        QPainterPath disc;
        disc.addEllipse(QPointF(50, 50), 46, 46);
        cancelStripes(p, disc);
    } else if (c == QLatin1String("31")) {
        prohibitionDisc(p);
        arrow(p, QPointF(38, 26), QPointF(38, 74), 6, k, 12, 17);
        arrow(p, QPointF(62, 74), QPointF(62, 30), 6, red(), 12, 17);
    } else if (c == QLatin1String("33")) {
        prohibitionDisc(p);
        number(p, QStringLiteral("50"), k);
    } else if (c == QLatin1String("34")) {
        endOfProhibition(p);
        number(p, QStringLiteral("50"), faded());
        QPainterPath disc;
        disc.addEllipse(QPointF(50, 50), 46, 46);
        cancelStripes(p, disc);
    } else if (c == QLatin1String("35")) {
        parkingBan(p, false);
    } else if (c == QLatin1String("36")) {
        parkingBan(p, true);
    } else if (c == QLatin1String("37") || c == QLatin1String("38")) {
        parkingBan(p, false);
        const bool even = c == QLatin1String("38");
        for (int i = 0; i < (even ? 2 : 1); ++i) {
            QPainterPath bar;
            const double x = even ? 44 + i * 9 : 48.5;
            bar.addRect(QRectF(x - 1.5, 60, 6, 22));
            fill(p, bar, w);
        }
    } else if (c == QLatin1String("39") || c == QLatin1String("40")) {
        const bool ended = c == QLatin1String("40");
        zoneBoard(
            p,
            [&] {
                if (ended) {
                    QPainterPath disc;
                    disc.addEllipse(QPointF(50, 50), 46, 46);
                    fill(p, disc, faded());
                } else {
                    parkingBan(p, false);
                }
            },
            ended);
    } else if (c == QLatin1String("41")) {
        prohibitionDisc(p);
        pedestrian(p, QRectF(34, 24, 32, 52), k);
        prohibitionSlash(p);
    } else if (c == QLatin1String("42")) {
        endOfProhibition(p);
    } else if (c == QLatin1String("43") || c == QLatin1String("44")) {
        const bool ended = c == QLatin1String("44");
        zoneBoard(
            p,
            [&] {
                if (ended) {
                    QPainterPath disc;
                    disc.addEllipse(QPointF(50, 50), 46, 46);
                    fill(p, disc, QColor(235, 235, 235));
                    number(p, QStringLiteral("30"), faded());
                } else {
                    prohibitionDisc(p);
                    number(p, QStringLiteral("30"), k);
                }
            },
            ended);
    } else {
        return false;
    }
    return true;
}
