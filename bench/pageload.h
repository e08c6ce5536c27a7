#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs the event loop for the given time: what the program does meanwhile, its timers and the web
// engine's replies, goes on as it would.
void runEvents(int milliseconds);

// Waits for a web view of the plugin to finish loading. The benchmarks do not link the web engine
// (that would load it at start-up, which is what they measure), so the view's signal is reached by
// its signature.
class PageLoad : public QObject
{
    Q_OBJECT
public:
    // Runs `start`, which sets a page loading and returns the view it loads in, and waits up to
    // `limitMs` for that view to report the load finished. False when it did not in time.
    static bool run(const std::function<QWidget *()> &start, int limitMs = 30000);

    // The view the program made in the place (a placeholder widget such as WebBrowser1) under root;
    // null while it has made none.
    static QWidget *viewIn(const QObject *root, const char *placeName);

private slots:
    void finished();

private:
    bool m_finished = false;
};
