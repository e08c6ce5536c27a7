#pragma once

#include <QLabel>

// A picture control: shows a JPEG or PNG file, stretched to its size, and remembers which file
// it last loaded.
class PictureBox : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString source READ source)
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The path last loaded; empty when cleared or never loaded.
    QString source() const { return m_source; }

    // Loads the file; returns false, changing nothing, when it cannot be read as a picture.
    bool load(const QString &path);
    void clearPicture();

private:
    QString m_source;
};
