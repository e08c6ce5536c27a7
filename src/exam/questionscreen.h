#pragma once

#include <QString>

class ExamSession;
class FilmPlayer;
struct RunState;
struct TestPageControls;

// The question of the slot on screen: its text, its answers and its picture or film. Once the media
// is shown (a film: once it plays), the wait for the answering time starts (Timer1).
class QuestionScreen
{
public:
    QuestionScreen(const TestPageControls &controls, ExamSession &session, RunState &state, FilmPlayer &filmPlayer);

    // The text of basic question n, read afresh; its reading phase begins.
    void showBasicText(int n);
    // The picture or film of basic question n, read afresh.
    void showBasicMedia(int n);
    // Specialist question n with its three answers and its media.
    void showSpecialist(int n);
    // "empty2.jpg", the picture of a question not yet shown.
    void showPlaceholder();

private:
    void showBasicFile();
    void showMediaThenWait(const QString &mediaField);

    const TestPageControls &m_controls;
    ExamSession &m_session;
    RunState &m_state;
    FilmPlayer &m_filmPlayer;
};
