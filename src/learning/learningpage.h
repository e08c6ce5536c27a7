#pragma once

#include "ui/pagecontext.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class AnswerCheck;
class AnswerFeedbackWindow;
class LearningControls;
class QuestionBrowser;
class QuestionMedia;
class RepeatListBox;
class RepeatMode;

// The learning page: the question on screen with its picture or film, its answers, the
// navigation by number, and the repeat list.
//
// Its controls are its own: the main window wires none of them and talks to the page through the
// methods below. The handler slots keep the names the program's behaviour is described by; each hands
// over to the part of the page that holds its rules.
class LearningPage : public QWidget
{
    Q_OBJECT
public:
    explicit LearningPage(const PageContext &context);
    ~LearningPage() override;

    // The window that shows a tick or a cross in repeat mode; it is made after the page.
    void setFeedbackWindow(AnswerFeedbackWindow *window);

    // The repeat list as it stands in the list box.
    QStringList repeatEntries() const;
    void setRepeatEntries(const QStringList &entries);
    // The category's list from its file in the user data folder, when it has one; an error of the
    // reading leaves the list empty.
    void loadRepeatList(const QString &kategoria);
    // Writes the list to the category's file, as savebox does.
    void saveRepeatList();

    // A category was chosen: the question's texts and markings are emptied and the category named.
    void resetForCategory(const QString &kategoria);
    // Puts the number in the number field and shows its question; an error of the display ends the
    // caller's handler.
    void showQuestion(int number);
    // Back from another page: the learning film, when one is on screen, is opened afresh.
    void resumeFilm();
    // A line of the main window's layout log, kept on the page and never shown.
    void appendLayoutLog(const QString &line);

public slots:
    // Question browser
    void numerChange();
    void AdvSmoothButton29Click();
    void AdvSmoothButton30Click();
    void Timer5Timer();
    void numereditClick();
    // A key typed in the number field; Enter (13) jumps to the number.
    void numereditKeyPress(int key = 13);
    void AdvSmoothButton78Click();
    void rewindClick();
    void replayClick();
    void Timer8Timer();

    // Answer checking
    void AdvSmoothButton32Click();
    void AdvSmoothButton33Click();
    void AdvSmoothButton34Click();
    void AdvSmoothButton35Click();
    void AdvSmoothButton36Click();
    void sprawdzbuttonClick();
    void kolorprzyciskutest();

    // Repeat list
    void powtorka();
    void AdvSmoothButton77Click();
    void WczWyczpowtrk1Click();
    void AdvSmoothSlider1StateChanged();
    void dopowtorkilistbox1Click();
    void Timer7Timer();
    void usunClick();
    void N1Click();
    void Informacjaooknie1Click();
    // Repeat mode off, by the learner or when the list has been worked through.
    void repeatModeOff();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();

    std::unique_ptr<LearningControls> m_ui;
    std::unique_ptr<QuestionMedia> m_media;
    std::unique_ptr<QuestionBrowser> m_browser;
    std::unique_ptr<RepeatListBox> m_repeatList;
    std::unique_ptr<RepeatMode> m_repeatMode;
    std::unique_ptr<AnswerCheck> m_answerCheck;
};
