#pragma once

// Small drawings the road-user, manoeuvre and vehicle questions share.

#include "rules/rules_common.h"

#include <QPainterPath>
#include <QPointF>

namespace rules {

// A person facing the viewer in the view through the windscreen; `reflective` makes the
// reflective bands shine as they do in headlights.
void personAt(QPainter &p, const View &v, double x, double z, const QColor &coat, bool reflective, bool whiteCane);

// A road going over a crest: beyond the top of the hill there is only sky.
void drawCrest(QPainter &p, View v);

// A railway line crossing the road `z` metres ahead, with half-barriers (0 up .. 1 down) and the red
// lamps (-1 dark, 0 or 1 the lamp lit), or with a STOP sign and no barriers.
void drawRailwayAhead(QPainter &p, const View &v, double z, double barrierDown, int lamp, bool barriers, bool stop);

// A side street leaving the straight road downwards (a T-junction) at x, `width` pixels wide.
void drawSideStreetDown(QPainter &p, double x, double top, double width = 68);
void drawSideStreetUp(QPainter &p, double x, double bottom, double width = 68);
QPainterPath line(const QPointF &a, const QPointF &b);
QPainterPath curve(const QPointF &a, const QPointF &control, const QPointF &b);

// Overtaking: out into the other lane, past, and back.
QPainterPath overtakingPath(double fromX, double y, double otherY, double toX);

} // namespace rules
