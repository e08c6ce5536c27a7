// Answering a learning question and having the answer checked.

#include "app/mainwindow.h"
#include "core/category.h"
#include "core/convert.h"
#include "core/userdata.h"
#include "learning/learningpage.h"
#include "ui/dialogs.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "ui/userdatasteps.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "windows/answerfeedbackwindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

void showFeedback(AnswerFeedbackWindow *msgform, bool correct)
{
    if (!msgform)
        return;
    msgform->imagetak->setVisible(correct);
    msgform->imagenie->setVisible(!correct);
    msgform->show();
    msgform->activateWindow();
}

} // namespace

void LearningPage::chooseAnswer(PictureButton *chosen, const QString &letter)
{
    const bool basic = chosen == AdvSmoothButton32 || chosen == AdvSmoothButton33;
    const QList<PictureButton *> group =
        basic ? QList<PictureButton *>{AdvSmoothButton32, AdvSmoothButton33}
              : QList<PictureButton *>{AdvSmoothButton34, AdvSmoothButton35, AdvSmoothButton36};
    for (PictureButton *button : group)
        button->setColor(button == chosen ? Palette::lightYellow() : Palette::skyBlue());
    m_state.wybranaodp = letter;
    if (autoCheckBox->isChecked())
        sprawdzbuttonClick();
}

void LearningPage::AdvSmoothButton32Click()
{
    chooseAnswer(AdvSmoothButton32, QStringLiteral("T"));
}

void LearningPage::AdvSmoothButton33Click()
{
    chooseAnswer(AdvSmoothButton33, QStringLiteral("N"));
}

void LearningPage::AdvSmoothButton34Click()
{
    chooseAnswer(AdvSmoothButton34, QStringLiteral("A"));
}

void LearningPage::AdvSmoothButton35Click()
{
    chooseAnswer(AdvSmoothButton35, QStringLiteral("B"));
}

void LearningPage::AdvSmoothButton36Click()
{
    chooseAnswer(AdvSmoothButton36, QStringLiteral("C"));
}

void LearningPage::kolorprzyciskutest()
{
    if (m_state.powtorkatrwa)
        return;
    const QString &answer = m_state.prawodp;
    QPlainTextEdit *texts[] = {memoodpa, memoodpb, memoodpc};
    if (answer == QLatin1String("T") || answer == QLatin1String("N") || answer.isEmpty()) {
        AdvSmoothButton32->setBadgeVisible(answer == QLatin1String("T"));
        AdvSmoothButton33->setBadgeVisible(answer == QLatin1String("N"));
        for (QPlainTextEdit *text : texts)
            setMemoBackground(text, Palette::white());
        return;
    }
    if (answer == QLatin1String("A") || answer == QLatin1String("B") || answer == QLatin1String("C")) {
        const int correct = answer.at(0).unicode() - 'A';
        for (int i = 0; i < 3; ++i)
            setMemoBackground(texts[i], i == correct ? Palette::lightGreen() : Palette::white());
        AdvSmoothButton32->setBadgeVisible(false);
        AdvSmoothButton33->setBadgeVisible(false);
    }
}

void LearningPage::sprawdzbuttonClick()
{
    UserDataSteps steps;
    checkAnswer(steps);
    steps.reportFailure();
}

void LearningPage::checkAnswer(UserDataSteps &steps)
{
    kolorprzyciskutest();
    const QString statsFile = statsFileName(m_state.kategoria);
    if (m_state.wybranaodp != m_state.prawodp) {
        steps.run([&] { incrementCounter(statsFile, QStringLiteral("nauka"), QStringLiteral("niepoprawne")); });
        if (m_state.powtorkatrwa)
            showFeedback(m_form.answerFeedbackWindow(), false);
        if (m_state.canadd && m_state.SliderState == 1 && !m_state.powtorkatrwa) {
            dopowtorkilistbox1->addItem(QString::number(numer->value()));
            m_state.canadd = false;
            steps.run([&] { keepRepeatList(); });
        }
        if (m_state.powtorkatrwa && dopowtorkilistbox1->count() == 0) {
            tellOk(this,
                   QStringLiteral("Przerobiono wszystkie pytania powtórkowe. Tryb powtórkowy zostanie wyłączony."));
            repeatModeOff();
        }
        return;
    }

    steps.run([&] { incrementCounter(statsFile, QStringLiteral("nauka"), QStringLiteral("poprawne")); });
    if (m_state.powtorkatrwa)
        showFeedback(m_form.answerFeedbackWindow(), true);
    const int row = selectedEntryRow();
    if (row < 0 || StrToInt(dopowtorkilistbox1->item(row)->text()) != m_state.pytanie)
        return;
    steps.run([&] { deleteEntry(row); });
    m_state.canadd = false;
    if (!m_state.powtorkatrwa)
        return;
    if (dopowtorkilistbox1->count() > 0) {
        QListWidgetItem *top = dopowtorkilistbox1->itemAt(0, 0);
        dopowtorkilistbox1->setCurrentItem(top ? top : dopowtorkilistbox1->item(0));
        Timer7->start();
        return;
    }
    tellOk(this, QStringLiteral("Gratulacje!!!\rPrzerobiono wszystkie pytania powtórkowe.\rFunkcja powtórkowa zostanie "
                                "wyłączona."));
    repeatModeOff();
}
