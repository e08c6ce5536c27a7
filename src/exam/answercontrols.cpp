#include "exam/answercontrols.h"

#include "core/examsession.h"
#include "exam/testpagecontrols.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebutton.h"

#include <QList>
#include <QPlainTextEdit>

AnswerControls::AnswerControls(const TestPageControls &controls)
    : m_controls(controls)
{
}

void AnswerControls::enable(bool on)
{
    m_controls.NextTestButton->setEnabled(on);
    m_controls.Taktest->setEnabled(on);
    m_controls.Nietest->setEnabled(on);
}

void AnswerControls::setNeutral()
{
    const TestPageControls &c = m_controls;
    for (PictureButton *button : {c.Taktest, c.Nietest, c.Atest, c.Btest, c.Ctest})
        button->setColor(Palette::skyBlue());
}

void AnswerControls::choose(PictureButton *chosen)
{
    const TestPageControls &c = m_controls;
    const bool basic = chosen == c.Taktest || chosen == c.Nietest;
    const QList<PictureButton *> group =
        basic ? QList<PictureButton *>{c.Taktest, c.Nietest} : QList<PictureButton *>{c.Atest, c.Btest, c.Ctest};
    for (PictureButton *button : group)
        button->setColor(button == chosen ? Palette::lightYellow() : Palette::skyBlue());
}

void AnswerControls::setAnswerTextsWhite()
{
    for (QPlainTextEdit *memo : {m_controls.memoodpatest, m_controls.memoodpbtest, m_controls.memoodpctest})
        setMemoBackground(memo, Palette::white());
}

void AnswerControls::resetGauge(int maximum)
{
    const bool basic = maximum == ExamSession::kBasicAnswerSeconds;
    CircularGauge *gauge = m_controls.AdvSmoothGauge1;
    gauge->setSections({{0, basic ? 5.0 : 10.0, Palette::lightRed()},
                        {basic ? 5.0 : 10.0, basic ? 10.0 : 30.0, Palette::lightYellow()},
                        {basic ? 10.0 : 30.0, double(maximum), Palette::lightGreen()}});
    gauge->setMaximum(maximum);
    gauge->setValue(maximum);
}

void AnswerControls::showSecondsLeft(int seconds)
{
    m_controls.AdvSmoothGauge1->setValue(seconds);
}

void AnswerControls::showGaugeFull()
{
    m_controls.AdvSmoothGauge1->setValue(m_controls.AdvSmoothGauge1->maximum());
}
