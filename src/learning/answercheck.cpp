/*
 * Handles the learner's answer in learning mode. choose() highlights the picked button and stores
 * its letter, and with automatic checking on it calls check(). check() marks the right answer,
 * counts the result in the category's statistics, and updates the repeat list. The parameterless
 * check() collects the stored-data writes in one UserDataSteps and reports a failure once at the
 * end. In repeat mode each answer also shows the feedback window, and an empty repeat list
 * switches repeat mode off.
 */
#include "learning/answercheck.h"

#include "core/category.h"
#include "core/runstate.h"
#include "core/userdata.h"
#include "learning/learningcontrols.h"
#include "learning/repeatlistbox.h"
#include "learning/repeatmode.h"
#include "ui/dialogs.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "ui/userdatasteps.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "windows/answerfeedbackwindow.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

AnswerCheck::AnswerCheck(QWidget *page, LearningControls &ui, RunState &state, RepeatListBox &list, RepeatMode &mode)
    : m_page(page)
    , m_ui(ui)
    , m_state(state)
    , m_list(list)
    , m_mode(mode)
{
}

void AnswerCheck::setFeedbackWindow(AnswerFeedbackWindow *window)
{
    m_feedback = window;
}

// Does nothing until setFeedbackWindow has given a window. Otherwise it shows exactly one of the
// yes and no images and raises the window.
void AnswerCheck::showFeedback(bool correct)
{
    if (!m_feedback)
        return;
    m_feedback->imagetak->setVisible(correct);
    m_feedback->imagenie->setVisible(!correct);
    m_feedback->show();
    m_feedback->activateWindow();
}

void AnswerCheck::choose(PictureButton *chosen, const QString &letter)
{
    const bool basic = chosen == m_ui.AdvSmoothButton32 || chosen == m_ui.AdvSmoothButton33;
    const QList<PictureButton *> group =
        basic ? QList<PictureButton *>{m_ui.AdvSmoothButton32, m_ui.AdvSmoothButton33}
              : QList<PictureButton *>{m_ui.AdvSmoothButton34, m_ui.AdvSmoothButton35, m_ui.AdvSmoothButton36};
    for (PictureButton *button : group)
        button->setColor(button == chosen ? Palette::lightYellow() : Palette::skyBlue());
    m_state.wybranaodp = letter;
    if (m_ui.autoCheckBox->isChecked())
        check();
}

// Skipped in repeat mode. T, N or an empty answer badge the matching yes/no button and leave all
// three texts white. A, B or C paint that text green (B gives index 1) and hide both badges. Any
// other value changes nothing.
void AnswerCheck::markRightAnswer()
{
    if (m_state.powtorkatrwa)
        return;
    const QString &answer = m_state.prawodp;
    QPlainTextEdit *texts[] = {m_ui.memoodpa, m_ui.memoodpb, m_ui.memoodpc};
    if (answer == QLatin1String("T") || answer == QLatin1String("N") || answer.isEmpty()) {
        m_ui.AdvSmoothButton32->setBadgeVisible(answer == QLatin1String("T"));
        m_ui.AdvSmoothButton33->setBadgeVisible(answer == QLatin1String("N"));
        for (QPlainTextEdit *text : texts)
            setMemoBackground(text, Palette::white());
        return;
    }
    if (answer == QLatin1String("A") || answer == QLatin1String("B") || answer == QLatin1String("C")) {
        const int correct = answer.at(0).unicode() - 'A';
        for (int i = 0; i < 3; ++i)
            setMemoBackground(texts[i], i == correct ? Palette::lightGreen() : Palette::white());
        m_ui.AdvSmoothButton32->setBadgeVisible(false);
        m_ui.AdvSmoothButton33->setBadgeVisible(false);
    }
}

void AnswerCheck::check()
{
    UserDataSteps steps;
    check(steps);
    steps.reportFailure();
}

void AnswerCheck::check(UserDataSteps &steps)
{
    markRightAnswer();
    const QString statsFile = statsFileName(m_state.kategoria);
    // A wrong answer counts as "niepoprawne". Outside repeat mode, the current number is added to
    // the list once, when canadd and SliderState 1 allow it.
    if (m_state.wybranaodp != m_state.prawodp) {
        steps.run([&] { incrementCounter(statsFile, QStringLiteral("nauka"), QStringLiteral("niepoprawne")); });
        if (m_state.powtorkatrwa)
            showFeedback(false);
        if (m_state.canadd && m_state.SliderState == 1 && !m_state.powtorkatrwa) {
            m_list.add(m_ui.numer->value());
            m_state.canadd = false;
            steps.run([&] { m_list.keep(); });
        }
        if (m_state.powtorkatrwa && m_list.count() == 0) {
            tellOk(m_page,
                   QStringLiteral("Przerobiono wszystkie pytania powtórkowe. Tryb powtórkowy zostanie wyłączony."));
            m_mode.off();
        }
        return;
    }

    steps.run([&] { incrementCounter(statsFile, QStringLiteral("nauka"), QStringLiteral("poprawne")); });
    if (m_state.powtorkatrwa)
        showFeedback(true);
    const int row = m_list.selectedRow();
    // A right answer removes the question from the list only when the list's selected row holds
    // the current question.
    if (row < 0 || m_list.numberAt(row) != m_state.pytanie)
        return;
    steps.run([&] { m_list.remove(row); });
    m_state.canadd = false;
    if (!m_state.powtorkatrwa)
        return;
    // In repeat mode the next listed question is selected and Timer7 is started; once none are
    // left, repeat mode is switched off.
    if (m_list.count() > 0) {
        m_list.selectTop();
        m_ui.Timer7->start();
        return;
    }
    tellOk(m_page, QStringLiteral("Gratulacje!!!\rPrzerobiono wszystkie pytania powtórkowe.\rFunkcja powtórkowa "
                                  "zostanie wyłączona."));
    m_mode.off();
}
