#pragma once

class QWidget;
class LearningControls;
class QuestionBrowser;
class RepeatListBox;
struct RunState;

// Repeat mode: the learning page shows only the questions of the repeat list, one after the other,
// until each has been answered right.
class RepeatMode
{
public:
    RepeatMode(QWidget *page, LearningControls &ui, RunState &state, RepeatListBox &list, QuestionBrowser &browser);

    // Explains the mode and turns it on when the learner agrees and the list is not empty.
    void askToStart();
    // The " Powtórka" button: on when off; when on, off once the learner confirms.
    void toggle();
    // Repeat mode off, by the learner or when the list has been worked through.
    void off();
    void rememberMistakesChanged();
    // Shows the question of the selected entry.
    void showSelected();

private:
    QWidget *m_page;
    LearningControls &m_ui;
    RunState &m_state;
    RepeatListBox &m_list;
    QuestionBrowser &m_browser;
};
