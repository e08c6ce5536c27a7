#pragma once

#include <QString>

class FilmPlayer;
class LearningControls;
struct RunState;

// The learning page's question browser: one display routine, the ways to move through the bank,
// and the film of the question on screen.
class QuestionBrowser
{
public:
    QuestionBrowser(LearningControls &ui, RunState &state, FilmPlayer &filmPlayer);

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

    void replay();
    void replayNow();
    void rewind();
    // Back from another page: the learning film, if one is on screen, is opened afresh.
    void resumeFilm();

private:
    void resetAnswers();
    void showMedia(const QString &mediaField);

    LearningControls &m_ui;
    RunState &m_state;
    FilmPlayer &m_film;
};
