#pragma once

class PictureButton;
struct TestPageControls;

// The controls the learner answers with: the answer buttons and texts, "Dalej" and the gauge of the
// answering time.
class AnswerControls
{
public:
    explicit AnswerControls(const TestPageControls &controls);

    // "Dalej", TAK and NIE open or closed together.
    void enable(bool on);
    // Every answer button at rest.
    void setNeutral();
    // The highlight on the chosen button of its group (TAK/NIE or A/B/C).
    void choose(PictureButton *chosen);
    void setAnswerTextsWhite();
    // The gauge full for an answering time of `maximum` seconds: 15 s for a basic question, 50 s
    // for a specialist one, each with its red, yellow and green sections.
    void resetGauge(int maximum);
    void showSecondsLeft(int seconds);
    void showGaugeFull();

private:
    const TestPageControls &m_controls;
};
