// Running a drawn test: each question's reading, media, answering and scoring phases, and the
// overall clock. Every phase is a timer of the main window.

#include "app/mainwindow.h"
#include "core/category.h"
#include "core/convert.h"
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "exam/testpage.h"
#include "ui/changerelay.h"
#include "ui/filmplayer.h"
#include "ui/palette.h"
#include "ui/timescale.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QLabel>
#include <QMediaPlayer>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

#include <optional>

namespace {

// Pads the clock fields to two digits: 7 gives "07", 12 gives "12".
QString twoDigits(int value)
{
    return value < 10 ? QLatin1Char('0') + QString::number(value) : QString::number(value);
}

} // namespace

// Every question step resets wspolnych to kBasicQuestionCount. It also closes the film player, so
// a previous question's film stops, and it neutralizes the answer buttons only while a test runs.
void TestPage::beginQuestionStep(QTimer *timer)
{
    // Stopped first: a question that cannot be read is reported once, not at every tick.
    timer->stop();
    m_state.wspolnych = kBasicQuestionCount;
    m_form.filmPlayer->close();
    if (m_state.testtrwa)
        setAnswerButtonsNeutral();
}

// A number the bank treats as basic is read from the basic bank file as record n and shown in the
// yes/no layout. Timer13 then follows after its 20 s interval to add the media. Any other number
// goes through the specialist path.
void TestPage::Timer9Timer()
{
    beginQuestionStep(Timer9);
    const int n = numertest->value();
    // 0 means no question is loaded. The step ends here, with its timer already stopped.
    if (n == 0)
        return;
    try {
        if (isBasicQuestion(n, m_state.wspolnych)) {
            m_state.filename = QDir::currentPath() + QLatin1Char('/') + basicBankFileName();
            const QuestionRecord record = readRecord(m_state.filename, n);
            const QString text = record.field(BasicField::Text);
            panelabctest->hide();
            paneltaknietest->show();
            memopytanietaknietest->setPlainText(text);
            Panel2->hide();
            ImageTest2->show();
            Timer13->start();
        } else {
            showSpecialistQuestion(n);
        }
    } catch (const KwerdalError &) {
        // The question cannot be shown; its answering time still runs, so the test goes on.
        if (m_state.testtrwa && !Timer1->isActive()) {
            // The failed slot is remembered so that Timer2Timer does not report the same bank
            // fault again when it scores that slot.
            m_unreadableSlot = m_state.globalint;
            Timer1->start();
        }
        // Rethrown after the answering time has been arranged, so the caller still sees the error.
        throw;
    }
}

void TestPage::showSpecialistQuestion(int n)
{
    m_state.filename = QDir::currentPath() + QLatin1Char('/') + specialistFileName(m_state.kategoria);
    // Specialist records are numbered after the basic ones, so question n is record n - wspolnych
    // in the category's file.
    const QuestionRecord record = readRecord(m_state.filename, n - m_state.wspolnych);
    const QString text = record.field(ChoiceField::Text);
    const QString a = record.field(ChoiceField::A);
    const QString b = record.field(ChoiceField::B);
    const QString c = record.field(ChoiceField::C);
    const QString media = record.field(ChoiceField::Media);
    paneltaknietest->hide();
    panelabctest->show();
    memopytanieabctest->setPlainText(text);
    memoodpatest->setPlainText(a);
    memoodpbtest->setPlainText(b);
    memoodpctest->setPlainText(c);
    showMediaThenWait(media);
}

// Every path ends in Timer1 starting: at once for no media or a picture, or from one of the film
// player's callbacks.
void TestPage::showMediaThenWait(const QString &mediaField)
{
    const QString path = mediaPath(QDir::currentPath(), mediaField);
    switch (mediaKindOf(path)) {
    case MediaKind::None:
        break;
    case MediaKind::Film:
        ImageTest2->hide();
        Panel2->show();
        // The wait for the film's end starts once the film plays, never while it is still
        // opening; a film that cannot be opened leaves the question to be answered as if it had
        // none. Once the test has moved on or ended, the player is closed and neither runs.
        m_form.filmPlayer->open(
            path, Panel2Video,
            [this] {
                m_form.MediaPlayer1->play();
                Timer1->start();
            },
            [this] {
                Panel2->hide();
                ImageTest2->show();
                Timer1->start();
            });
        return;
    case MediaKind::Picture:
        Panel2->hide();
        ImageTest2->show();
        ImageTest2->load(path);
        break;
    }
    Timer1->start();
}

// Second step of a basic question: it rereads the record only for its media field. A number that
// is not basic is sent down the specialist path instead.
void TestPage::Timer13Timer()
{
    beginQuestionStep(Timer13);
    const int n = numertest->value();
    if (n == 0)
        return;
    if (!isBasicQuestion(n, m_state.wspolnych)) {
        showSpecialistQuestion(n);
        return;
    }
    m_state.filename = QDir::currentPath() + QLatin1Char('/') + basicBankFileName();
    try {
        const QuestionRecord record = readRecord(m_state.filename, n);
        const QString media = record.field(BasicField::Media);
        panelabctest->hide();
        paneltaknietest->show();
        showMediaThenWait(media);
    } catch (const KwerdalError &) {
        if (m_state.testtrwa && !Timer1->isActive()) {
            m_unreadableSlot = m_state.globalint;
            Timer1->start();
        }
        throw;
    }
}

// While a film plays, Timer1 returns without stopping, so it checks again on the next tick. Once
// the film is over, it passes 15 to resetGauge for slots 1–20 and 50 for any other slot, enables
// answering, and hands over to Timer3.
void TestPage::Timer1Timer()
{
    if (m_form.filmPlayer->isPlaying()) {
        Timer3->stop();
        return;
    }
    resetGauge(m_state.globalint >= 1 && m_state.globalint <= 20 ? 15 : 50);
    NextTestButton->setEnabled(true);
    Taktest->setEnabled(true);
    Nietest->setEnabled(true);
    Timer3->start();
    Timer1->stop();
}

// Removes one from the gauge each tick. At 0 it starts Timer2 to score the slot and move on,
// refills the gauge, and stops. A basic slot starting at 15 therefore lasts 15 ticks.
void TestPage::Timer3Timer()
{
    if (!m_state.testtrwa)
        return;
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->value() - 1);
    if (AdvSmoothGauge1->value() == 0) {
        Timer2->start();
        AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
        Timer3->stop();
    }
}

// The chosen button is always highlighted and the rest of its group dimmed. The letter is stored
// only while a test runs and only when the button kind fits the slot: T/N for slots 1–20, A/B/C
// for 21–32. A later click overwrites an earlier one until the slot moves on.
void TestPage::recordAnswer(PictureButton *chosen, const QString &letter)
{
    const bool basic = chosen == Taktest || chosen == Nietest;
    const QList<PictureButton *> group =
        basic ? QList<PictureButton *>{Taktest, Nietest} : QList<PictureButton *>{Atest, Btest, Ctest};
    for (PictureButton *button : group)
        button->setColor(button == chosen ? Palette::lightYellow() : Palette::skyBlue());
    const int k = m_state.globalint;
    if (m_state.testtrwa && (basic ? (k >= 1 && k <= 20) : (k >= 21 && k <= 32)))
        m_state.sheet.odp[k] = letter;
}

void TestPage::TaktestClick()
{
    recordAnswer(Taktest, QStringLiteral("T"));
}

void TestPage::NietestClick()
{
    recordAnswer(Nietest, QStringLiteral("N"));
}

void TestPage::AtestClick()
{
    recordAnswer(Atest, QStringLiteral("A"));
}

void TestPage::BtestClick()
{
    recordAnswer(Btest, QStringLiteral("B"));
}

void TestPage::CtestClick()
{
    recordAnswer(Ctest, QStringLiteral("C"));
}

// Gives up the remaining time: the gauge is refilled, Timer3 stops, and Timer2 scores the slot
// after a scaled 100 ms.
void TestPage::NextTestButtonClick()
{
    AdvSmoothGauge1->setValue(AdvSmoothGauge1->maximum());
    Timer2->setInterval(scaledInterval(100));
    Timer3->stop();
    Timer2->start();
    NextTestButton->setEnabled(false);
    Taktest->setEnabled(false);
    Nietest->setEnabled(false);
}

// The record is read before the answers are compared, so an unreadable record throws even for a
// wrong answer. m_state.filename is whichever bank the last question step opened. A matching
// answer returns the record's points field as an integer; a wrong one returns 0.
int TestPage::pointsEarned(int k)
{
    const TestSheet &sheet = m_state.sheet;
    const bool basic = k <= 20;
    const QuestionRecord record =
        readRecord(m_state.filename, basic ? sheet.pnr[k] : sheet.pnr[k] - kBasicQuestionCount);
    if (sheet.prawodp[k] != sheet.odp[k])
        return 0;
    return StrToInt(record.field(basic ? BasicField::Points : ChoiceField::Points));
}

void TestPage::Timer2Timer()
{
    // Stopped first, and the slot moves on whatever the bank says: a question is never scored
    // twice, and a bank fault is reported once.
    Timer2->stop();
    if (!m_state.testtrwa)
        return;
    const int k = m_state.globalint;
    std::optional<KwerdalError> failure;
    auto score = [&] {
        try {
            m_state.punktow += pointsEarned(k);
        } catch (const KwerdalError &e) {
            if (m_unreadableSlot != k)
                failure = e;
        }
    };
    // For slots 1–31, the next drawn number is handed to numertest, the next slot is highlighted
    // and its points shown, and then this slot is scored before globalint advances. For example, k
    // = 5 loads sheet.pnr[6] and marks slot 6.
    if (k >= 1 && k <= 31) {
        setHandedOver(numertest, m_state.sheet.pnr[k + 1]);
        slotButtons[k + 1]->setColor(Palette::lightYellow());
        pktylabel->setText(m_state.sheet.pktza[k + 1] + QStringLiteral(" pkt"));
        score();
        m_state.globalint = k + 1;
    } else if (k == 32) {
        slotButtons[32]->setColor(Palette::lightYellow());
        score();
        for (QPlainTextEdit *memo : {memopytanieabctest, memoodpatest, memoodpbtest, memoodpctest})
            memo->clear();
        setAnswerButtonsNeutral();
        NextTestButton->setEnabled(false);
        koniec->setEnabled(false);
        koniecClick();
        m_state.testtrwa = false;
    }
    NextTestButton->setEnabled(false);
    Taktest->setEnabled(false);
    Nietest->setEnabled(false);
    // The bank fault is rethrown only after the slot has moved on and the buttons are disabled.
    if (failure)
        throw *failure;
}

// Counts down one second per tick, borrowing a minute at zero seconds. For example, 3:00 becomes
// 2:59: sec goes 0 → 60 → 59 while min goes 3 → 2. At 0:00 the clock stops and the test ends
// through koniecClick.
void TestPage::zegartimerTimer()
{
    if (m_state.sec < 1) {
        m_state.sec = 60;
        --m_state.min;
        labelmin->setText(twoDigits(m_state.min));
    }
    --m_state.sec;
    labelsec->setText(twoDigits(m_state.sec));
    if (m_state.min < 1 && m_state.sec < 1) {
        zegartimer->stop();
        koniecClick();
        labelmin->setText(QStringLiteral("00"));
        labelsec->setText(QStringLiteral("00"));
    }
}
