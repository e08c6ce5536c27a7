#pragma once

// The painter helpers every drawing of the generator shares: one face for the words in pictures,
// text in a box, a vertical gradient. Kept here once so that a picture's lettering looks the same
// whichever part drew it.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

namespace kit {

// How a fractional pixel size becomes a whole one. The A/D/T scenes were laid out with sizes cut
// down, the rest with sizes rounded; both stay as they were so that no picture moves by a pixel.
enum class PixelRounding { Nearest, Down };

// DejaVu Sans at `px` pixels (never below one).
QFont sansPixels(double px, bool bold = false, PixelRounding rounding = PixelRounding::Nearest);
// DejaVu Sans at `pointSize` points, for the road scenes, whose lettering is set in points.
QFont sansPoints(double pointSize, bool bold = false);

// `s` in `r` with exactly the alignment and wrapping `flags` ask for.
void text(QPainter &p, const QRectF &r, const QString &s, double px, const QColor &c, int flags = Qt::AlignCenter,
          bool bold = false);

// Fills `r` from `top` at its upper edge to `bottom` at its lower edge.
void verticalGradient(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);

} // namespace kit
