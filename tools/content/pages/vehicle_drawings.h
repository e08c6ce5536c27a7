#pragma once

#include <QSize>
#include <QString>

class QPainter;

namespace vehicledraw {

// The exam cars of the reference pages: a side view each, told apart by outline and colour.
enum class ExamCar { Yaris, Clio, GrandePunto, Micra, Fabia };
void drawExamCar(QPainter &painter, const QSize &size, ExamCar car);

// A dashboard warning or indicator symbol on a dark round-cornered tile, in the colour the
// dashboard would show it: "olej", "akumulator", "hamulec", "temperatura", "silnik", "abs",
// "poduszka", "pasy", "paliwo", "mijania", "drogowe", "przeciwmgielne_przod", "przeciwmgielne_tyl",
// "kierunkowskazy", "awaryjne", "drzwi", "swiece" or "esp"; any other name leaves the tile empty.
void drawTellTale(QPainter &painter, const QSize &size, const QString &name);

} // namespace vehicledraw
