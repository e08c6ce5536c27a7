/*
 * Tests the media library, which collects files from folders and zip archives, resolves a media
 * name to one of them and places it at a target path. A fixture script writes the folders and
 * archives first; initTestCase then fills one shared library, which the lookup and placement tests
 * use, while the zip64, failure and refusal tests each build their own. A lookup matches a name
 * exactly or after folding case and Unicode normalization, and reports ambiguity when folding
 * matches more than one file. Placing links, copies or extracts the file, and throws ImportError
 * when it fails.
 */
#include "fixturescript.h"
#include "importerror.h"
#include "medialibrary.h"
#include "sandbox.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// Stops the whole run when stat fails, so an unreadable path can never compare as device or inode
// zero.
struct stat statOf(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        qFatal("cannot stat %s", qPrintable(path));
    return info;
}

// A lookup as one line: "Exact name", "Folded name", "Ambiguous a|b" or "Missing".
QString shown(const MediaLibrary::Lookup &lookup)
{
    // The Missing case breaks out to the final return rather than returning here, so it has no
    // found name or candidates to show.
    switch (lookup.match) {
    case MediaLibrary::Match::Exact:
        return "Exact " + lookup.foundName;
    case MediaLibrary::Match::Folded:
        return "Folded " + lookup.foundName;
    case MediaLibrary::Match::Ambiguous:
        return "Ambiguous " + lookup.candidates.join(u'|');
    case MediaLibrary::Match::Missing:
        break;
    }
    return QStringLiteral("Missing");
}

// Everything in `folder`, temporary files included.
QStringList entriesOf(const QString &folder)
{
    // Hidden and system entries are included so a leftover temporary file also breaks the
    // comparison with a list holding only the placed file.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The same name in decomposed form, so a composed lookup can only reach it by folding, not by an
// exact match.
const QString decomposedTurtle = QStringLiteral("żółw.jpg").normalized(QString::NormalizationForm_D);

} // namespace

class TestMediaLibrary : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_fixtures;
    MediaLibrary m_library;
    QString fixture(const QString &name) const { return m_fixtures.filePath(name); }

    // Places what `name` finds at `target`.
    MediaLibrary::Placed place(const QString &name, const QString &target) const
    {
        // A negative item means the lookup did not settle on a single file, as with Missing or
        // Ambiguous, so there is nothing to place.
        const MediaLibrary::Lookup lookup = m_library.find(name);
        if (lookup.item < 0)
            throw ImportError{name + " not found"};
        return m_library.place(lookup.item, target);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_fixtures.isValid());
        QVERIFY(runFixtureScript(QStringLiteral("media.py"), m_fixtures.path()));
        // The order of adding matters: the folder comes before the archive, so a name found in
        // both resolves to the folder's copy, as the "first source wins" row expects.
        m_library.add(fixture("folder"));
        m_library.add(fixture("media.zip"));
        QCOMPARE(m_library.fileCount(), 9); // three in the folder, six in the archive beside its folder entry
    }

    void find_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("from");
        QTest::newRow("in a sub-folder") << "b.wmv"
                                         << "Exact b.wmv"
                                         << "folder/sub/b.wmv";
        QTest::newRow("first source wins") << "a.jpg"
                                           << "Exact a.jpg"
                                           << "folder/a.jpg";
        QTest::newRow("Polish name in the archive") << "Zakręt ŁÓDŹ.jpg"
                                                    << "Exact Zakręt ŁÓDŹ.jpg"
                                                    << "media.zip:obrazki/Zakręt ŁÓDŹ.jpg";
        QTest::newRow("case folded") << "mixed.jpg"
                                     << "Folded Mixed.JPG"
                                     << "folder/sub/Mixed.JPG";
        QTest::newRow("Polish case folded") << "zakręt łódź.JPG"
                                            << "Folded Zakręt ŁÓDŹ.jpg"
                                            << "Zakręt ŁÓDŹ.jpg";
        // The composed spelling finds the decomposed one only through folding, so the match is
        // reported as Folded.
        QTest::newRow("composed finds decomposed") << "żółw.jpg"
                                                   << "Folded " + decomposedTurtle << decomposedTurtle;
        // Two files differ only in case, so folding matches both; no item is chosen and both names
        // are returned as candidates.
        QTest::newRow("two names fold alike") << "ZNAK.jpg"
                                              << "Ambiguous Znak.JPG|znak.jpg"
                                              << "";
        // Folding would match two files here, but an exact name is taken before any folding.
        QTest::newRow("exact beats folding") << "znak.jpg"
                                             << "Exact znak.jpg"
                                             << "media.zip:filmy/znak.jpg";
        QTest::newRow("missing") << "brak.jpg"
                                 << "Missing"
                                 << "";
        // Folder entries, whether on disk or inside the archive, are not counted as files and are
        // never found.
        QTest::newRow("a folder is no file") << "sub"
                                             << "Missing"
                                             << "";
        QTest::newRow("an archive's folder is no file") << "filmy"
                                                        << "Missing"
                                                        << "";
    }
    void find()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QFETCH(QString, from);
        const MediaLibrary::Lookup lookup = m_library.find(name);
        QCOMPARE(shown(lookup), expected);
        // A found item is expected exactly when a source is given, and its description must end
        // with that source.
        QCOMPARE(lookup.item >= 0, !from.isEmpty());
        if (lookup.item >= 0)
            QVERIFY2(QDir::fromNativeSeparators(m_library.describe(lookup.item)).endsWith(from),
                     qPrintable(m_library.describe(lookup.item)));
    }

    // A file of a folder is linked where the target's file system is the folder's, copied elsewhere.
    void placeFromFolder_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::newRow("same file system") << QDir::tempPath();
        // /dev/shm is a tmpfs on Linux, another file system than the temporary folder's disk.
        QTest::newRow("other file system") << (QFileInfo::exists("/dev/shm") ? "/dev/shm" : QDir::tempPath());
    }
    void placeFromFolder()
    {
        QFETCH(QString, parent);
        QTemporaryDir folder(parent + "/tst_medialibrary-XXXXXX");
        QVERIFY(folder.isValid());
        const QString source = fixture("folder/sub/b.wmv");
        // The expected outcome comes from comparing devices: when /dev/shm is missing, both rows
        // use the temporary folder and expect a link.
        const bool otherDevice = statOf(folder.path()).st_dev != statOf(source).st_dev;
        if (QString(QTest::currentDataTag()) == u"other file system" && !otherDevice)
            qWarning("%s shares the fixtures' file system: the copy is not exercised here", qPrintable(parent));
        const QString target = folder.filePath("placed.bin");
        // A link shares the source's inode, while a copy gets a new one, and both must hold the
        // same bytes.
        QCOMPARE(place("b.wmv", target), otherDevice ? MediaLibrary::Placed::Copied : MediaLibrary::Placed::Linked);
        QCOMPARE(readBytes(target), QByteArray("folder b film"));
        QCOMPARE(statOf(target).st_ino == statOf(source).st_ino, !otherDevice);
        // Nothing but the target may remain, so no temporary copy is left behind.
        QCOMPARE(entriesOf(folder.path()), QStringList{"placed.bin"});
    }

    void extract_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expectedFile");
        QTest::newRow("several pieces") << "duży.wmv"
                                        << "duży.wmv";
        QTest::newRow("Polish name") << "Zakręt ŁÓDŹ.jpg"
                                     << "Zakręt ŁÓDŹ.jpg";
        QTest::newRow("found by folding") << "ŻÓŁW.JPG" << decomposedTurtle;
        // The exact spelling picks this file, even though its lowercase twin would also match by
        // folding.
        QTest::newRow("upper of two alike") << "Znak.JPG"
                                            << "Znak.JPG";
    }
    void extract()
    {
        QFETCH(QString, name);
        QFETCH(QString, expectedFile);
        QTemporaryDir folder;
        const QString target = folder.filePath("placed.bin");
        QCOMPARE(place(name, target), MediaLibrary::Placed::Extracted);
        // Extracted bytes are compared with the copies the fixture script wrote under expected/.
        QCOMPARE(readBytes(target), readBytes(fixture("expected/" + expectedFile)));
        QCOMPARE(entriesOf(folder.path()), QStringList{"placed.bin"});
    }

    void zip64Archive_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("sizes in zip64 fields") << "rozmiar.jpg";
        QTest::newRow("offset in a zip64 field") << "ostatni.jpg";
    }
    void zip64Archive()
    {
        QFETCH(QString, name);
        MediaLibrary library;
        library.add(fixture("zip64.zip"));
        // The archive keeps its sizes or offsets in zip64 fields, and all five files must still be
        // listed.
        QCOMPARE(library.fileCount(), 5);
        const MediaLibrary::Lookup lookup = library.find(name);
        QCOMPARE(lookup.match, MediaLibrary::Match::Exact);
        QTemporaryDir folder;
        QCOMPARE(library.place(lookup.item, folder.filePath("placed.bin")), MediaLibrary::Placed::Extracted);
        QCOMPARE(readBytes(folder.filePath("placed.bin")), readBytes(fixture("expected/" + name)));
    }

    // A placement that fails leaves the target folder as it was: no partial file, no temporary one.
    void failedPlacement_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("reason");
        QTest::newRow("entry fails its checksum") << "damaged.zip"
                                                  << "broken.jpg" << QByteArray() << "damaged";
        QTest::newRow("target exists, folder") << "folder"
                                               << "a.jpg" << QByteArray("old") << "already exists";
        QTest::newRow("target exists, archive") << "media.zip"
                                                << "znak.jpg" << QByteArray("old") << "already exists";
    }
    void failedPlacement()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        QFETCH(QByteArray, before);
        QFETCH(QString, reason);
        MediaLibrary library;
        library.add(fixture(source));
        const MediaLibrary::Lookup lookup = library.find(name);
        QCOMPARE(lookup.match, MediaLibrary::Match::Exact);
        QTemporaryDir folder;
        const QString target = folder.filePath("placed.bin");
        // A null QByteArray means no file exists at the target beforehand; "old" stands for an
        // earlier file that must survive.
        if (!before.isNull())
            writeBytes(target, before);
        try {
            library.place(lookup.item, target);
            QFAIL("no error");
        } catch (const ImportError &error) {
            QVERIFY2(error.message.contains(reason), qPrintable(error.message));
        }
        // After the failure the folder holds only the file that was already there, or nothing at
        // all.
        QCOMPARE(entriesOf(folder.path()), before.isNull() ? QStringList() : QStringList{"placed.bin"});
        if (!before.isNull())
            QCOMPARE(readBytes(target), before);
    }

    void addRefuses_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << "nothing-here";
        QTest::newRow("text file") << "plain.txt";
        QTest::newRow("device") << "/dev/null";
    }
    void addRefuses()
    {
        QFETCH(QString, path);
        // Absolute paths such as /dev/null are used as they are; any other path is taken inside
        // the fixtures folder.
        const QString full = path.startsWith(u'/') ? path : fixture(path);
        MediaLibrary library;
        try {
            library.add(full);
            QFAIL("no error");
        } catch (const ImportError &error) {
            // The refusal must name the full path it was given.
            QVERIFY2(error.message.contains(full), qPrintable(error.message));
        }
        // A refused source adds nothing, so the library stays empty.
        QCOMPARE(library.fileCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMediaLibrary)
#include "tst_medialibrary.moc"
