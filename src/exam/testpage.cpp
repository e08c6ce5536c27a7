#include "exam/testpage.h"

#include "app/mainwindow.h"
#include "core/category.h"
#include "core/resultshistory.h"
#include "core/userdata.h"
#include "ui/artwork.h"
#include "ui/changerelay.h"
#include "ui/handlers.h"
#include "ui/palette.h"
#include "ui/timescale.h"
#include "ui/uikit.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QVideoWidget>

#include <limits>

namespace {

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry, int pixels)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setFont(georgia(pixels));
    return label;
}

} // namespace

TestPage::TestPage(MainWindow &form)
    : m_form(form)
    , m_state(form.state())
{
    setObjectName(QStringLiteral("TabSheet5"));
    buildQuestionArea();
    buildControls();
    buildSlots();
    buildHistoryStars();
    buildTimers();
    connectHandlers();
}

void TestPage::buildQuestionArea()
{
    ImageTest2 = new PictureBox(this);
    ImageTest2->setObjectName(QStringLiteral("ImageTest2"));
    ImageTest2->setGeometry(10, 10, 480, 360);
    ImageTest2->setScaledContents(true);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(10, 10, 480, 360);
    Panel2->setStyleSheet(QStringLiteral("background: black;"));
    Panel2->hide();
    Panel2Video = new QVideoWidget(Panel2);
    Panel2Video->setObjectName(QStringLiteral("Panel2Video"));
    Panel2Video->setGeometry(Panel2->rect());

    const QRect area(500, 10, 429, 330);
    paneltaknietest = new QWidget(this);
    paneltaknietest->setObjectName(QStringLiteral("paneltaknietest"));
    paneltaknietest->setGeometry(area);
    memopytanietaknietest = makeMemo(paneltaknietest, "memopytanietaknietest", QRect(0, 0, 429, 250));
    Taktest =
        makeButton(paneltaknietest, QStringLiteral("Taktest"), QStringLiteral("TAK"), QRect(40, 262, 160, 60), 20);
    Nietest =
        makeButton(paneltaknietest, QStringLiteral("Nietest"), QStringLiteral("NIE"), QRect(229, 262, 160, 60), 20);
    for (PictureButton *button : {Taktest, Nietest}) {
        button->setBadgeText(QStringLiteral("Prawidłowa"));
        button->setBadgeColor(QColor(0, 255, 0));
        button->setBadgeTextColor(Qt::black);
        button->setBadgeBorderColor(Qt::black);
        button->setBadgeRadius(8);
        button->setBadgeVisible(false);
        button->setEnabled(false);
    }

    panelabctest = new QWidget(this);
    panelabctest->setObjectName(QStringLiteral("panelabctest"));
    panelabctest->setGeometry(area);
    panelabctest->hide();
    memopytanieabctest = makeMemo(panelabctest, "memopytanieabctest", QRect(0, 0, 429, 120));
    const char *memoNames[] = {"memoodpatest", "memoodpbtest", "memoodpctest"};
    const char *buttonNames[] = {"Atest", "Btest", "Ctest"};
    QPlainTextEdit **memos[] = {&memoodpatest, &memoodpbtest, &memoodpctest};
    PictureButton **buttons[] = {&Atest, &Btest, &Ctest};
    for (int i = 0; i < 3; ++i) {
        const int y = 130 + i * 66;
        *buttons[i] =
            makeButton(panelabctest, QLatin1String(buttonNames[i]), QString(QChar('A' + i)), QRect(0, y, 56, 58), 20);
        *memos[i] = makeMemo(panelabctest, memoNames[i], QRect(64, y, 365, 58));
    }
    setAnswerTextsWhite();
}

void TestPage::buildControls()
{
    AdvSmoothGauge1 = new CircularGauge(this);
    AdvSmoothGauge1->setObjectName(QStringLiteral("AdvSmoothGauge1"));
    AdvSmoothGauge1->setToolTip(QStringLiteral("Wyświetla czas jaki pozostał na udzielenie odpowiedzi."));
    AdvSmoothGauge1->setGeometry(790, 345, 140, 140);
    resetGauge(15);

    labelmin = makeLabel(this, "labelmin", QStringLiteral("00"), QRect(500, 350, 40, 32), 24);
    dwukropeklabel = makeLabel(this, "dwukropeklabel", QStringLiteral(":"), QRect(540, 350, 12, 32), 24);
    labelsec = makeLabel(this, "labelsec", QStringLiteral("00"), QRect(552, 350, 40, 32), 24);
    pktylabel = makeLabel(this, "pktylabel", QString(), QRect(610, 350, 120, 32), 20);

    NextTestButton =
        makeButton(this, QStringLiteral("NextTestButton"), QStringLiteral("  Dalej"), QRect(640, 400, 140, 50), 18);
    NextTestButton->setEnabled(false);

    auto *group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("GroupBox3"));
    group->setGeometry(500, 460, 429, 180);
    group->setFont(georgia(16));
    Label2 = makeLabel(group, "Label2", QString(), QRect(8, 4, 413, 44), 16);
    Label2->setWordWrap(true);
    Label4 = makeLabel(group, "Label4", QStringLiteral("Kliknij na numery pytań, aby przejrzeć odpowiedzi."),
                       QRect(8, 50, 413, 24), 14);
    Label4->hide();
    Label2->installEventFilter(this);
    Label4->installEventFilter(this);

    nowytest = makeButton(group, QStringLiteral("nowytest"), QStringLiteral("Nowy Test"), QRect(8, 112, 150, 60), 18);
    nowytest->setBadgeText(QStringLiteral("Test w toku... "));
    nowytest->setBadgeVisible(false);
    koniec = makeButton(group, QStringLiteral("koniec"), QStringLiteral("Przerwij"), QRect(166, 112, 120, 60), 18);
    koniec->setEnabled(false);
    AdvSmoothButton80 = makeButton(group, QStringLiteral("AdvSmoothButton80"), QStringLiteral("zasady egzaminu..."),
                                   QRect(294, 112, 127, 60), 13);
    AdvSmoothButton80->setToolTip(QStringLiteral("Pomoc"));

    numertest = new QSpinBox(this);
    numertest->setObjectName(QStringLiteral("numertest"));
    // Any number the sheet holds; nothing clamps it.
    numertest->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    numertest->setValue(0);
    numertest->hide();
}

void TestPage::buildSlots()
{
    auto *grid = new QWidget(this);
    grid->setObjectName(QStringLiteral("slotgrid"));
    grid->setGeometry(10, 380, 480, 250);
    for (int k = 1; k <= 32; ++k) {
        const int row = (k - 1) / 8, column = (k - 1) % 8;
        PictureButton *slot = makeButton(grid, QStringLiteral("AdvSmoothButton%1").arg(41 + k), QString::number(k),
                                         QRect(column * 58, row * 46, 54, 42), 15);
        slot->setBadgeColor(QColor(255, 255, 153));
        slot->setBadgeTextColor(Qt::black);
        slot->setBadgeBorderColor(QColor(128, 128, 128)); // clGray
        slot->setBadgeRadius(8);
        slot->setBadgeText(QStringLiteral(" "));
        slot->setBadgeVisible(false);
        slotButtons[k] = slot;
    }
    raportpanel = new QWidget(grid);
    raportpanel->setObjectName(QStringLiteral("raportpanel"));
    raportpanel->setGeometry(0, 190, 360, 56);
    raportpanel->hide();
    Label6 = makeLabel(raportpanel, "Label6", QStringLiteral("Raport z testu:"), QRect(0, 14, 130, 28), 15);
    AdvSmoothButton23 = makeButton(raportpanel, QStringLiteral("AdvSmoothButton23"), QStringLiteral("Drukuj"),
                                   QRect(136, 2, 100, 52), 14);
    AdvSmoothButton23->setPicture(artworkPath(QStringLiteral("raport_drukuj.png")));
    AdvSmoothButton76 = makeButton(raportpanel, QStringLiteral("AdvSmoothButton76"), QStringLiteral("Zapisz"),
                                   QRect(244, 2, 100, 52), 14);
    AdvSmoothButton76->setPicture(artworkPath(QStringLiteral("raport_zapisz.png")));
}

void TestPage::buildHistoryStars()
{
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setToolTip(QStringLiteral("Wynik ostatnich 5 testów w danej kategorii."));
    Panel4->setGeometry(370, 574, 106, 24);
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

void TestPage::buildTimers()
{
    auto make = [this](const char *name, int interval) { return makeTimer(&m_form, QLatin1String(name), interval); };
    Timer9 = make("Timer9", 100);
    Timer13 = make("Timer13", 20000);
    Timer1 = make("Timer1", 1000);
    Timer3 = make("Timer3", 1000);
    Timer2 = make("Timer2", 100);
    zegartimer = make("zegartimer", 1000);
}

void TestPage::connectHandlers()
{
    connectChangeHandler(numertest, this, &TestPage::numertestChange);
    connectHandler(nowytest, &QAbstractButton::clicked, this, &TestPage::nowytestClick);
    connectHandler(koniec, &QAbstractButton::clicked, this, &TestPage::koniecClick);
    connectHandler(NextTestButton, &QAbstractButton::clicked, this, &TestPage::NextTestButtonClick);
    connectHandler(Taktest, &QAbstractButton::clicked, this, &TestPage::TaktestClick);
    connectHandler(Nietest, &QAbstractButton::clicked, this, &TestPage::NietestClick);
    connectHandler(Atest, &QAbstractButton::clicked, this, &TestPage::AtestClick);
    connectHandler(Btest, &QAbstractButton::clicked, this, &TestPage::BtestClick);
    connectHandler(Ctest, &QAbstractButton::clicked, this, &TestPage::CtestClick);
    connectHandler(Timer9, &QTimer::timeout, this, &TestPage::Timer9Timer);
    connectHandler(Timer13, &QTimer::timeout, this, &TestPage::Timer13Timer);
    connectHandler(Timer1, &QTimer::timeout, this, &TestPage::Timer1Timer);
    connectHandler(Timer3, &QTimer::timeout, this, &TestPage::Timer3Timer);
    connectHandler(Timer2, &QTimer::timeout, this, &TestPage::Timer2Timer);
    connectHandler(zegartimer, &QTimer::timeout, this, &TestPage::zegartimerTimer);
    for (int k = 1; k <= 32; ++k) {
        const QByteArray handler = "AdvSmoothButton" + QByteArray::number(41 + k) + "Click";
        connectHandler(slotButtons[k], &QAbstractButton::clicked, this,
                       [this, handler] { QMetaObject::invokeMethod(this, handler.constData(), Qt::DirectConnection); });
    }
}

bool TestPage::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == Label2 || watched == Label4) && event->type() == QEvent::MouseButtonRelease)
        Label2Click();
    return QWidget::eventFilter(watched, event);
}

void TestPage::resetGauge(int maximum)
{
    // The answering time: 15 s for a basic question, 50 s for a specialist one.
    const bool basic = maximum == 15;
    AdvSmoothGauge1->setSections({{0, basic ? 5.0 : 10.0, Palette::lightRed()},
                                  {basic ? 5.0 : 10.0, basic ? 10.0 : 30.0, Palette::lightYellow()},
                                  {basic ? 10.0 : 30.0, double(maximum), Palette::lightGreen()}});
    AdvSmoothGauge1->setMaximum(maximum);
    AdvSmoothGauge1->setValue(maximum);
}

void TestPage::showPlaceholder()
{
    const QString placeholder = QDir::currentPath() + QStringLiteral("/obrazki_trelka/empty2.jpg");
    if (QFileInfo::exists(placeholder))
        ImageTest2->load(placeholder);
}

void TestPage::setAnswerTextsWhite()
{
    for (QPlainTextEdit *memo : {memoodpatest, memoodpbtest, memoodpctest})
        setMemoBackground(memo, Palette::white());
}

void TestPage::setAnswerButtonsNeutral()
{
    for (PictureButton *button : {Taktest, Nietest, Atest, Btest, Ctest})
        button->setColor(Palette::skyBlue());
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
