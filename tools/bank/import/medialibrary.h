#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// The pictures and films the import may use: folders (searched with their sub-folders) and zip
// archives (read in place: an entry is extracted alone when it is needed, never the whole archive).
class MediaLibrary
{
public:
    MediaLibrary();
    ~MediaLibrary();
    MediaLibrary(const MediaLibrary &) = delete;
    MediaLibrary &operator=(const MediaLibrary &) = delete;

    // A folder or a .zip archive; throws ImportError naming the path when it is neither or cannot be read.
    void add(const QString &path);

    // How a file name was found. A name is looked up by its file name alone (the part after the last
    // '/' of an archive entry or of a path below a folder).
    enum class Match {
        Exact,     // a file of exactly that name
        Folded,    // no exact name, but exactly one name equal after Unicode normalisation (NFC) and case folding
        Ambiguous, // no exact name and two or more folded matches: `candidates` lists them
        Missing,
    };
    struct Lookup
    {
        Match match = Match::Missing;
        int item = -1;          // for place(), when Exact or Folded
        QString foundName;      // the file name as stored, when Exact or Folded
        QStringList candidates; // when Ambiguous, the names as stored, sorted
    };
    Lookup find(const QString &name) const;

    enum class Placed { Linked, Copied, Extracted };
    // Puts the bytes of `item` at `target` (which must not exist): a hard link for a file in a folder
    // where the file system allows, else a copy; an archive entry is extracted alone. Throws ImportError
    // on failure, leaving no partial target behind.
    Placed place(int item, const QString &target) const;

    // Where the item comes from, for messages: "folder/name" or "archive.zip:entry".
    QString describe(int item) const;

    int fileCount() const;

private:
    struct Data;
    std::unique_ptr<Data> d;
};
