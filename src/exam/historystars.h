#pragma once

#include <QString>

#include <array>

class QWidget;
class PictureBox;

// The last five results of the category as stars, newest first (starimage1 … starimage5 on Panel4).
class HistoryStars
{
public:
    explicit HistoryStars(QWidget *page);

    // Shows the history of `kategoria` kept in its statistics file.
    void show(const QString &kategoria);

private:
    std::array<PictureBox *, 5> m_stars{};
};
