// The peak memory of the program over a tour a learner might make: start-up as main() does it,
// sixty learning questions with some answers, a whole test answered and one slot reviewed, the
// statistics with a turning pie, and a reference page. The handlers are called in the order the
// program's own clicks and timers would call them, without the waits between them. Prints one JSON
// object: the program's own peak resident memory (getrusage) and the peaks of the web engine's
// helper processes, which live beside it.
// With --baseline it does the same for a bare Qt window with a web view showing the same page.

#include "app/mainwindow.h"
#include "benchinstallation.h"
#include "exam/testpage.h"
#include "guisupport.h"
#include "learning/learningpage.h"
#include "pageload.h"
#include "processmemory.h"
#include "sandbox.h"
#include "ui/filmplayer.h"
#include "ui/kwerdalapplication.h"
#include "ui/webviews.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMediaPlayer>
#include <QMetaMethod>
#include <QSpinBox>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>

namespace {

bool hasHandler(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name && meta->method(i).parameterCount() == 0)
            return true;
    return false;
}

int g_errors = 0;

// A handler by name, as a click calls it; an error it raises is counted, and the tour goes on.
void click(const char *handler)
{
    QObject *owner = hasHandler(form1(), handler) ? form1() : nullptr;
    if (!owner)
        for (QObject *child : form1()->findChildren<QObject *>())
            if (hasHandler(child, handler)) {
                owner = child;
                break;
            }
    if (!owner)
        qFatal("no handler %s", handler);
    try {
        QMetaObject::invokeMethod(owner, handler, Qt::DirectConnection);
    } catch (const std::exception &e) {
        ++g_errors;
        std::fprintf(stderr, "%s: %s\n", handler, e.what());
    }
    QCoreApplication::processEvents();
}

void print(const char *kind, bool pageLoaded)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const QJsonObject result{{"kind", kind},
                             {"program_peak_kb", double(usage.ru_maxrss)},
                             {"helpers_peak_kb", double(processMemory().helpersPeakKb)},
                             {"page_loaded", pageLoaded},
                             {"handler_errors", g_errors}};
    std::puts(QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

void answerSlot()
{
    const RunState &run = form1()->state();
    const QString right = run.sheet.prawodp[run.globalint];
    click(right == "T"   ? "TaktestClick"
          : right == "N" ? "NietestClick"
          : right == "A" ? "AtestClick"
          : right == "B" ? "BtestClick"
                         : "CtestClick");
}

void tour()
{
    LearningPage *learning = form1()->TabSheet2;
    const RunState &run = form1()->state();

    // Learning: sixty questions forward, every fifth answered at once, then the specialist ones.
    click("AdvSmoothButton24Click");
    learning->findChild<QCheckBox *>("autoCheckBox")->setChecked(true);
    for (int i = 0; i < 60; ++i) {
        click("AdvSmoothButton30Click");
        if (i % 5 == 0)
            click("AdvSmoothButton32Click");
        runEvents(30);
    }
    click("AdvSmoothButton78Click");
    for (int i = 0; i < 20; ++i) {
        click("AdvSmoothButton30Click");
        if (i % 4 == 0)
            click("AdvSmoothButton34Click");
        runEvents(30);
    }

    // A whole test: each slot shown, read, answered and scored, as the timers would do it.
    click("AdvSmoothButton37Click");
    click("nowytestClick");
    for (int slot = 1; slot <= 32 && run.testtrwa; ++slot) {
        click("Timer9Timer");
        if (slot <= 20)
            click("Timer13Timer");
        runEvents(50);
        if (form1()->filmPlayer->isPlaying())
            form1()->MediaPlayer1->stop(); // the film's end, without waiting for it
        click("Timer1Timer");
        answerSlot();
        click("NextTestButtonClick");
        click("Timer2Timer");
    }
    click("AdvSmoothButton42Click"); // the review of slot 1
    runEvents(500);

    // Statistics, with the upper pie turning for a while.
    click("AdvSmoothButton79Click");
    click("statystykibuttonClick");
    click("Chart1MouseEnter");
    runEvents(1000);
    click("Chart1MouseLeave");
}

} // namespace

int main(int argc, char *argv[])
{
    const bool baseline = argc > 1 && std::strcmp(argv[1], "--baseline") == 0;
    if (!baseline)
        KwerdalApplication::prepare();
    else
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::unique_ptr<QApplication> app(baseline ? new QApplication(argc, argv) : new KwerdalApplication(argc, argv));

    Sandbox sandbox; // APPDATA, and the current directory unless the sample installation is used
    const QString page = enterSampleInstallation(sandbox) + QStringLiteral("/obrazki_trelka/ostrzegawcze.htm");

    if (baseline) {
        QWidget window;
        window.showMaximized();
        const bool loaded = PageLoad::run([&] {
            QWidget *view = webViews().createView(&window);
            view->resize(window.size());
            view->show();
            webViews().load(view, QUrl::fromLocalFile(page));
            return view;
        });
        runEvents(1000);
        print("baseline", loaded);
        return 0;
    }

    createApplicationWindows();
    showMainWindow();
    runEvents(200);
    tour();
    click("AdvSmoothButton40Click");
    const bool loaded = PageLoad::run([] {
        invokeHandler(form1(), "AdvSmoothButton1Click");
        return PageLoad::viewIn(form1(), "WebBrowser1");
    });
    runEvents(1000);
    print("kwerdal", loaded);
    destroyApplicationWindows();
    return 0;
}
