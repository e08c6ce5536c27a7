#pragma once

// The motifs of the program's own pictures, for any picture that should look like the program:
// one palette – a calm deep blue, teal and soft green – the traffic light, the road and the logo.

#include "kit/paint.h"

#include <QColor>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

namespace artkit {

inline const QColor kDeep(22, 66, 120);
inline const QColor kTeal(28, 118, 128);
inline const QColor kMint(126, 192, 164);
inline const QColor kSky(214, 232, 246);
inline const QColor kPale(242, 247, 251);
inline const QColor kRoad(88, 96, 108);
inline const QColor kLine(250, 250, 246);
inline const QColor kRedLamp(230, 62, 50);
inline const QColor kAmberLamp(246, 180, 40);
inline const QColor kGreenLamp(60, 190, 112);
inline const QColor kInk(30, 40, 56);

using kit::text;
using kit::verticalGradient;

// The largest pixel size (down to 6) at which `s` fits into `width`.
qreal fitting(const QString &s, qreal width, qreal px, bool bold);

// A traffic light: a dark rounded body with three lamps, all lit softly (`lit` < 0) or one lit.
void trafficLight(QPainter &p, const QRectF &body, int lit = -1);

// A piece of road with its dashed centre line, running across `r`.
void roadBand(QPainter &p, const QRectF &r, const QColor &asphalt = kRoad);

// The logo: a traffic light beside the word "Kwerdal", with a road running under the word.
void logo(QPainter &p, const QRectF &r, const QColor &word = kDeep);

// A soft road sweeping across a picture, drawn faintly so that whatever lies over it stays legible.
void faintRoad(QPainter &p, const QSize &s, int alpha);
void hills(QPainter &p, const QSize &s, const QColor &far, const QColor &near);

} // namespace artkit
