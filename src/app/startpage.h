#pragma once

#include <QWidget>

class QLabel;
class QWebEngineView;
class PictureBox;
class PictureButton;
class MainWindow;

// The start page: the category buttons, and the hidden probe that looks for a newer version.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    explicit StartPage(MainWindow &form);

    PictureBox *backgroundImage = nullptr;
    PictureBox *logoImage = nullptr;
    QLabel *infoLabel = nullptr;
    PictureButton *AdvSmoothButton24 = nullptr; // A
    PictureButton *AdvSmoothButton25 = nullptr; // B
    PictureButton *AdvSmoothButton26 = nullptr; // C
    PictureButton *AdvSmoothButton27 = nullptr; // D
    PictureButton *AdvSmoothButton28 = nullptr; // T
    QWebEngineView *WebBrowser4 = nullptr;

    // The button of a category letter.
    PictureButton *categoryButton(char letter) const;
};
