// Times the program's start-up: it starts exactly as main() does and notes, from the moment the
// process began, when the splash window was made, shown and closed and when the main window was
// first painted; then it leaves. With --baseline it times a bare Qt window instead, the floor any Qt
// program of this kind starts from. Prints one JSON object.
//
// The process start comes from /proc/self/stat (in clock ticks, usually 10 ms); every other moment
// from CLOCK_BOOTTIME, the clock that start time is counted in.

#include "app/applicationwindows.h"
#include "app/mainwindow.h"
#include "core/startupsettings.h"
#include "ui/kwerdalapplication.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <ctime>

#include <unistd.h>

namespace {

double bootMs()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The 22nd field of /proc/self/stat, counted after the command name, which may hold blanks.
double processStartMs()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    // fields[0] is the 3rd field (state), so the 22nd is fields[19].
    return fields.value(19).toDouble() * 1e3 / double(sysconf(_SC_CLK_TCK));
}

// Notes the moments of start-up as the events pass.
class StartupWatch : public QObject
{
public:
    explicit StartupWatch(const char *mainWindowName)
        : m_mainWindowName(mainWindowName)
    {
    }

    double splashCreated = -1; // its first event: its timer of one second starts as it is made
    double splashShown = -1;
    double splashClosed = -1;
    double windowShown = -1;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched->objectName() == QLatin1String("Form2")) {
            if (splashCreated < 0)
                splashCreated = bootMs();
            if (event->type() == QEvent::Show && splashShown < 0)
                splashShown = bootMs();
            else if (event->type() == QEvent::Hide && splashClosed < 0)
                splashClosed = bootMs();
        } else if (event->type() == QEvent::Paint && windowShown < 0 && !m_painted &&
                   watched->objectName() == QLatin1String(m_mainWindowName)) {
            // The window's first paint is under way; it is shown once the event loop is back,
            // with every child painted and the frame handed to the screen.
            m_painted = true;
            QTimer::singleShot(0, [this] {
                windowShown = bootMs();
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    const char *m_mainWindowName;
    bool m_painted = false;
};

void print(const QJsonObject &object)
{
    std::puts(QJsonDocument(object).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    const double mainEntered = bootMs();
    const double processStart = processStartMs();
    const bool baseline = argc > 1 && std::strcmp(argv[1], "--baseline") == 0;

    if (baseline) {
        QApplication app(argc, argv);
        StartupWatch watch("bare");
        app.installEventFilter(&watch);
        QWidget window;
        window.setObjectName(QStringLiteral("bare"));
        window.showMaximized();
        app.exec();
        print({{"kind", "baseline"},
               {"process_to_main_ms", mainEntered - processStart},
               {"process_to_shown_ms", watch.windowShown - processStart}});
        return 0;
    }

    // What main() does, with the watch beside it.
    const StartupSettings settings = readStartupSettings();
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv, settings.timeScale);
    StartupWatch watch("Form1");
    app.installEventFilter(&watch);
    auto windows = std::make_unique<ApplicationWindows>(settings);
    windows->showMainWindow();
    app.exec();
    print({{"kind", "kwerdal"},
           {"process_to_main_ms", mainEntered - processStart},
           {"process_to_splash_ms", watch.splashCreated - processStart},
           {"splash_ms", watch.splashClosed - watch.splashCreated},
           {"splash_on_screen_ms", watch.splashClosed - watch.splashShown},
           {"splash_closed_to_shown_ms", watch.windowShown - watch.splashClosed},
           {"process_to_shown_ms", watch.windowShown - processStart}});
    windows.reset();
    return 0;
}
