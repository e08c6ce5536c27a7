#pragma once

#include "question.h"

#include <QMap>
#include <QSet>
#include <QSize>

#include <functional>

class QPainter;

// Every picture and film the content names, with the code that makes it. Questions and pages ask
// for media here; the generator then draws each one once.
class MediaRegistry
{
public:
    using Drawing = std::function<void(QPainter &, const QSize &)>;
    // Draws frame `frame` of `frames` of a film.
    using FilmDrawing = std::function<void(QPainter &, const QSize &, int frame, int frames)>;

    // A 480×360 JPEG question picture in filmy/.
    Media picture(const QString &file, Drawing draw);
    // A film in filmy/: `seconds` long at 15 frames a second, 480×360, encoded as WMV.
    Media film(const QString &file, double seconds, FilmDrawing draw);
    // Any other picture under obrazki_trelka/ (window artwork, pictures of the reference pages),
    // at its own size; PNG or JPEG by its extension.
    QString artwork(const QString &relativePath, const QSize &size, Drawing draw);

    // Forgets the question pictures and films in filmy/ that no bank line names: a file the learner can
    // never be shown is not shipped. Artwork and page pictures stay.
    void keepOnlyQuestionMedia(const QSet<QString> &named);

    // Writes everything under `mediaRoot` (the installation's obrazki_trelka/). Returns false
    // and says why on standard error when a file cannot be written or a film cannot be encoded.
    bool writeAll(const QString &mediaRoot) const;

    int pictureCount() const { return int(m_pictures.size()); }
    int filmCount() const { return int(m_films.size()); }

private:
    struct Picture
    {
        QSize size;
        Drawing draw;
    };
    struct Film
    {
        double seconds;
        FilmDrawing draw;
    };
    QMap<QString, Picture> m_pictures; // path under obrazki_trelka/
    QMap<QString, Film> m_films;
};
