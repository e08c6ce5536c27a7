#pragma once

#include "pictures.h"

#include <QString>
#include <QStringList>

// The pictures and films of the specialist questions of categories B and C: car and lorry
// scenes, dashboards, the tachograph, couplings, orange plates. The questions name a picture by
// a short key ("b-nadsterownosc", "c-siodlo"); the key decides the file name too, so a picture
// shared by both categories is drawn once.
namespace bcdraw {

// The drawing of the picture `key`; an empty function when there is no such picture.
MediaRegistry::Drawing drawing(const QString &key);

// The drawing of the film `key`, an empty function when there is none, and its length.
MediaRegistry::FilmDrawing film(const QString &key);
double filmSeconds(const QString &key);

// Registers the picture (".jpg") or film (".wmv") `key` and returns what a question shows.
// An unknown key is a mistake in the tables and stops the generator.
Media media(MediaRegistry &registry, const QString &key);

// Every picture key there is, for checking that each one is used.
QStringList keys();

} // namespace bcdraw
