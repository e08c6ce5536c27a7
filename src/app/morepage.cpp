#include "app/morepage.h"

#include "ui/artwork.h"
#include "ui/palette.h"
#include "widgets/picturebutton.h"

MorePage::MorePage()
{
    setObjectName(QStringLiteral("TabSheet11"));
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(18);
    auto make = [&](const char *name, const char *caption, const char *icon, int x) {
        auto *button = new PictureButton(this);
        button->setObjectName(QLatin1String(name));
        button->setText(QString::fromUtf8(caption));
        button->setFont(font);
        button->setColor(Palette::skyBlue());
        button->setPicture(artworkPath(QLatin1String(icon)));
        button->setGeometry(x, 220, 200, 160);
        return button;
    };
    statystykibutton = make("statystykibutton", "Statystyki", "wiecej_statystyki.png", 90);
    AdvSmoothButton74 = make("AdvSmoothButton74", "Aktualizacje", "wiecej_aktualizacje.png", 370);
    AdvSmoothButton75 = make("AdvSmoothButton75", "O programie", "wiecej_oprogramie.png", 650);
    connect(statystykibutton, &QAbstractButton::clicked, this, &MorePage::statisticsClicked);
    connect(AdvSmoothButton74, &QAbstractButton::clicked, this, &MorePage::updatesClicked);
    connect(AdvSmoothButton75, &QAbstractButton::clicked, this, &MorePage::aboutClicked);
}
