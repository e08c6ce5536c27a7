#include "widgets/picturebox.h"

#include <QImageReader>
#include <QPixmap>

PictureBox::PictureBox(QWidget *parent)
    : QLabel(parent)
{
    // The picture is stretched to whatever size the form gives the box, so it must neither ask
    // the layout for the picture's own size nor keep its shape.
    setScaledContents(true);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

bool PictureBox::load(const QString &path)
{
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // Photos taken on a phone carry their orientation separately; without this they lie on their side.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        return false;
    setPixmap(QPixmap::fromImage(image));
    m_source = path;
    return true;
}

void PictureBox::clearPicture()
{
    clear();
    m_source.clear();
}
