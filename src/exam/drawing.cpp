// "Nowy Test": drawing the 32 questions of a test and starting it.

#include "app/mainwindow.h"
#include "core/category.h"
#include "core/questionbank.h"
#include "core/testdraw.h"
#include "exam/testpage.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/filmplayer.h"
#include "ui/palette.h"
#include "ui/timescale.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QDir>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>

void TestPage::nowytestClick()
{
    raportpanel->hide();
    labelmin->show();
    dwukropeklabel->show();
    labelsec->show();
    Label4->hide();
    for (int k = 1; k <= 32; ++k)
        slotButtons[k]->setEnabled(true);

    // With no test running, the draw happens at once. Otherwise the learner is asked first. No
    // leaves the running test as it is, with its slots enabled by the loop above.
    if (!m_state.testtrwa) {
        drawTest();
        return;
    }
    if (!askYesNo(this, QStringLiteral("Przerwać test i wylosować inny?")))
        return;
    // The running test is ended and scored before the reset, so it still counts in the statistics.
    koniecClick();
    m_state.globalint = 0;
    m_state.punktow = 0;
    cleancaptions();
    m_state.testtrwa = false;
    // testtrwa is now false, so the nested call draws the new test. The lines after it run once
    // that draw has returned.
    nowytestClick();
    // The new test starts exactly like one drawn with nothing running.
    Timer3->stop();
    NextTestButton->setEnabled(false);
    Taktest->setEnabled(false);
    Nietest->setEnabled(false);
    AdvSmoothGauge1->show();
    resetGauge(15);
    Label2->clear();
    koniec->setEnabled(true);
    setAnswerTextsWhite();
    showPlaceholder();
}

void TestPage::drawTest()
{
    Timer13->setInterval(scaledInterval(20000));
    koniec->setEnabled(true);
    NextTestButton->setEnabled(false);
    Taktest->setEnabled(false);
    Nietest->setEnabled(false);
    cleancaptions();
    Label2->clear();
    // Set before any slot is filled, because specialist numbers are looked up as pnr[k] minus this
    // count.
    m_state.wspolnych = kBasicQuestionCount;
    m_form.filmPlayer->close();
    nowytest->setBadgeVisible(true);
    Timer1->stop();
    Timer2->stop();
    Timer3->stop();
    // testtrwa is true before numertest changes, so numertestChange shows the placeholder rather
    // than clearing the picture.
    m_state.testtrwa = true;
    m_state.globalint = 0;
    m_state.punktow = 0;
    m_unreadableSlot = 0;
    showPlaceholder();
    AdvSmoothGauge1->show();
    resetGauge(15);
    for (int k = 1; k <= 32; ++k)
        slotButtons[k]->setColor(Palette::skyBlue());
    TestSheet &sheet = m_state.sheet;
    // All 32 answers and right answers are cleared. Without specialist questions, slots 21 to 32
    // keep empty right answers.
    for (int k = 1; k <= 32; ++k) {
        sheet.odp[k].clear();
        sheet.prawodp[k].clear();
    }

    // numbers is indexed like the slots, 1 to 32.
    const auto numbers = drawTestNumbers(m_state.random, m_state.kategoria);
    for (int k = 1; k <= 20; ++k)
        sheet.pnr[k] = numbers[k];
    const QStringList basic = loadBankFile(QDir::currentPath(), basicBankFileName());
    for (int k = 1; k <= 20; ++k) {
        // The basic bank is loaded once, and each record is looked up by its drawn question
        // number.
        const QuestionRecord record = recordAt(basic, sheet.pnr[k]);
        sheet.prawodp[k] = record.field(BasicField::Answer);
        sheet.pktza[k] = record.field(BasicField::Points);
        // Only slot 1's points are shown here, next to the first question.
        if (k == 1)
            pktylabel->setText(sheet.pktza[1] + QStringLiteral(" pkt"));
    }

    zegartimer->start();
    // The overall clock starts at 24:59.
    m_state.min = 24;
    labelmin->setText(QStringLiteral("24"));
    m_state.sec = 59;
    labelsec->setText(QStringLiteral("59"));

    // Slots 21 to 32 are filled only when categoryInfo is true for the category.
    if (categoryInfo(m_state.kategoria)) {
        for (int k = 21; k <= 32; ++k)
            sheet.pnr[k] = numbers[k];
        const QStringList specialist = loadBankFile(QDir::currentPath(), specialistFileName(m_state.kategoria));
        for (int k = 21; k <= 32; ++k) {
            const QuestionRecord record = recordAt(specialist, sheet.pnr[k] - m_state.wspolnych);
            sheet.prawodp[k] = record.field(ChoiceField::Answer);
            sheet.pktza[k] = record.field(ChoiceField::Points);
        }
    }

    m_state.globalint = 1;
    setAnswerTextsWhite();
    setAnswerButtonsNeutral();
    slotButtons[1]->setColor(Palette::lightYellow());
    resetGauge(15);
    NextTestButton->show();
    koniec->show();
    // The first question starts also when the number on screen is already that number.
    if (numertest->value() == sheet.pnr[1])
        numertestChange();
    else
        setHandedOver(numertest, sheet.pnr[1]);
    Taktest->setBadgeVisible(false);
    Nietest->setBadgeVisible(false);
}

void TestPage::numertestChange()
{
    Timer9->start();
    // During a test, the placeholder stands in until Timer9 shows the question. Outside a test,
    // the picture is cleared.
    if (m_state.testtrwa)
        showPlaceholder();
    else
        ImageTest2->clearPicture();
    Panel2->update();
}
