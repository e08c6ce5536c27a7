#include "widgets/captionlabel.h"

#include <QPainter>

namespace {

// How far the shadow falls below and to the right of the letters.
constexpr int kShadowOffset = 2;
// The shadow is smudged over this many pixels around its place, which softens its edges.
constexpr int kShadowSpread = 1;

} // namespace

CaptionLabel::CaptionLabel(QWidget *parent)
    : QWidget(parent)
    , m_color(0, 0, 128)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void CaptionLabel::setText(const QString &text)
{
    m_text = text;
    updateGeometry();
    update();
}

void CaptionLabel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QSize CaptionLabel::sizeHint() const
{
    const QFontMetrics fm(font());
    const int extra = kShadowOffset + kShadowSpread + 2;
    return QSize(fm.horizontalAdvance(m_text) + extra, fm.height() + extra);
}

void CaptionLabel::paintEvent(QPaintEvent *)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRect area = rect().adjusted(1, 1, -(kShadowOffset + kShadowSpread), -(kShadowOffset + kShadowSpread));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;

    // Nine faint copies around the shadow's place add up to a dark middle with a blurred rim.
    painter.setPen(QColor(0, 0, 0, 36));
    for (int dy = -kShadowSpread; dy <= kShadowSpread; ++dy) {
        for (int dx = -kShadowSpread; dx <= kShadowSpread; ++dx)
            painter.drawText(area.translated(kShadowOffset + dx, kShadowOffset + dy), flags, m_text);
    }

    painter.setPen(m_color);
    painter.drawText(area, flags, m_text);
}
