#pragma once

#include <QString>

struct TestPageControls;
struct TestSheet;

// Looking back at a slot of an ended test: its question number on the slot, the answer given
// highlighted and the right one marked.
class AnswerReview
{
public:
    explicit AnswerReview(const TestPageControls &controls);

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
