/*
 * Wraps one QMediaPlayer so that a film opens without waiting. open() records a pending Opening,
 * starts a single-shot ten-second timer and sets the source. settle() runs on each status or error
 * signal, and once directly, and finishes the opening. Refusal or timeout goes through fail(),
 * which closes the player, runs failed and throws. close() forgets the pending Opening, so later
 * signals and the timer do nothing.
 */
#include "ui/filmplayer.h"

#include "core/kwerdalerror.h"
#include "core/localfileurl.h"
#include "ui/handlers.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoWidget>

namespace {

bool isOpen(QMediaPlayer::MediaStatus status)
{
    return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
           status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::EndOfMedia;
}

// The ten seconds the header promises for an opening that never settles.
constexpr int kOpeningLimitMs = 10000;

} // namespace

FilmPlayer::FilmPlayer(QObject *parent)
    : QObject(parent)
    , m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    m_limit->setInterval(kOpeningLimitMs);
    connectHandler(m_limit, &QTimer::timeout, this,
                   [this] { fail(QStringLiteral("The film could not be opened in time")); });
}

void FilmPlayer::setPlayer(QMediaPlayer *player)
{
    Q_ASSERT(!m_player);
    m_player = player;
    connectHandler(m_player, &QMediaPlayer::mediaStatusChanged, this, &FilmPlayer::settle);
    connectHandler(m_player, &QMediaPlayer::errorOccurred, this, &FilmPlayer::settle);
}

void FilmPlayer::close()
{
    m_opening.reset();
    m_limit->stop();
    // Before the player is made there is nothing to close.
    if (!m_player)
        return;
    m_player->stop();
    m_player->setSource(QUrl());
}

void FilmPlayer::open(const QString &path, QVideoWidget *output, std::function<void()> opened,
                      std::function<void()> failed)
{
    // Drops any earlier opening first, so its callbacks cannot fire for this film; setPlayer must
    // have run, as m_player is used unchecked.
    close();
    m_player->setVideoOutput(output);
    m_opening = Opening{path, std::move(opened), std::move(failed)};
    m_limit->start();
    m_player->setSource(localFileUrl(path));
    // A player that has settled already goes on within this handler.
    settle();
}

bool FilmPlayer::isPlaying() const
{
    return m_player && m_player->playbackState() == QMediaPlayer::PlayingState;
}

void FilmPlayer::play()
{
    m_player->play();
}

void FilmPlayer::pause()
{
    m_player->pause();
}

void FilmPlayer::setPosition(qint64 milliseconds)
{
    m_player->setPosition(milliseconds);
}

QUrl FilmPlayer::source() const
{
    return m_player ? m_player->source() : QUrl();
}

void FilmPlayer::setSource(const QUrl &film)
{
    m_player->setSource(film);
}

void FilmPlayer::settle()
{
    if (!m_opening)
        return;
    const QMediaPlayer::MediaStatus status = m_player->mediaStatus();
    // An error, or media the player calls invalid, refuses the film, with the player's own reason
    // when it gives one.
    if (m_player->error() != QMediaPlayer::NoError || status == QMediaPlayer::InvalidMedia) {
        const QString reason = m_player->errorString();
        fail(reason.isEmpty() ? QStringLiteral("The film could not be opened") : reason);
        return;
    }
    // Still loading: the next signal or the timer decides.
    if (!isOpen(status))
        return;
    // Moved out and cleared before opened runs, so a callback that opens another film starts
    // afresh and this one cannot run twice.
    const Opening opening = std::move(*m_opening);
    m_opening.reset();
    m_limit->stop();
    opening.opened();
}

void FilmPlayer::fail(const QString &reason)
{
    if (!m_opening)
        return;
    const Opening opening = std::move(*m_opening);
    // The film is closed before failed runs and before the throw, so the player holds no half-open
    // film.
    close();
    if (opening.failed)
        opening.failed();
    // For example "clip.mp4: The film could not be opened in time"; from a signal connectHandler's
    // guard catches it, and from open() it reaches open()'s caller.
    throw KwerdalError(QStringLiteral("%1: %2").arg(QFileInfo(opening.path).fileName(), reason));
}
