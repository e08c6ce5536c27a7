/*
 * Turns the media names the workbook gives into files in the media folder, in two phases. plan()
 * looks each name up in the library once, caches the bank name it chose, decides between .jpg and
 * .wmv and whether to convert, and queues a Planned entry only for the first name that claims a
 * bank name. placeAll() then walks that queue in plan order: it either lets the library place the
 * item as it is, or extracts it to a scratch file and converts it with QImage or an ffmpeg
 * process. Counts and messages go to the shared ImportReport, and failed conversions also go to
 * m_failed. reserve() must come before the plan() calls it should steer, because names already
 * planned are not renamed afterwards.
 */
#include "mediaplacer.h"

#include "importer.h"
#include "importerror.h"
#include "medialibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>

namespace {

// Compared with the workbook name's extension in lower case, so "PNG" counts too. Any other
// extension, or none at all, makes the media a film.
const QStringList kPictureExtensions = {QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
                                        QStringLiteral("bmp"),  QStringLiteral("gif"),  QStringLiteral("tif"),
                                        QStringLiteral("tiff"), QStringLiteral("webp")};

// A name that could leave the media folder or name a folder is no file of the bank.
bool isPlainFileName(const QString &name)
{
    // Rejects separators of either platform, the two dot names and NUL, so that the base later
    // joined to m_mediaFolder with '/' cannot climb out of it or name a folder.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && name != QLatin1String(".") &&
           name != QLatin1String("..") && !name.contains(QChar(0));
}

} // namespace

// Only references to the library and the report are kept, so both must outlive the placer.
MediaPlacer::MediaPlacer(const MediaLibrary &library, const QString &mediaFolder, const QString &scratchFolder,
                         const QString &ffmpeg, ImportReport &report)
    : m_library(library)
    , m_mediaFolder(mediaFolder)
    , m_scratch(scratchFolder)
    , m_ffmpeg(ffmpeg)
    , m_report(report)
{
}

QString MediaPlacer::plan(const QString &workbookName, const QString &questionId)
{
    // An empty name means the question has no media, which is not reported.
    if (workbookName.isEmpty())
        return QString();
    // Only successful names are cached. A missing or ambiguous name is looked up and reported
    // again for each question that uses it, each time under that question's id.
    const auto known = m_bankNameOf.constFind(workbookName);
    if (known != m_bankNameOf.cend())
        return *known;
    if (!isPlainFileName(workbookName)) {
        m_report.mediaMissing << QStringLiteral("%1: %2 (not a file name)").arg(questionId, workbookName);
        return QString();
    }
    // Lookup is by file name alone, and a Folded match is used just like an Exact one.
    const MediaLibrary::Lookup found = m_library.find(workbookName);
    if (found.match == MediaLibrary::Match::Missing) {
        m_report.mediaMissing << QStringLiteral("%1: %2").arg(questionId, workbookName);
        return QString();
    }
    if (found.match == MediaLibrary::Match::Ambiguous) {
        m_report.mediaAmbiguous
            << QStringLiteral("%1: %2 (%3)").arg(questionId, workbookName, found.candidates.join(QStringLiteral(", ")));
        return QString();
    }
    Planned p;
    p.item = found.item;
    p.questionId = questionId;
    p.workbookName = workbookName;
    // The test is dot > 0, so ".clip" keeps its whole name as base and gets no extension, and is
    // therefore treated as a film. For "Sign.PNG": base "Sign", extension "PNG".
    const int dot = workbookName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? workbookName.left(dot) : workbookName;
    const QString extension = dot > 0 ? workbookName.mid(dot + 1) : QString();
    // The stored file's extension decides conversion, while the workbook's extension decides
    // picture or film. A stored name without a dot gives lastIndexOf -1, so the whole name is
    // compared.
    const QString stored = found.foundName.mid(found.foundName.lastIndexOf(QLatin1Char('.')) + 1);
    const bool picture = kPictureExtensions.contains(extension.toLower());
    p.film = !picture;
    const QString wanted = p.film ? QStringLiteral("wmv") : QStringLiteral("jpg");
    // A file already in the format the program plays is placed as it is, only its name mended; anything
    // else is converted.
    const QString storedLower = stored.toLower();
    // For example, "a.png" found as "a.JPEG" is a picture stored as "jpeg", so it is not converted
    // and is placed as "a.jpg".
    p.convert = p.film ? storedLower != QLatin1String("wmv")
                       : storedLower != QLatin1String("jpg") && storedLower != QLatin1String("jpeg");
    // If "a.png" (item 4) was planned first as "a.jpg", a later "a.jpeg" (item 7) finds "a.jpg"
    // held by 4 and moves on to "a (2).jpg". A reserved name holds -1, which matches no library
    // item, so it is always skipped.
    QString bankName = base + QLatin1Char('.') + wanted;
    // Two different files may come to one bank name ("a.png" and "a.jpeg"): the later gets a name of its own.
    for (int n = 2; m_itemOfBankName.contains(bankName) && m_itemOfBankName.value(bankName) != p.item; ++n)
        bankName = QStringLiteral("%1 (%2).%3").arg(base).arg(n).arg(wanted);
    p.bankName = bankName;
    m_bankNameOf.insert(workbookName, bankName);
    // Only the first workbook name reaching a bank name queues it, so one file shared by several
    // names or questions is placed once.
    if (!m_itemOfBankName.contains(bankName)) {
        m_itemOfBankName.insert(bankName, p.item);
        m_order << p;
    }
    return bankName;
}

void MediaPlacer::reserve(const QStringList &names)
{
    for (const QString &name : names)
        m_itemOfBankName.insert(name, -1);
}

void MediaPlacer::placeAll(const std::function<void(int, int)> &step)
{
    // Exceptions thrown by place() pass out of this loop, leaving the later entries unplaced and
    // `step` uncalled for them.
    QDir().mkpath(m_mediaFolder);
    for (int i = 0; i < m_order.size(); ++i) {
        place(m_order.at(i));
        if (step)
            step(i + 1, m_order.size());
    }
}

void MediaPlacer::place(const Planned &p)
{
    // The library's place() wants a target that does not exist yet.
    const QString target = m_mediaFolder + QLatin1Char('/') + p.bankName;
    if (!p.convert) {
        switch (m_library.place(p.item, target)) {
        case MediaLibrary::Placed::Linked:
            ++m_report.mediaLinked;
            break;
        case MediaLibrary::Placed::Copied:
            ++m_report.mediaCopied;
            break;
        case MediaLibrary::Placed::Extracted:
            ++m_report.mediaExtracted;
            break;
        }
        return;
    }
    // The converters read a file on disk: an archive entry is extracted beside the scratch folder first.
    const QString source = m_scratch + QStringLiteral("/source");
    // A leftover scratch file from an earlier run would make the library's place() fail, because
    // it requires a missing target.
    QFile::remove(source);
    // A failure here throws ImportError and ends placeAll(); only the conversion that follows
    // reports its failure softly.
    m_library.place(p.item, source);
    QString why;
    const bool ok = p.film ? convertFilm(source, target, why) : convertPicture(source, target, why);
    // The scratch copy is removed whether or not the conversion worked.
    QFile::remove(source);
    if (ok) {
        ++m_report.mediaConverted;
        return;
    }
    // Nothing half-made stays under the bank name. Recording it in m_failed is what lets failed()
    // strip the media from the questions naming it.
    QFile::remove(target);
    m_failed << p.bankName;
    m_report.mediaFailed << QStringLiteral("%1: %2: %3").arg(p.questionId, p.workbookName, why);
}

bool MediaPlacer::convertPicture(const QString &source, const QString &target, QString &why) const
{
    QImageReader reader(source);
    // Auto-transform applies the orientation stored in the picture, so the JPEG stands the way the
    // source displays.
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        why = reader.errorString();
        return false;
    }
    // JPEG has no transparency: what was see-through shows on white, as on the question's page.
    if (image.hasAlphaChannel()) {
        // Drawing the image with the painter's default composition blends its alpha over the white
        // fill, and Format_RGB32 drops the alpha channel from the result.
        QImage flat(image.size(), QImage::Format_RGB32);
        flat.fill(Qt::white);
        QPainter painter(&flat);
        painter.drawImage(0, 0, image);
        painter.end();
        image = flat;
    }
    // Quality is on Qt's 0–100 scale.
    if (!image.save(target, "JPG", 92)) {
        why = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}

bool MediaPlacer::convertFilm(const QString &source, const QString &target, QString &why) const
{
    // The player's GStreamer plays WMV 8 video and WMA 2 sound in an ASF file; the film keeps its size.
    const QString part = target + QStringLiteral(".part");
    QProcess ffmpeg;
    // Merged channels let readAll() below return ffmpeg's error lines. The -nostdin flag keeps
    // ffmpeg from waiting for keyboard input.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(m_ffmpeg, {"-nostdin", "-loglevel", "error", "-y", "-i", source, "-c:v", "wmv2", "-q:v", "3", "-c:a",
                            "wmav2", "-b:a", "128k", "-f", "asf", part});
    // Fails when the ffmpeg program cannot be run, for example when it is not found.
    if (!ffmpeg.waitForStarted()) {
        why = QStringLiteral("cannot start %1").arg(m_ffmpeg);
        return false;
    }
    // An exam film lasts seconds; one that takes ten minutes has hung ffmpeg and is given up.
    if (!ffmpeg.waitForFinished(10 * 60 * 1000)) {
        ffmpeg.kill();
        // Waiting after kill() lets the process end before its .part file is removed.
        ffmpeg.waitForFinished();
        QFile::remove(part);
        why = QStringLiteral("ffmpeg did not finish in ten minutes");
        return false;
    }
    if (ffmpeg.exitStatus() != QProcess::NormalExit || ffmpeg.exitCode() != 0) {
        // The merged output is folded into one line for the report.
        why = QString::fromLocal8Bit(ffmpeg.readAll()).simplified();
        if (why.isEmpty())
            why = QStringLiteral("ffmpeg failed");
        QFile::remove(part);
        return false;
    }
    // QFile::rename does not overwrite an existing file, so a target that appeared in the meantime
    // ends here.
    if (!QFile::rename(part, target)) {
        QFile::remove(part);
        why = QStringLiteral("cannot write %1").arg(target);
        return false;
    }
    return true;
}
