#include "app/startpage.h"

#include "core/installationinfo.h"
#include "ui/artwork.h"
#include "ui/pagefetch.h"
#include "ui/palette.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QLabel>

namespace {

struct CategoryButtonPlace
{
    PictureButton *StartPage::*button;
    const char *name;
    char letter;
    int x;
    int y;
};

const CategoryButtonPlace kButtons[] = {
    {&StartPage::AdvSmoothButton24, "AdvSmoothButton24", 'A', 448, 237},
    {&StartPage::AdvSmoothButton25, "AdvSmoothButton25", 'B', 301, 372},
    {&StartPage::AdvSmoothButton26, "AdvSmoothButton26", 'C', 224, 190},
    {&StartPage::AdvSmoothButton27, "AdvSmoothButton27", 'D', 576, 372},
    {&StartPage::AdvSmoothButton28, "AdvSmoothButton28", 'T', 688, 173},
};

} // namespace

StartPage::StartPage()
{
    setObjectName(QStringLiteral("TabSheet1"));

    backgroundImage = new PictureBox(this);
    backgroundImage->setObjectName(QStringLiteral("startbackgroundimg"));
    backgroundImage->setGeometry(0, 0, 939, 650);
    backgroundImage->load(artworkPath(QStringLiteral("start_tlo.jpg")));

    logoImage = new PictureBox(this);
    logoImage->setObjectName(QStringLiteral("logoimg"));
    logoImage->setGeometry(20, 20, 360, 140);
    logoImage->load(artworkPath(QStringLiteral("logo.png")));

    // The sample installation says its questions are examples; one imported from the workbook names it.
    infoLabel = new QLabel(installationInfoLine(QDir::currentPath()), this);
    infoLabel->setObjectName(QStringLiteral("infolabel"));
    infoLabel->setWordWrap(true);
    infoLabel->setGeometry(20, 560, 880, 60);
    QFont infoFont(QStringLiteral("Georgia"));
    infoFont.setPixelSize(15);
    infoLabel->setFont(infoFont);

    QFont buttonFont(QStringLiteral("Georgia"));
    buttonFont.setPixelSize(16);
    for (const CategoryButtonPlace &place : kButtons) {
        auto *button = new PictureButton(this);
        button->setObjectName(QLatin1String(place.name));
        button->setText(QStringLiteral("Kategoria ") + QLatin1Char(place.letter));
        button->setGeometry(place.x, place.y, 157, 150);
        button->setFont(buttonFont);
        button->setColor(Palette::skyBlue());
        button->setPicture(artworkPath(QStringLiteral("kategoria_%1.png").arg(QChar(place.letter).toLower())));
        // This edition offers category A alone; the others are here, hidden and disabled.
        const bool offered = place.letter == 'A';
        button->setVisible(offered);
        button->setEnabled(offered);
        connect(button, &QAbstractButton::clicked, this,
                [this, letter = place.letter] { emit categoryButtonClicked(letter); });
        this->*place.button = button;
    }

    WebBrowser4 = new QWidget(this);
    WebBrowser4->setObjectName(QStringLiteral("WebBrowser4"));
    WebBrowser4->setGeometry(0, 0, 1, 1);
    m_probe = new PageFetch(this);
    connect(m_probe, &PageFetch::finished, this, &StartPage::updateProbeLoaded);
}

void StartPage::enableCategoriesOtherThan(char letter)
{
    for (const CategoryButtonPlace &place : kButtons)
        (this->*place.button)->setEnabled(place.letter != letter);
}

void StartPage::probeForUpdate(const QUrl &page)
{
    WebBrowser4->setVisible(false);
    m_probe->fetch(page);
}

QString StartPage::probeTitle() const
{
    return m_probe->title();
}
