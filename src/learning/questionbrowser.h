#pragma once

#include <QString>

class LearningControls;
class QuestionMedia;
struct RunState;

// The learning page's question browser: one display routine, and the ways to move through the bank.
class QuestionBrowser
{
public:
    QuestionBrowser(LearningControls &ui, RunState &state, QuestionMedia &media);

    // Shows the question of the number control, as its change handler.
    void showChosen();
    // Sets the number control from code; an error of the display ends the caller's handler.
    void setQuestionNumber(int number);
    // The number in the field and then in the number control, as the main window returns to it.
    void showQuestion(int number);
    // Empties the question's texts and markings and names the category, before its first question.
    void resetForCategory(const QString &kategoria);

    void previous();
    void next();
    void endNavigationPause();
    void numberFieldClicked();
    void numberKeyPressed(int key);
    void toSpecialistQuestions();

private:
    void resetAnswers();

    LearningControls &m_ui;
    RunState &m_state;
    QuestionMedia &m_media;
};
