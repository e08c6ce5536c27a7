#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class MediaLibrary;
struct ImportReport;

// Puts the pictures and films the questions name into the installation's media folder under the name
// their bank lines give, with the extension the program plays (".jpg", ".wmv"), converting what has
// another format. A file several questions share is placed once.
class MediaPlacer
{
public:
    MediaPlacer(const MediaLibrary &library, const QString &mediaFolder, const QString &scratchFolder,
                const QString &ffmpeg, ImportReport &report);

    // The bank name for the workbook's media name, the file planned for placing; empty when the name is
    // empty, is missing from the media, is ambiguous or is no plain file name (all but empty reported
    // against `questionId`).
    QString plan(const QString &workbookName, const QString &questionId);

    // Names already taken in the media folder, which no planned file may replace.
    void reserve(const QStringList &names);

    // Places every planned file; `step` is called after each.
    void placeAll(const std::function<void(int done, int total)> &step);

private:
    struct Planned
    {
        int item = -1;
        QString bankName;
        QString questionId;
        QString workbookName;
        bool convert = false;
        bool film = false;
    };

    void place(const Planned &p);
    bool convertPicture(const QString &source, const QString &target, QString &why) const;
    bool convertFilm(const QString &source, const QString &target, QString &why) const;

    const MediaLibrary &m_library;
    QString m_mediaFolder;
    QString m_scratch;
    QString m_ffmpeg;
    ImportReport &m_report;
    QHash<QString, QString> m_bankNameOf; // workbook name -> bank name
    QHash<QString, int> m_itemOfBankName; // bank name -> library item, to tell two sources of one name apart
    QList<Planned> m_order;
    QStringList m_failed; // bank names whose conversion failed
public:
    // Bank names whose file could not be made: the questions naming them lose their media.
    const QStringList &failed() const { return m_failed; }
};
