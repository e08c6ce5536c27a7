#pragma once

// The program's own pictures, drawn by artwork.cpp into the files the windows load.

#include "kit/artwork_primitives.h"

#include <QColor>
#include <QPen>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class QPainter;

namespace art {

// The splash window is cut to the picture's shape by this colour; it appears nowhere else.
inline const QColor kSplashKey(0, 176, 80);

// ---------------------------------------------------------------------------------------------
// Backgrounds

void mainBackground(QPainter &p, const QSize &s);
void startBackground(QPainter &p, const QSize &s);

// A calm background for the small windows: a gradient, a faint road, the light in a corner.
void windowBackground(QPainter &p, const QSize &s);
// The splash card; `source` is its small line saying where the questions come from.
void splash(QPainter &p, const QSize &s, const QString &source);
void titlePicture(QPainter &p, const QSize &s);

// The question area when there is no question, or while a question is being read.
void placeholder(QPainter &p, const QSize &s, const QString &caption, bool reading);

// The picture at a test's end: passed (green, a tick) or failed (red, a cross).
void testEnd(QPainter &p, const QSize &s, bool passed);

// ---------------------------------------------------------------------------------------------
// Small pictures

void star(QPainter &p, const QSize &s, const QColor &fill);
void tick(QPainter &p, const QSize &s);
void cross(QPainter &p, const QSize &s);
// Every icon is drawn on a 100×100 grid and scaled to its size.
void onGrid(QPainter &p, const QSize &s, const std::function<void()> &draw);
QPen thick(const QColor &c, qreal w = 6);
void iconBook(QPainter &p, bool paragraph);
void iconClipboard(QPainter &p);
void iconWarningSign(QPainter &p, const QRectF &r);
void iconProhibition(QPainter &p, const QRectF &r);

// A side view of a car in the icon grid, `body` its colour; `shape` changes the roof line a little
// so that the vehicle buttons can be told apart.
void iconCar(QPainter &p, const QColor &body, int shape = 0);
void iconLorry(QPainter &p);
void iconBus(QPainter &p);
void iconTractor(QPainter &p);
void iconMotorcycle(QPainter &p);
void iconGauge(QPainter &p, const QString &value);
void iconMore(QPainter &p);
void iconLicence(QPainter &p);
void iconBars(QPainter &p);
void iconUpdate(QPainter &p);
void iconInfo(QPainter &p);
void iconPrinter(QPainter &p);
void iconDisk(QPainter &p);

// A police officer's raised arm and white glove: directing traffic.
void iconDirecting(QPainter &p);
void iconTicket(QPainter &p);
void iconPoints(QPainter &p);

// The groups of the road signs, each shown by one typical shape.
enum class Group {
    Warning,
    Prohibition,
    Mandatory,
    Information,
    Direction,
    Supplementary,
    Plates,
    Additional,
    Markings,
    Lights
};
void iconSignGroup(QPainter &p, Group g);

} // namespace art
