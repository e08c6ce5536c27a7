#include "medialibrary.h"

#include "importerror.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipfileinfo.h>

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <vector>

namespace {

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The key two names share when they differ only in Unicode composition or letter case.
QString foldedKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

// The file name of an archive entry; tools on Windows sometimes write '\' between folders.
QString entryFileName(const QString &entry)
{
    const qsizetype slash = std::max(entry.lastIndexOf(u'/'), entry.lastIndexOf(u'\\'));
    return entry.mid(slash + 1);
}

// Streams `in` into `target` through a temporary file beside it that is renamed at the end, so a
// failure leaves no partial target. `finish` runs after the last byte and may refuse the result.
template <typename Finish> void streamTo(QIODevice &in, const QString &target, const QString &from, Finish finish)
{
    QSaveFile out(target);
    const auto cannotWrite = [&] {
        return ImportError{QStringLiteral("%1 cannot be written: %2.").arg(nativePath(target), out.errorString())};
    };
    if (!out.open(QIODevice::WriteOnly))
        throw cannotWrite();
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            throw ImportError{QStringLiteral("%1 cannot be read: %2.").arg(from, in.errorString())};
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got)
            throw cannotWrite();
    }
    finish();
    if (!out.commit())
        throw cannotWrite();
}

} // namespace

struct MediaLibrary::Data
{
    struct Source
    {
        QString path;
        std::unique_ptr<QuaZip> archive; // null for a folder
    };
    struct Item
    {
        int source = 0;
        QString name;           // the file name alone
        QString location;       // the whole path of a folder's file, the entry name in an archive
        unz64_file_pos entry{}; // where an archive entry stands in the central directory
    };

    std::vector<Source> sources;
    std::vector<Item> items;
    QHash<QString, int> exact;         // the first item of each name
    QHash<QString, QList<int>> folded; // the first item of each distinct name, by folded key

    void index(Item item)
    {
        const int at = int(items.size());
        if (!exact.contains(item.name)) {
            exact.insert(item.name, at);
            folded[foldedKey(item.name)].append(at);
        }
        items.push_back(std::move(item));
    }

    void addFolder(const QString &path);
    void addArchive(const QString &path);
};

void MediaLibrary::Data::addFolder(const QString &path)
{
    const int source = int(sources.size());
    sources.push_back({path, nullptr});
    // Listed first and sorted, so that which of two equal names wins does not depend on the file system's order.
    QStringList files;
    QDirIterator it(path, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    for (const QString &file : std::as_const(files)) {
        const QFileInfo info(file);
        // A link to a file places the file it names.
        const QString real = info.isSymLink() ? info.canonicalFilePath() : file;
        if (real.isEmpty() || !QFileInfo(real).isFile())
            continue;
        index({source, info.fileName(), real, {}});
    }
}

void MediaLibrary::Data::addArchive(const QString &path)
{
    auto zip = std::make_unique<QuaZip>(path);
    // Entries flagged as UTF-8 are decoded as such by QuaZip itself; unflagged names are read as UTF-8
    // too, which is what current tools on Linux and macOS write.
    zip->setFileNameCodec("UTF-8");
    if (!zip->open(QuaZip::mdUnzip)) {
        throw ImportError{
            QStringLiteral("%1 is neither a folder nor a zip archive that can be read.").arg(nativePath(path))};
    }
    // Indexed only once the whole list has been read, so a damaged archive adds nothing.
    const int source = int(sources.size());
    std::vector<Item> found;
    for (bool more = zip->goToFirstFile(); more; more = zip->goToNextFile()) {
        QuaZipFileInfo64 info;
        Item item;
        if (!zip->getCurrentFileInfo(&info) || unzGetFilePos64(zip->getUnzFile(), &item.entry) != UNZ_OK)
            throw ImportError{
                QStringLiteral("The archive %1 cannot be read: its list of files is damaged.").arg(nativePath(path))};
        item.source = source;
        item.name = entryFileName(info.name);
        item.location = info.name;
        if (!item.name.isEmpty()) // folders end with '/'
            found.push_back(std::move(item));
    }
    if (zip->getZipError() != UNZ_OK) {
        throw ImportError{QStringLiteral("The archive %1 cannot be read: its list of files is damaged (zip error %2).")
                              .arg(nativePath(path))
                              .arg(zip->getZipError())};
    }
    sources.push_back({path, std::move(zip)});
    for (Item &item : found)
        index(std::move(item));
}

MediaLibrary::MediaLibrary()
    : d(std::make_unique<Data>())
{
}

MediaLibrary::~MediaLibrary() = default;

void MediaLibrary::add(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw ImportError{QStringLiteral("The media source %1 does not exist.").arg(nativePath(path))};
    if (info.isDir()) {
        if (!info.isReadable() || !info.isExecutable())
            throw ImportError{QStringLiteral("The media folder %1 cannot be read.").arg(nativePath(path))};
        d->addFolder(path);
    } else if (info.isFile()) {
        d->addArchive(path);
    } else {
        throw ImportError{QStringLiteral("%1 is neither a folder nor a zip archive.").arg(nativePath(path))};
    }
}

MediaLibrary::Lookup MediaLibrary::find(const QString &name) const
{
    Lookup lookup;
    if (const auto it = d->exact.constFind(name); it != d->exact.cend()) {
        lookup.match = Match::Exact;
        lookup.item = *it;
        lookup.foundName = name;
        return lookup;
    }
    const QList<int> folded = d->folded.value(foldedKey(name));
    if (folded.size() == 1) {
        lookup.match = Match::Folded;
        lookup.item = folded.first();
        lookup.foundName = d->items.at(folded.first()).name;
    } else if (folded.size() > 1) {
        lookup.match = Match::Ambiguous;
        for (int item : folded)
            lookup.candidates.append(d->items.at(item).name);
        lookup.candidates.sort();
    }
    return lookup;
}

MediaLibrary::Placed MediaLibrary::place(int item, const QString &target) const
{
    const Data::Item &found = d->items.at(item);
    const Data::Source &source = d->sources.at(found.source);
    if (QFileInfo::exists(target))
        throw ImportError{QStringLiteral("%1 already exists.").arg(nativePath(target))};
    const QString from = describe(item);

    if (!source.archive) {
        if (::link(QFile::encodeName(found.location).constData(), QFile::encodeName(target).constData()) == 0)
            return Placed::Linked;
        if (errno == EEXIST)
            throw ImportError{QStringLiteral("%1 already exists.").arg(nativePath(target))};
        // Another file system (EXDEV) or one without hard links: the bytes are copied instead.
        QFile in(found.location);
        if (!in.open(QIODevice::ReadOnly))
            throw ImportError{QStringLiteral("%1 cannot be read: %2.").arg(from, in.errorString())};
        streamTo(in, target, from, [] {});
        return Placed::Copied;
    }

    QuaZip &zip = *source.archive;
    // goToFirstFile() tells QuaZip an entry is chosen; the stored position then moves straight to ours.
    if (!zip.goToFirstFile() || unzGoToFilePos64(zip.getUnzFile(), &found.entry) != UNZ_OK)
        throw ImportError{QStringLiteral("%1 cannot be found in its archive again.").arg(from)};
    QuaZipFile in(&zip);
    if (!in.open(QIODevice::ReadOnly))
        throw ImportError{QStringLiteral("%1 cannot be unpacked (zip error %2).").arg(from).arg(in.getZipError())};
    streamTo(in, target, from, [&] {
        in.close();
        if (in.getZipError() != UNZ_OK)
            throw ImportError{
                QStringLiteral("%1 is damaged in its archive (zip error %2).").arg(from).arg(in.getZipError())};
    });
    return Placed::Extracted;
}

QString MediaLibrary::describe(int item) const
{
    const Data::Item &found = d->items.at(item);
    const Data::Source &source = d->sources.at(found.source);
    if (source.archive)
        return nativePath(source.path) + u':' + found.location;
    return nativePath(found.location);
}

int MediaLibrary::fileCount() const
{
    return int(d->items.size());
}
