#include "testpage.h"

#include "category.h"
#include "palette.h"
#include "picturebox.h"
#include "resultshistory.h"
#include "userdata.h"
#include "picturebutton.h"
#include "tform1.h"
#include "timescale.h"

#include <QDir>
#include <QLabel>
#include <QTimer>

namespace {

QFont georgia(int pixels)
{
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TestPage::TestPage(TForm1 &form)
    : m_form(form)
    , m_state(form.state())
{
    setObjectName(QStringLiteral("TabSheet5"));

    nowytest = new PictureButton(this);
    nowytest->setObjectName(QStringLiteral("nowytest"));
    nowytest->setText(QStringLiteral("Nowy Test"));
    nowytest->setGeometry(520, 560, 150, 60);
    nowytest->setFont(georgia(18));
    nowytest->setColor(Palette::skyBlue());
    nowytest->setBadgeText(QStringLiteral("Test w toku... "));
    nowytest->setBadgeVisible(false);

    koniec = new PictureButton(this);
    koniec->setObjectName(QStringLiteral("koniec"));
    koniec->setText(QStringLiteral("Przerwij"));
    koniec->setGeometry(680, 560, 120, 60);
    koniec->setFont(georgia(18));
    koniec->setColor(Palette::skyBlue());
    koniec->setEnabled(false);
    connect(koniec, &QAbstractButton::clicked, this, &TestPage::koniecClick);

    AdvSmoothButton80 = new PictureButton(this);
    AdvSmoothButton80->setObjectName(QStringLiteral("AdvSmoothButton80"));
    AdvSmoothButton80->setText(QStringLiteral("zasady egzaminu..."));
    AdvSmoothButton80->setToolTip(QStringLiteral("Pomoc"));
    AdvSmoothButton80->setGeometry(810, 560, 120, 60);
    AdvSmoothButton80->setColor(Palette::skyBlue());

    pktylabel = new QLabel(this);
    pktylabel->setObjectName(QStringLiteral("pktylabel"));
    pktylabel->setGeometry(520, 520, 150, 30);
    pktylabel->setFont(georgia(18));

    buildHistoryStars();

    Timer13 = new QTimer(&m_form);
    Timer13->setObjectName(QStringLiteral("Timer13"));
    Timer13->setInterval(scaledInterval(20000));
}

void TestPage::koniecClick()
{
    m_state.testtrwa = false;
    nowytest->setBadgeVisible(false);
    pktylabel->clear();
    koniec->setEnabled(false);
}

void TestPage::klin()
{
    m_state.globalint = 0;
    m_state.punktow = 0;
    m_state.testtrwa = false;
    pktylabel->clear();
}

void TestPage::buildHistoryStars()
{
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setToolTip(QStringLiteral("Wynik ostatnich 5 testów w danej kategorii."));
    Panel4->setGeometry(520, 490, 106, 24);
    const char *hints[] = {"Wynik ostatniego testu.", "Wynik przedostatniego testu.", "Wynik trzeciego testu wstecz.",
                           "Wynik czwartego testu wstecz.", "Wynik piątego testu wstecz."};
    PictureBox **stars[] = {&starimage1, &starimage2, &starimage3, &starimage4, &starimage5};
    for (int k = 0; k < 5; ++k) {
        auto *star = new PictureBox(Panel4);
        star->setObjectName(QStringLiteral("starimage%1").arg(k + 1));
        star->setToolTip(QString::fromUtf8(hints[k]));
        star->setGeometry(4 + k * 20, 4, 16, 16);
        star->setScaledContents(true);
        *stars[k] = star;
    }
}

void TestPage::gwiazdki()
{
    const QString file = statsFileName(m_state.kategoria);
    if (file.isEmpty())
        return;
    const QString wyniki = readini(file, QStringLiteral("stats"), QStringLiteral("wyniki"), historyReaderDefault());
    PictureBox *stars[] = {starimage1, starimage2, starimage3, starimage4, starimage5};
    for (int k = 0; k < 5 && k < wyniki.size(); ++k) {
        const QString picture = starPictureFor(wyniki.at(k));
        // A star without a result of its own keeps what it showed before.
        if (!picture.isEmpty())
            stars[k]->load(QDir::currentPath() + QStringLiteral("/obrazki_trelka/") + picture);
    }
}
