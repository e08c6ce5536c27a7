#include "fixtureinstallation.h"

#include "sandbox.h"

#include <QDir>
#include <QImage>
#include <QProcess>

namespace {

void writePicture(const QString &path, Qt::GlobalColor color)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(48, 36, QImage::Format_RGB32);
    image.fill(color);
    if (!image.save(path, "JPG"))
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray basicMedia(int n, bool filmInEveryTest)
{
    if (filmInEveryTest && n >= 1239 && n <= 1295)
        return "film 1.wmv";
    switch (n) {
    case 2:
        return "inne.jpg";
    case 5:
        return "film 1.wmv";
    case 6:
        return "Obraz.JPG";
    case 7:
        return "brak.jpg";
    default:
        return "pytanie.jpg";
    }
}

} // namespace

QString fixtureText(int number)
{
    return number <= 1297 ? QStringLiteral("Pytanie podstawowe %1?").arg(number)
                          : QStringLiteral("Pytanie kategorii %1?").arg(number);
}

void writeFixtureFilm(const QString &path, double seconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=15", "-t",
                            QString::number(seconds), "-c:v", "wmv2", "-f", "asf", path});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        qFatal("ffmpeg could not make %s", qPrintable(path));
}

void writeFixtureInstallation(const Sandbox &sandbox, bool withFilm, bool filmInEveryTest)
{
    QByteArray basic = "\xEF\xBB\xBF"
                       "naglowek\r\n";
    for (int n = 1; n <= 1297; ++n)
        basic += "\"" + fixtureText(n).toUtf8() + "\"," + (n % 2 ? "T" : "N") + ",\"" + basicMedia(n, filmInEveryTest) +
                 "\"," + QByteArray::number(1 + n % 3) + "\r\n";
    writeBytes(sandbox.path("0wx.dll"), basic);
    for (auto [file, highest] : {std::pair{"0wa.dll", 1463}, std::pair{"02x.dll", 1479}, std::pair{"02xc.dll", 1498}}) {
        QByteArray specialist = "naglowek\r\n";
        for (int n = 1298; n <= highest; ++n)
            specialist += "\"" + fixtureText(n).toUtf8() + "\",\"Odpowiedź A " + QByteArray::number(n) +
                          "\",\"Odpowiedź B\",\"Odpowiedź C\",B,\"" +
                          (n == 1300 || (filmInEveryTest && n <= 1301) ? "film 1.wmv" : "pytanie.jpg") + "\"," +
                          QByteArray::number(1 + n % 3) + "\r\n";
        writeBytes(sandbox.path(file), specialist);
    }

    const QString media = sandbox.path("obrazki_trelka/filmy/");
    writePicture(media + "pytanie.jpg", Qt::red);
    writePicture(media + "inne.jpg", Qt::blue);
    writePicture(media + "Obraz.JPG", Qt::green);
    writePicture(sandbox.path("obrazki_trelka/empty.jpg"), Qt::gray);
    writePicture(sandbox.path("obrazki_trelka/empty2.jpg"), Qt::darkGray);
    if (withFilm)
        writeFixtureFilm(media + "film 1.wmv");
}
