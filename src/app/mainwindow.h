#pragma once

#include "core/runstate.h"
#include "core/startupsettings.h"
#include "reference/referencebrowsers.h"

#include <QWidget>

class QMediaPlayer;
class FilmPlayer;
class QPlainTextEdit;
class QStackedWidget;
class PictureBox;
class PictureButton;
class StartPage;
class LearningPage;
class TestPage;
class MorePage;
class StatisticsPage;
class UpdateWindow;
class AboutDialog;
class ExamRulesWindow;
class AnswerFeedbackWindow;

// The windows beside the main window that its handlers and pages open; none of them is owned here.
struct SecondaryWindows
{
    UpdateWindow *update = nullptr;
    AboutDialog *about = nullptr;
    ExamRulesWindow *examRules = nullptr;
    AnswerFeedbackWindow *answerFeedback = nullptr;
};

// The main window: borderless and maximised, a centred panel with the left menu and the page
// control that holds every working screen. The run state lives here and is handed to the pages.
class MainWindow : public QWidget
{
    Q_OBJECT
public:
    explicit MainWindow(const StartupSettings &settings, QWidget *parent = nullptr);
    ~MainWindow() override;

    RunState &state() { return m_state; }
    // The settings the run was started with.
    const StartupSettings &settings() const { return m_settings; }

    // The windows are made after this one (its creation shows the splash) and handed over then;
    // until they are, the handlers that open them do nothing.
    // The windows created after this one; the learning page gets the answer feedback window.
    void setSecondaryWindows(const SecondaryWindows &windows);
    // The window that says whether a learning answer was right.

    // Frame
    PictureBox *mainbackgroundimg = nullptr;
    QWidget *mainpanel = nullptr;
    QWidget *leftpanel = nullptr;
    QStackedWidget *PageControl1 = nullptr;
    PictureButton *minimizebutton = nullptr;
    PictureButton *closebutton = nullptr;

    // Left menu
    PictureButton *AdvSmoothButton31 = nullptr; // "Nauka testów"
    PictureButton *AdvSmoothButton37 = nullptr; // "Wylosuj test"
    PictureButton *AdvSmoothButton38 = nullptr; // "Kodeks i przepisy"
    PictureButton *AdvSmoothButton39 = nullptr; // "Budowa pojazdów"
    PictureButton *AdvSmoothButton40 = nullptr; // "Znaki drogowe"
    PictureButton *AdvSmoothButton41 = nullptr; // "Zmień kategorię"
    PictureButton *AdvSmoothButton79 = nullptr; // "Więcej"

    // Pages
    StartPage *TabSheet1 = nullptr;
    LearningPage *TabSheet2 = nullptr;
    QWidget *TabSheet3 = nullptr;
    QWidget *TabSheet4 = nullptr;
    TestPage *TabSheet5 = nullptr;
    StatisticsPage *TabSheet6 = nullptr;
    QWidget *TabSheet7 = nullptr;
    QWidget *TabSheet8 = nullptr;
    QWidget *TabSheet9 = nullptr;
    QWidget *TabSheet10 = nullptr;
    MorePage *TabSheet11 = nullptr;

    // The one film player of both the learning and the test page.
    QMediaPlayer *MediaPlayer1 = nullptr;
    // Opens and closes films on MediaPlayer1; every page goes through it.
    FilmPlayer *filmPlayer = nullptr;

    // How often the transparent style has been applied to the page control (the look of
    // the pages over the background depends on it being applied after every page switch).
    int transparencyApplications() const { return m_transparencyApplications; }

public slots:
    // Runs once, from the constructor.
    void FormCreate();
    void FormResize();
    void FormCloseQuery();

    void menubuttonscolor();
    void savebox();

    void minimizebuttonClick();
    void closebuttonClick();
    void AdvSmoothButton31Click();
    void AdvSmoothButton37Click();
    void AdvSmoothButton38Click();
    void AdvSmoothButton39Click();
    void AdvSmoothButton40Click();
    void AdvSmoothButton41Click();
    void AdvSmoothButton79Click();
    void AdvSmoothButton74Click();
    void AdvSmoothButton75Click();
    void AdvSmoothButton80Click();

    // The five category buttons of the start page.
    void AdvSmoothButton24Click();
    void AdvSmoothButton25Click();
    void AdvSmoothButton26Click();
    void AdvSmoothButton27Click();
    void AdvSmoothButton28Click();

    void WebBrowser4DocumentComplete();

signals:
    // Emitted each time savebox runs, whether or not it had a file to write.
    void saveboxCalled();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows the splash for its second and builds the menu, the pages and the film player meanwhile.
    void showSplash();
    void buildFrame();
    void buildLeftMenu();
    void buildPages();
    void createMediaPlayer();
    void applyTransparentStyle();
    void showPage(QWidget *page, PictureButton *menuButton, bool transparency);
    void chooseCategory(char letter);
    void endRunningTest();
    // Saves the repeat list before the program ends; false when the learner chooses to stay
    // after it could not be saved.
    bool readyToClose();

    StartupSettings m_settings;
    SecondaryWindows m_windows;
    ReferenceBrowsers m_browsers;
    RunState m_state;
    int m_transparencyApplications = 0;
};
