#pragma once

#include <QWidget>

#include <array>

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QVideoWidget;
class CircularGauge;
class PictureBox;
class PictureButton;
class MainWindow;
struct RunState;

// The test page: drawing, running, ending and reviewing an exam simulation.
class TestPage : public QWidget
{
    Q_OBJECT
public:
    explicit TestPage(MainWindow &form);

    QSpinBox *numertest = nullptr;

    QWidget *paneltaknietest = nullptr;
    QPlainTextEdit *memopytanietaknietest = nullptr;
    PictureButton *Taktest = nullptr;
    PictureButton *Nietest = nullptr;

    QWidget *panelabctest = nullptr;
    QPlainTextEdit *memopytanieabctest = nullptr;
    QPlainTextEdit *memoodpatest = nullptr;
    QPlainTextEdit *memoodpbtest = nullptr;
    QPlainTextEdit *memoodpctest = nullptr;
    PictureButton *Atest = nullptr;
    PictureButton *Btest = nullptr;
    PictureButton *Ctest = nullptr;

    PictureBox *ImageTest2 = nullptr;
    QWidget *Panel2 = nullptr;
    QVideoWidget *Panel2Video = nullptr; // where the player draws while Panel2 is its display

    CircularGauge *AdvSmoothGauge1 = nullptr;
    PictureButton *nowytest = nullptr;          // "Nowy Test"
    PictureButton *koniec = nullptr;            // "Przerwij"
    PictureButton *NextTestButton = nullptr;    // "  Dalej"
    PictureButton *AdvSmoothButton80 = nullptr; // "zasady egzaminu..."
    QLabel *pktylabel = nullptr;
    QLabel *labelmin = nullptr;
    QLabel *dwukropeklabel = nullptr;
    QLabel *labelsec = nullptr;
    QLabel *Label2 = nullptr; // the result line
    QLabel *Label4 = nullptr; // the review hint

    // Slot k is slotButtons[k], the button AdvSmoothButton(41 + k).
    std::array<PictureButton *, 33> slotButtons{};

    QWidget *raportpanel = nullptr;
    QLabel *Label6 = nullptr;
    PictureButton *AdvSmoothButton23 = nullptr; // "Drukuj"
    PictureButton *AdvSmoothButton76 = nullptr; // "Zapisz"

    QWidget *Panel4 = nullptr;
    PictureBox *starimage1 = nullptr;
    PictureBox *starimage2 = nullptr;
    PictureBox *starimage3 = nullptr;
    PictureBox *starimage4 = nullptr;
    PictureBox *starimage5 = nullptr;

    QTimer *Timer9 = nullptr;
    QTimer *Timer13 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *zegartimer = nullptr;

public slots:
    // Draw
    void nowytestClick();
    void numertestChange();

    // Run
    void Timer9Timer();
    void Timer13Timer();
    void Timer1Timer();
    void Timer3Timer();
    void Timer2Timer();
    void zegartimerTimer();
    void NextTestButtonClick();
    void TaktestClick();
    void NietestClick();
    void AtestClick();
    void BtestClick();
    void CtestClick();

    // End
    // Ends the running test; every way a test ends comes here.
    void koniecClick();
    // Resets the page when the category changes.
    void klin();

    // Review
    void check(int i);
    void cleancaptions();
    void kolorprzycisku(const QString &prawidlowaodp);
    void Label2Click();
    void AdvSmoothButton42Click();
    void AdvSmoothButton43Click();
    void AdvSmoothButton44Click();
    void AdvSmoothButton45Click();
    void AdvSmoothButton46Click();
    void AdvSmoothButton47Click();
    void AdvSmoothButton48Click();
    void AdvSmoothButton49Click();
    void AdvSmoothButton50Click();
    void AdvSmoothButton51Click();
    void AdvSmoothButton52Click();
    void AdvSmoothButton53Click();
    void AdvSmoothButton54Click();
    void AdvSmoothButton55Click();
    void AdvSmoothButton56Click();
    void AdvSmoothButton57Click();
    void AdvSmoothButton58Click();
    void AdvSmoothButton59Click();
    void AdvSmoothButton60Click();
    void AdvSmoothButton61Click();
    void AdvSmoothButton62Click();
    void AdvSmoothButton63Click();
    void AdvSmoothButton64Click();
    void AdvSmoothButton65Click();
    void AdvSmoothButton66Click();
    void AdvSmoothButton67Click();
    void AdvSmoothButton68Click();
    void AdvSmoothButton69Click();
    void AdvSmoothButton70Click();
    void AdvSmoothButton71Click();
    void AdvSmoothButton72Click();
    void AdvSmoothButton73Click();

    // History
    // Shows the last five results of the category as stars.
    void gwiazdki();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildQuestionArea();
    void buildControls();
    void buildSlots();
    void buildHistoryStars();
    void buildTimers();
    void connectHandlers();

    void drawTest();
    void resetGauge(int maximum);
    void showPlaceholder();
    void setAnswerTextsWhite();
    void setAnswerButtonsNeutral();
    // What every step of the question display does first.
    void beginQuestionStep(QTimer *timer);
    void showSpecialistQuestion(int number);
    void showMediaThenWait(const QString &mediaField);
    void recordAnswer(PictureButton *chosen, const QString &letter);
    // The points of slot k's question when it was answered right, read from the file on screen.
    int pointsEarned(int k);
    void reviewSlot(int k);

    MainWindow &m_form;
    RunState &m_state;
    // The slot whose question could not be read: its failure was reported once already.
    int m_unreadableSlot = 0;
};
