#pragma once

#include <QString>

class QMediaPlayer;
class QVideoWidget;

// The operations the program needs of its one film player, on top of Qt's player.

// Stops any film and closes it.
void closeFilm(QMediaPlayer *player);

// Opens the film into `output` and waits until it is open. A film that cannot be opened fails
// with the player's own reason.
void openFilm(QMediaPlayer *player, const QString &path, QVideoWidget *output);

// Whether a film is playing right now.
bool filmIsPlaying(const QMediaPlayer *player);
