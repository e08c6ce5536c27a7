/*
 * Assembles the learning page from its controls and the helper objects that hold its rules, then
 * routes each control's signal to a named slot that hands the work to one helper. The construction
 * order matters: the controls come first, then the media, the browser, the repeat list, the repeat
 * mode and the answer check, each taking references to objects made before it. Handlers are
 * connected only once all of them exist. The public methods are thin forwards for the main window.
 * Apart from the owned helpers, the page keeps no state of its own; the run state is shared by
 * reference through the context.
 */
#include "learning/learningpage.h"

#include "learning/answercheck.h"
#include "learning/learningcontrols.h"
#include "learning/questionbrowser.h"
#include "learning/questionmedia.h"
#include "learning/repeatlistbox.h"
#include "learning/repeatmode.h"
#include "ui/changerelay.h"
#include "ui/handlers.h"
#include "ui/keyshortcuts.h"
#include "widgets/picturebutton.h"
#include "widgets/twostateswitch.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>

LearningPage::LearningPage(const PageContext &context)
{
    setObjectName(QStringLiteral("TabSheet2"));
    // The widgets are built with the page as their Qt parent. Only the LearningControls holder is
    // owned by the unique_ptr.
    m_ui = std::make_unique<LearningControls>(this);
    m_media = std::make_unique<QuestionMedia>(*m_ui, context.state, context.filmPlayer);
    m_browser = std::make_unique<QuestionBrowser>(*m_ui, context.state, *m_media);
    m_repeatList = std::make_unique<RepeatListBox>(m_ui->dopowtorkilistbox1, context.state);
    m_repeatMode = std::make_unique<RepeatMode>(this, *m_ui, context.state, *m_repeatList, *m_browser);
    m_answerCheck = std::make_unique<AnswerCheck>(this, *m_ui, context.state, *m_repeatList, *m_repeatMode);
    connectHandlers();
    // Each entry pairs a key with a button's object name and a label. Return and Enter both lead
    // to sprawdzbutton, so either Enter key checks the answer, and Space leads to replay.
    new KeyShortcuts(this, {{Qt::Key_T, QStringLiteral("AdvSmoothButton32"), QStringLiteral("T")},
                            {Qt::Key_N, QStringLiteral("AdvSmoothButton33"), QStringLiteral("N")},
                            {Qt::Key_A, QStringLiteral("AdvSmoothButton34"), QStringLiteral("A")},
                            {Qt::Key_B, QStringLiteral("AdvSmoothButton35"), QStringLiteral("B")},
                            {Qt::Key_C, QStringLiteral("AdvSmoothButton36"), QStringLiteral("C")},
                            {Qt::Key_Return, QStringLiteral("sprawdzbutton"), QStringLiteral("Enter")},
                            {Qt::Key_Enter, QStringLiteral("sprawdzbutton"), QStringLiteral("Enter")},
                            {Qt::Key_Left, QStringLiteral("AdvSmoothButton29"), QStringLiteral("←")},
                            {Qt::Key_Right, QStringLiteral("AdvSmoothButton30"), QStringLiteral("→")},
                            {Qt::Key_Space, QStringLiteral("replay"), QStringLiteral("spacja")}});
}

// The destructor is defined here, where the helper types are complete, because std::unique_ptr
// needs the full type of what it deletes.
LearningPage::~LearningPage() = default;

void LearningPage::setFeedbackWindow(AnswerFeedbackWindow *window)
{
    m_answerCheck->setFeedbackWindow(window);
}

QStringList LearningPage::repeatEntries() const
{
    return m_repeatList->entries();
}

void LearningPage::setRepeatEntries(const QStringList &entries)
{
    m_repeatList->setEntries(entries);
}

void LearningPage::loadRepeatList(const QString &kategoria)
{
    m_repeatList->load(kategoria);
}

void LearningPage::saveRepeatList()
{
    m_repeatList->keep();
}

void LearningPage::resetForCategory(const QString &kategoria)
{
    m_browser->resetForCategory(kategoria);
}

void LearningPage::showQuestion(int number)
{
    m_browser->showQuestion(number);
}

void LearningPage::resumeFilm()
{
    m_media->resume();
}

void LearningPage::appendLayoutLog(const QString &line)
{
    // The log goes into the hidden Memo1, so lines accumulate without ever being displayed.
    m_ui->Memo1->appendPlainText(line);
}

void LearningPage::connectHandlers()
{
    LearningControls &ui = *m_ui;
    // Every change of numer comes here, whatever set it: previous, next, Enter in the number
    // field, or showQuestion. This is the one path that puts a question on screen.
    connectChangeHandler(ui.numer, this, &LearningPage::numerChange);
    connectHandler(ui.AdvSmoothButton29, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton29Click);
    connectHandler(ui.AdvSmoothButton30, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton30Click);
    connectHandler(ui.Timer5, &QTimer::timeout, this, &LearningPage::Timer5Timer);
    // The number field is typed in only after a click or Tab, so the page's keys work until then.
    ui.numeredit->setFocusPolicy(Qt::StrongFocus);
    // The page filters the field's events so that a mouse press on it can be seen; see
    // eventFilter.
    ui.numeredit->installEventFilter(this);
    // returnPressed carries no key, so the lambda passes 13. This is the only key that reaches
    // numberKeyPressed through this connection.
    connectHandler(ui.numeredit, &QLineEdit::returnPressed, this, [this] { numereditKeyPress(13); });
    connectHandler(ui.AdvSmoothButton78, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton78Click);
    connectHandler(ui.rewind, &QAbstractButton::clicked, this, &LearningPage::rewindClick);
    connectHandler(ui.replay, &QAbstractButton::clicked, this, &LearningPage::replayClick);
    connectHandler(ui.Timer8, &QTimer::timeout, this, &LearningPage::Timer8Timer);

    connectHandler(ui.AdvSmoothButton32, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton32Click);
    connectHandler(ui.AdvSmoothButton33, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton33Click);
    connectHandler(ui.AdvSmoothButton34, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton34Click);
    connectHandler(ui.AdvSmoothButton35, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton35Click);
    connectHandler(ui.AdvSmoothButton36, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton36Click);
    connectHandler(ui.sprawdzbutton, &QAbstractButton::clicked, this, &LearningPage::sprawdzbuttonClick);

    connectHandler(ui.AdvSmoothButton77, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton77Click);
    connectHandler(ui.AdvSmoothSlider1, &TwoStateSwitch::stateChanged, this,
                   &LearningPage::AdvSmoothSlider1StateChanged);
    connectHandler(ui.dopowtorkilistbox1, &QListWidget::itemClicked, this, &LearningPage::dopowtorkilistbox1Click);
    connectHandler(ui.dopowtorkilistbox1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        // For item views, the request's position is in viewport coordinates, so it is mapped from
        // the viewport, not from the list widget, to place the menu under the cursor.
        m_ui->PopupMenu1->popup(m_ui->dopowtorkilistbox1->viewport()->mapToGlobal(at));
    });
    connectHandler(ui.Timer7, &QTimer::timeout, this, &LearningPage::Timer7Timer);
    connectHandler(ui.usun, &QAction::triggered, this, &LearningPage::usunClick);
    connectHandler(ui.N1, &QAction::triggered, this, &LearningPage::N1Click);
    connectHandler(ui.Informacjaooknie1, &QAction::triggered, this, &LearningPage::Informacjaooknie1Click);
    connectHandler(ui.WczWyczpowtrk1, &QAction::triggered, this, &LearningPage::WczWyczpowtrk1Click);
}

bool LearningPage::eventFilter(QObject *watched, QEvent *event)
{
    // A press on the number field only triggers numberFieldClicked. The base call's result is
    // returned, so the press is not consumed and the field still receives it and takes focus.
    if (watched == m_ui->numeredit && event->type() == QEvent::MouseButtonPress)
        numereditClick();
    return QWidget::eventFilter(watched, event);
}

// Question browser

void LearningPage::numerChange()
{
    m_browser->showChosen();
}

void LearningPage::AdvSmoothButton29Click()
{
    // Previous and next both pause navigation through Timer5; Timer5Timer ends the pause.
    m_browser->previous();
}

void LearningPage::AdvSmoothButton30Click()
{
    m_browser->next();
}

void LearningPage::Timer5Timer()
{
    m_browser->endNavigationPause();
}

void LearningPage::numereditClick()
{
    m_browser->numberFieldClicked();
}

void LearningPage::numereditKeyPress(int key)
{
    m_browser->numberKeyPressed(key);
}

void LearningPage::AdvSmoothButton78Click()
{
    m_browser->toSpecialistQuestions();
}

void LearningPage::rewindClick()
{
    m_media->rewind();
}

void LearningPage::replayClick()
{
    m_media->replay();
}

void LearningPage::Timer8Timer()
{
    m_media->replayNow();
}

// Answer checking

void LearningPage::AdvSmoothButton32Click()
{
    // Each answer button passes itself and its letter; the letters T, N, A, B and C are the forms
    // the answer check compares.
    m_answerCheck->choose(m_ui->AdvSmoothButton32, QStringLiteral("T"));
}

void LearningPage::AdvSmoothButton33Click()
{
    m_answerCheck->choose(m_ui->AdvSmoothButton33, QStringLiteral("N"));
}

void LearningPage::AdvSmoothButton34Click()
{
    m_answerCheck->choose(m_ui->AdvSmoothButton34, QStringLiteral("A"));
}

void LearningPage::AdvSmoothButton35Click()
{
    m_answerCheck->choose(m_ui->AdvSmoothButton35, QStringLiteral("B"));
}

void LearningPage::AdvSmoothButton36Click()
{
    m_answerCheck->choose(m_ui->AdvSmoothButton36, QStringLiteral("C"));
}

void LearningPage::sprawdzbuttonClick()
{
    // The button or the Enter key checks the chosen answer whether or not automatic checking is
    // on.
    m_answerCheck->check();
}

void LearningPage::kolorprzyciskutest()
{
    m_answerCheck->markRightAnswer();
}

// Repeat list

void LearningPage::powtorka()
{
    // This slot asks before starting, while the button and the menu entry below toggle repeat mode
    // directly.
    m_repeatMode->askToStart();
}

void LearningPage::AdvSmoothButton77Click()
{
    m_repeatMode->toggle();
}

void LearningPage::WczWyczpowtrk1Click()
{
    m_repeatMode->toggle();
}

void LearningPage::AdvSmoothSlider1StateChanged()
{
    m_repeatMode->rememberMistakesChanged();
}

void LearningPage::dopowtorkilistbox1Click()
{
    // The click only starts Timer7; the selected number is shown later, from Timer7Timer.
    m_ui->Timer7->start();
}

void LearningPage::Timer7Timer()
{
    m_repeatMode->showSelected();
}

void LearningPage::usunClick()
{
    m_repeatList->removeSelected();
}

void LearningPage::N1Click()
{
    // The page is passed in so the list can ask its question over it before clearing.
    m_repeatList->clearAfterAsking(this);
}

void LearningPage::Informacjaooknie1Click()
{
    m_repeatList->explain(this);
}

void LearningPage::repeatModeOff()
{
    m_repeatMode->off();
}
