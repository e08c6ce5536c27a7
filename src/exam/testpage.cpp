/*
 * Runs the test page. It draws a test into the session, takes each slot through its reading,
 * media, answering and scoring phases, counts down the overall clock, ends and records the test,
 * and afterwards lets the learner review any slot. The page builds its controls (m_ui) and hands
 * them to its helpers: m_screen shows a question, m_answers handles the answer buttons and gauge,
 * and m_review and m_stars paint the end. The phases follow a chain: a numertest change starts
 * Timer9 (text), then Timer13 (basic media), Timer1 (waits out a playing film), Timer3 (answer
 * seconds) and Timer2 (closes the slot and moves numertest on). Bank faults surface as
 * KwerdalError, rethrown only after the page is left able to go on.
 */
#include "exam/testpage.h"

#include "core/category.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "core/testdraw.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/filmplayer.h"
#include "ui/handlers.h"
#include "ui/keyshortcuts.h"
#include "ui/pagecontext.h"
#include "ui/palette.h"
#include "ui/timescale.h"
#include "ui/uikit.h"
#include "ui/userdatasteps.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

QString twoDigits(int value)
{
    // Pads to two digits for the clock labels: 7 gives "07" and 24 gives "24".
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

} // namespace

// Members are initialised in declaration order. m_ui must be declared before m_review, m_screen
// and m_answers, which are given it.
TestPage::TestPage(const PageContext &context)
    : m_state(context.state)
    , m_filmPlayer(context.filmPlayer)
    , m_session(context.state)
    , m_ui(TestPageControls::build(this))
    , m_stars(this)
    , m_review(m_ui)
    , m_screen(m_ui, m_session, context.state, context.filmPlayer)
    , m_answers(m_ui)
{
    setObjectName(QStringLiteral("TabSheet5"));
    AdvSmoothButton80 = m_ui.AdvSmoothButton80;
    m_answers.resetGauge(ExamSession::kBasicAnswerSeconds);
    m_answers.setAnswerTextsWhite();
    // Both labels are watched, so a mouse release on either reaches Label2Click through
    // eventFilter.
    m_ui.Label2->installEventFilter(this);
    m_ui.Label4->installEventFilter(this);
    connectHandlers();
    // The shortcuts object is given the page and not kept in a member. T, N, A, B and C go to
    // their answer buttons, and both Return and Enter go to NextTestButton.
    new KeyShortcuts(this, {{Qt::Key_T, QStringLiteral("Taktest"), QStringLiteral("T")},
                            {Qt::Key_N, QStringLiteral("Nietest"), QStringLiteral("N")},
                            {Qt::Key_A, QStringLiteral("Atest"), QStringLiteral("A")},
                            {Qt::Key_B, QStringLiteral("Btest"), QStringLiteral("B")},
                            {Qt::Key_C, QStringLiteral("Ctest"), QStringLiteral("C")},
                            {Qt::Key_Return, QStringLiteral("NextTestButton"), QStringLiteral("Enter")},
                            {Qt::Key_Enter, QStringLiteral("NextTestButton"), QStringLiteral("Enter")}});
}

void TestPage::connectHandlers()
{
    const TestPageControls &c = m_ui;
    connectChangeHandler(c.numertest, this, &TestPage::numertestChange);
    connectHandler(c.nowytest, &QAbstractButton::clicked, this, &TestPage::nowytestClick);
    connectHandler(c.koniec, &QAbstractButton::clicked, this, &TestPage::koniecClick);
    connectHandler(c.NextTestButton, &QAbstractButton::clicked, this, &TestPage::NextTestButtonClick);
    connectHandler(c.Taktest, &QAbstractButton::clicked, this, &TestPage::TaktestClick);
    connectHandler(c.Nietest, &QAbstractButton::clicked, this, &TestPage::NietestClick);
    connectHandler(c.Atest, &QAbstractButton::clicked, this, &TestPage::AtestClick);
    connectHandler(c.Btest, &QAbstractButton::clicked, this, &TestPage::BtestClick);
    connectHandler(c.Ctest, &QAbstractButton::clicked, this, &TestPage::CtestClick);
    connectHandler(c.Timer9, &QTimer::timeout, this, &TestPage::Timer9Timer);
    connectHandler(c.Timer13, &QTimer::timeout, this, &TestPage::Timer13Timer);
    connectHandler(c.Timer1, &QTimer::timeout, this, &TestPage::Timer1Timer);
    connectHandler(c.Timer3, &QTimer::timeout, this, &TestPage::Timer3Timer);
    connectHandler(c.Timer2, &QTimer::timeout, this, &TestPage::Timer2Timer);
    connectHandler(c.zegartimer, &QTimer::timeout, this, &TestPage::zegartimerTimer);
    for (int k = 1; k <= 32; ++k) {
        // Slot k is bound by name to AdvSmoothButton(41+k)Click: slot 1 calls
        // AdvSmoothButton42Click and slot 32 calls AdvSmoothButton73Click. invokeMethod finds a
        // method only if it is a slot or Q_INVOKABLE.
        const QByteArray handler = "AdvSmoothButton" + QByteArray::number(41 + k) + "Click";
        connectHandler(c.slotButtons[k], &QAbstractButton::clicked, this,
                       [this, handler] { QMetaObject::invokeMethod(this, handler.constData(), Qt::DirectConnection); });
    }
}

bool TestPage::eventFilter(QObject *watched, QEvent *event)
{
    // The event is still passed on afterwards, so the labels keep their own handling.
    if ((watched == m_ui.Label2 || watched == m_ui.Label4) && event->type() == QEvent::MouseButtonRelease)
        Label2Click();
    return QWidget::eventFilter(watched, event);
}

void TestPage::clearPointsLabel()
{
    m_ui.pktylabel->clear();
}

void TestPage::hideRunningBadge()
{
    m_ui.nowytest->setBadgeVisible(false);
}

void TestPage::stopReading()
{
    m_ui.Timer13->stop();
}

void TestPage::gwiazdki()
{
    m_stars.show(m_state.kategoria);
}

// Leaves the page idle: no answering countdown, answer buttons off, the gauge back at the basic
// answering time, and no verdict.
void TestPage::showNoRun()
{
    const TestPageControls &c = m_ui;
    c.Timer3->stop();
    m_answers.enable(false);
    c.AdvSmoothGauge1->show();
    m_answers.resetGauge(ExamSession::kBasicAnswerSeconds);
    c.Label2->clear();
}

// Draw

void TestPage::nowytestClick()
{
    const TestPageControls &c = m_ui;
    c.raportpanel->hide();
    c.labelmin->show();
    c.dwukropeklabel->show();
    c.labelsec->show();
    c.Label4->hide();
    for (int k = 1; k <= 32; ++k)
        c.slotButtons[k]->setEnabled(true);

    // With no test running, the draw happens at once. Otherwise the learner must confirm, and No
    // leaves the running test as it is.
    if (!m_session.running()) {
        drawTest();
        return;
    }
    if (!askYesNo(this, QStringLiteral("Przerwać test i wylosować inny?")))
        return;
    // The running test is ended and scored first, so it still counts in the statistics and
    // history.
    koniecClick();
    m_session.reset();
    cleancaptions();
    // koniecClick has ended the session, so the nested call draws a new test directly. The lines
    // after it then run on top of that draw.
    nowytestClick();
    // The new test starts exactly like one drawn with nothing running.
    showNoRun();
    c.koniec->setEnabled(true);
    m_answers.setAnswerTextsWhite();
    m_screen.showPlaceholder();
}

void TestPage::drawTest()
{
    const TestPageControls &c = m_ui;
    c.Timer13->setInterval(scaledInterval(ExamSession::kReadingMilliseconds));
    c.koniec->setEnabled(true);
    m_answers.enable(false);
    cleancaptions();
    c.Label2->clear();
    m_state.wspolnych = kBasicQuestionCount;
    m_filmPlayer.close();
    c.nowytest->setBadgeVisible(true);
    c.Timer1->stop();
    c.Timer2->stop();
    c.Timer3->stop();
    // The session begins before any slot is filled, and before numertest changes, which is what
    // shows the first question.
    m_session.begin();
    m_screen.showPlaceholder();
    c.AdvSmoothGauge1->show();
    m_answers.resetGauge(ExamSession::kBasicAnswerSeconds);
    for (int k = 1; k <= 32; ++k)
        c.slotButtons[k]->setColor(Palette::skyBlue());

    const auto numbers = drawTestNumbers(m_state.random, m_state.kategoria);
    const TestSheet &sheet = m_session.sheet();
    // If the basic bank fails partway, slot 1's points are still shown when at least one slot was
    // filled. The error then goes to the caller, and the clock and specialist slots are never
    // started.
    try {
        m_session.fillBasicSlots(numbers, [] { return loadBankFile(QDir::currentPath(), basicBankFileName()); });
    } catch (const KwerdalError &) {
        if (m_session.filledSlots() >= 1)
            c.pktylabel->setText(sheet.pktza[1] + QStringLiteral(" pkt"));
        throw;
    }
    c.pktylabel->setText(sheet.pktza[1] + QStringLiteral(" pkt"));

    c.zegartimer->start();
    // The labels are set from m_state.min and m_state.sec after startClock has set them.
    m_session.startClock();
    c.labelmin->setText(twoDigits(m_state.min));
    c.labelsec->setText(twoDigits(m_state.sec));

    // Slots 21 to 32 are filled only when categoryInfo is true for the category. Their numbers are
    // offset by wspolnych.
    if (categoryInfo(m_state.kategoria))
        m_session.fillSpecialistSlots(
            numbers, [this] { return loadBankFile(QDir::currentPath(), specialistFileName(m_state.kategoria)); },
            m_state.wspolnych);

    m_session.enterFirstSlot();
    m_answers.setAnswerTextsWhite();
    m_answers.setNeutral();
    c.slotButtons[1]->setColor(Palette::lightYellow());
    m_answers.resetGauge(ExamSession::kBasicAnswerSeconds);
    c.NextTestButton->show();
    c.koniec->show();
    // The first question starts also when the number on screen is already that number.
    if (c.numertest->value() == sheet.pnr[1])
        numertestChange();
    else
        setHandedOver(c.numertest, sheet.pnr[1]);
    c.Taktest->setBadgeVisible(false);
    c.Nietest->setBadgeVisible(false);
}

void TestPage::numertestChange()
{
    m_ui.Timer9->start();
    // During a test, the placeholder stands in until Timer9 shows the question. Outside a test,
    // the picture is cleared.
    if (m_session.running())
        m_screen.showPlaceholder();
    else
        m_ui.ImageTest2->clearPicture();
    m_ui.Panel2->update();
}

// Run: each question's reading, media, answering and scoring phases, and the overall clock.

int TestPage::beginQuestionStep(QTimer *timer)
{
    // Stopped first: a question that cannot be read is reported once, not at every tick.
    timer->stop();
    // Reset at every step, so the split between basic and specialist numbers never depends on an
    // earlier change.
    m_state.wspolnych = kBasicQuestionCount;
    m_filmPlayer.close();
    if (m_session.running())
        m_answers.setNeutral();
    // n is the question number on numertest. 0 means there is no question; koniecClick sets it
    // after a test.
    return m_ui.numertest->value();
}

void TestPage::keepRunningWithoutQuestion()
{
    // Only while running and when no wait is already active. The unreadable question is marked and
    // Timer1 starts, so the slot still gets its answering time and moves on.
    if (m_session.running() && !m_ui.Timer1->isActive()) {
        m_session.markShownQuestionUnreadable();
        m_ui.Timer1->start();
    }
}

void TestPage::Timer9Timer()
{
    const int n = beginQuestionStep(m_ui.Timer9);
    if (n == 0)
        return;
    try {
        // A basic question shows its text now and its media when Timer13 fires. A specialist
        // question shows everything at once.
        if (isBasicQuestion(n, m_state.wspolnych)) {
            m_screen.showBasicText(n);
            m_ui.Timer13->start();
        } else {
            m_screen.showSpecialist(n);
        }
    } catch (const KwerdalError &) {
        // The page is kept moving before the error is rethrown to the caller.
        keepRunningWithoutQuestion();
        throw;
    }
}

void TestPage::Timer13Timer()
{
    const int n = beginQuestionStep(m_ui.Timer13);
    if (n == 0)
        return;
    // A specialist number is shown in full here and needs no media step.
    if (!isBasicQuestion(n, m_state.wspolnych)) {
        m_screen.showSpecialist(n);
        return;
    }
    try {
        m_screen.showBasicMedia(n);
    } catch (const KwerdalError &) {
        keepRunningWithoutQuestion();
        throw;
    }
}

void TestPage::Timer1Timer()
{
    const TestPageControls &c = m_ui;
    // While a film plays, the countdown is held and Timer1 keeps ticking until the film has
    // stopped.
    if (m_filmPlayer.isPlaying()) {
        c.Timer3->stop();
        return;
    }
    // Answering begins with the gauge at this question's answering seconds and the answer buttons
    // on.
    m_session.beginAnswering();
    m_answers.resetGauge(m_session.answeringSeconds());
    m_answers.enable(true);
    c.Timer3->start();
    c.Timer1->stop();
}

void TestPage::Timer3Timer()
{
    if (!m_session.running())
        return;
    // Each tick takes 1000 ms off the answering time. Once it runs out, Timer2 closes the slot.
    const bool out = m_session.elapseAnswering(1000);
    if (!out) {
        m_answers.showSecondsLeft(m_session.answerSecondsLeft());
        return;
    }
    m_ui.Timer2->start();
    m_answers.showGaugeFull();
    m_ui.Timer3->stop();
}

void TestPage::recordAnswer(PictureButton *chosen, const QString &letter)
{
    // The button shows the choice, and the session records the letter as the slot's answer.
    m_answers.choose(chosen);
    m_session.answer(letter);
}

void TestPage::TaktestClick()
{
    recordAnswer(m_ui.Taktest, QStringLiteral("T"));
}

void TestPage::NietestClick()
{
    recordAnswer(m_ui.Nietest, QStringLiteral("N"));
}

void TestPage::AtestClick()
{
    recordAnswer(m_ui.Atest, QStringLiteral("A"));
}

void TestPage::BtestClick()
{
    recordAnswer(m_ui.Btest, QStringLiteral("B"));
}

void TestPage::CtestClick()
{
    recordAnswer(m_ui.Ctest, QStringLiteral("C"));
}

void TestPage::NextTestButtonClick()
{
    const TestPageControls &c = m_ui;
    // Skipping ends answering at once. The gauge shows full, Timer2 fires after a scaled 100 ms,
    // and the buttons are disabled so no answer lands after the skip.
    m_session.skipAnswering();
    m_answers.showGaugeFull();
    c.Timer2->setInterval(scaledInterval(100));
    c.Timer3->stop();
    c.Timer2->start();
    m_answers.enable(false);
}

void TestPage::Timer2Timer()
{
    // Stopped first, and the slot moves on whatever the bank says: a question is never scored
    // twice, and a bank fault is reported once.
    const TestPageControls &c = m_ui;
    c.Timer2->stop();
    if (!m_session.running())
        return;
    const int k = m_session.slot();
    // The failure is held so the slot still moves on, and the test still ends, before the error is
    // thrown.
    std::optional<KwerdalError> failure;
    // Slots 1 to 31 hand the next question number to numertest and light the next slot. Closing
    // slot 5 lights slot 6 and shows slot 6's points.
    if (k >= 1 && k <= 31) {
        setHandedOver(c.numertest, m_session.nextNumber());
        c.slotButtons[k + 1]->setColor(Palette::lightYellow());
        c.pktylabel->setText(m_session.sheet().pktza[k + 1] + QStringLiteral(" pkt"));
        failure = m_session.closeSlot(readRecord).failure;
    } else if (k == 32) {
        c.slotButtons[32]->setColor(Palette::lightYellow());
        failure = m_session.closeSlot(readRecord).failure;
        for (QPlainTextEdit *memo : {c.memopytanieabctest, c.memoodpatest, c.memoodpbtest, c.memoodpctest})
            memo->clear();
        m_answers.setNeutral();
        c.NextTestButton->setEnabled(false);
        c.koniec->setEnabled(false);
        koniecClick();
    }
    m_answers.enable(false);
    if (failure)
        throw *failure;
}

void TestPage::zegartimerTimer()
{
    const TestPageControls &c = m_ui;
    // The minute label is redrawn only when elapse changed the minute.
    const int minutesBefore = m_state.min;
    const bool out = m_session.elapse(1000);
    if (m_state.min != minutesBefore)
        c.labelmin->setText(twoDigits(m_state.min));
    c.labelsec->setText(twoDigits(m_state.sec));
    // When the clock runs out, the test ends and the labels read 00:00, whatever elapse left in
    // them.
    if (out) {
        c.zegartimer->stop();
        koniecClick();
        c.labelmin->setText(QStringLiteral("00"));
        c.labelsec->setText(QStringLiteral("00"));
    }
}

// End: scoring, the verdict, the counters and the results history, however the test ends.

void TestPage::koniecClick()
{
    // One end per test: a test the clock has ended while a question to abandon it was open is
    // not counted a second time when the learner then answers Yes.
    if (!m_session.running())
        return;
    const TestPageControls &c = m_ui;
    c.Panel2->hide();
    c.ImageTest2->show();
    c.NextTestButton->setEnabled(false);
    c.AdvSmoothGauge1->hide();
    // Every timer of the test stops, so no phase can fire into the ended test.
    for (QTimer *timer : {c.Timer1, c.Timer2, c.Timer3, c.Timer9, c.zegartimer})
        timer->stop();
    c.nowytest->setBadgeVisible(false);
    // The session is ended before the review and verdict read it.
    m_session.end();
    c.pktylabel->clear();
    c.AdvSmoothGauge1->setMaximum(ExamSession::kBasicAnswerSeconds);
    c.AdvSmoothGauge1->setValue(ExamSession::kBasicAnswerSeconds);
    c.raportpanel->show();
    m_review.showSlotsRight(m_session);
    m_filmPlayer.close();
    c.Panel2->update();
    // 0 is the number the question steps return on, so no question is shown after the end.
    setHandedOver(c.numertest, 0);
    for (QPlainTextEdit *memo :
         {c.memopytanietaknietest, c.memopytanieabctest, c.memoodpatest, c.memoodpbtest, c.memoodpctest})
        memo->clear();
    m_answers.setNeutral();
    c.NextTestButton->setEnabled(false);
    c.koniec->setEnabled(false);

    m_review.showVerdict(m_session);
    // A counter or history that cannot be kept must not cost the learner the rest of the end:
    // the verdict, the stars, the slot reset and the review hint all still come.
    UserDataSteps steps;
    // Failures of the counter, history or stars are held in steps and reported only at the end,
    // after the labels are set.
    m_stars.record(steps, m_state.kategoria, m_session.passed());

    c.labelsec->hide();
    c.dwukropeklabel->hide();
    c.labelmin->hide();
    c.Label4->show();
    steps.reportFailure();
}

void TestPage::klin()
{
    const TestPageControls &c = m_ui;
    // Returns the page to idle with no test: no badges, slots sky blue and disabled, and empty.jpg
    // shown if present.
    m_session.reset();
    cleancaptions();
    showNoRun();
    m_review.resetSlots();
    const QString placeholder = QDir::currentPath() + QStringLiteral("/obrazki_trelka/empty.jpg");
    if (QFileInfo::exists(placeholder))
        c.ImageTest2->load(placeholder);
}

// Review: looking back at the questions of an ended test.

void TestPage::check(int i)
{
    // Slots can be looked at only after a test; during one, only a message is shown.
    if (m_session.running()) {
        tellInformation(this, QStringLiteral("Tu będzie można zajrzeć po zakończeniu testu."));
        return;
    }
    const TestPageControls &c = m_ui;
    // The picture or film of a yes/no question follows almost at once.
    c.Timer13->setInterval(scaledInterval(100));
    // Shows question i as numertest would, with the picture or film of a yes/no question after a
    // scaled 100 ms.
    if (c.numertest->value() == i)
        numertestChange();
    else
        setHandedOver(c.numertest, i);
    cleancaptions();
    c.Taktest->setEnabled(true);
    c.Nietest->setEnabled(true);
    // The answer picture is hidden and cleared until the question steps show it again.
    c.ImageTest2->hide();
    c.ImageTest2->clearPicture();
}

void TestPage::cleancaptions()
{
    m_review.clearSlotBadges();
}

void TestPage::kolorprzycisku(const QString &prawidlowaodp)
{
    m_review.highlightAnswer(prawidlowaodp);
}

// Does nothing, so a release on Label2 or Label4 has no effect.
void TestPage::Label2Click()
{
}

void TestPage::reviewSlot(int k)
{
    const TestSheet &sheet = m_session.sheet();
    const bool wasRunning = m_session.running();
    // check runs in every case. Marking the slot is skipped when a test was running, or when slot
    // 1 has no drawn number (pnr[1] <= 0).
    check(sheet.pnr[k]);
    if (wasRunning || sheet.pnr[1] <= 0)
        return;
    m_review.mark(sheet, k);
}

// clang-format off
void TestPage::AdvSmoothButton42Click() { reviewSlot(1); }
// Each handler's number is 41 plus its slot, matching the names built in connectHandlers;
// AdvSmoothButton73Click is slot 32.
void TestPage::AdvSmoothButton43Click() { reviewSlot(2); }
void TestPage::AdvSmoothButton44Click() { reviewSlot(3); }
void TestPage::AdvSmoothButton45Click() { reviewSlot(4); }
void TestPage::AdvSmoothButton46Click() { reviewSlot(5); }
void TestPage::AdvSmoothButton47Click() { reviewSlot(6); }
void TestPage::AdvSmoothButton48Click() { reviewSlot(7); }
void TestPage::AdvSmoothButton49Click() { reviewSlot(8); }
void TestPage::AdvSmoothButton50Click() { reviewSlot(9); }
void TestPage::AdvSmoothButton51Click() { reviewSlot(10); }
void TestPage::AdvSmoothButton52Click() { reviewSlot(11); }
void TestPage::AdvSmoothButton53Click() { reviewSlot(12); }
void TestPage::AdvSmoothButton54Click() { reviewSlot(13); }
void TestPage::AdvSmoothButton55Click() { reviewSlot(14); }
void TestPage::AdvSmoothButton56Click() { reviewSlot(15); }
void TestPage::AdvSmoothButton57Click() { reviewSlot(16); }
void TestPage::AdvSmoothButton58Click() { reviewSlot(17); }
void TestPage::AdvSmoothButton59Click() { reviewSlot(18); }
void TestPage::AdvSmoothButton60Click() { reviewSlot(19); }
void TestPage::AdvSmoothButton61Click() { reviewSlot(20); }
void TestPage::AdvSmoothButton62Click() { reviewSlot(21); }
void TestPage::AdvSmoothButton63Click() { reviewSlot(22); }
void TestPage::AdvSmoothButton64Click() { reviewSlot(23); }
void TestPage::AdvSmoothButton65Click() { reviewSlot(24); }
void TestPage::AdvSmoothButton66Click() { reviewSlot(25); }
void TestPage::AdvSmoothButton67Click() { reviewSlot(26); }
void TestPage::AdvSmoothButton68Click() { reviewSlot(27); }
void TestPage::AdvSmoothButton69Click() { reviewSlot(28); }
void TestPage::AdvSmoothButton70Click() { reviewSlot(29); }
void TestPage::AdvSmoothButton71Click() { reviewSlot(30); }
void TestPage::AdvSmoothButton72Click() { reviewSlot(31); }
void TestPage::AdvSmoothButton73Click() { reviewSlot(32); }
// clang-format on
