#include "pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <cstdio>

namespace {

const QSize kQuestionPicture(480, 360);
constexpr int kFilmFps = 15;

void fail(const QString &what)
{
    std::fprintf(stderr, "%s\n", qPrintable(what));
}

} // namespace

Media MediaRegistry::picture(const QString &file, Drawing draw)
{
    if (!m_pictures.contains(QStringLiteral("filmy/") + file))
        m_pictures.insert(QStringLiteral("filmy/") + file, {kQuestionPicture, std::move(draw)});
    return {file};
}

Media MediaRegistry::film(const QString &file, double seconds, FilmDrawing draw)
{
    if (!m_films.contains(QStringLiteral("filmy/") + file))
        m_films.insert(QStringLiteral("filmy/") + file, {seconds, std::move(draw)});
    return {file};
}

QString MediaRegistry::artwork(const QString &relativePath, const QSize &size, Drawing draw)
{
    if (!m_pictures.contains(relativePath))
        m_pictures.insert(relativePath, {size, std::move(draw)});
    return relativePath;
}

void MediaRegistry::keepOnlyQuestionMedia(const QSet<QString> &named)
{
    const QString folder = QStringLiteral("filmy/");
    const auto unnamed = [&](const QString &path) {
        return path.startsWith(folder) && !named.contains(path.mid(folder.size()));
    };
    m_pictures.removeIf([&](const auto &it) { return unnamed(it.key()); });
    m_films.removeIf([&](const auto &it) { return unnamed(it.key()); });
}

bool MediaRegistry::writeAll(const QString &mediaRoot) const
{
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it) {
        const QString path = mediaRoot + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        const bool png = path.endsWith(QLatin1String(".png"));
        QImage image(it->size, png ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
        image.fill(png ? Qt::transparent : Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            it->draw(painter, it->size);
        }
        if (!image.save(path, png ? "PNG" : "JPG", png ? -1 : 88)) {
            fail(QStringLiteral("cannot write %1").arg(path));
            return false;
        }
    }
    for (auto it = m_films.cbegin(); it != m_films.cend(); ++it) {
        const QString path = mediaRoot + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QProcess ffmpeg;
        ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        ffmpeg.start(QStringLiteral("ffmpeg"),
                     {"-loglevel",
                      "error",
                      "-y",
                      "-f",
                      "rawvideo",
                      "-pix_fmt",
                      "bgra",
                      "-s",
                      QStringLiteral("%1x%2").arg(kQuestionPicture.width()).arg(kQuestionPicture.height()),
                      "-r",
                      QString::number(kFilmFps),
                      "-i",
                      "-",
                      "-c:v",
                      "wmv2",
                      "-b:v",
                      "900k",
                      "-f",
                      "asf",
                      "-fflags",
                      "+bitexact",
                      "-flags:v",
                      "+bitexact",
                      path});
        if (!ffmpeg.waitForStarted()) {
            fail(QStringLiteral("cannot start ffmpeg for %1").arg(path));
            return false;
        }
        const int frames = qMax(1, int(it->seconds * kFilmFps));
        for (int f = 0; f < frames; ++f) {
            QImage image(kQuestionPicture, QImage::Format_ARGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                it->draw(painter, kQuestionPicture, f, frames);
            }
            ffmpeg.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            ffmpeg.waitForBytesWritten(-1);
        }
        ffmpeg.closeWriteChannel();
        if (!ffmpeg.waitForFinished(-1) || ffmpeg.exitCode() != 0) {
            fail(QStringLiteral("ffmpeg could not encode %1").arg(path));
            return false;
        }
    }
    return true;
}
