#pragma once

// What the scene files share among themselves and nobody else needs: the frame of a question
// picture, the size of a lane from above, and a few small drawings more than one file uses.

#include "kit/paint.h"
#include "kit/scenes.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

namespace scene::detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kWidth = 480;
constexpr double kHeight = 360;
inline const QPointF kCentre(240, 180);
constexpr double kLane = 34;     // one lane from above, in pixels
constexpr double kPavement = 14; // pavement next to the road from above

QColor glassColour();
QColor indicatorColour();
QColor beaconColour();
// A soft light around a lamp that is on.
void glow(QPainter &p, const QPointF &at, double radius, const QColor &colour);
// A rider on a two-wheeler from above, `y` along the vehicle.
void rider(QPainter &p, double y, const QColor &clothes, const QColor &helmet);
// The blue lamps on a roof from above, lit or not.
void beacons(QPainter &p, double y, double w, bool lit);
// Which way a path runs at `percent` of its length, as a heading.
double headingAt(const QPainterPath &path, double percent);

} // namespace scene::detail
