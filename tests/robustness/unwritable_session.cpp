// The program started as main() starts it, then used the way a learner would while its user data
// folder cannot take a single write: a category, a test drawn, shown and ended, an answer checked,
// the close button, and the statistics page afterwards. Each step is one event of the application,
// so a failing write takes the program's own way to the error dialog, which is answered with OK.
// Writes one JSON line per step to standard output: the dialogs the step brought up and what the
// screen shows after it. "begin <step>" comes before each step, so a test can tell where the
// program died if it does.

#include "app/mainwindow.h"
#include "exam/testpage.h"
#include "guisupport.h"
#include "handlerevents.h"
#include "learning/learningpage.h"
#include "ui/kwerdalapplication.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>

#include <cstdio>

namespace {

void say(const QByteArray &line)
{
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    say("begin start");
    createApplicationWindows();
    showMainWindow();
    DialogWatcher dialogs;
    TestPage *test = form1()->TabSheet5;
    LearningPage *learning = form1()->TabSheet2;

    auto step = [&](const char *name, const char *handler) {
        say(QByteArray("begin ") + name);
        QJsonObject report{{"step", QLatin1String(name)}};
        if (!runHandler(form1(), handler))
            report["missing"] = QLatin1String(handler);
        QJsonArray shown;
        for (const ShownDialog &dialog : dialogs.take())
            shown.append(QJsonObject{
                {"kind", dialog.kind}, {"title", dialog.title}, {"text", dialog.text}, {"icon", int(dialog.icon)}});
        report["dialogs"] = shown;
        report["testtrwa"] = form1()->state().testtrwa;
        report["page"] = form1()->PageControl1->currentWidget()->objectName();
        report["repeat"] = QJsonArray::fromStringList(learning->repeatEntries());
        report["question"] = TestPageControls::of(test).memopytanietaknietest->toPlainText();
        report["visible"] = form1()->isVisible();
        say(QJsonDocument(report).toJson(QJsonDocument::Compact));
    };

    learning->findChild<QCheckBox *>("autoCheckBox")->setChecked(false);
    step("category", "AdvSmoothButton24Click");
    step("draw", "nowytestClick");
    step("question", "Timer9Timer");
    step("end", "koniecClick");
    step("learning", "AdvSmoothButton31Click");
    step("check", "sprawdzbuttonClick");
    step("close", "closebuttonClick");
    step("statistics", "statystykibuttonClick");

    // The event loop still turns after all that. exit(), not quit(): quit() would close the main
    // window, whose close saves the list again and is refused with one more error dialog.
    bool turned = false;
    QTimer::singleShot(0, &app, [&] {
        turned = true;
        QCoreApplication::exit(0);
    });
    app.exec();
    say(turned ? "alive" : "stuck");
    destroyApplicationWindows();
    return 0;
}
