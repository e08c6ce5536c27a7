#include "widgets/smoothprogressbar.h"

#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

const QColor kTrough(240, 240, 240);
const QColor kFill(58, 128, 206);
const QColor kBorder(150, 150, 150);

} // namespace

SmoothProgressBar::SmoothProgressBar(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void SmoothProgressBar::setPosition(double position)
{
    m_position = position;
    update();
}

void SmoothProgressBar::setMinimum(double minimum)
{
    m_minimum = minimum;
    update();
}

void SmoothProgressBar::setMaximum(double maximum)
{
    m_maximum = maximum;
    update();
}

QString SmoothProgressBar::text() const
{
    // The percentage must read exactly as C's printf writes it, and QString::asprintf differs on an
    // exact half: it rounds 0.5 up to "1", where printf rounds to the even neighbour and writes "0".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f%%", m_position);
    return QString::fromLatin1(buffer);
}

QSize SmoothProgressBar::sizeHint() const
{
    const QFontMetrics fm(font());
    return QSize(qMax(150, fm.horizontalAdvance(QStringLiteral("100%")) * 3), fm.height() + 8);
}

void SmoothProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = qMin<qreal>(frame.height() / 2, 8);
    QPainterPath shape;
    shape.addRoundedRect(frame, radius, radius);

    double fraction = 0;
    const double span = m_maximum - m_minimum;
    if (span > 0)
        fraction = (m_position - m_minimum) / span;
    else
        fraction = m_position >= m_maximum ? 1 : 0;
    fraction = qBound(0.0, fraction, 1.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(kTrough);
    painter.drawPath(shape);

    // The fill is cut from the same rounded shape, so its left end follows the frame's curve.
    const QRectF filled(frame.left(), frame.top(), frame.width() * fraction, frame.height());
    painter.save();
    painter.setClipPath(shape);
    painter.fillRect(filled, isEnabled() ? kFill : kFill.lighter(150));
    painter.restore();

    painter.setPen(QPen(kBorder, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);

    // Dark digits over the empty part, white over the fill: readable wherever the edge falls.
    const QString caption = text();
    painter.save();
    painter.setClipRect(filled);
    painter.setPen(Qt::white);
    painter.drawText(frame, Qt::AlignCenter, caption);
    painter.restore();
    painter.save();
    painter.setClipRect(QRectF(filled.right(), frame.top(), frame.right() - filled.right() + 1, frame.height()));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(frame, Qt::AlignCenter, caption);
    painter.restore();
}
