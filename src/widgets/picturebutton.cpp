#include "widgets/picturebutton.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kDefaultFill(166, 202, 240);

// The badge font: a little smaller than the caption and bold, so a digit in it stays readable.
QFont badgeFont(const QFont &base)
{
    QFont font = base;
    if (base.pixelSize() > 0)
        font.setPixelSize(qMax(8, base.pixelSize() * 4 / 5));
    else
        font.setPointSizeF(qMax(6.0, base.pointSizeF() * 0.8));
    font.setBold(true);
    return font;
}

// Halfway between the colour and white: how a button that cannot be pressed looks washed out.
QColor washedOut(const QColor &color)
{
    return QColor((color.red() + 255) / 2, (color.green() + 255) / 2, (color.blue() + 255) / 2);
}

} // namespace

PictureButton::PictureButton(QWidget *parent)
    : QAbstractButton(parent)
    , m_color(kDefaultFill)
    , m_badgeColor(Qt::red)
    , m_badgeTextColor(Qt::white)
{
    // Without this the button never hears that the mouse came over it and cannot darken.
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // A click works the button and leaves the keyboard focus where it was: with the page, whose
    // keys stand for its buttons, and never on a button that Space would press.
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::setColor(const QColor &color)
{
    m_color = color;
    update();
}

void PictureButton::setBadgeText(const QString &text)
{
    m_badgeText = text;
    update();
}

void PictureButton::setBadgeVisible(bool visible)
{
    m_badgeVisible = visible;
    update();
}

void PictureButton::setBadgeColor(const QColor &color)
{
    m_badgeColor = color;
    update();
}

void PictureButton::setBadgeTextColor(const QColor &color)
{
    m_badgeTextColor = color;
    update();
}

void PictureButton::setBadgeBorderColor(const QColor &color)
{
    m_badgeBorderColor = color;
    update();
}

void PictureButton::setBadgeRadius(int radius)
{
    m_badgeRadius = radius;
    update();
}

void PictureButton::setPicture(const QString &path)
{
    m_picture = path;
    // A missing or broken file leaves a null pixmap, and the button simply shows its caption.
    m_pixmap = path.isEmpty() ? QPixmap() : QPixmap(path);
    updateGeometry();
    update();
}

QSize PictureButton::sizeHint() const
{
    const QFontMetrics fm(font());
    int width = qMax(120, fm.horizontalAdvance(text()) + 24);
    int height = qMax(40, fm.height() + 24);
    if (!m_pixmap.isNull()) {
        height += 48;
        width = qMax(width, 72);
    }
    return QSize(qMin(width, 240), height);
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The badge sits half outside the body's corner; since nothing may be drawn outside the widget,
    // the body gives up a strip at the top and right for the badge to hang over.
    const QFont smallFont = badgeFont(font());
    const QFontMetrics badgeMetrics(smallFont);
    const int badgeHeight = qMin(badgeMetrics.height() + 2, height() / 2);
    // A button that never carries a badge (the window's own small buttons) keeps its whole face.
    const int margin = m_badgeText.isEmpty() ? 0 : badgeHeight / 2;
    const QRectF body = QRectF(rect()).adjusted(0.5, margin + 0.5, -margin - 0.5, -0.5);
    const qreal radius = qMin<qreal>(6, body.height() / 4);

    QColor fill = m_color;
    QColor textColor = palette().color(QPalette::Active, QPalette::ButtonText);
    if (!isEnabled()) {
        fill = washedOut(m_color);
        textColor = Qt::gray;
    } else if (isDown() || isChecked()) {
        fill = m_color.darker(125);
    } else if (underMouse()) {
        fill = m_color.darker(110);
    }
    painter.setPen(QPen(fill.darker(130), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(body, radius, radius);

    if (hasFocus()) {
        // A keyboard user has to see which button Space would press.
        painter.setPen(QPen(textColor, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(3, 3, -3, -3), radius / 2, radius / 2);
    }

    const QRect content = body.toAlignedRect().adjusted(6, 4, -6, -4);
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;
    QRect captionRect = content;
    if (!m_pixmap.isNull()) {
        // The caption keeps the lines it needs at the bottom; the picture takes whatever is left.
        QRect pictureRect = content;
        if (!text().isEmpty()) {
            const QRect needed = painter.fontMetrics().boundingRect(content, flags, text());
            const int captionHeight = qMin(needed.height(), content.height() / 2);
            captionRect = QRect(content.left(), content.bottom() - captionHeight + 1, content.width(), captionHeight);
            pictureRect.setBottom(captionRect.top() - 3);
        }
        if (pictureRect.width() > 0 && pictureRect.height() > 0) {
            const QSize scaled = m_pixmap.size().scaled(pictureRect.size(), Qt::KeepAspectRatio);
            QRect target(QPoint(), scaled);
            target.moveCenter(pictureRect.center());
            painter.save();
            if (!isEnabled())
                painter.setOpacity(0.4);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawPixmap(target, m_pixmap);
            painter.restore();
        }
    }
    if (!text().isEmpty()) {
        painter.setPen(textColor);
        const int vertical = m_pixmap.isNull() ? Qt::AlignVCenter : Qt::AlignBottom;
        painter.drawText(captionRect, flags | vertical, text());
    }

    if (m_badgeVisible) {
        const int textWidth = badgeMetrics.horizontalAdvance(m_badgeText);
        const int badgeWidth = qMin(qMax(badgeHeight, textWidth + badgeHeight / 2 + 4), width());
        const QRectF badge(width() - badgeWidth + 0.5, 0.5, badgeWidth - 1, badgeHeight - 1);
        painter.setPen(QPen(badgeBorderColor(), 1));
        painter.setBrush(m_badgeColor);
        const qreal radius = m_badgeRadius < 0 ? badge.height() / 2 : qMin<qreal>(m_badgeRadius, badge.height() / 2);
        painter.drawRoundedRect(badge, radius, radius);
        painter.setFont(smallFont);
        painter.setPen(m_badgeTextColor);
        painter.drawText(badge, Qt::AlignCenter, m_badgeText);
    }
}
