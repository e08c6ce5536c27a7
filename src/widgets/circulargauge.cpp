#include "widgets/circulargauge.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantMap>
#include <QtMath>

#include <cmath>

namespace {

// The scale starts at the lower left and sweeps clockwise over the top to the lower right.
constexpr double kStartAngle = 225.0;
constexpr double kSweep = 270.0;

const QColor kFace(250, 250, 246);
const QColor kRim(96, 96, 96);
const QColor kNeedle(176, 24, 24);

// A readable step for the labelled ticks: 1, 2 or 5 times a power of ten, the smallest that
// keeps the labels at most `maxLabels` intervals apart along the scale.
double labelStep(double maximum, int maxLabels)
{
    if (maximum <= 0)
        return 1;
    for (double power = 1;; power *= 10) {
        for (double factor : {1.0, 2.0, 5.0}) {
            const double step = factor * power;
            if (maximum / step <= maxLabels)
                return step;
        }
    }
}

// The step of the small unlabelled ticks between two labelled ones, or 0 for none.
double minorStep(double step)
{
    if (std::fmod(step, 5) == 0)
        return step / 5;
    if (std::fmod(step, 2) == 0)
        return step / 2;
    return 0;
}

} // namespace

CircularGauge::CircularGauge(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void CircularGauge::setValue(double value)
{
    if (std::isnan(value))
        value = 0;
    m_value = qBound(0.0, value, m_maximum);
    update();
}

void CircularGauge::setMaximum(double maximum)
{
    // A scale that ends at or below zero has no room for a needle; it collapses to a single point.
    m_maximum = maximum > 0 ? maximum : 0;
    m_value = qBound(0.0, m_value, m_maximum);
    update();
}

void CircularGauge::setSections(const QList<Section> &sections)
{
    m_sections = sections;
    update();
}

QVariantList CircularGauge::sectionsAsVariant() const
{
    QVariantList list;
    for (const Section &section : m_sections) {
        QVariantMap map;
        map.insert(QStringLiteral("from"), section.from);
        map.insert(QStringLiteral("to"), section.to);
        map.insert(QStringLiteral("color"), section.color);
        list.append(map);
    }
    return list;
}

QString CircularGauge::valueText() const
{
    return QStringLiteral("%1").arg(qRound64(m_value), 3, 10, QLatin1Char('0'));
}

QSize CircularGauge::sizeHint() const
{
    return QSize(160, 160);
}

void CircularGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const qreal side = qMin(width(), height());
    const qreal radius = side / 2 - 2;
    if (radius < 8)
        return;
    const QPointF centre(width() / 2.0, height() / 2.0);
    const auto angleOf = [this](double v) {
        const double fraction = m_maximum > 0 ? qBound(0.0, v / m_maximum, 1.0) : 0.0;
        return kStartAngle - kSweep * fraction;
    };
    // Qt measures angles counter-clockwise with y pointing down, hence the minus on the sine.
    const auto pointAt = [&centre](double degrees, qreal distance) {
        const double rad = qDegreesToRadians(degrees);
        return centre + QPointF(std::cos(rad) * distance, -std::sin(rad) * distance);
    };

    painter.setPen(QPen(kRim, qMax<qreal>(1.5, radius / 40)));
    painter.setBrush(kFace);
    painter.drawEllipse(centre, radius, radius);

    // The coloured bands: thick arcs lying along the scale, each covering its part of it.
    const qreal bandRadius = radius * 0.86;
    const qreal bandWidth = radius * 0.10;
    const QRectF bandRect(centre.x() - bandRadius, centre.y() - bandRadius, 2 * bandRadius, 2 * bandRadius);
    painter.setBrush(Qt::NoBrush);
    for (const Section &section : m_sections) {
        const double from = angleOf(qMin(section.from, section.to));
        const double to = angleOf(qMax(section.from, section.to));
        if (from - to <= 0)
            continue;
        painter.setPen(QPen(section.color, bandWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawArc(bandRect, qRound(from * 16), qRound((to - from) * 16));
    }

    // How many labels fit along the arc decides their step, so a small dial stays uncluttered.
    QFont labelFont = font();
    labelFont.setPixelSize(qMax(7, int(radius * 0.14)));
    painter.setFont(labelFont);
    const QFontMetricsF labelMetrics(labelFont);
    const qreal labelRadius = radius * 0.56;
    const qreal widestLabel = labelMetrics.horizontalAdvance(QString::number(std::ceil(m_maximum)));
    const qreal arcLength = labelRadius * qDegreesToRadians(kSweep);
    const int maxLabels = qBound(1, int(arcLength / (widestLabel * 2.2 + 1)), 6);
    const double step = labelStep(m_maximum, maxLabels);
    const double small = minorStep(step);
    const qreal tickOuter = radius * 0.80;
    const double epsilon = 1e-9 * qMax(1.0, m_maximum);

    if (small > 0 && m_maximum > 0) {
        painter.setPen(QPen(kRim, qMax<qreal>(1, radius / 100)));
        for (double v = 0; v <= m_maximum + epsilon; v += small)
            painter.drawLine(pointAt(angleOf(v), tickOuter), pointAt(angleOf(v), radius * 0.75));
    }
    painter.setPen(QPen(Qt::black, qMax<qreal>(1.5, radius / 50)));
    for (int i = 0;; ++i) {
        const double v = i * step;
        if (v > m_maximum + epsilon)
            break;
        const double angle = angleOf(v);
        painter.drawLine(pointAt(angle, tickOuter), pointAt(angle, radius * 0.70));
        QRectF labelRect(0, 0, widestLabel + 4, labelMetrics.height());
        labelRect.moveCenter(pointAt(angle, labelRadius));
        painter.drawText(labelRect, Qt::AlignCenter, QString::number(qRound64(v)));
        if (m_maximum <= 0)
            break;
    }

    // The value in the open gap at the bottom, where no label stands, below the needle's hub.
    QFont valueFont = font();
    valueFont.setPixelSize(qMax(8, int(radius * 0.24)));
    valueFont.setBold(true);
    painter.setFont(valueFont);
    QRectF valueRect(0, 0, radius * 0.8, radius * 0.3);
    valueRect.moveCenter(centre + QPointF(0, radius * 0.5));
    painter.setPen(Qt::black);
    painter.drawText(valueRect, Qt::AlignCenter, valueText());

    // The needle: a slim wedge from the hub that stops short of the bands so their colours stay visible.
    const double needleAngle = angleOf(m_value);
    const qreal halfBase = qMax<qreal>(2, radius * 0.05);
    const QPointF tip = pointAt(needleAngle, radius * 0.76);
    QPainterPath needle;
    needle.moveTo(pointAt(needleAngle + 90, halfBase));
    needle.lineTo(tip);
    needle.lineTo(pointAt(needleAngle - 90, halfBase));
    needle.lineTo(pointAt(needleAngle + 180, halfBase * 2));
    needle.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNeedle);
    painter.drawPath(needle);
    painter.setBrush(kRim);
    painter.drawEllipse(centre, halfBase * 1.6, halfBase * 1.6);
}
