/*
 * Runs one exam over the shared run state. begin clears the answers, the two fill calls put the
 * drawn numbers, right answers and points on the sheet, and startClock and enterFirstSlot put slot
 * 1 on screen. Each slot then goes from reading to answering and is closed by closeSlot, which
 * scores it from its bank line and moves on. The caller feeds time in through elapse and
 * elapseAnswering and stops the test with end. The phase, the answering countdown and the clocks'
 * leftover milliseconds stay inside the session.
 */
#include "core/examsession.h"

#include "core/convert.h"
#include "core/testresult.h"

namespace {

// Both clocks keep leftover milliseconds and count one second for each kSecond of them.
constexpr int kSecond = 1000;
constexpr int kLastBasicSlot = 20;

bool isBasicSlot(int k)
{
    return k >= 1 && k <= kLastBasicSlot;
}

} // namespace

ExamSession::ExamSession(RunState &state)
    : m_state(state)
{
}

void ExamSession::begin()
{
    m_state.testtrwa = true;
    m_state.globalint = 0;
    m_state.punktow = 0;
    m_unreadableSlot = 0;
    m_filled = 0;
    m_clockMilliseconds = 0;
    m_answerLeft = kBasicAnswerSeconds;
    m_answerMilliseconds = 0;
    m_phase = Phase::Idle;
    for (int k = 1; k <= kTestSlots; ++k) {
        m_state.sheet.odp[k].clear();
        m_state.sheet.prawodp[k].clear();
    }
}

void ExamSession::fillBasicSlots(const Numbers &numbers, const LinesLoader &loadBasic)
{
    TestSheet &sheet = m_state.sheet;
    for (int k = 1; k <= kLastBasicSlot; ++k)
        sheet.pnr[k] = numbers[k];
    const QStringList basicLines = loadBasic();
    for (int k = 1; k <= kLastBasicSlot; ++k) {
        const QuestionRecord record = recordAt(basicLines, sheet.pnr[k]);
        sheet.prawodp[k] = record.field(BasicField::Answer);
        sheet.pktza[k] = record.field(BasicField::Points);
        // m_filled moves after each slot, so when a line fails it holds the count of slots filled
        // before it.
        m_filled = k;
    }
}

void ExamSession::fillSpecialistSlots(const Numbers &numbers, const LinesLoader &loadSpecialist, int wspolnych)
{
    TestSheet &sheet = m_state.sheet;
    for (int k = kLastBasicSlot + 1; k <= kTestSlots; ++k)
        sheet.pnr[k] = numbers[k];
    const QStringList specialistLines = loadSpecialist();
    for (int k = kLastBasicSlot + 1; k <= kTestSlots; ++k) {
        const QuestionRecord record = recordAt(specialistLines, sheet.pnr[k] - wspolnych);
        sheet.prawodp[k] = record.field(ChoiceField::Answer);
        sheet.pktza[k] = record.field(ChoiceField::Points);
        m_filled = k;
    }
}

void ExamSession::startClock()
{
    m_state.min = kClockMinutes;
    m_state.sec = kClockSeconds;
    m_clockMilliseconds = 0;
}

void ExamSession::enterFirstSlot()
{
    m_state.globalint = 1;
    m_phase = Phase::Reading;
}

void ExamSession::beginReading()
{
    if (m_state.testtrwa)
        m_phase = Phase::Reading;
}

void ExamSession::beginAnswering()
{
    // The countdown is reset even when no test runs; only the phase change needs a running test.
    m_answerLeft = answeringSeconds();
    m_answerMilliseconds = 0;
    if (m_state.testtrwa)
        m_phase = Phase::Answering;
}

int ExamSession::answeringSeconds() const
{
    return isBasicSlot(m_state.globalint) ? kBasicAnswerSeconds : kSpecialistAnswerSeconds;
}

bool ExamSession::elapseAnswering(int milliseconds)
{
    if (!m_state.testtrwa)
        return false;
    m_answerMilliseconds += milliseconds;
    // With one second left and 1500 ms passed, the count reaches 0, the countdown refills and the
    // remaining 500 ms are dropped.
    while (m_answerMilliseconds >= kSecond) {
        m_answerMilliseconds -= kSecond;
        --m_answerLeft;
        if (m_answerLeft == 0) {
            m_answerLeft = answeringSeconds();
            m_answerMilliseconds = 0;
            return true;
        }
    }
    return false;
}

void ExamSession::skipAnswering()
{
    m_answerLeft = answeringSeconds();
    m_answerMilliseconds = 0;
}

bool ExamSession::answer(const QString &letter)
{
    // Any letter other than T or N is taken as a specialist answer and fits only slots 21–32.
    const bool basicLetter = letter == QLatin1String("T") || letter == QLatin1String("N");
    const int k = m_state.globalint;
    const bool fits = basicLetter ? isBasicSlot(k) : (k > kLastBasicSlot && k <= kTestSlots);
    if (!m_state.testtrwa || !fits)
        return false;
    m_state.sheet.odp[k] = letter;
    return true;
}

int ExamSession::nextNumber() const
{
    const int k = m_state.globalint;
    return k >= 1 && k < kTestSlots ? m_state.sheet.pnr[k + 1] : 0;
}

int ExamSession::pointsEarned(int k, const LineReader &read) const
{
    const TestSheet &sheet = m_state.sheet;
    const bool basic = k <= kLastBasicSlot;
    // The line is read whatever the answer: a line that cannot be read fails also for a wrong one.
    const QuestionRecord record = read(m_state.filename, basic ? sheet.pnr[k] : sheet.pnr[k] - kBasicQuestionCount);
    if (sheet.prawodp[k] != sheet.odp[k])
        return 0;
    return StrToInt(record.field(basic ? BasicField::Points : ChoiceField::Points));
}

ExamSession::SlotClosed ExamSession::closeSlot(const LineReader &read)
{
    SlotClosed result;
    const int k = m_state.globalint;
    if (!m_state.testtrwa || k < 1 || k > kTestSlots)
        return result;
    result.closed = true;
    // The next number and the last-slot flag are taken before scoring, from the slot still on
    // screen.
    result.nextNumber = nextNumber();
    result.lastSlot = k == kTestSlots;
    try {
        m_state.punktow += pointsEarned(k, read);
    } catch (const KwerdalError &e) {
        if (m_unreadableSlot != k)
            result.failure = e;
    }
    // At slot 32, globalint stays put and the caller ends the test.
    if (!result.lastSlot) {
        m_state.globalint = k + 1;
        m_phase = Phase::Reading;
    }
    return result;
}

bool ExamSession::tickSecond()
{
    // The minutes are borrowed from: 1:00 becomes 0:59, and 0:01 becomes 0:00 and reports the end.
    if (m_state.sec < 1) {
        m_state.sec = 60;
        --m_state.min;
    }
    --m_state.sec;
    return m_state.min < 1 && m_state.sec < 1;
}

bool ExamSession::elapse(int milliseconds)
{
    m_clockMilliseconds += milliseconds;
    while (m_clockMilliseconds >= kSecond) {
        m_clockMilliseconds -= kSecond;
        if (tickSecond()) {
            m_clockMilliseconds = 0;
            return true;
        }
    }
    return false;
}

bool ExamSession::end()
{
    if (!m_state.testtrwa)
        return false;
    m_state.testtrwa = false;
    m_state.globalint = 0;
    m_answerLeft = kBasicAnswerSeconds;
    m_answerMilliseconds = 0;
    m_phase = Phase::Ended;
    return true;
}

void ExamSession::reset()
{
    m_state.globalint = 0;
    m_state.punktow = 0;
    m_state.testtrwa = false;
    m_answerLeft = kBasicAnswerSeconds;
    m_answerMilliseconds = 0;
    m_phase = Phase::Idle;
}

bool ExamSession::answeredRight(int k) const
{
    const TestSheet &sheet = m_state.sheet;
    // An empty answer is never right, even against an empty right answer.
    return !sheet.odp[k].isEmpty() && sheet.odp[k] == sheet.prawodp[k];
}

bool ExamSession::passed() const
{
    return testPassed(m_state.punktow);
}

QString ExamSession::resultLine() const
{
    return ::resultLine(m_state.punktow);
}
