#pragma once

#include <functional>

class QWidget;
class FilmPlayer;
struct RunState;

// What a page gets from the window that holds it: the state of the run, the one film player both the
// learning and the test page use, and a way to bring a page to the front. A page knows nothing else of
// the main window; the main window wires what pages say to each other.
struct PageContext
{
    RunState &state;
    FilmPlayer &filmPlayer;
    std::function<void(QWidget *page)> showPage;
};
