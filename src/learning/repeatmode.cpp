/*
 * Turns repeat mode on and off and picks the question to show from the repeat list. The mode lives
 * in RunState's powtorkatrwa: askToStart sets it only after the learner's Ok and with a non-empty
 * list. off reverses the badge, the disabled controls, the slider and the button's text, and also
 * sets the question back to number 1. showSelected hands the selected entry's number to
 * QuestionBrowser.
 */
#include "learning/repeatmode.h"

#include "core/runstate.h"
#include "learning/learningcontrols.h"
#include "learning/questionbrowser.h"
#include "learning/repeatlistbox.h"
#include "ui/changerelay.h"
#include "ui/dialogs.h"
#include "ui/palette.h"
#include "widgets/picturebutton.h"
#include "widgets/twostateswitch.h"

#include <QAction>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <QTimer>

RepeatMode::RepeatMode(QWidget *page, LearningControls &ui, RunState &state, RepeatListBox &list,
                       QuestionBrowser &browser)
    : m_page(page)
    , m_ui(ui)
    , m_state(state)
    , m_list(list)
    , m_browser(browser)
{
}

void RepeatMode::askToStart()
{
    QMessageBox question(QMessageBox::Information, QStringLiteral("Kwerdal"),
                         QStringLiteral("Zostanie uruchomiona funkcja powtórki.\r"
                                        "Program będzie wyświetlał tylko te pytania, w których popełniono wcześniej "
                                        "błąd.\r"
                                        "W przypadku poprawnej odpowiedzi program przejdzie automatycznie do "
                                        "nastepnego pytania z listy poprawkowych.\r"
                                        "W przypadku błędnej odpowiedzi, aby przejść dalej musisz ponownie wybrać "
                                        "prawidłową odpowiedź!"),
                         QMessageBox::Ok | QMessageBox::Cancel, m_page);
    // Cancel and closing the box both leave the mode off.
    if (question.exec() != QMessageBox::Ok)
        return;
    // Checked after the explanation, so an empty list is reported only to a learner who agreed to
    // start.
    if (m_list.count() == 0) {
        tellOk(m_page, QStringLiteral("Na liście nie ma pytań do powtórki.\rTryb nie zostanie włączony."));
        return;
    }
    m_ui.AdvSmoothButton77->setBadgeVisible(true);
    // The number field is locked so the learner cannot type a question number while the mode runs.
    m_ui.numeredit->setEnabled(false);
    m_state.powtorkatrwa = true;
    m_ui.AdvSmoothButton29->setEnabled(false);
    m_ui.AdvSmoothButton30->setEnabled(false);
    m_list.selectFirst();
    m_ui.Timer7->start();
    // The slider is unchecked for the mode; off checks it again and sets SliderState to 1 itself.
    m_ui.AdvSmoothSlider1->setChecked(false);
    m_ui.WczWyczpowtrk1->setText(QStringLiteral("Wyłącz powtórkę"));
}

void RepeatMode::toggle()
{
    if (!m_state.powtorkatrwa) {
        askToStart();
        return;
    }
    QMessageBox question(QMessageBox::Information, QStringLiteral("Kwerdal"),
                         QStringLiteral("Funkcja powtórki jest już włączona.\rCzy chcesz wyłączyć funkcję powtórki?"),
                         QMessageBox::Yes | QMessageBox::No, m_page);
    // Only Yes turns the mode off; No or closing the box leaves it running.
    if (question.exec() == QMessageBox::Yes)
        off();
}

void RepeatMode::off()
{
    m_state.powtorkatrwa = false;
    m_ui.AdvSmoothButton29->setEnabled(true);
    m_ui.AdvSmoothButton30->setEnabled(true);
    m_ui.AdvSmoothSlider1->setChecked(true);
    m_state.SliderState = 1;
    m_ui.AdvSmoothButton32->setBadgeVisible(false);
    m_ui.AdvSmoothButton33->setBadgeVisible(false);
    m_ui.AdvSmoothButton32->setColor(Palette::skyBlue());
    m_ui.AdvSmoothButton33->setColor(Palette::skyBlue());
    setHandedOver(m_ui.numer, 1);
    m_ui.numeredit->setEnabled(true);
    // The field and pytanie go back to 1 together, keeping the shown number and the state in step.
    m_ui.numeredit->setText(QStringLiteral("1"));
    m_state.pytanie = 1;
    m_ui.AdvSmoothButton77->setBadgeVisible(false);
    m_ui.WczWyczpowtrk1->setText(QStringLiteral("Włącz powtórkę"));
}

void RepeatMode::rememberMistakesChanged()
{
    m_state.SliderState = m_ui.AdvSmoothSlider1->isChecked() ? 1 : 0;
}

void RepeatMode::showSelected()
{
    // Timer7 is stopped before the row is read, so it stops even when nothing is selected.
    m_ui.Timer7->stop();
    const int row = m_list.selectedRow();
    if (row < 0)
        return;
    m_browser.setQuestionNumber(m_list.numberAt(row));
}
