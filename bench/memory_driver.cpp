// The memory of the idle program and the cost of its first web page. Starts the program as main()
// does, with an update page that reports the current version, so that no window opens by itself;
// once both update checks have their answer and the program has settled, notes the resident memory
// of the program and of every process below it (the web engine's helpers, of which there should be
// none). Then opens the first reference page, as its button does, notes how long until the page is
// loaded, and the memory once it has settled. Prints one JSON object.
// With --baseline it does the same for a bare Qt window with one web view showing the same page; with
// --idle it stops once the idle program's memory is noted (for a heap profiler).

#include "app/mainwindow.h"
#include "benchinstallation.h"
#include "guisupport.h"
#include "httpsite.h"
#include "pageload.h"
#include "processmemory.h"
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "ui/webviews.h"
#include "windows/updatewindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QUrl>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// How long the program is left to settle before its memory is read, and after the page has loaded.
constexpr int kSettleMs = 3000;

void print(const QJsonObject &result)
{
    std::puts(QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// Adds the memory of the program and its helpers now, under names that begin with `stage`.
void addMemory(QJsonObject &result, const char *stage)
{
    const ProcessMemory m = processMemory();
    const QString p = QLatin1String(stage);
    result.insert(p + "_program_kb", double(m.ownResidentKb));
    result.insert(p + "_helpers_kb", double(m.helpersResidentKb));
    result.insert(p + "_helper_processes", m.helpers);
}

// Notes how long the page took, lets everything settle, notes the memory and prints the result.
void finish(QJsonObject &result, const QElapsedTimer &opening, bool loaded)
{
    result.insert("first_page_ms", double(opening.nsecsElapsed()) / 1e6);
    result.insert("page_loaded", loaded);
    runEvents(kSettleMs);
    addMemory(result, "page");
    print(result);
}

} // namespace

int main(int argc, char *argv[])
{
    const bool baseline = argc > 1 && std::strcmp(argv[1], "--baseline") == 0;
    const bool idleOnly = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
    // Both need the attribute the web engine asks for; only the program gets the program's application.
    KwerdalApplication::prepare();
    std::unique_ptr<QApplication> app(baseline ? new QApplication(argc, argv) : new KwerdalApplication(argc, argv));

    Sandbox sandbox; // APPDATA, and the current directory unless the sample installation is used
    const QString page = enterSampleInstallation(sandbox) + QStringLiteral("/obrazki_trelka/ostrzegawcze.htm");

    QJsonObject result{{"kind", baseline ? "baseline" : "kwerdal"}};
    QElapsedTimer opening;
    bool loaded = false;
    if (baseline) {
        QWidget window;
        window.showMaximized();
        QWidget *view = nullptr;
        opening.start();
        loaded = PageLoad::run([&] {
            view = webViews().createView(&window);
            view->resize(window.size());
            view->show();
            webViews().load(view, QUrl::fromLocalFile(page));
            return view;
        });
        finish(result, opening, loaded);
        return 0;
    }

    // The update page says this is the current version.
    HttpSite site;
    site.setPage("/updates/twersja20a.html", htmlWithTitle("<title>20</title>"));
    qputenv("KWERDAL_SITE", site.address().toUtf8());
    createApplicationWindows();
    showMainWindow();
    auto *verdict = updateform()->findChild<QLabel *>(QStringLiteral("Label1"));
    const QString asking = verdict->text();
    QElapsedTimer waited;
    waited.start();
    while (verdict->text() == asking && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    runEvents(kSettleMs);
    addMemory(result, "idle");
    result.insert("update_window_opened", updateform()->isVisible());
    result.insert("update_requests", int(site.requests.size()));
    if (idleOnly) {
        print(result);
        destroyApplicationWindows();
        return 0;
    }

    // The first reference page, as a learner opens it: the sign menu, then its first button.
    invokeHandler(form1(), "AdvSmoothButton40Click");
    QCoreApplication::processEvents();
    opening.start();
    loaded = PageLoad::run([] {
        invokeHandler(form1(), "AdvSmoothButton1Click");
        return PageLoad::viewIn(form1(), "WebBrowser1");
    });
    finish(result, opening, loaded);
    destroyApplicationWindows();
    return 0;
}
