#pragma once

// Shapes and pictograms the sign drawers share. Everything is in the 100-unit box of one sign;
// a pictogram is drawn into the rectangle it is given, keeping its own proportions.

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

class QPainter;

namespace signdraw {

// The colours of the regulation, as they look printed.
QColor red();
QColor yellow();
QColor blue();
QColor green();
QColor orange();
QColor ink();   // the black of pictograms
QColor faded(); // the grey of a cancelled prohibition
QColor white();
QColor asphalt();

void fill(QPainter &p, const QPainterPath &path, const QColor &colour);
// Strokes a path with round ends, as the limbs of people and the frames of bicycles are drawn.
void line(QPainter &p, const QPainterPath &path, double width, const QColor &colour, bool roundEnds = true);
void line(QPainter &p, QPointF from, QPointF to, double width, const QColor &colour, bool roundEnds = true);

// Text centred on `centre` with capitals `height` units high, narrowed to `maxWidth` if given.
void text(QPainter &p, QPointF centre, const QString &s, double height, const QColor &colour, double maxWidth = 0,
          bool bold = true);

// An arrow along `shaft` (head at its end).
void arrow(QPainter &p, const QPainterPath &shaft, double width, const QColor &colour, double headLength = -1,
           double headWidth = -1);
void arrow(QPainter &p, QPointF from, QPointF to, double width, const QColor &colour, double headLength = -1,
           double headWidth = -1);
QPainterPath polyline(std::initializer_list<QPointF> points);
// A filled rectangle, its corners rounded by `radius`.
void box(QPainter &p, const QRectF &r, const QColor &c, double radius = 0);
// A filled closed polygon through `pts`.
void poly(QPainter &p, std::initializer_list<QPointF> pts, const QColor &c);
// `path` reflected left to right within the 100-unit box.
QPainterPath mirrored(const QPainterPath &path);

// Sign faces.
void warningTriangle(QPainter &p, bool pointDown = false);
void prohibitionDisc(QPainter &p, const QColor &face = white()); // red ring
void prohibitionSlash(QPainter &p);                              // the red bar of B-21, B-41, ...
void endOfProhibition(QPainter &p);                              // white disc with black stripes
void mandatoryDisc(QPainter &p);
void endSlash(QPainter &p, const QRectF &area, const QColor &colour = red()); // red bar of D-43, C-13a, ...
// A board with a thin white edge inside a dark border, as the blue and green signs are.
void board(QPainter &p, const QRectF &r, const QColor &face, const QColor &edge = white(), double radius = 5);
// A plain white or yellow board with a black rim, as plates and zone signs are.
void plainBoard(QPainter &p, const QRectF &r, const QColor &face);
// Parallel black stripes across `area`, clipped to `clip`: the cancellation of end-of signs.
void cancelStripes(QPainter &p, const QPainterPath &clip);

// Pictograms. `bg` is the colour behind, used to cut windows and to separate wheels.
void car(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void carRear(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void carFront(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void truck(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void truckRear(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void bus(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg, bool trolley = false);
void tram(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void motorcycle(QPainter &p, const QRectF &r, const QColor &c);
void moped(QPainter &p, const QRectF &r, const QColor &c);
void bicycle(QPainter &p, const QRectF &r, const QColor &c);
void tractor(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void trailerCar(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void horseCart(QPainter &p, const QRectF &r, const QColor &c);
void handCart(QPainter &p, const QRectF &r, const QColor &c);
void pedestrian(QPainter &p, const QRectF &r, const QColor &c);
void children(QPainter &p, const QRectF &r, const QColor &c);
void cow(QPainter &p, const QRectF &r, const QColor &c);
void deer(QPainter &p, const QRectF &r, const QColor &c);
void locomotive(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);
void fence(QPainter &p, const QRectF &r, const QColor &c);
void plane(QPainter &p, const QRectF &r, const QColor &c);
void trafficLight(QPainter &p, const QRectF &r);
void wheelchair(QPainter &p, const QRectF &r, const QColor &c);
void horn(QPainter &p, const QRectF &r, const QColor &c);
void chainWheel(QPainter &p, const QRectF &r, const QColor &c, const QColor &bg);

} // namespace signdraw
