#include "filmplayer.h"

#include "kwerdalerror.h"
#include "localfileurl.h"

#include <QEventLoop>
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

} // namespace

void closeFilm(QMediaPlayer *player)
{
    player->stop();
    player->setSource(QUrl());
}

void openFilm(QMediaPlayer *player, const QString &path, QVideoWidget *output)
{
    closeFilm(player);
    player->setVideoOutput(output);
    QEventLoop wait;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    const auto statusConnection =
        QObject::connect(player, &QMediaPlayer::mediaStatusChanged, &wait, [&wait](QMediaPlayer::MediaStatus status) {
            if (isOpen(status) || status == QMediaPlayer::InvalidMedia)
                wait.quit();
        });
    const auto errorConnection = QObject::connect(player, &QMediaPlayer::errorOccurred, &wait, &QEventLoop::quit);
    player->setSource(localFileUrl(path));
    if (!isOpen(player->mediaStatus()) && player->error() == QMediaPlayer::NoError) {
        limit.start(10000);
        // While the film opens, the learner's clicks wait; timers and painting go on.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QObject::disconnect(statusConnection);
    QObject::disconnect(errorConnection);
    if (player->error() != QMediaPlayer::NoError || !isOpen(player->mediaStatus())) {
        const QString reason = player->error() != QMediaPlayer::NoError
                                   ? player->errorString()
                                   : QStringLiteral("The film could not be opened in time");
        closeFilm(player);
        throw KwerdalError(QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), reason));
    }
}

bool filmIsPlaying(const QMediaPlayer *player)
{
    return player->playbackState() == QMediaPlayer::PlayingState;
}
