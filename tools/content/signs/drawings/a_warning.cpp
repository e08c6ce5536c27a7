// Warning signs: a yellow triangle with a red rim and a black pictogram; A-7 alone points down.

#include "kit/sign_shapes.h"
#include "signs/signs_internal.h"

#include <QPainter>
#include <QTransform>

#include <cmath>
#include <functional>

using namespace signdraw;

namespace {

constexpr double kPi = 3.14159265358979323846;

QPainterPath curveRight()
{
    QPainterPath path(QPointF(44, 84));
    path.lineTo(44, 66);
    path.cubicTo(44, 54, 50, 48, 64, 47);
    return path;
}

QPainterPath doubleCurveRightFirst()
{
    QPainterPath path(QPointF(44, 85));
    path.cubicTo(44, 75, 58, 75, 58, 65);
    path.cubicTo(58, 56, 45, 58, 45, 45);
    return path;
}

void crossing(QPainter &p, double mainWidth, bool left, bool right, double sideWidth)
{
    line(p, QPointF(50, 40), QPointF(50, 82), mainWidth, ink(), false);
    if (left)
        line(p, QPointF(29, 62), QPointF(50, 62), sideWidth, ink(), false);
    if (right)
        line(p, QPointF(50, 62), QPointF(71, 62), sideWidth, ink(), false);
}

void oneWayInlet(QPainter &p, bool fromRight)
{
    line(p, QPointF(50, 40), QPointF(50, 82), 9, ink(), false);
    if (fromRight)
        arrow(p, QPointF(72, 62), QPointF(54.5, 62), 4, ink(), 7, 9);
    else
        arrow(p, QPointF(28, 62), QPointF(45.5, 62), 4, ink(), 7, 9);
}

void roundabout(QPainter &p, const QPointF &c, double r, double width, const QColor &colour)
{
    for (int k = 0; k < 3; ++k) {
        const double start = 100 + 120 * k;
        QPainterPath arc;
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, 82);
        arrow(p, arc, width, colour, width * 1.9, width * 2.7);
    }
}

void narrowing(QPainter &p, bool leftNarrows, bool rightNarrows)
{
    const double w = 5;
    if (leftNarrows)
        line(p, polyline({{36, 84}, {36, 68}, {43, 56}, {43, 40}}), w, ink(), false);
    else
        line(p, polyline({{36, 84}, {36, 40}}), w, ink(), false);
    if (rightNarrows)
        line(p, polyline({{64, 84}, {64, 68}, {57, 56}, {57, 40}}), w, ink(), false);
    else
        line(p, polyline({{64, 84}, {64, 40}}), w, ink(), false);
}

void worker(QPainter &p)
{
    QPainterPath head;
    head.addEllipse(QPointF(58, 44), 4.2, 4.2);
    fill(p, head, ink());
    line(p, QPointF(57, 51), QPointF(53, 64), 6.5, ink());
    line(p, polyline({{53, 64}, {50, 71}, {46, 79}}), 4.5, ink());
    line(p, polyline({{53, 64}, {60, 71}, {63, 79}}), 4.5, ink());
    line(p, polyline({{56, 54}, {50, 60}, {46, 64}}), 3.5, ink());
    line(p, QPointF(53, 55), QPointF(40, 72), 2.2, ink());
    fill(
        p,
        [] {
            QPainterPath blade;
            blade.addPolygon(QPolygonF{{38, 69}, {43, 73}, {38, 78}, {34, 74}});
            blade.closeSubpath();
            return blade;
        }(),
        ink());
    QPainterPath mound;
    mound.addPolygon(QPolygonF{{26, 80}, {31, 73}, {37, 80}});
    fill(p, mound, ink());
}

void snowflake(QPainter &p, const QPointF &c, double r)
{
    for (int k = 0; k < 3; ++k) {
        const double a = kPi / 2 + k * kPi / 3;
        const QPointF d(std::cos(a), std::sin(a));
        line(p, c - d * r, c + d * r, 3, ink());
        for (double sign : {-1.0, 1.0}) {
            const QPointF arm = c + d * (r * 0.6 * sign);
            for (double turn : {-0.6, 0.6}) {
                const double b = a + turn + (sign < 0 ? kPi : 0);
                line(p, arm, arm + QPointF(std::cos(b), std::sin(b)) * (r * 0.38), 2.2, ink());
            }
        }
    }
}

void rotated(QPainter &p, const QPointF &centre, double degrees, const std::function<void()> &draw)
{
    p.save();
    p.translate(centre);
    p.rotate(degrees);
    p.translate(-centre);
    draw();
    p.restore();
}

} // namespace

bool drawWarningSign(QPainter &p, const QString &code)
{
    const QColor bg = yellow();
    const QColor k = ink();
    if (code == QLatin1String("A-7")) {
        warningTriangle(p, true);
        return true;
    }
    if (!code.startsWith(QLatin1String("A-")))
        return false;
    warningTriangle(p);
    const QString c = code.mid(2);
    if (c == QLatin1String("1")) {
        arrow(p, curveRight(), 7, k);
    } else if (c == QLatin1String("2")) {
        arrow(p, mirrored(curveRight()), 7, k);
    } else if (c == QLatin1String("3")) {
        arrow(p, doubleCurveRightFirst(), 6.5, k);
    } else if (c == QLatin1String("4")) {
        arrow(p, mirrored(doubleCurveRightFirst()), 6.5, k);
    } else if (c == QLatin1String("5")) {
        crossing(p, 8, true, true, 8);
    } else if (c == QLatin1String("6a")) {
        crossing(p, 9.5, true, true, 4);
    } else if (c == QLatin1String("6b")) {
        crossing(p, 9.5, false, true, 4);
    } else if (c == QLatin1String("6c")) {
        crossing(p, 9.5, true, false, 4);
    } else if (c == QLatin1String("6d")) {
        oneWayInlet(p, true);
    } else if (c == QLatin1String("6e")) {
        oneWayInlet(p, false);
    } else if (c == QLatin1String("8")) {
        roundabout(p, QPointF(50, 62), 13, 4.2, k);
    } else if (c == QLatin1String("9")) {
        fence(p, QRectF(28, 47, 44, 31), k);
    } else if (c == QLatin1String("10")) {
        locomotive(p, QRectF(27, 48, 46, 32), k, bg);
    } else if (c == QLatin1String("11")) {
        QPainterPath bumps(QPointF(26, 80));
        bumps.lineTo(26, 75);
        bumps.quadTo(35, 60, 44, 75);
        bumps.lineTo(56, 75);
        bumps.quadTo(65, 60, 74, 75);
        bumps.lineTo(74, 80);
        bumps.closeSubpath();
        fill(p, bumps, k);
    } else if (c == QLatin1String("11a")) {
        QPainterPath bump(QPointF(26, 80));
        bump.lineTo(26, 76);
        bump.lineTo(37, 76);
        bump.lineTo(43, 65);
        bump.lineTo(57, 65);
        bump.lineTo(63, 76);
        bump.lineTo(74, 76);
        bump.lineTo(74, 80);
        bump.closeSubpath();
        fill(p, bump, k);
    } else if (c == QLatin1String("12a")) {
        narrowing(p, true, true);
    } else if (c == QLatin1String("12b")) {
        narrowing(p, false, true);
    } else if (c == QLatin1String("12c")) {
        narrowing(p, true, false);
    } else if (c == QLatin1String("13")) {
        line(p, QPointF(28, 70), QPointF(45, 52), 5, k, false);
        line(p, QPointF(72, 70), QPointF(55, 52), 5, k, false);
        fill(
            p,
            [] {
                QPainterPath piers;
                piers.addRect(25, 68, 8, 8);
                piers.addRect(67, 68, 8, 8);
                return piers;
            }(),
            k);
        for (double y : {79.0, 83.0})
            line(p, polyline({{30, y}, {37, y - 2}, {44, y}, {51, y - 2}, {58, y}, {65, y - 2}, {70, y}}), 1.8, k);
    } else if (c == QLatin1String("14")) {
        worker(p);
    } else if (c == QLatin1String("15")) {
        carRear(p, QRectF(36, 40, 28, 22), k, bg);
        line(
            p,
            [] {
                QPainterPath t(QPointF(41, 63));
                t.cubicTo(36, 70, 46, 74, 38, 82);
                return t;
            }(),
            2.6, k);
        line(
            p,
            [] {
                QPainterPath t(QPointF(59, 63));
                t.cubicTo(54, 70, 64, 74, 56, 82);
                return t;
            }(),
            2.6, k);
    } else if (c == QLatin1String("16")) {
        pedestrian(p, QRectF(38, 38, 24, 36), k);
        for (int i = 0; i < 5; ++i)
            fill(
                p,
                [i] {
                    QPainterPath stripe;
                    stripe.addRect(29 + i * 9, 76, 5.5, 5);
                    return stripe;
                }(),
                k);
    } else if (c == QLatin1String("17")) {
        children(p, QRectF(30, 40, 40, 41), k);
    } else if (c == QLatin1String("18a")) {
        cow(p, QRectF(28, 52, 44, 29), k);
    } else if (c == QLatin1String("18b")) {
        deer(p, QRectF(30, 42, 40, 40), k);
    } else if (c == QLatin1String("19")) {
        line(p, QPointF(33, 83), QPointF(33, 44), 3, k, false);
        QPainterPath sock;
        sock.addPolygon(QPolygonF{{34, 45}, {70, 51}, {70, 57}, {34, 57}});
        sock.closeSubpath();
        fill(p, sock, k);
        line(p, QPointF(52, 44), QPointF(52, 60), 3, bg, false);
    } else if (c == QLatin1String("20")) {
        arrow(p, QPointF(42, 42), QPointF(42, 82), 5, k, 9, 12);
        arrow(p, QPointF(58, 82), QPointF(58, 42), 5, k, 9, 12);
    } else if (c == QLatin1String("21")) {
        tram(p, QRectF(28, 50, 44, 29), k, bg);
    } else if (c == QLatin1String("22") || c == QLatin1String("23")) {
        const bool down = c == QLatin1String("22");
        QPainterPath slope;
        if (down)
            slope.addPolygon(QPolygonF{{27, 56}, {73, 80}, {27, 80}});
        else
            slope.addPolygon(QPolygonF{{27, 80}, {73, 56}, {73, 80}});
        slope.closeSubpath();
        fill(p, slope, k);
        text(p, QPointF(down ? 57 : 43, 60), QStringLiteral("10%"), 7, k);
    } else if (c == QLatin1String("24")) {
        bicycle(p, QRectF(29, 50, 42, 29), k);
    } else if (c == QLatin1String("25")) {
        QPainterPath cliff;
        cliff.addPolygon(QPolygonF{{58, 40}, {65, 40}, {73, 81}, {48, 81}, {56, 70}});
        cliff.closeSubpath();
        fill(p, cliff, k);
        for (const QPointF &rock : {QPointF(45, 52), QPointF(39, 62), QPointF(47, 68), QPointF(34, 75)}) {
            QPainterPath stone;
            stone.addPolygon(QPolygonF{rock + QPointF(0, -3.4), rock + QPointF(3.4, 0), rock + QPointF(0, 3.4),
                                       rock + QPointF(-3.4, 0)});
            stone.closeSubpath();
            fill(p, stone, k);
        }
    } else if (c == QLatin1String("26")) {
        plane(p, QRectF(31, 42, 38, 38), k);
    } else if (c == QLatin1String("27")) {
        QPainterPath quay;
        quay.addRect(25, 64, 21, 17);
        fill(p, quay, k);
        rotated(p, QPointF(57, 63), 35, [&] { car(p, QRectF(46, 56, 24, 14), k, bg); });
        for (double y : {76.0, 81.0})
            line(p, polyline({{48, y}, {53, y - 2}, {58, y}, {63, y - 2}, {68, y}, {73, y - 2}}), 1.8, k);
    } else if (c == QLatin1String("28")) {
        car(p, QRectF(40, 58, 32, 19), k, bg);
        for (const QPointF &dot :
             {QPointF(36, 70), QPointF(32, 64), QPointF(37, 60), QPointF(30, 74), QPointF(34, 78)}) {
            QPainterPath stone;
            stone.addEllipse(dot, 1.8, 1.8);
            fill(p, stone, k);
        }
    } else if (c == QLatin1String("29")) {
        trafficLight(p, QRectF(42, 39, 16, 42));
    } else if (c == QLatin1String("30")) {
        QPainterPath bar;
        bar.addPolygon(QPolygonF{{45.5, 40}, {54.5, 40}, {52.5, 68}, {47.5, 68}});
        bar.closeSubpath();
        bar.addEllipse(QPointF(50, 75.5), 4.6, 4.6);
        fill(p, bar, k);
    } else if (c == QLatin1String("31")) {
        line(p, polyline({{25, 74}, {52, 74}, {57, 81}, {75, 81}}), 3, k, false);
        rotated(p, QPointF(50, 62), 14, [&] { carRear(p, QRectF(38, 50, 26, 21), k, bg); });
    } else if (c == QLatin1String("32")) {
        snowflake(p, QPointF(50, 62), 17);
    } else if (c == QLatin1String("33")) {
        carRear(p, QRectF(40, 45, 20, 15), k, bg);
        carRear(p, QRectF(27, 62, 22, 17), k, bg);
        carRear(p, QRectF(51, 62, 22, 17), k, bg);
    } else if (c == QLatin1String("34")) {
        car(p, QRectF(26, 62, 30, 17), k, bg);
        rotated(p, QPointF(58, 60), -35, [&] { car(p, QRectF(44, 52, 30, 17), k, bg); });
    } else {
        return false;
    }
    return true;
}
