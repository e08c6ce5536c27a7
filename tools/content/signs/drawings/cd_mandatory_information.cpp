// Mandatory signs (white on a blue disc) and information signs (blue boards, D-1 as the yellow
// diamond, the built-up area on white). An "end of" sign is its start sign with a red bar.

#include "kit/sign_shapes.h"
#include "signs/signs_internal.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

using namespace signdraw;

namespace {

void discSlash(QPainter &p)
{
    const double d = 44 * std::sqrt(0.5);
    line(p, QPointF(50 - d, 50 + d), QPointF(50 + d, 50 - d), 6, red(), false);
}

QPainterPath turnBefore()
{
    QPainterPath path(QPointF(38, 80));
    path.cubicTo(38, 56, 48, 50, 74, 50);
    return path;
}

QPainterPath turnAfter()
{
    return polyline({{40, 80}, {40, 36}, {74, 36}});
}

QPainterPath branch()
{
    QPainterPath path(QPointF(44, 64));
    path.cubicTo(44, 50, 52, 46, 74, 46);
    return path;
}

void roundabout(QPainter &p, double r, double width)
{
    for (int k = 0; k < 3; ++k) {
        const double start = 100 + 120 * k;
        const QRectF box(50 - r, 50 - r, 2 * r, 2 * r);
        QPainterPath arc;
        arc.arcMoveTo(box, start);
        arc.arcTo(box, start, 80);
        arrow(p, arc, width, white(), width * 1.9, width * 2.6);
    }
}

const QRectF kSquare(6, 6, 88, 88);
const QRectF kService(14, 4, 72, 92);
const QRectF kWide(4, 16, 92, 68);

void serviceBoard(QPainter &p)
{
    board(p, kService, blue());
    QPainterPath field;
    field.addRect(QRectF(20, 10, 60, 60));
    fill(p, field, white());
}

void crossingTriangle(QPainter &p, bool walker, bool cyclist)
{
    board(p, kSquare, blue());
    poly(p, {{50, 12}, {88, 82}, {12, 82}}, white());
    const QColor k = ink();
    if (walker && cyclist) {
        pedestrian(p, QRectF(28, 40, 18, 32), k);
        bicycle(p, QRectF(46, 56, 26, 17), k);
    } else if (walker) {
        pedestrian(p, QRectF(39, 36, 22, 34), k);
        for (int i = 0; i < 5; ++i)
            box(p, QRectF(30 + i * 8.4, 72, 5, 5), k);
    } else {
        bicycle(p, QRectF(30, 50, 40, 25), k);
    }
}

void townSilhouette(QPainter &p, const QColor &c)
{
    box(p, QRectF(16, 52, 14, 16), c);
    poly(p, {{14, 52}, {23, 44}, {32, 52}}, c);
    box(p, QRectF(32, 40, 12, 28), c);
    box(p, QRectF(46, 30, 7, 38), c);
    poly(p, {{45, 30}, {49.5, 20}, {54, 30}}, c);
    box(p, QRectF(55, 46, 16, 22), c);
    poly(p, {{53, 46}, {63, 38}, {73, 46}}, c);
    box(p, QRectF(73, 36, 12, 32), c);
}

void residentialZone(QPainter &p)
{
    const QColor w = white();
    poly(p, {{10, 48}, {22, 36}, {34, 48}}, w);
    box(p, QRectF(13, 48, 18, 18), w);
    pedestrian(p, QRectF(36, 34, 16, 32), w);
    pedestrian(p, QRectF(52, 46, 11, 20), w);
    QPainterPath ball;
    ball.addEllipse(QPointF(64, 63), 3, 3);
    fill(p, ball, w);
    car(p, QRectF(68, 50, 24, 15), w, blue());
}

} // namespace

bool drawMandatoryOrInformationSign(QPainter &p, const QString &code)
{
    const QColor w = white();
    const QColor k = ink();
    const QColor b = blue();
    if (code.startsWith(QLatin1String("C-"))) {
        mandatoryDisc(p);
        const QString c = code.mid(2);
        if (c == QLatin1String("1"))
            arrow(p, turnBefore(), 8, w, 13, 21);
        else if (c == QLatin1String("2"))
            arrow(p, turnAfter(), 8, w, 13, 21);
        else if (c == QLatin1String("3"))
            arrow(p, mirrored(turnBefore()), 8, w, 13, 21);
        else if (c == QLatin1String("4"))
            arrow(p, mirrored(turnAfter()), 8, w, 13, 21);
        else if (c == QLatin1String("5"))
            arrow(p, QPointF(50, 82), QPointF(50, 16), 9, w, 15, 24);
        else if (c == QLatin1String("6") || c == QLatin1String("7")) {
            const bool left = c == QLatin1String("7");
            arrow(p, QPointF(left ? 56 : 44, 82), QPointF(left ? 56 : 44, 16), 7.5, w, 13, 20);
            arrow(p, left ? mirrored(branch()) : branch(), 7.5, w, 13, 20);
        } else if (c == QLatin1String("8")) {
            line(p, QPointF(50, 82), QPointF(50, 58), 7.5, w, false);
            QPainterPath right(QPointF(50, 62));
            right.cubicTo(50, 48, 58, 44, 78, 44);
            arrow(p, right, 7.5, w, 13, 20);
            arrow(p, mirrored(right), 7.5, w, 13, 20);
        } else if (c == QLatin1String("9"))
            arrow(p, QPointF(30, 30), QPointF(70, 70), 9, w, 15, 24);
        else if (c == QLatin1String("10"))
            arrow(p, QPointF(70, 30), QPointF(30, 70), 9, w, 15, 24);
        else if (c == QLatin1String("11")) {
            arrow(p, QPointF(50, 26), QPointF(26, 70), 7, w, 12, 19);
            arrow(p, QPointF(50, 26), QPointF(74, 70), 7, w, 12, 19);
        } else if (c == QLatin1String("12"))
            roundabout(p, 24, 7);
        else if (c == QLatin1String("13") || c == QLatin1String("13a")) {
            bicycle(p, QRectF(20, 32, 60, 38), w);
            if (c.endsWith(QLatin1Char('a')))
                discSlash(p);
        } else if (c == QLatin1String("14") || c == QLatin1String("15")) {
            text(p, QPointF(50, 50), QStringLiteral("30"), 28, w, 56);
            if (c == QLatin1String("15"))
                discSlash(p);
        } else if (c == QLatin1String("16") || c == QLatin1String("16a")) {
            children(p, QRectF(26, 20, 48, 60), w);
            if (c.endsWith(QLatin1Char('a')))
                discSlash(p);
        } else if (c == QLatin1String("13/16") || c == QLatin1String("13/16a")) {
            line(p, QPointF(7, 50), QPointF(93, 50), 3, w, false);
            bicycle(p, QRectF(28, 19, 44, 27), w);
            pedestrian(p, QRectF(40, 53, 20, 34), w);
            if (c.endsWith(QLatin1Char('a')))
                discSlash(p);
        } else if (c == QLatin1String("18") || c == QLatin1String("19")) {
            chainWheel(p, QRectF(22, 22, 56, 56), w, b);
            if (c == QLatin1String("19"))
                discSlash(p);
        } else
            return false;
        return true;
    }
    if (!code.startsWith(QLatin1String("D-")))
        return false;
    const QString c = code.mid(2);
    if (c == QLatin1String("1") || c == QLatin1String("2")) {
        QPainterPath outer, inner;
        outer.addPolygon(QPolygonF{{50, 3}, {97, 50}, {50, 97}, {3, 50}});
        outer.closeSubpath();
        inner.addPolygon(QPolygonF{{50, 19}, {81, 50}, {50, 81}, {19, 50}});
        inner.closeSubpath();
        fill(p, outer, w);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(k, 1.2));
        p.drawPath(outer);
        p.drawPath(inner);
        p.restore();
        fill(p, inner, yellow());
        if (c == QLatin1String("2"))
            cancelStripes(p, outer);
    } else if (c == QLatin1String("3")) {
        board(p, kSquare, b);
        arrow(p, QPointF(50, 84), QPointF(50, 16), 12, w, 20, 32);
    } else if (c == QLatin1String("4a")) {
        board(p, kSquare, b);
        box(p, QRectF(43, 36, 14, 50), w);
        box(p, QRectF(28, 22, 44, 12), red());
    } else if (c == QLatin1String("4b")) {
        board(p, kSquare, b);
        box(p, QRectF(36, 14, 14, 72), w);
        box(p, QRectF(50, 42, 24, 12), w);
        box(p, QRectF(74, 34, 9, 28), red());
    } else if (c == QLatin1String("5")) {
        board(p, kSquare, b);
        arrow(p, QPointF(36, 20), QPointF(36, 80), 7, red(), 13, 19);
        arrow(p, QPointF(64, 80), QPointF(64, 18), 9, w, 15, 23);
    } else if (c == QLatin1String("6")) {
        crossingTriangle(p, true, false);
    } else if (c == QLatin1String("6a")) {
        crossingTriangle(p, false, true);
    } else if (c == QLatin1String("6b")) {
        crossingTriangle(p, true, true);
    } else if (c == QLatin1String("7") || c == QLatin1String("8")) {
        board(p, kSquare, b);
        carFront(p, QRectF(20, 26, 60, 48), w, b);
        if (c == QLatin1String("8"))
            endSlash(p, kSquare);
    } else if (c == QLatin1String("9") || c == QLatin1String("10")) {
        board(p, kSquare, b);
        poly(p, {{10, 88}, {38, 88}, {47.5, 44}, {45, 44}}, w);
        poly(p, {{62, 88}, {90, 88}, {55, 44}, {52.5, 44}}, w);
        box(p, QRectF(12, 30, 76, 9), w);
        box(p, QRectF(20, 39, 5, 14), w);
        box(p, QRectF(75, 39, 5, 14), w);
        if (c == QLatin1String("10"))
            endSlash(p, kSquare);
    } else if (c == QLatin1String("11")) {
        board(p, kSquare, b);
        for (double y = 14; y < 86; y += 14)
            box(p, QRectF(48.5, y, 3, 8), w);
        arrow(p, QPointF(30, 84), QPointF(30, 20), 7, w, 12, 18);
        arrow(p, QPointF(70, 64), QPointF(70, 20), 7, w, 12, 18);
        text(p, QPointF(70, 76), QStringLiteral("BUS"), 8, w, 30);
    } else if (c == QLatin1String("12")) {
        board(p, kSquare, b);
        box(p, QRectF(12, 20, 76, 30), w);
        text(p, QPointF(34, 35), QStringLiteral("BUS"), 9, b, 30);
        arrow(p, QPointF(56, 35), QPointF(82, 35), 4, b, 8, 10);
        box(p, QRectF(42, 50, 16, 38), w);
    } else if (c == QLatin1String("13")) {
        board(p, kSquare, b);
        arrow(p, QPointF(34, 84), QPointF(34, 18), 8, w, 13, 20);
        arrow(p, QPointF(66, 84), QPointF(66, 40), 6, w, 11, 17);
        QPainterPath widening;
        widening.moveTo(52, 86);
        widening.lineTo(52, 60);
        widening.lineTo(80, 40);
        line(p, widening, 2, w, false);
    } else if (c == QLatin1String("14")) {
        board(p, kSquare, b);
        arrow(p, QPointF(34, 84), QPointF(34, 16), 8, w, 13, 20);
        QPainterPath merge(QPointF(66, 84));
        merge.lineTo(66, 60);
        merge.cubicTo(66, 44, 46, 42, 44, 26);
        arrow(p, merge, 7, w, 12, 18);
    } else if (c == QLatin1String("15") || c == QLatin1String("16") || c == QLatin1String("17")) {
        board(p, kSquare, b);
        box(p, QRectF(16, 16, 68, 68), w);
        if (c == QLatin1String("17"))
            tram(p, QRectF(20, 30, 60, 40), k, w);
        else
            bus(p, QRectF(20, 30, 60, 40), k, w, c == QLatin1String("16"));
    } else if (c == QLatin1String("18")) {
        board(p, kSquare, b);
        text(p, QPointF(50, 50), QStringLiteral("P"), 54, w);
    } else if (c == QLatin1String("18a")) {
        board(p, kSquare, b);
        text(p, QPointF(50, 42), QStringLiteral("P"), 44, w);
        text(p, QPointF(50, 80), QStringLiteral("ZASTRZEŻONE"), 6, w, 74);
    } else if (c == QLatin1String("18b")) {
        board(p, kSquare, b);
        line(p, polyline({{20, 36}, {50, 14}, {80, 36}}), 6, w, false);
        text(p, QPointF(50, 62), QStringLiteral("P"), 38, w);
    } else if (c == QLatin1String("19")) {
        board(p, kSquare, b);
        text(p, QPointF(50, 50), QStringLiteral("TAXI"), 20, w, 72);
    } else if (c == QLatin1String("23") || c == QLatin1String("23a")) {
        serviceBoard(p);
        box(p, QRectF(35, 20, 20, 40), k, 2);
        box(p, QRectF(39, 25, 12, 10), w);
        line(p, polyline({{55, 28}, {64, 30}, {64, 52}, {60, 56}}), 2.6, k);
        box(p, QRectF(31, 58, 28, 5), k);
        if (c == QLatin1String("23a"))
            text(p, QPointF(50, 83), QStringLiteral("LPG"), 10, w);
    } else if (c == QLatin1String("24")) {
        serviceBoard(p);
        QPainterPath handset(QPointF(33, 52));
        handset.cubicTo(30, 26, 70, 26, 67, 52);
        line(p, handset, 7, k);
        box(p, QRectF(25, 46, 17, 11), k, 4);
        box(p, QRectF(58, 46, 17, 11), k, 4);
    } else if (c == QLatin1String("26")) {
        serviceBoard(p);
        line(p, QPointF(34, 60), QPointF(58, 32), 8, k);
        QPainterPath head;
        head.addEllipse(QPointF(61, 28), 10, 10);
        fill(p, head, k);
        p.save();
        p.translate(64, 24);
        p.rotate(-50);
        box(p, QRectF(-4, -8, 8, 12), w);
        p.restore();
    } else if (c == QLatin1String("27")) {
        serviceBoard(p);
        poly(p, {{33, 34}, {61, 34}, {57, 58}, {37, 58}}, k);
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(k, 3));
        p.drawEllipse(QPointF(63, 43), 5.5, 6);
        p.restore();
        line(p, QPointF(27, 63), QPointF(67, 63), 3, k);
        for (double x : {40.0, 47.0, 54.0})
            line(p, polyline({{x, 29}, {x + 2, 24}, {x, 19}}), 1.8, k);
    } else if (c == QLatin1String("28")) {
        serviceBoard(p);
        line(p, QPointF(40, 36), QPointF(40, 64), 4, k);
        for (double x : {35.5, 40.0, 44.5})
            line(p, QPointF(x, 18), QPointF(x, 32), 2, k);
        box(p, QRectF(34.5, 30, 11, 6), k, 2);
        line(p, QPointF(60, 40), QPointF(60, 64), 4, k);
        poly(p, {{57, 18}, {63, 18}, {63, 42}, {57, 42}}, k);
    } else if (c == QLatin1String("29")) {
        serviceBoard(p);
        box(p, QRectF(24, 46, 52, 8), k);
        box(p, QRectF(24, 30, 5, 34), k);
        box(p, QRectF(71, 42, 5, 22), k);
        QPainterPath head;
        head.addEllipse(QPointF(37, 40), 4.5, 4.5);
        fill(p, head, k);
        box(p, QRectF(43, 38, 30, 8), k, 3);
    } else if (c == QLatin1String("40") || c == QLatin1String("41")) {
        board(p, kWide, b);
        residentialZone(p);
        if (c == QLatin1String("41"))
            endSlash(p, kWide);
    } else if (c == QLatin1String("42") || c == QLatin1String("43")) {
        plainBoard(p, QRectF(4, 22, 92, 56), w);
        townSilhouette(p, k);
        if (c == QLatin1String("43"))
            endSlash(p, QRectF(4, 22, 92, 56));
    } else if (c == QLatin1String("46") || c == QLatin1String("47")) {
        board(p, QRectF(4, 24, 92, 52), b);
        text(p, QPointF(50, 41), QStringLiteral("DROGA"), 10, w, 80);
        text(p, QPointF(50, 59), QStringLiteral("WEWNĘTRZNA"), 10, w, 80);
        if (c == QLatin1String("47"))
            endSlash(p, QRectF(4, 24, 92, 52));
    } else if (c == QLatin1String("51")) {
        board(p, kSquare, b);
        box(p, QRectF(24, 38, 46, 28), w, 4);
        box(p, QRectF(32, 31, 14, 8), w, 2);
        QPainterPath lens;
        lens.addEllipse(QPointF(47, 52), 9, 9);
        fill(p, lens, b);
        for (double a : {-30.0, 0.0, 30.0}) {
            const double r = a * 3.14159265358979323846 / 180;
            line(p, QPointF(74 + 2 * std::cos(r), 40 + 12 * std::sin(r)),
                 QPointF(84 + 2 * std::cos(r), 40 + 16 * std::sin(r)), 2.5, w);
        }
    } else {
        return false;
    }
    return true;
}
