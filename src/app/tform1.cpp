#include "tform1.h"

#include "artwork.h"
#include "changerelay.h"
#include "dialogs.h"
#include "filmplayer.h"
#include "forms.h"
#include "handlers.h"
#include "learningpage.h"
#include "localfileurl.h"
#include "mainlayout.h"
#include "morepage.h"
#include "pagefactories.h"
#include "palette.h"
#include "picturebox.h"
#include "picturebutton.h"
#include "repeatlist.h"
#include "startpage.h"
#include "taboutform.h"
#include "testpage.h"
#include "tform2.h"
#include "thelpform.h"
#include "tupdateform.h"
#include "uikit.h"
#include "updatecheck.h"
#include "userdata.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QWebEngineView>

namespace {

struct MenuEntry
{
    PictureButton *TForm1::*button;
    const char *name;
    const char *caption;
    int y;
    int fontPixels;
    const char *icon;
};

const MenuEntry kMenu[] = {
    {&TForm1::AdvSmoothButton31, "AdvSmoothButton31", "Nauka testów", 7, 16, "menu_nauka.png"},
    {&TForm1::AdvSmoothButton37, "AdvSmoothButton37", "Wylosuj test", 98, 16, "menu_test.png"},
    {&TForm1::AdvSmoothButton38, "AdvSmoothButton38", "Kodeks i przepisy", 189, 15, "menu_kodeks.png"},
    {&TForm1::AdvSmoothButton39, "AdvSmoothButton39", "Budowa pojazdów", 280, 15, "menu_pojazdy.png"},
    {&TForm1::AdvSmoothButton40, "AdvSmoothButton40", "Znaki drogowe", 371, 15, "menu_znaki.png"},
    {&TForm1::AdvSmoothButton41, "AdvSmoothButton41", "Zmień kategorię", 462, 15, "menu_kategoria.png"},
    {&TForm1::AdvSmoothButton79, "AdvSmoothButton79", "Więcej", 553, 15, "menu_wiecej.png"},
};

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form1"));
    setFont(georgia(13));
    resize(1158, 620);
    buildFrame();
    buildLeftMenu();
    buildPages();
    setWindowTitle(QStringLiteral("Kwerdal 2013 - QRV - ") + siteAddress());
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::buildFrame()
{
    mainbackgroundimg = new PictureBox(this);
    mainbackgroundimg->setObjectName(QStringLiteral("mainbackgroundimg"));
    mainbackgroundimg->setScaledContents(true);
    mainbackgroundimg->load(artworkPath(QStringLiteral("tlo.jpg")));
    mainbackgroundimg->lower();

    mainpanel = new QWidget(this);
    mainpanel->setObjectName(QStringLiteral("mainpanel"));
    mainpanel->resize(kMainPanelWidth, kMainPanelHeight);

    leftpanel = new QWidget(mainpanel);
    leftpanel->setObjectName(QStringLiteral("leftpanel"));
    leftpanel->setGeometry(0, 0, 150, kMainPanelHeight);
    leftpanel->hide();

    PageControl1 = new QStackedWidget(mainpanel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(150, 0, kMainPanelWidth - 150, kMainPanelHeight);

    minimizebutton = new PictureButton(this);
    minimizebutton->setObjectName(QStringLiteral("minimizebutton"));
    minimizebutton->setText(QStringLiteral("_"));
    minimizebutton->setToolTip(QStringLiteral("Minimalizuj"));
    minimizebutton->resize(18, 16);
    connectHandler(minimizebutton, &QAbstractButton::clicked, this, &TForm1::minimizebuttonClick);

    closebutton = new PictureButton(this);
    closebutton->setObjectName(QStringLiteral("closebutton"));
    closebutton->setText(QStringLiteral("x"));
    closebutton->setToolTip(QStringLiteral("Zamknij"));
    closebutton->resize(18, 16);
    connectHandler(closebutton, &QAbstractButton::clicked, this, &TForm1::closebuttonClick);
}

void TForm1::buildLeftMenu()
{
    for (const MenuEntry &entry : kMenu) {
        auto *button = new PictureButton(leftpanel);
        button->setObjectName(QLatin1String(entry.name));
        button->setText(QString::fromUtf8(entry.caption));
        button->setGeometry(8, entry.y, 136, 85);
        button->setFont(georgia(entry.fontPixels));
        button->setPicture(artworkPath(QLatin1String(entry.icon)));
        button->setColor(Palette::skyBlue());
        button->setBadgeVisible(false);
        this->*entry.button = button;
    }
    AdvSmoothButton41->setEnabled(false);
    connectHandler(AdvSmoothButton31, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton31Click);
    connectHandler(AdvSmoothButton37, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton37Click);
    connectHandler(AdvSmoothButton38, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton38Click);
    connectHandler(AdvSmoothButton39, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton39Click);
    connectHandler(AdvSmoothButton40, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton40Click);
    connectHandler(AdvSmoothButton41, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton41Click);
    connectHandler(AdvSmoothButton79, &QAbstractButton::clicked, this, &TForm1::AdvSmoothButton79Click);
}

void TForm1::buildPages()
{
    MediaPlayer1 = new QMediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    filmPlayer = new FilmPlayer(MediaPlayer1, this);

    TabSheet1 = new StartPage(*this);
    TabSheet2 = new LearningPage(*this);
    TabSheet3 = createBrowserPage(*this, "TabSheet3", "WebBrowser3");
    TabSheet4 = createRulesMenuPage(*this);
    TabSheet5 = new TestPage(*this);
    TabSheet6 = createStatisticsPage(*this);
    TabSheet7 = createSignMenuPage(*this);
    TabSheet8 = createBrowserPage(*this, "TabSheet8", "WebBrowser1");
    TabSheet9 = createVehicleMenuPage(*this);
    TabSheet10 = createBrowserPage(*this, "TabSheet10", "WebBrowser2");
    TabSheet11 = new MorePage(*this);
    for (QWidget *page : {static_cast<QWidget *>(TabSheet1), static_cast<QWidget *>(TabSheet2), TabSheet3, TabSheet4,
                          static_cast<QWidget *>(TabSheet5), TabSheet6, TabSheet7, TabSheet8, TabSheet9, TabSheet10,
                          static_cast<QWidget *>(TabSheet11)})
        PageControl1->addWidget(page);

    for (auto [button, handler] : {std::pair{TabSheet1->AdvSmoothButton24, &TForm1::AdvSmoothButton24Click},
                                   std::pair{TabSheet1->AdvSmoothButton25, &TForm1::AdvSmoothButton25Click},
                                   std::pair{TabSheet1->AdvSmoothButton26, &TForm1::AdvSmoothButton26Click},
                                   std::pair{TabSheet1->AdvSmoothButton27, &TForm1::AdvSmoothButton27Click},
                                   std::pair{TabSheet1->AdvSmoothButton28, &TForm1::AdvSmoothButton28Click},
                                   std::pair{TabSheet11->AdvSmoothButton74, &TForm1::AdvSmoothButton74Click},
                                   std::pair{TabSheet11->AdvSmoothButton75, &TForm1::AdvSmoothButton75Click},
                                   std::pair{TabSheet5->AdvSmoothButton80, &TForm1::AdvSmoothButton80Click}})
        connectHandler(button, &QAbstractButton::clicked, this, handler);
    connectHandler(TabSheet1->WebBrowser4, &QWebEngineView::loadFinished, this, &TForm1::WebBrowser4DocumentComplete);
    connectHandler(TabSheet11->statystykibutton, &QAbstractButton::clicked, this,
                   [this] { QMetaObject::invokeMethod(TabSheet6, "statystykibuttonClick", Qt::DirectConnection); });
    attachTestReport(*this);
}

void TForm1::showSplash()
{
    // Modal for its second, with a loop of our own rather than exec(): if its timer has already
    // closed it by the time the loop would start, start-up simply goes on instead of waiting for a
    // close that has happened.
    TForm2 splash;
    splash.setWindowModality(Qt::ApplicationModal);
    QEventLoop wait;
    connect(&splash, &QDialog::finished, &wait, &QEventLoop::quit);
    splash.show();
    if (splash.Timer1->isActive() && splash.isVisible())
        wait.exec(QEventLoop::DialogExec);
}

void TForm1::FormCreate()
{
    showSplash();
    applyTransparentStyle();
    PageControl1->setCurrentWidget(TabSheet1);
    m_state.globalint = 0;
    m_state.testtrwa = false;
    m_state.powtorkatrwa = false;
    m_state.pytanie = 0;
    m_state.canadd = true;
    m_state.SliderState = 1;
    AdvSmoothButton31->setColor(Palette::lightYellow());
    TabSheet1->WebBrowser4->setVisible(false);
    TabSheet1->WebBrowser4->load(updatePageUrl());
}

void TForm1::FormResize()
{
    const MainPanelPlacement p = placeMainPanel(width(), height());
    mainpanel->move(p.left, p.top);
    minimizebutton->move(p.minimizeButton);
    closebutton->move(p.closeButton);
    for (const QString &line : p.diagnostics)
        TabSheet2->Memo1->appendPlainText(line);
}

void TForm1::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mainbackgroundimg->setGeometry(rect());
    FormResize();
}

void TForm1::FormCloseQuery()
{
    savebox();
}

void TForm1::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!readyToClose())
        return;
    event->accept();
    QCoreApplication::exit(0);
}

bool TForm1::readyToClose()
{
    if (runHandler([this] { FormCloseQuery(); }))
        return true;
    // The error dialog has said why the list was not saved. Nothing the learner collected is
    // thrown away behind their back, but neither are they kept in a program they cannot leave.
    return askYesNo(this,
                    QStringLiteral("Nie można zapisać listy pytań do powtórki. Zamknąć program bez zapisania listy?"),
                    QMessageBox::No);
}

void TForm1::applyTransparentStyle()
{
    // The pages are drawn over the window's background picture.
    PageControl1->setAttribute(Qt::WA_TranslucentBackground);
    PageControl1->setAutoFillBackground(false);
    ++m_transparencyApplications;
}

void TForm1::menubuttonscolor()
{
    for (const MenuEntry &entry : kMenu)
        (this->*entry.button)->setColor(Palette::skyBlue());
}

void TForm1::showPage(QWidget *page, PictureButton *menuButton, bool transparency)
{
    PageControl1->setCurrentWidget(page);
    if (transparency)
        applyTransparentStyle();
    menubuttonscolor();
    menuButton->setColor(Palette::lightYellow());
}

void TForm1::savebox()
{
    emit saveboxCalled();
    saveRepeatListOfCategory(m_state.kategoria, TabSheet2->repeatEntries(), m_state.repeatListEncoding);
}

void TForm1::minimizebuttonClick()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::closebuttonClick()
{
    if (!readyToClose())
        return;
    // exit, not quit: quit would close the window and save the list a second time.
    QCoreApplication::exit(0);
}

void TForm1::endRunningTest()
{
    TabSheet5->koniecClick();
}

void TForm1::AdvSmoothButton31Click()
{
    if (m_state.testtrwa) {
        if (!askYesNo(this, QStringLiteral("Przerwać test i przejść do trybu nauki?")))
            return;
        endRunningTest();
        TabSheet5->nowytest->setBadgeVisible(false);
    }
    showPage(TabSheet2, AdvSmoothButton31, true);
    m_state.pytanie = readLastQuestion(m_state.kategoria);
    TabSheet2->numeredit->setText(QString::number(m_state.pytanie));
    setHandedOver(TabSheet2->numer, m_state.pytanie);
    // Whatever was still opening is forgotten; Timer8 opens the learning film afresh.
    filmPlayer->close();
    MediaPlayer1->setSource(m_state.mediaplik.isEmpty() ? QUrl() : localFileUrl(m_state.mediaplik));
    if (!TabSheet2->Panel1->isHidden())
        TabSheet2->Timer8->start();
    TabSheet5->Timer13->stop();
}

void TForm1::AdvSmoothButton37Click()
{
    showPage(TabSheet5, AdvSmoothButton37, false);
}

void TForm1::AdvSmoothButton38Click()
{
    showPage(TabSheet4, AdvSmoothButton38, true);
}

void TForm1::AdvSmoothButton39Click()
{
    showPage(TabSheet9, AdvSmoothButton39, true);
}

void TForm1::AdvSmoothButton40Click()
{
    showPage(TabSheet7, AdvSmoothButton40, true);
}

void TForm1::AdvSmoothButton79Click()
{
    showPage(TabSheet11, AdvSmoothButton79, false);
    leftpanel->setVisible(true);
}

void TForm1::AdvSmoothButton74Click()
{
    if (updateform)
        updateform->show();
}

void TForm1::AdvSmoothButton75Click()
{
    if (aboutform)
        aboutform->exec();
}

void TForm1::AdvSmoothButton80Click()
{
    if (helpform)
        helpform->showHelp();
}

void TForm1::WebBrowser4DocumentComplete()
{
    Tupdateform::readDocumentTitle(TabSheet1->WebBrowser4, this, [](const QString &title) {
        if (judgeUpdateTitle(title, programVersion) == UpdateVerdict::Outdated && updateform)
            updateform->show();
    });
}
