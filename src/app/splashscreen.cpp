#include "app/splashscreen.h"

#include "ui/artwork.h"
#include "ui/handlers.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

SplashScreen::SplashScreen(QWidget *parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form2"));
    setFixedSize(751, 462);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    Image1 = new PictureBox(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    if (Image1->load(artworkPath(QStringLiteral("splash.png")))) {
        // The key colour cuts the window into the shape of the picture.
        const QPixmap shape = Image1->pixmap().scaled(size());
        setMask(shape.createMaskFromColor(transparencyKey(), Qt::MaskInColor));
    }

    Label1 = new QLabel(QStringLiteral("kategoria A"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(24);
    Label1->setFont(font);
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 0, 0); background: transparent;"));
    Label1->move(376, 280);
    Label1->adjustSize();

    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 1000);
    connectHandler(Timer1, &QTimer::timeout, this, &SplashScreen::Timer1Timer);
    Timer1->start();
}

void SplashScreen::Timer1Timer()
{
    Timer1->stop();
    accept();
}
