#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QMediaPlayer;
class QTimer;
class QVideoWidget;

// The operations the program needs of its one film player, on top of Qt's player.
//
// A film is opened without waiting for it: what follows the opening runs when the player reports
// the film open, from the player's own signal, as a handler of its own. No handler ever runs inside
// another while a film opens, and whatever closes the player (another question, the end of a test)
// also cancels what was to follow: a report about a film that is no longer wanted does nothing.
class FilmPlayer : public QObject
{
    Q_OBJECT
public:
    // The player comes later, through setPlayer: making Qt's player starts the media framework,
    // which is better done while the splash is already on screen.
    explicit FilmPlayer(QObject *parent);

    // The player every film plays in; given once, before the first film is opened.
    void setPlayer(QMediaPlayer *player);

    // Stops any film, closes it and forgets an opening under way.
    void close();

    // Opens the film into `output`. When it is open, `opened` runs. When the player refuses it, or
    // has not opened it after ten seconds, the film is closed, `failed` runs (when given) and the
    // error "<file>: <the player's reason>" ends that handler. Neither runs once the player has
    // been closed or given another film.
    void open(const QString &path, QVideoWidget *output, std::function<void()> opened,
              std::function<void()> failed = {});

    // Whether a film is playing right now.
    bool isPlaying() const;

    // The player's own controls, for the film already open.
    void play();
    void pause();
    void setPosition(qint64 milliseconds);

    // The film the player holds, open or not; empty when it holds none.
    QUrl source() const;
    // Gives the player a film without opening it for a page: what a later open() of source() takes up.
    void setSource(const QUrl &film);

private:
    struct Opening
    {
        QString path;
        std::function<void()> opened;
        std::function<void()> failed;
    };

    // Looks at where the player stands, and goes on once the film is open or refused.
    void settle();
    void fail(const QString &reason);

    QMediaPlayer *m_player = nullptr;
    QTimer *m_limit;
    std::optional<Opening> m_opening;
};
