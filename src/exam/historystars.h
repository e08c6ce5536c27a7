#pragma once

#include <QString>

#include <array>

class QWidget;
class PictureBox;
class UserDataSteps;

// The results of the category's tests: counted in its statistics file, and the last five kept
// there as a history shown as stars, newest first (starimage1 … starimage5 on Panel4).
class HistoryStars
{
public:
    explicit HistoryStars(QWidget *page);

    // Shows the history of `kategoria` kept in its statistics file.
    void show(const QString &kategoria);

    // Counts a passed or failed test and puts it first in the history, then shows the stars; each
    // a step of `steps`, so one that fails leaves the others to run.
    void record(UserDataSteps &steps, const QString &kategoria, bool passed);

private:
    std::array<PictureBox *, 5> m_stars{};
};
