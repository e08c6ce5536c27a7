#include "app/mainwindow.h"

#include "app/drawseed.h"
#include "app/morepage.h"
#include "app/splashscreen.h"
#include "app/startpage.h"
#include "core/localfileurl.h"
#include "core/repeatlist.h"
#include "core/updatecheck.h"
#include "core/userdata.h"
#include "exam/testpage.h"
#include "learning/learningpage.h"
#include "reference/referencebrowserpage.h"
#include "reference/rulesmenupage.h"
#include "reference/signmenupage.h"
#include "reference/vehiclemenupage.h"
#include "reports/statisticspage.h"
#include "reports/testreport.h"
#include "ui/artwork.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/filmplayer.h"
#include "ui/handlers.h"
#include "ui/mainlayout.h"
#include "ui/pagecontext.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "windows/aboutdialog.h"
#include "windows/examruleswindow.h"
#include "windows/updatewindow.h"

#include "core/category.h"
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

namespace {

struct MenuEntry
{
    PictureButton *MainWindow::*button;
    const char *name;
    const char *caption;
    int y;
    int fontPixels;
    const char *icon;
};

const MenuEntry kMenu[] = {
    {&MainWindow::AdvSmoothButton31, "AdvSmoothButton31", "Nauka testów", 7, 16, "menu_nauka.png"},
    {&MainWindow::AdvSmoothButton37, "AdvSmoothButton37", "Wylosuj test", 98, 16, "menu_test.png"},
    {&MainWindow::AdvSmoothButton38, "AdvSmoothButton38", "Kodeks i przepisy", 189, 15, "menu_kodeks.png"},
    {&MainWindow::AdvSmoothButton39, "AdvSmoothButton39", "Budowa pojazdów", 280, 15, "menu_pojazdy.png"},
    {&MainWindow::AdvSmoothButton40, "AdvSmoothButton40", "Znaki drogowe", 371, 15, "menu_znaki.png"},
    {&MainWindow::AdvSmoothButton41, "AdvSmoothButton41", "Zmień kategorię", 462, 15, "menu_kategoria.png"},
    {&MainWindow::AdvSmoothButton79, "AdvSmoothButton79", "Więcej", 553, 15, "menu_wiecej.png"},
};

} // namespace

MainWindow::MainWindow(const StartupSettings &settings, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("Form1"));
    m_state.random = DrawRandom(drawSeed(settings.seed));
    setFont(georgia(13));
    resize(1158, 620);
    buildFrame();
    setWindowTitle(QStringLiteral("Kwerdal 2013 - QRV - ") + m_settings.site);
    FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::buildFrame()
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
    connectHandler(minimizebutton, &QAbstractButton::clicked, this, &MainWindow::minimizebuttonClick);

    closebutton = new PictureButton(this);
    closebutton->setObjectName(QStringLiteral("closebutton"));
    closebutton->setText(QStringLiteral("x"));
    closebutton->setToolTip(QStringLiteral("Zamknij"));
    closebutton->resize(18, 16);
    connectHandler(closebutton, &QAbstractButton::clicked, this, &MainWindow::closebuttonClick);
}

void MainWindow::buildLeftMenu()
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
    connectHandler(AdvSmoothButton31, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton31Click);
    connectHandler(AdvSmoothButton37, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton37Click);
    connectHandler(AdvSmoothButton38, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton38Click);
    connectHandler(AdvSmoothButton39, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton39Click);
    connectHandler(AdvSmoothButton40, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton40Click);
    connectHandler(AdvSmoothButton41, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton41Click);
    connectHandler(AdvSmoothButton79, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton79Click);
}

void MainWindow::setSecondaryWindows(const SecondaryWindows &windows)
{
    m_windows = windows;
    TabSheet2->setFeedbackWindow(windows.answerFeedback);
}

void MainWindow::buildPages()
{
    filmPlayer = new FilmPlayer(this);

    const PageContext context{m_state, *filmPlayer, [this](QWidget *page) { PageControl1->setCurrentWidget(page); }};
    TabSheet1 = new StartPage;
    TabSheet2 = new LearningPage(context);
    TabSheet3 = m_browsers.rules = createBrowserPage("TabSheet3", "WebBrowser3");
    TabSheet4 = new RulesMenuPage(context, m_browsers);
    TabSheet5 = new TestPage(context);
    TabSheet6 = new StatisticsPage(context);
    TabSheet7 = new SignMenuPage(context, m_browsers);
    TabSheet8 = m_browsers.signs = createBrowserPage("TabSheet8", "WebBrowser1");
    TabSheet9 = new VehicleMenuPage(context, m_browsers);
    TabSheet10 = m_browsers.vehicles = createBrowserPage("TabSheet10", "WebBrowser2");
    TabSheet11 = new MorePage;
    for (QWidget *page : {static_cast<QWidget *>(TabSheet1), static_cast<QWidget *>(TabSheet2), TabSheet3, TabSheet4,
                          static_cast<QWidget *>(TabSheet5), static_cast<QWidget *>(TabSheet6), TabSheet7, TabSheet8,
                          TabSheet9, TabSheet10, static_cast<QWidget *>(TabSheet11)})
        PageControl1->addWidget(page);

    connectHandler(TabSheet1, &StartPage::categoryButtonClicked, this, [this](char letter) {
        for (auto [category, handler] :
             {std::pair{'A', &MainWindow::AdvSmoothButton24Click}, std::pair{'B', &MainWindow::AdvSmoothButton25Click},
              std::pair{'C', &MainWindow::AdvSmoothButton26Click}, std::pair{'D', &MainWindow::AdvSmoothButton27Click},
              std::pair{'T', &MainWindow::AdvSmoothButton28Click}})
            if (category == letter)
                (this->*handler)();
    });
    connectHandler(TabSheet1, &StartPage::updateProbeLoaded, this, &MainWindow::WebBrowser4DocumentComplete);
    connectHandler(TabSheet11, &MorePage::statisticsClicked, this, [this] { TabSheet6->statystykibuttonClick(); });
    connectHandler(TabSheet11, &MorePage::updatesClicked, this, &MainWindow::AdvSmoothButton74Click);
    connectHandler(TabSheet11, &MorePage::aboutClicked, this, &MainWindow::AdvSmoothButton75Click);
    // "Zasady egzaminu" of the test page opens the exam rules window.
    connectHandler(TabSheet5->AdvSmoothButton80, &QAbstractButton::clicked, this, &MainWindow::AdvSmoothButton80Click);
    // The report hangs on the test page, whose "Drukuj" and "Zapisz" run it.
    new TestReport(m_state, TabSheet5);
}

void MainWindow::showSplash()
{
    // Modal for its second, with a loop of our own rather than exec(): if its timer has already
    // closed it by the time the loop would start, start-up simply goes on instead of waiting for a
    // close that has happened.
    SplashScreen splash;
    splash.setWindowModality(Qt::ApplicationModal);
    QEventLoop wait;
    connect(&splash, &QDialog::finished, &wait, &QEventLoop::quit);
    splash.show();
    // The splash is what the learner sees first, so it comes up before the rest of the window is
    // built: the pages with their pictures and the film player, whose media framework alone takes
    // a good tenth of a second. Its second is long enough for all of it, and being modal it lets
    // nothing reach the window meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    buildLeftMenu();
    buildPages();
    createMediaPlayer();
    if (splash.Timer1->isActive() && splash.isVisible())
        wait.exec(QEventLoop::DialogExec);
}

void MainWindow::createMediaPlayer()
{
    MediaPlayer1 = new QMediaPlayer(this);
    MediaPlayer1->setObjectName(QStringLiteral("MediaPlayer1"));
    filmPlayer->setPlayer(MediaPlayer1);
}

void MainWindow::FormCreate()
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
    TabSheet1->probeForUpdate(updatePageUrl(m_settings.site));
}

void MainWindow::FormResize()
{
    const MainPanelPlacement p = placeMainPanel(width(), height());
    mainpanel->move(p.left, p.top);
    minimizebutton->move(p.minimizeButton);
    closebutton->move(p.closeButton);
    for (const QString &line : p.diagnostics)
        TabSheet2->appendLayoutLog(line);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    mainbackgroundimg->setGeometry(rect());
    FormResize();
}

void MainWindow::FormCloseQuery()
{
    savebox();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    if (!readyToClose())
        return;
    event->accept();
    QCoreApplication::exit(0);
}

bool MainWindow::readyToClose()
{
    if (runHandler([this] { FormCloseQuery(); }))
        return true;
    // The error dialog has said why the list was not saved. Nothing the learner collected is
    // thrown away behind their back, but neither are they kept in a program they cannot leave.
    return askYesNo(this,
                    QStringLiteral("Nie można zapisać listy pytań do powtórki. Zamknąć program bez zapisania listy?"),
                    QMessageBox::No);
}

void MainWindow::applyTransparentStyle()
{
    // The pages are drawn over the window's background picture.
    PageControl1->setAttribute(Qt::WA_TranslucentBackground);
    PageControl1->setAutoFillBackground(false);
    ++m_transparencyApplications;
}

void MainWindow::menubuttonscolor()
{
    for (const MenuEntry &entry : kMenu)
        (this->*entry.button)->setColor(Palette::skyBlue());
}

void MainWindow::showPage(QWidget *page, PictureButton *menuButton, bool transparency)
{
    PageControl1->setCurrentWidget(page);
    if (transparency)
        applyTransparentStyle();
    menubuttonscolor();
    menuButton->setColor(Palette::lightYellow());
}

void MainWindow::savebox()
{
    emit saveboxCalled();
    TabSheet2->saveRepeatList();
}

void MainWindow::minimizebuttonClick()
{
    setWindowState(windowState() | Qt::WindowMinimized);
}

void MainWindow::closebuttonClick()
{
    if (!readyToClose())
        return;
    // exit, not quit: quit would close the window and save the list a second time.
    QCoreApplication::exit(0);
}

void MainWindow::endRunningTest()
{
    TabSheet5->koniecClick();
}

void MainWindow::AdvSmoothButton31Click()
{
    if (m_state.testtrwa) {
        if (!askYesNo(this, QStringLiteral("Przerwać test i przejść do trybu nauki?")))
            return;
        endRunningTest();
        TabSheet5->hideRunningBadge();
    }
    showPage(TabSheet2, AdvSmoothButton31, true);
    m_state.pytanie = readLastQuestion(m_state.kategoria);
    TabSheet2->showQuestion(m_state.pytanie);
    TabSheet2->resumeFilm();
    TabSheet5->stopReading();
}

void MainWindow::AdvSmoothButton37Click()
{
    showPage(TabSheet5, AdvSmoothButton37, false);
}

void MainWindow::AdvSmoothButton38Click()
{
    showPage(TabSheet4, AdvSmoothButton38, true);
}

void MainWindow::AdvSmoothButton39Click()
{
    showPage(TabSheet9, AdvSmoothButton39, true);
}

void MainWindow::AdvSmoothButton40Click()
{
    showPage(TabSheet7, AdvSmoothButton40, true);
}

void MainWindow::AdvSmoothButton79Click()
{
    showPage(TabSheet11, AdvSmoothButton79, false);
    leftpanel->setVisible(true);
}

void MainWindow::AdvSmoothButton74Click()
{
    if (m_windows.update)
        m_windows.update->show();
}

void MainWindow::AdvSmoothButton75Click()
{
    if (m_windows.about)
        m_windows.about->exec();
}

void MainWindow::AdvSmoothButton80Click()
{
    if (m_windows.examRules)
        m_windows.examRules->showHelp();
}

void MainWindow::WebBrowser4DocumentComplete()
{
    if (judgeUpdateTitle(TabSheet1->probeTitle(), programVersion) == UpdateVerdict::Outdated && m_windows.update)
        m_windows.update->show();
}

// Choosing the licence category, and going back to choose another.

void MainWindow::AdvSmoothButton24Click()
{
    chooseCategory('A');
}

void MainWindow::AdvSmoothButton25Click()
{
    chooseCategory('B');
}

void MainWindow::AdvSmoothButton26Click()
{
    chooseCategory('C');
}

void MainWindow::AdvSmoothButton27Click()
{
    chooseCategory('D');
}

void MainWindow::AdvSmoothButton28Click()
{
    chooseCategory('T');
}

void MainWindow::chooseCategory(char letter)
{
    const QString kategoria(QLatin1Char{letter});
    m_state.kategoria = kategoria;
    PageControl1->setCurrentWidget(TabSheet2);
    TabSheet1->enableCategoriesOtherThan(letter);
    TabSheet5->clearPointsLabel();
    setWindowTitle(QStringLiteral("Kwerdal 2013 - QRV - Kategoria ") + kategoria);
    leftpanel->setVisible(true);

    TabSheet2->loadRepeatList(kategoria);
    m_state.pytanie = readLastQuestion(kategoria);
    TabSheet2->resetForCategory(kategoria);
    m_state.canadd = false;
    menubuttonscolor();
    AdvSmoothButton31->setColor(Palette::lightYellow());
    TabSheet2->showQuestion(m_state.pytanie);
    TabSheet5->gwiazdki();
}

void MainWindow::AdvSmoothButton41Click()
{
    if (m_state.testtrwa) {
        if (!askYesNo(this, QStringLiteral("Przerwać test i przejść do wyboru kategorii?")))
            return;
        endRunningTest();
        m_state.testtrwa = false;
        TabSheet5->hideRunningBadge();
    }
    PageControl1->setCurrentWidget(TabSheet1);
    leftpanel->hide();
    menubuttonscolor();
    AdvSmoothButton41->setColor(Palette::lightYellow());
    savebox();
    filmPlayer->close();
    TabSheet5->klin();
}
