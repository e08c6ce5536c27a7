#pragma once

#include <QString>

class FilmPlayer;
class LearningControls;
struct RunState;

// The picture or film beside the learning question, and the film's own buttons.
class QuestionMedia
{
public:
    QuestionMedia(LearningControls &ui, RunState &state, FilmPlayer &filmPlayer);

    // Stops and forgets the film, before another question is shown.
    void close();
    // Shows the question's media field: a film plays once it is open; no media leaves the area as it is.
    void show(const QString &mediaField);

    void replay();
    // Opens the film again and plays it from the start.
    void replayNow();
    // Opens the film again, standing on its first frame.
    void rewind();
    // Back from another page: the learning film, if one is on screen, is opened afresh.
    void resume();

private:
    LearningControls &m_ui;
    RunState &m_state;
    FilmPlayer &m_film;
};
