#pragma once

#include <QPoint>
#include <QStringList>

// Where the main window puts its centred panel and its own two buttons for a window of W×H.
// Halves round to the even neighbour.
struct MainPanelPlacement
{
    int left = 0;
    int top = 0;
    int ceilLeft = 0; // before nothing else is applied
    int ceilTop = 0;  // without the lift of 35
    QPoint minimizeButton;
    QPoint closeButton;
    QStringList diagnostics; // the six lines the resize leaves in the hidden log
};

constexpr int kMainPanelWidth = 1089;
constexpr int kMainPanelHeight = 650;

MainPanelPlacement placeMainPanel(int width, int height);
