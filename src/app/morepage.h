#pragma once

#include <QWidget>

class PictureButton;

// The page "Więcej": statistics, the update window and the about window.
class MorePage : public QWidget
{
    Q_OBJECT
public:
    MorePage();

    PictureButton *statystykibutton = nullptr;
    PictureButton *AdvSmoothButton74 = nullptr; // "Aktualizacje"
    PictureButton *AdvSmoothButton75 = nullptr; // "O programie"

signals:
    void statisticsClicked();
    void updatesClicked();
    void aboutClicked();
};
