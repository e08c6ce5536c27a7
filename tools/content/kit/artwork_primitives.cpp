#include "kit/artwork_primitives.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>
#include <functional>

namespace artkit {

qreal fitting(const QString &s, qreal width, qreal px, bool bold)
{
    while (px > 6 && QFontMetricsF(kit::sansPixels(px, bold)).horizontalAdvance(s) > width)
        px -= 1;
    return px;
}

void trafficLight(QPainter &p, const QRectF &body, int lit)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = body.width();
    QLinearGradient housing(body.topLeft(), body.topRight());
    housing.setColorAt(0, QColor(40, 46, 56));
    housing.setColorAt(0.5, QColor(62, 70, 82));
    housing.setColorAt(1, QColor(34, 40, 50));
    p.setPen(QPen(QColor(20, 24, 30), qMax(1.0, w / 40)));
    p.setBrush(housing);
    p.drawRoundedRect(body, w * 0.32, w * 0.32);
    const QColor lamps[3] = {kRedLamp, kAmberLamp, kGreenLamp};
    const qreal step = body.height() / 3;
    for (int k = 0; k < 3; ++k) {
        const QPointF c(body.center().x(), body.top() + step * (k + 0.5));
        const qreal r = qMin(w, step) * 0.34;
        const bool on = lit < 0 || lit == k;
        QRadialGradient glass(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
        glass.setColorAt(0, on ? lamps[k].lighter(150) : lamps[k].darker(300));
        glass.setColorAt(1, on ? lamps[k] : lamps[k].darker(420));
        p.setPen(Qt::NoPen);
        p.setBrush(glass);
        p.drawEllipse(c, r, r);
        // the visor over each lamp
        p.setBrush(QColor(24, 28, 36, 200));
        QPainterPath visor;
        visor.moveTo(c + QPointF(-r * 1.15, -r * 0.9));
        visor.quadTo(c + QPointF(0, -r * 1.6), c + QPointF(r * 1.15, -r * 0.9));
        visor.lineTo(c + QPointF(r * 1.05, -r * 0.75));
        visor.quadTo(c + QPointF(0, -r * 1.3), c + QPointF(-r * 1.05, -r * 0.75));
        visor.closeSubpath();
        p.drawPath(visor);
    }
    p.restore();
}

void roadBand(QPainter &p, const QRectF &r, const QColor &asphalt)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(asphalt);
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    QPen dash(kLine, qMax(1.0, r.height() / 9), Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({3, 2.4});
    p.setPen(dash);
    const qreal y = r.center().y();
    p.drawLine(QPointF(r.left() + r.height(), y), QPointF(r.right() - r.height(), y));
    p.restore();
}

void logo(QPainter &p, const QRectF &r, const QColor &word)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const qreal h = r.height();
    const QRectF light(r.left() + h * 0.04, r.top() + h * 0.04, h * 0.34, h * 0.92);
    trafficLight(p, light);
    const QRectF wordBox(light.right() + h * 0.14, r.top(), r.right() - light.right() - h * 0.16, h * 0.74);
    const QString name = QStringLiteral("Kwerdal");
    const qreal px = fitting(name, wordBox.width(), h * 0.5, true);
    text(p, wordBox, name, px, word, Qt::AlignLeft | Qt::AlignVCenter, true);
    const qreal wordWidth = QFontMetricsF(kit::sansPixels(px, true)).horizontalAdvance(name);
    roadBand(p, QRectF(wordBox.left(), r.top() + h * 0.74, wordWidth, h * 0.12));
    p.restore();
}

void faintRoad(QPainter &p, const QSize &s, int alpha)
{
    const qreal w = s.width(), h = s.height();
    QPainterPath road;
    road.moveTo(-0.05 * w, 0.95 * h);
    road.cubicTo(0.3 * w, 0.7 * h, 0.55 * w, 0.88 * h, 1.05 * w, 0.55 * h);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(kRoad.red(), kRoad.green(), kRoad.blue(), alpha), h * 0.09, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(road);
    QPen dash(QColor(255, 255, 255, qMin(255, alpha * 2)), h * 0.006, Qt::CustomDashLine, Qt::FlatCap);
    dash.setDashPattern({6, 6});
    p.setPen(dash);
    p.drawPath(road);
}

void hills(QPainter &p, const QSize &s, const QColor &far, const QColor &near)
{
    const qreal w = s.width(), h = s.height();
    QPainterPath back;
    back.moveTo(0, 0.62 * h);
    back.cubicTo(0.25 * w, 0.5 * h, 0.45 * w, 0.6 * h, 0.65 * w, 0.55 * h);
    back.cubicTo(0.8 * w, 0.5 * h, 0.92 * w, 0.56 * h, w, 0.52 * h);
    back.lineTo(w, h);
    back.lineTo(0, h);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(0, 0.74 * h);
    front.cubicTo(0.3 * w, 0.64 * h, 0.6 * w, 0.76 * h, w, 0.66 * h);
    front.lineTo(w, h);
    front.lineTo(0, h);
    front.closeSubpath();
    p.setBrush(near);
    p.drawPath(front);
}

} // namespace artkit
