#include "kit/sign_shapes.h"

#include "kit/paint.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

#include <cmath>

namespace signdraw {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Maps a pictogram designed on a w × h grid into a rectangle, keeping its proportions.
struct Frame
{
    Frame(const QRectF &r, double w, double h)
        : s(qMin(r.width() / w, r.height() / h))
        , o(r.center().x() - w * s / 2, r.center().y() - h * s / 2)
    {
    }
    QPointF operator()(double x, double y) const { return o + QPointF(x * s, y * s); }
    QRectF rect(double x, double y, double w, double h) const { return {(*this)(x, y), QSizeF(w * s, h * s)}; }
    double len(double d) const { return d * s; }
    QPainterPath poly(std::initializer_list<QPointF> pts) const
    {
        QPolygonF polygon;
        for (const QPointF &pt : pts)
            polygon << (*this)(pt.x(), pt.y());
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        return path;
    }
    QPainterPath path(std::initializer_list<QPointF> pts) const
    {
        QPainterPath path;
        bool first = true;
        for (const QPointF &pt : pts) {
            if (first)
                path.moveTo((*this)(pt.x(), pt.y()));
            else
                path.lineTo((*this)(pt.x(), pt.y()));
            first = false;
        }
        return path;
    }
    void disc(QPainter &p, double x, double y, double r, const QColor &c) const
    {
        QPainterPath path;
        path.addEllipse((*this)(x, y), len(r), len(r));
        fill(p, path, c);
    }
    void box(QPainter &p, double x, double y, double w, double h, const QColor &c, double radius = 0) const
    {
        QPainterPath path;
        path.addRoundedRect(rect(x, y, w, h), len(radius), len(radius));
        fill(p, path, c);
    }
    void ring(QPainter &p, double x, double y, double r, double width, const QColor &c) const
    {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(c, len(width)));
        p.drawEllipse((*this)(x, y), len(r), len(r));
        p.restore();
    }
    void stroke(QPainter &p, std::initializer_list<QPointF> pts, double width, const QColor &c) const
    {
        line(p, path(pts), len(width), c);
    }
    // A wheel that stays apart from the body above it.
    void wheel(QPainter &p, double x, double y, double r, const QColor &c, const QColor &bg) const
    {
        disc(p, x, y, r + 2, bg);
        disc(p, x, y, r, c);
    }
    double s;
    QPointF o;
};

} // namespace

QColor red()
{
    return QColor(204, 20, 38);
}
QColor yellow()
{
    return QColor(255, 204, 0);
}
QColor blue()
{
    return QColor(0, 83, 160);
}
QColor green()
{
    return QColor(0, 122, 72);
}
QColor orange()
{
    return QColor(245, 130, 20);
}
QColor ink()
{
    return QColor(22, 22, 22);
}
QColor faded()
{
    return QColor(150, 150, 150);
}
QColor white()
{
    return QColor(255, 255, 255);
}
QColor asphalt()
{
    return QColor(78, 80, 84);
}

void fill(QPainter &p, const QPainterPath &path, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void line(QPainter &p, const QPainterPath &path, double width, const QColor &colour, bool roundEnds)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, roundEnds ? Qt::RoundCap : Qt::FlatCap,
                  roundEnds ? Qt::RoundJoin : Qt::MiterJoin));
    p.drawPath(path);
    p.restore();
}

void line(QPainter &p, QPointF from, QPointF to, double width, const QColor &colour, bool roundEnds)
{
    QPainterPath path(from);
    path.lineTo(to);
    line(p, path, width, colour, roundEnds);
}

void text(QPainter &p, QPointF centre, const QString &s, double height, const QColor &colour, double maxWidth,
          bool bold)
{
    // Glyphs become a path so that they scale with the sign exactly, at any size, without hinting.
    const QFont font = kit::sansPixels(100, bold);
    QPainterPath path;
    path.addText(0, 0, font, s);
    const QRectF bounds = path.boundingRect();
    const double capHeight = QFontMetricsF(font).capHeight();
    double k = height / capHeight;
    if (maxWidth > 0 && bounds.width() * k > maxWidth)
        k = maxWidth / bounds.width();
    QTransform t;
    t.translate(centre.x() - (bounds.left() + bounds.width() / 2) * k, centre.y() + capHeight * k / 2);
    t.scale(k, k);
    fill(p, t.map(path), colour);
}

QPainterPath polyline(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF &pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    return path;
}

void box(QPainter &p, const QRectF &r, const QColor &c, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    fill(p, path, c);
}

void poly(QPainter &p, std::initializer_list<QPointF> pts, const QColor &c)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(pts));
    path.closeSubpath();
    fill(p, path, c);
}

QPainterPath mirrored(const QPainterPath &path)
{
    return QTransform(-1, 0, 0, 1, 100, 0).map(path);
}

void arrow(QPainter &p, const QPainterPath &shaft, double width, const QColor &colour, double headLength,
           double headWidth)
{
    if (headLength < 0)
        headLength = width * 2.0;
    if (headWidth < 0)
        headWidth = width * 2.6;
    const double length = shaft.length();
    if (length <= headLength)
        return;
    // The shaft stops under the head so that the tip stays sharp.
    const double stop = shaft.percentAtLength(length - headLength * 0.8);
    QPainterPath cut;
    constexpr int kSteps = 160;
    for (int i = 0; i <= kSteps; ++i) {
        const QPointF pt = shaft.pointAtPercent(stop * i / kSteps);
        if (i == 0)
            cut.moveTo(pt);
        else
            cut.lineTo(pt);
    }
    line(p, cut, width, colour, false);
    const QPointF tip = shaft.pointAtPercent(1);
    const double a = shaft.angleAtPercent(1) * kPi / 180;
    const QPointF dir(std::cos(a), -std::sin(a));
    const QPointF side(-dir.y(), dir.x());
    const QPointF base = tip - dir * headLength;
    QPainterPath head;
    head.addPolygon(QPolygonF{tip, base + side * headWidth / 2, base - side * headWidth / 2});
    head.closeSubpath();
    fill(p, head, colour);
}

void arrow(QPainter &p, QPointF from, QPointF to, double width, const QColor &colour, double headLength,
           double headWidth)
{
    QPainterPath shaft(from);
    shaft.lineTo(to);
    arrow(p, shaft, width, colour, headLength, headWidth);
}

void warningTriangle(QPainter &p, bool pointDown)
{
    const double top = 8, bottom = 87;
    auto tri = [&](double inset) {
        // An equilateral triangle shrunk towards its centroid by `inset` units of inradius.
        const QPointF apex(50, pointDown ? 100 - top : top);
        const QPointF left(4, pointDown ? 100 - bottom : bottom);
        const QPointF right(96, pointDown ? 100 - bottom : bottom);
        const QPointF c = (apex + left + right) / 3;
        const double inradius = (bottom - top) / 3;
        const double k = (inradius - inset) / inradius;
        QPainterPath path;
        path.addPolygon(QPolygonF{c + (apex - c) * k, c + (left - c) * k, c + (right - c) * k});
        path.closeSubpath();
        return path;
    };
    p.save();
    p.setPen(QPen(red(), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(red());
    p.drawPath(tri(2.5));
    p.restore();
    fill(p, tri(9), yellow());
}

void prohibitionDisc(QPainter &p, const QColor &face)
{
    QPainterPath outer, inner;
    outer.addEllipse(QPointF(50, 50), 46, 46);
    inner.addEllipse(QPointF(50, 50), 37, 37);
    fill(p, outer, red());
    fill(p, inner, face);
}

void prohibitionSlash(QPainter &p)
{
    const double d = 37 * std::sqrt(0.5);
    line(p, QPointF(50 - d, 50 - d), QPointF(50 + d, 50 + d), 7.5, red(), false);
}

void endOfProhibition(QPainter &p)
{
    QPainterPath disc;
    disc.addEllipse(QPointF(50, 50), 46, 46);
    fill(p, disc, white());
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(faded(), 1.2));
    p.drawEllipse(QPointF(50, 50), 45.4, 45.4);
    p.restore();
    cancelStripes(p, disc);
}

void cancelStripes(QPainter &p, const QPainterPath &clip)
{
    p.save();
    p.setClipPath(clip, Qt::IntersectClip);
    const QRectF b = clip.boundingRect();
    const QPointF c = b.center();
    const double r = qMax(b.width(), b.height());
    // A band of thin stripes running from bottom left to top right through the middle.
    for (int i = -2; i <= 2; ++i) {
        const QPointF shift(i * 3.3, i * 3.3);
        line(p, c + shift + QPointF(-r, r), c + shift + QPointF(r, -r), 1.7, ink(), false);
    }
    p.restore();
}

void mandatoryDisc(QPainter &p)
{
    QPainterPath outer, inner;
    outer.addEllipse(QPointF(50, 50), 46, 46);
    inner.addEllipse(QPointF(50, 50), 44.2, 44.2);
    fill(p, outer, white());
    fill(p, inner, blue());
}

void endSlash(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    QPainterPath clip;
    clip.addRect(area);
    p.setClipPath(clip, Qt::IntersectClip);
    line(p, area.bottomLeft() + QPointF(area.width() * 0.08, -area.height() * 0.08),
         area.topRight() + QPointF(-area.width() * 0.08, area.height() * 0.08), 6, colour, false);
    p.restore();
}

void board(QPainter &p, const QRectF &r, const QColor &face, const QColor &edge, double radius)
{
    QPainterPath outer, inner;
    outer.addRoundedRect(r, radius, radius);
    inner.addRoundedRect(r.adjusted(1.8, 1.8, -1.8, -1.8), qMax(0.0, radius - 1.5), qMax(0.0, radius - 1.5));
    fill(p, outer, edge);
    fill(p, inner, face);
}

void plainBoard(QPainter &p, const QRectF &r, const QColor &face)
{
    QPainterPath outer;
    outer.addRoundedRect(r, 3, 3);
    fill(p, outer, face);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink(), 1.6));
    p.drawRoundedRect(r.adjusted(2.2, 2.2, -2.2, -2.2), 2, 2);
    p.restore();
}

void car(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 58);
    f.box(p, 2, 22, 96, 24, c, 7);
    fill(p, f.poly({{20, 24}, {31, 5}, {68, 5}, {82, 24}}), c);
    fill(p, f.poly({{34, 9}, {48, 9}, {48, 22}, {27, 22}}), bg);
    fill(p, f.poly({{52, 9}, {65, 9}, {76, 22}, {52, 22}}), bg);
    f.wheel(p, 24, 46, 10, c, bg);
    f.wheel(p, 76, 46, 10, c, bg);
}

void carRear(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 80);
    fill(p, f.poly({{18, 4}, {82, 4}, {92, 38}, {8, 38}}), c);
    fill(p, f.poly({{24, 10}, {76, 10}, {83, 33}, {17, 33}}), bg);
    f.box(p, 3, 36, 94, 30, c, 6);
    f.box(p, 9, 44, 15, 8, bg, 2);
    f.box(p, 76, 44, 15, 8, bg, 2);
    f.box(p, 9, 64, 17, 15, c, 3);
    f.box(p, 74, 64, 17, 15, c, 3);
}

void carFront(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 80);
    fill(p, f.poly({{20, 4}, {80, 4}, {90, 36}, {10, 36}}), c);
    fill(p, f.poly({{25, 9}, {75, 9}, {82, 32}, {18, 32}}), bg);
    f.box(p, 3, 35, 94, 31, c, 6);
    f.disc(p, 16, 47, 6, bg);
    f.disc(p, 84, 47, 6, bg);
    f.box(p, 32, 43, 36, 4, bg, 1);
    f.box(p, 32, 51, 36, 4, bg, 1);
    f.box(p, 9, 64, 17, 15, c, 3);
    f.box(p, 74, 64, 17, 15, c, 3);
}

void truck(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 62);
    f.box(p, 2, 4, 63, 38, c, 2);
    fill(p, f.poly({{68, 14}, {88, 14}, {98, 30}, {98, 46}, {68, 46}}), c);
    fill(p, f.poly({{72, 18}, {86, 18}, {93, 30}, {72, 30}}), bg);
    f.box(p, 2, 41, 96, 6, c);
    f.wheel(p, 17, 50, 9, c, bg);
    f.wheel(p, 37, 50, 9, c, bg);
    f.wheel(p, 84, 50, 9, c, bg);
}

void truckRear(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 92);
    f.box(p, 6, 2, 88, 64, c, 3);
    f.box(p, 14, 10, 3, 50, bg);
    f.box(p, 83, 10, 3, 50, bg);
    f.box(p, 2, 66, 96, 9, c, 2);
    f.box(p, 8, 52, 14, 8, bg, 1);
    f.box(p, 78, 52, 14, 8, bg, 1);
    f.box(p, 8, 74, 22, 17, c, 3);
    f.box(p, 70, 74, 22, 17, c, 3);
}

void bus(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg, bool trolley)
{
    const Frame f(r, 100, 64);
    if (trolley) {
        f.stroke(p, {{30, 17}, {66, 1}}, 2.6, c);
        f.stroke(p, {{38, 17}, {74, 1}}, 2.6, c);
    }
    f.box(p, 2, 16, 96, 36, c, 6);
    for (int i = 0; i < 6; ++i)
        f.box(p, 7 + i * 14.5, 21, 11, 12, bg, 1.5);
    f.wheel(p, 21, 53, 8, c, bg);
    f.wheel(p, 79, 53, 8, c, bg);
}

void tram(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 64);
    f.stroke(p, {{38, 18}, {50, 7}, {62, 18}}, 2.6, c);
    f.stroke(p, {{40, 3}, {60, 3}}, 2.6, c);
    f.stroke(p, {{50, 7}, {50, 3}}, 2.6, c);
    f.box(p, 2, 18, 96, 34, c, 5);
    for (int i = 0; i < 5; ++i)
        f.box(p, 8 + i * 18, 23, 12, 13, bg, 1.5);
    for (double x : {14.0, 27.0, 73.0, 86.0})
        f.wheel(p, x, 54, 5, c, bg);
}

void motorcycle(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 72);
    f.ring(p, 17, 56, 13, 5, c);
    f.ring(p, 83, 56, 13, 5, c);
    fill(p, f.poly({{28, 52}, {38, 36}, {70, 35}, {78, 44}, {66, 53}}), c);
    f.stroke(p, {{70, 33}, {83, 56}}, 5, c);
    f.stroke(p, {{17, 56}, {34, 46}}, 5, c);
    f.stroke(p, {{66, 29}, {75, 27}}, 4, c);
    f.disc(p, 52, 9, 7.5, c);
    f.stroke(p, {{50, 18}, {44, 35}}, 10, c);
    f.stroke(p, {{50, 21}, {68, 30}}, 6, c);
    f.stroke(p, {{44, 36}, {58, 41}, {57, 52}}, 7, c);
}

void moped(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 66);
    f.ring(p, 19, 52, 12, 5, c);
    f.ring(p, 81, 52, 12, 5, c);
    f.stroke(p, {{19, 52}, {38, 48}, {60, 48}, {70, 20}}, 6, c);
    f.stroke(p, {{70, 20}, {81, 52}}, 5, c);
    f.stroke(p, {{64, 16}, {77, 16}}, 4.5, c);
    fill(p, f.poly({{14, 40}, {46, 36}, {44, 48}, {20, 50}}), c);
    f.box(p, 26, 28, 22, 6, c, 3);
}

void bicycle(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 64);
    f.ring(p, 20, 44, 17, 4.5, c);
    f.ring(p, 80, 44, 17, 4.5, c);
    f.stroke(p, {{20, 44}, {46, 44}, {36, 20}, {20, 44}}, 4.5, c);
    f.stroke(p, {{46, 44}, {70, 20}, {36, 20}}, 4.5, c);
    f.stroke(p, {{70, 20}, {80, 44}}, 4.5, c);
    f.stroke(p, {{70, 20}, {67, 11}, {77, 9}}, 4.5, c);
    f.stroke(p, {{36, 20}, {35, 13}}, 4.5, c);
    f.stroke(p, {{29, 12}, {41, 12}}, 5, c);
}

void tractor(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 80);
    f.stroke(p, {{22, 4}, {52, 4}}, 4, c);
    f.stroke(p, {{24, 4}, {24, 30}}, 4, c);
    f.stroke(p, {{50, 4}, {50, 40}}, 4, c);
    f.stroke(p, {{72, 40}, {72, 22}}, 4, c);
    f.box(p, 44, 38, 50, 18, c, 3);
    f.box(p, 30, 30, 22, 14, c, 2);
    f.disc(p, 28, 53, 26, c);
    f.disc(p, 28, 53, 13, bg);
    f.disc(p, 28, 53, 5, c);
    f.wheel(p, 82, 65, 13, c, bg);
    f.disc(p, 82, 65, 5, bg);
}

void trailerCar(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 152, 58);
    car(p, f.rect(0, 0, 100, 58), c, bg);
    f.stroke(p, {{98, 38}, {112, 38}}, 3, c);
    f.box(p, 110, 16, 40, 28, c, 2);
    f.wheel(p, 130, 47, 8, c, bg);
}

void horseCart(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 140, 72);
    f.box(p, 2, 22, 46, 16, c, 2);
    f.ring(p, 26, 52, 13, 4, c);
    f.stroke(p, {{46, 32}, {70, 34}}, 3, c);
    QPainterPath body;
    body.addEllipse(f.rect(60, 22, 52, 22));
    fill(p, body, c);
    fill(p, f.poly({{98, 28}, {114, 6}, {126, 10}, {112, 34}}), c);
    fill(p, f.poly({{112, 4}, {130, 2}, {139, 13}, {128, 16}, {116, 12}}), c);
    f.stroke(p, {{68, 38}, {64, 68}}, 5, c);
    f.stroke(p, {{78, 40}, {80, 68}}, 5, c);
    f.stroke(p, {{98, 40}, {96, 68}}, 5, c);
    f.stroke(p, {{106, 38}, {112, 68}}, 5, c);
    f.stroke(p, {{62, 28}, {54, 48}}, 4, c);
}

void handCart(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 82);
    f.disc(p, 21, 10, 7.5, c);
    f.stroke(p, {{25, 19}, {34, 45}}, 10, c);
    f.stroke(p, {{27, 24}, {52, 34}}, 6, c);
    f.stroke(p, {{34, 46}, {24, 78}}, 7, c);
    f.stroke(p, {{34, 46}, {44, 62}, {46, 78}}, 7, c);
    f.stroke(p, {{50, 33}, {60, 38}}, 3.5, c);
    fill(p, f.poly({{58, 34}, {97, 34}, {93, 58}, {62, 58}}), c);
    f.ring(p, 78, 68, 10, 4, c);
}

void pedestrian(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 60, 100);
    f.disc(p, 34, 10, 9, c);
    f.stroke(p, {{33, 24}, {29, 56}}, 12, c);
    f.stroke(p, {{32, 27}, {21, 40}, {16, 52}}, 7.5, c);
    f.stroke(p, {{34, 27}, {44, 40}, {50, 50}}, 7.5, c);
    f.stroke(p, {{29, 57}, {20, 75}, {12, 94}}, 9.5, c);
    f.stroke(p, {{29, 57}, {38, 75}, {46, 93}}, 9.5, c);
}

void children(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 100);
    pedestrian(p, f.rect(4, 0, 54, 94), c);
    pedestrian(p, f.rect(52, 30, 42, 70), c);
}

void cow(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 66);
    f.box(p, 22, 14, 64, 28, c, 10);
    fill(p, f.poly({{3, 12}, {23, 14}, {25, 32}, {9, 33}}), c);
    f.stroke(p, {{7, 12}, {3, 3}}, 3, c);
    f.stroke(p, {{19, 13}, {23, 3}}, 3, c);
    for (double x : {29.0, 39.0, 72.0, 81.0})
        f.stroke(p, {{x, 40}, {x, 63}}, 5.5, c);
    f.stroke(p, {{85, 18}, {95, 44}}, 3, c);
}

void deer(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 96);
    p.save();
    p.translate(f(50, 54));
    p.rotate(-28);
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), f.len(27), f.len(11));
    fill(p, body, c);
    p.restore();
    f.stroke(p, {{66, 42}, {77, 20}}, 9, c);
    QPainterPath head;
    head.addEllipse(f.rect(72, 12, 18, 11));
    fill(p, head, c);
    f.stroke(p, {{81, 13}, {79, 2}}, 2.5, c);
    f.stroke(p, {{80, 6}, {73, 2}}, 2.5, c);
    f.stroke(p, {{84, 13}, {91, 3}}, 2.5, c);
    f.stroke(p, {{68, 52}, {84, 62}, {97, 58}}, 5, c);
    f.stroke(p, {{62, 57}, {78, 72}, {91, 73}}, 5, c);
    f.stroke(p, {{33, 64}, {20, 76}, {6, 88}}, 6, c);
    f.stroke(p, {{38, 66}, {28, 82}, {16, 94}}, 6, c);
}

void locomotive(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 68);
    fill(p, f.poly({{24, 2}, {37, 2}, {34, 19}, {27, 19}}), c);
    QPainterPath dome;
    dome.addEllipse(f.rect(44, 9, 13, 12));
    fill(p, dome, c);
    f.box(p, 16, 18, 54, 27, c, 5);
    f.box(p, 68, 5, 30, 40, c, 2);
    f.box(p, 74, 11, 17, 13, bg, 1);
    fill(p, f.poly({{3, 54}, {16, 36}, {16, 54}}), c);
    f.box(p, 10, 43, 88, 7, c);
    f.wheel(p, 29, 55, 10, c, bg);
    f.wheel(p, 53, 55, 10, c, bg);
    f.wheel(p, 81, 57, 8, c, bg);
}

void fence(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 70);
    for (int i = 0; i < 6; ++i) {
        const double x = 6 + i * 16.5;
        fill(p, f.poly({{x, 12}, {x + 4.5, 3}, {x + 9, 12}, {x + 9, 68}, {x, 68}}), c);
    }
    f.box(p, 1, 22, 98, 8, c);
    f.box(p, 1, 48, 98, 8, c);
}

void plane(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 100);
    p.save();
    p.translate(f(50, 50));
    p.rotate(45);
    p.translate(-f(50, 50));
    f.box(p, 45, 2, 10, 94, c, 5);
    fill(p, f.poly({{50, 32}, {98, 58}, {98, 65}, {50, 52}, {2, 65}, {2, 58}}), c);
    fill(p, f.poly({{50, 80}, {70, 91}, {70, 96}, {50, 91}, {30, 96}, {30, 91}}), c);
    p.restore();
}

void trafficLight(QPainter &p, const QRectF &r)
{
    const Frame f(r, 38, 100);
    f.box(p, 0, 0, 38, 100, ink(), 8);
    f.disc(p, 19, 18, 11, red());
    f.disc(p, 19, 50, 11, yellow());
    f.disc(p, 19, 82, 11, green());
}

void wheelchair(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 90, 100);
    f.disc(p, 36, 10, 9, c);
    f.stroke(p, {{36, 24}, {36, 52}}, 10, c);
    f.stroke(p, {{36, 52}, {62, 52}, {72, 78}}, 8, c);
    f.stroke(p, {{37, 31}, {56, 40}}, 6, c);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(c, f.len(6), Qt::SolidLine, Qt::FlatCap));
    p.drawArc(f.rect(12, 44, 52, 52), 100 * 16, 250 * 16);
    p.restore();
}

void horn(QPainter &p, const QRectF &r, const QColor &c)
{
    const Frame f(r, 100, 60);
    fill(p, f.poly({{8, 23}, {42, 26}, {88, 3}, {88, 57}, {42, 34}, {8, 37}}), c);
    f.box(p, 0, 25, 10, 10, c, 2);
}

void chainWheel(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg)
{
    const Frame f(r, 100, 100);
    f.disc(p, 50, 50, 46, c);
    f.disc(p, 50, 50, 24, bg);
    f.disc(p, 50, 50, 11, c);
    f.ring(p, 50, 50, 36, 2.8, bg);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        f.stroke(p, {{50 + 26 * std::cos(a), 50 + 26 * std::sin(a)}, {50 + 45 * std::cos(a), 50 + 45 * std::sin(a)}},
                 2.8, bg);
    }
}

} // namespace signdraw
