#pragma once

#include "pictures.h"

#include <QString>
#include <QStringList>

class QPainter;

// The drawings of the category A, D and T questions (motorcycles and their riders, buses, tractors
// with trailers and the road situations they meet) and of the exam-car and warning-light pages.
// The question parts name a picture by a short key; the drawing behind each key lives here so
// that the same scene can serve several questions and stay drawn the same way.
namespace specialdraw {

// The 480×360 question picture called `key`, or an empty function when no such scene exists.
MediaRegistry::Drawing scene(const QString &key);

// Every key scene() knows, sorted.
QStringList sceneKeys();

// The exam cars of the reference pages: a side view each, told apart by outline and colour.
enum class ExamCar { Yaris, Clio, GrandePunto, Micra, Fabia };
void drawExamCar(QPainter &painter, const QSize &size, ExamCar car);

// A dashboard warning or indicator symbol on a dark round-cornered tile, in the colour the
// dashboard would show it. `name` is one of tellTaleNames().
void drawTellTale(QPainter &painter, const QSize &size, const QString &name);
QStringList tellTaleNames();

} // namespace specialdraw
