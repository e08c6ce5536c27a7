#include "widgets/twostateswitch.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor kOnTrack(60, 150, 90);
const QColor kOffTrack(150, 150, 150);
const QColor kKnob(Qt::white);

} // namespace

TwoStateSwitch::TwoStateSwitch(QWidget *parent)
    : QWidget(parent)
{
    // Space only reaches a widget that can hold the keyboard focus.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

void TwoStateSwitch::setChecked(bool checked)
{
    if (checked == m_checked)
        return;
    m_checked = checked;
    update();
    emit stateChanged(m_checked);
}

void TwoStateSwitch::setOnCaption(const QString &caption)
{
    m_onCaption = caption;
    updateGeometry();
    update();
}

void TwoStateSwitch::setOffCaption(const QString &caption)
{
    m_offCaption = caption;
    updateGeometry();
    update();
}

QSize TwoStateSwitch::sizeHint() const
{
    const QFontMetrics fm(font());
    const int height = fm.height() + 10;
    const int caption = qMax(fm.horizontalAdvance(m_onCaption), fm.horizontalAdvance(m_offCaption));
    // Room for the longer caption beside the knob, so the track keeps its length when it flips.
    return QSize(qMax(2 * height, caption + height + height / 2 + 8), height);
}

void TwoStateSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF track = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal round = track.height() / 2;
    QColor trackColor = m_checked ? kOnTrack : kOffTrack;
    if (!isEnabled())
        trackColor = trackColor.lighter(140);
    painter.setPen(QPen(trackColor.darker(130), 1));
    painter.setBrush(trackColor);
    painter.drawRoundedRect(track, round, round);

    // The knob rests at the right end when on, at the left when off; the caption fills the other side.
    const qreal inset = 2.5;
    const qreal knobSize = track.height() - 2 * inset;
    QRectF knob(0, 0, knobSize, knobSize);
    QRectF captionRect = track.adjusted(round / 2, 0, -round / 2, 0);
    if (m_checked) {
        knob.moveTopRight(QPointF(track.right() - inset, track.top() + inset));
        captionRect.setRight(knob.left() - 2);
    } else {
        knob.moveTopLeft(QPointF(track.left() + inset, track.top() + inset));
        captionRect.setLeft(knob.right() + 2);
    }

    painter.setPen(isEnabled() ? Qt::white : QColor(235, 235, 235));
    painter.drawText(captionRect, Qt::AlignCenter, m_checked ? m_onCaption : m_offCaption);

    painter.setPen(QPen(hasFocus() ? palette().color(QPalette::Highlight) : trackColor.darker(150), 1));
    painter.setBrush(kKnob);
    painter.drawEllipse(knob);
}

void TwoStateSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    // Letting go outside the switch is the usual way to change one's mind, so only a release inside counts.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        setChecked(!m_checked);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TwoStateSwitch::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        setChecked(!m_checked);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
