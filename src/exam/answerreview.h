#pragma once

#include <QString>

class ExamSession;
struct TestPageControls;
struct TestSheet;

// Looking back at an ended test: its verdict, which slots were right, and for a slot its question
// number, the answer given highlighted and the right one marked.
class AnswerReview
{
public:
    explicit AnswerReview(const TestPageControls &controls);

    // Every slot green when it was answered right, red otherwise.
    void showSlotsRight(const ExamSession &session);
    // The result line in green or red, and the picture of a passed or failed test.
    void showVerdict(const ExamSession &session);
    // Every slot at rest and closed to the review, as before any test.
    void resetSlots();
    // Marks slot k of `sheet` on the screen of its question.
    void mark(const TestSheet &sheet, int k);
    // Highlights the answer button of `letter` (T, N, A, B or C; empty for none). Any other
    // letter changes nothing.
    void highlightAnswer(const QString &letter);
    // Hides the question numbers of every slot.
    void clearSlotBadges();

private:
    const TestPageControls &m_controls;
};
