#include "kit/paint.h"

#include <QLinearGradient>
#include <QPainter>

namespace kit {

QFont sansPixels(double px, bool bold, PixelRounding rounding)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, rounding == PixelRounding::Nearest ? qRound(px) : int(px)));
    f.setBold(bold);
    return f;
}

QFont sansPoints(double pointSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(pointSize);
    f.setBold(bold);
    return f;
}

void text(QPainter &p, const QRectF &r, const QString &s, double px, const QColor &c, int flags, bool bold)
{
    p.save();
    p.setFont(sansPixels(px, bold));
    p.setPen(c);
    p.drawText(r, flags, s);
    p.restore();
}

void verticalGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

} // namespace kit
