#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

class QObject;
class MainWindow;
class UpdateWindow;
class AboutDialog;
class ExamRulesWindow;
class AnswerFeedbackWindow;

// The windows of a run as main() makes them, kept by the test support for the test that calls
// these: made with the start-up settings the environment gives at the time of the call.
void createApplicationWindows();
// Shows the main window maximised, as main() does.
void showMainWindow();
void destroyApplicationWindows();

// The windows made by createApplicationWindows(); null while there are none.
MainWindow *form1();
UpdateWindow *updateform();
AboutDialog *aboutform();
ExamRulesWindow *helpform();
AnswerFeedbackWindow *msgform();

// What a message box showed before the test answered it.
struct SeenMessageBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

// The texts of the message boxes shown while it lives, in order, whoever answers them.
class MessageBoxLog : public QObject
{
public:
    MessageBoxLog();
    ~MessageBoxLog() override;

    QStringList texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// Waits (from the event loop) for the next modal message box, remembers what it shows and
// presses `answer`. Several may wait at once: each takes the next box in turn. The returned object
// lives until the test ends. whileShown, when given, runs with the box just before it is answered,
// for what can only be read from the box while it is open.
SeenMessageBox *answerNextMessageBox(QMessageBox::StandardButton answer,
                                     const std::function<void(QMessageBox *)> &whileShown = {});

// Calls a handler by name on the first object under (and including) root that has it, as the
// program's own code calls a handler: directly, even when its button is disabled. Fails the
// test when nothing has a handler of that name.
void invokeHandler(QObject *root, const char *handler);

// Presses the button by object name found under root, as a learner's click does.
void clickButton(QObject *root, const char *name);

// Whether the web engine's library is loaded in this process: the program loads it only when a page
// must first be drawn.
bool webEngineLoaded();
