/*
 * Moves among the questions of the current category and shows the chosen one: its text, its
 * answers, its points and its picture or film. Navigation (previous, next, Enter in the number
 * field, the specialist button) puts a number into the hidden numer spin box; numer's change
 * handler on the page then calls showChosen. showChosen resets the answer markings, reads the
 * question's record and fills the matching panel. State shared with the other helpers lives in
 * RunState: the category, the current number pytanie, the right answer prawodp, and the flags
 * wybranaodp and canadd.
 */
#include "learning/questionbrowser.h"

#include "core/category.h"
#include "core/convert.h"
#include "core/questionbank.h"
#include "core/runstate.h"
#include "core/userdata.h"
#include "learning/learningcontrols.h"
#include "learning/questionmedia.h"
#include "ui/changerelay.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/smoothprogressbar.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

namespace {

// How many questions each category's bank holds, for the progress bar; D and T leave it as it is.
int progressTotal(const QString &kategoria)
{
    // For example, question 732 of category A puts the bar at 732 / 1463 * 100, about 50. A return
    // of 0 makes showChosen skip the bar.
    if (kategoria == QLatin1String("A"))
        return 1463;
    if (kategoria == QLatin1String("B"))
        return 1479;
    if (kategoria == QLatin1String("C"))
        return 1498;
    return 0;
}

// Where Enter in the number field stops; C, D and T have no entry by number.
int numberEntryCap(const QString &kategoria)
{
    // A return of 0 makes Enter in the number field do nothing for that category.
    if (kategoria == QLatin1String("A"))
        return 1463;
    if (kategoria == QLatin1String("B"))
        return 1479;
    return 0;
}

// next stops at this number in every category.
constexpr int kLastBrowsable = 1463;

} // namespace

QuestionBrowser::QuestionBrowser(LearningControls &ui, RunState &state, QuestionMedia &media)
    : m_ui(ui)
    , m_state(state)
    , m_media(media)
{
}

void QuestionBrowser::resetAnswers()
{
    // Each new question starts with no chosen answer, white answer memos, hidden badges, and all
    // answer buttons and the check button enabled and coloured again.
    m_state.wybranaodp.clear();
    for (QPlainTextEdit *memo : {m_ui.memoodpa, m_ui.memoodpb, m_ui.memoodpc})
        setMemoBackground(memo, Palette::white());
    m_ui.AdvSmoothButton32->setBadgeVisible(false);
    m_ui.AdvSmoothButton33->setBadgeVisible(false);
    for (PictureButton *button : {m_ui.AdvSmoothButton32, m_ui.AdvSmoothButton33, m_ui.AdvSmoothButton34,
                                  m_ui.AdvSmoothButton35, m_ui.AdvSmoothButton36}) {
        button->setColor(Palette::skyBlue());
        button->setEnabled(true);
    }
    m_ui.sprawdzbutton->setEnabled(true);
    m_ui.odplabel->clear();
    m_state.canadd = true;
}

void QuestionBrowser::showChosen()
{
    resetAnswers();
    m_media.close();
    // wspolnych must be set before isBasicQuestion reads it below.
    m_state.wspolnych = kBasicQuestionCount;
    const QString statsFile = statsFileName(m_state.kategoria);
    // The last number is saved only outside repeat mode, and only when the category has a
    // statistics file. It is written before the zero check, so 0 is saved as well.
    if (!m_state.powtorkatrwa && !statsFile.isEmpty())
        writeini(statsFile, QStringLiteral("last"), QStringLiteral("pytanie"), QString::number(m_ui.numer->value()));

    const int n = m_ui.numer->value();
    // Number 0 shows the empty picture and returns before the category check; prawodp keeps its
    // previous value.
    if (n == 0) {
        m_ui.Panel1->hide();
        m_ui.ImageTest->show();
        m_ui.ImageTest->load(QDir::currentPath() + QStringLiteral("/obrazki_trelka/empty.jpg"));
        return;
    }
    // For an unknown category, the answers are reset and the media closed, but nothing new is
    // shown.
    if (!categoryInfo(m_state.kategoria))
        return;

    if (const int total = progressTotal(m_state.kategoria))
        m_ui.AdvSmoothProgressBar1->setPosition(double(n) / total * 100.0);
    const QuestionRecord record = readQuestion(QDir::currentPath(), m_state.kategoria, n);
    // Every field is read before anything changes on screen: a short line leaves the question before it.
    if (isBasicQuestion(n, m_state.wspolnych)) {
        // Basic question: the yes/no panel is shown, prawodp takes the record's answer field, and
        // a points field of "2" makes the badge read "2 pkt.".
        const QString text = record.field(BasicField::Text);
        const QString answer = record.field(BasicField::Answer);
        const QString points = record.field(BasicField::Points);
        const QString media = record.field(BasicField::Media);
        m_ui.panelabc->hide();
        m_ui.paneltaknie->show();
        m_ui.Memo2->setPlainText(text);
        m_state.prawodp = answer;
        m_ui.sprawdzbutton->setBadgeText(points + QStringLiteral(" pkt."));
        m_media.show(media);
    } else {
        // Three-answer question: the same steps, with the three answer texts placed in order into
        // the A, B and C memos.
        const QString text = record.field(ChoiceField::Text);
        const QString a = record.field(ChoiceField::A);
        const QString b = record.field(ChoiceField::B);
        const QString c = record.field(ChoiceField::C);
        const QString answer = record.field(ChoiceField::Answer);
        const QString points = record.field(ChoiceField::Points);
        const QString media = record.field(ChoiceField::Media);
        m_ui.paneltaknie->hide();
        m_ui.panelabc->show();
        m_ui.Memo3->setPlainText(text);
        m_ui.memoodpa->setPlainText(a);
        m_ui.memoodpb->setPlainText(b);
        m_ui.memoodpc->setPlainText(c);
        m_state.prawodp = answer;
        m_ui.sprawdzbutton->setBadgeText(points + QStringLiteral(" pkt."));
        m_media.show(media);
    }
}

void QuestionBrowser::setQuestionNumber(int number)
{
    setHandedOver(m_ui.numer, number);
    // pytanie is read back from numer rather than taken from the argument, so it matches the spin
    // box after any clamping.
    m_state.pytanie = m_ui.numer->value();
    m_ui.numeredit->setText(QString::number(m_state.pytanie));
}

void QuestionBrowser::showQuestion(int number)
{
    // Unlike setQuestionNumber, this leaves pytanie as it was.
    m_ui.numeredit->setText(QString::number(number));
    setHandedOver(m_ui.numer, number);
}

void QuestionBrowser::resetForCategory(const QString &kategoria)
{
    // The field shows the stored pytanie. numer, the badges and the enabled states are left
    // unchanged.
    m_ui.numeredit->setText(QString::number(m_state.pytanie));
    for (QPlainTextEdit *memo : {m_ui.Memo2, m_ui.Memo3, m_ui.memoodpa, m_ui.memoodpb, m_ui.memoodpc})
        memo->clear();
    for (PictureButton *button : {m_ui.AdvSmoothButton32, m_ui.AdvSmoothButton33, m_ui.AdvSmoothButton34,
                                  m_ui.AdvSmoothButton35, m_ui.AdvSmoothButton36})
        button->setColor(Palette::skyBlue());
    m_ui.odplabel->clear();
    m_ui.Label1->setText(QStringLiteral("kategoria ") + kategoria);
    m_ui.Label1->show();
    m_ui.Panel1->hide();
    m_ui.ImageTest->show();
}

void QuestionBrowser::previous()
{
    // The button is disabled and Timer5 started before the bound check, so even at question 1 it
    // stays off until Timer5Timer calls endNavigationPause. The step is taken from pytanie, not
    // from numer.
    m_ui.AdvSmoothButton29->setEnabled(false);
    m_ui.Timer5->start();
    if (m_ui.numer->value() <= 1)
        return;
    --m_state.pytanie;
    m_ui.numeredit->setText(QString::number(m_state.pytanie));
    setHandedOver(m_ui.numer, m_state.pytanie);
}

void QuestionBrowser::next()
{
    // Same pattern as previous, with kLastBrowsable as the upper bound.
    m_ui.AdvSmoothButton30->setEnabled(false);
    m_ui.Timer5->start();
    if (m_ui.numer->value() >= kLastBrowsable)
        return;
    ++m_state.pytanie;
    m_ui.numeredit->setText(QString::number(m_state.pytanie));
    setHandedOver(m_ui.numer, m_state.pytanie);
}

void QuestionBrowser::endNavigationPause()
{
    m_ui.Timer5->stop();
    m_ui.AdvSmoothButton29->setEnabled(true);
    m_ui.AdvSmoothButton30->setEnabled(true);
}

void QuestionBrowser::numberFieldClicked()
{
    // Clearing the tooltip on the first press means the typing hint no longer shows once the
    // learner has used the field.
    m_ui.numeredit->setToolTip(QString());
}

void QuestionBrowser::numberKeyPressed(int key)
{
    const int cap = numberEntryCap(m_state.kategoria);
    // Only Enter is acted on, and only in categories A and B.
    if (key != 13 || cap == 0)
        return;
    int typed = 0;
    // Text that is not a number, or a number of 0 or less, leaves everything unchanged.
    if (!tryStrToInt(m_ui.numeredit->text(), &typed) || typed <= 0)
        return;
    // A number past the cap is cut down and written back: typing 2000 in category B becomes 1479.
    if (typed > cap) {
        m_ui.numeredit->setText(QString::number(cap));
        typed = cap;
    }
    setHandedOver(m_ui.numer, typed);
    m_state.pytanie = m_ui.numer->value();
    m_state.canadd = true;
}

void QuestionBrowser::toSpecialistQuestions()
{
    // One past the basic questions, which showChosen then shows through the three-answer branch
    // when isBasicQuestion returns false for it.
    setQuestionNumber(kBasicQuestionCount + 1);
}
