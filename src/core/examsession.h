#pragma once

#include "core/drawtables.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "core/runstate.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// The rules of one exam simulation: the sheet of 32 slots, the slot on screen, the answers, the
// points, the overall clock of 24:59 and the answering time of the slot. It keeps no clock of its
// own: time passes when the caller says so, by elapse() and elapseAnswering().
//
// The session works on the test variables of the run state (sheet, testtrwa, globalint, punktow,
// min, sec, filename), which the main window and the test report read by those names; what only
// the rules need (the phase, the answering time left) it keeps itself.
class ExamSession
{
public:
    enum class Phase {
        Idle,      // no test drawn, or reset
        Reading,   // a slot's question is shown, its answering time not begun
        Answering, // the answering time of the slot runs
        Ended,     // the test is over: stopped, timed out or the last slot done
    };

    // Reads line `index` of the bank file `path` afresh (readRecord in the program).
    using LineReader = std::function<QuestionRecord(const QString &path, int index)>;
    using Numbers = std::array<int, kTestSlots + 1>;

    // A basic question is read for 20 s before its media and answering time.
    static constexpr int kReadingMilliseconds = 20000;
    static constexpr int kBasicAnswerSeconds = 15;
    static constexpr int kSpecialistAnswerSeconds = 50;
    static constexpr int kClockMinutes = 24;
    static constexpr int kClockSeconds = 59;

    explicit ExamSession(RunState &state);

    Phase phase() const { return m_phase; }
    bool running() const { return m_state.testtrwa; }
    int slot() const { return m_state.globalint; }
    const TestSheet &sheet() const { return m_state.sheet; }

    // A new test runs from here: no answers, nothing scored, no slot yet.
    void begin();
    // The lines of a bank file, loaded when asked for.
    using LinesLoader = std::function<QStringList()>;
    // The basic slots 1–20: their numbers, then their right answers and points from the lines of
    // the basic bank. The numbers stand on the sheet before the bank is loaded, so a bank that
    // cannot be read still leaves them there. A line that cannot be read fails with the list
    // index error; the slots before it are filled (filledSlots() says how many).
    void fillBasicSlots(const Numbers &numbers, const LinesLoader &basicLines);
    // The specialist slots 21–32 the same way from the category's bank; a number above
    // `wspolnych` is line (number − wspolnych).
    void fillSpecialistSlots(const Numbers &numbers, const LinesLoader &specialistLines, int wspolnych);
    int filledSlots() const { return m_filled; }
    // The overall clock at 24:59.
    void startClock();
    // Slot 1 is on screen, in its reading phase.
    void enterFirstSlot();

    // The bank file of the question on screen: its slot is scored from it.
    void setShownFile(const QString &path) { m_state.filename = path; }
    // The question of the slot on screen could not be read: that failure was reported, and
    // scoring the slot from the same line reports nothing more.
    void markShownQuestionUnreadable() { m_unreadableSlot = m_state.globalint; }

    // The phases of the slot on screen.
    void beginReading();
    void beginAnswering();
    // 15 s for a basic slot (1–20), 50 s otherwise.
    int answeringSeconds() const;
    int answerSecondsLeft() const { return m_answerLeft; }
    // Lets answering time pass, whole seconds counted; true when it runs out now. What is left
    // then reads full again, as the gauge shows it until the next slot.
    bool elapseAnswering(int milliseconds);
    // The learner gives up the rest of the answering time ("Dalej").
    void skipAnswering();

    // Records `letter` (T or N in slots 1–20, A, B or C in 21–32) as the answer of the slot on
    // screen while the test runs; the last answer counts. False when it was not recorded.
    bool answer(const QString &letter);

    // What closing the slot on screen led to.
    struct SlotClosed
    {
        bool closed = false;   // false when no test runs
        int nextNumber = 0;    // the question of the next slot; 0 after the last
        bool lastSlot = false; // the slot was 32: the test is to end
        // The slot's line could not be scored; empty when it was reported already.
        std::optional<KwerdalError> failure;
    };
    // Returns where closing the slot on screen leads, before anything is scored: the next
    // question's number, or the end after the last slot.
    int nextNumber() const;
    // Scores the slot on screen against its bank line, read afresh from the shown file, and moves
    // on to the next slot. The slot moves on whatever the bank says, so a slot is never scored
    // twice; an unreadable line scores nothing.
    SlotClosed closeSlot(const LineReader &read);
    // The points slot k earns: those of its bank line, read afresh, when its answer is right.
    int pointsEarned(int k, const LineReader &read) const;

    // Lets time pass on the overall clock, whole seconds counted; true when it has run out.
    bool elapse(int milliseconds);

    // Ends the running test and leaves its slots; false when none runs, so a test is ended once.
    bool end();
    // Back to no test, as when the category changes or a new draw abandons the old test.
    void reset();

    // Whether slot k was answered, and rightly.
    bool answeredRight(int k) const;
    int points() const { return m_state.punktow; }
    bool passed() const;
    // "Wynik POZYTYWNY. Punktów 68 na 74 (91,9 %)" or the NEGATYWNY line.
    QString resultLine() const;

private:
    // One second off the overall clock; true when it reads 00:00.
    bool tickSecond();

    RunState &m_state;
    Phase m_phase = Phase::Idle;
    int m_filled = 0;
    int m_answerLeft = kBasicAnswerSeconds;
    int m_answerMilliseconds = 0;
    int m_clockMilliseconds = 0;
    int m_unreadableSlot = 0;
};
