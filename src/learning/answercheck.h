#pragma once

#include <QPointer>
#include <QString>

class QWidget;
class AnswerFeedbackWindow;
class LearningControls;
class PictureButton;
class RepeatListBox;
class RepeatMode;
class UserDataSteps;
struct RunState;

// Answering a learning question and having the answer checked: the statistics, the repeat list,
// and in repeat mode the feedback window and the step to the next entry.
class AnswerCheck
{
public:
    AnswerCheck(QWidget *page, LearningControls &ui, RunState &state, RepeatListBox &list, RepeatMode &mode);

    // The window that shows a tick or a cross in repeat mode; none, and no feedback is shown.
    void setFeedbackWindow(AnswerFeedbackWindow *window);

    // The learner's choice of an answer button; checked at once when automatic checking is on.
    void choose(PictureButton *chosen, const QString &letter);
    // Marks the right answer, outside repeat mode.
    void markRightAnswer();
    // Checks the chosen answer; a user data step that fails is reported once, after the rest ran.
    void check();

private:
    void check(UserDataSteps &steps);
    void showFeedback(bool correct);

    QWidget *m_page;
    LearningControls &m_ui;
    RunState &m_state;
    RepeatListBox &m_list;
    RepeatMode &m_mode;
    QPointer<AnswerFeedbackWindow> m_feedback;
};
