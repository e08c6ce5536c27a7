#pragma once

#include "core/examsession.h"
#include "exam/answercontrols.h"
#include "exam/answerreview.h"
#include "exam/historystars.h"
#include "exam/questionscreen.h"
#include "exam/testpagecontrols.h"

#include <QWidget>

class QTimer;
class FilmPlayer;
class PictureButton;
struct PageContext;
struct RunState;

// The test page: drawing, running, ending and reviewing an exam simulation. The rules of the run
// are the session's; the page shows them and keeps the timers that let the time pass.
class TestPage : public QWidget
{
    Q_OBJECT
public:
    explicit TestPage(const PageContext &context);

    // The only control others reach; every other control is the page's own (TestPageControls::of
    // finds them by name). The main window wires "zasady egzaminu..." to the exam rules window.
    PictureButton *AdvSmoothButton80 = nullptr;

    // What the main window does to the page when the learner leaves it or changes category.
    void clearPointsLabel();
    void hideRunningBadge();
    void stopReading();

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
    void connectHandlers();

    void drawTest();
    // The controls of a run at rest: no answering time, no answer buttons, no result line.
    void showNoRun();
    // What every step of the question display does first; returns the number on screen.
    int beginQuestionStep(QTimer *timer);
    // The question could not be shown; its answering time still runs, so the test goes on.
    void keepRunningWithoutQuestion();
    void recordAnswer(PictureButton *chosen, const QString &letter);
    void reviewSlot(int k);

    RunState &m_state;
    FilmPlayer &m_filmPlayer;
    ExamSession m_session;
    TestPageControls m_ui;
    HistoryStars m_stars;
    AnswerReview m_review;
    QuestionScreen m_screen;
    AnswerControls m_answers;
};
