#pragma once

#include <array>

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QVideoWidget;
class QWidget;
class CircularGauge;
class PictureBox;
class PictureButton;

// The controls and timers of the test page, by their given names. build() makes them on a page;
// of() finds them again by those names on a page already built, as a script driving the program
// would.
struct TestPageControls
{
    // Makes every control on `page` (but its history stars) and the page's timers, stopped.
    static TestPageControls build(QWidget *page);
    // The controls of a built page, found by their object names.
    static TestPageControls of(const QWidget *page);

    QSpinBox *numertest = nullptr;

    QWidget *paneltaknietest = nullptr;
    QPlainTextEdit *memopytanietaknietest = nullptr;
    PictureButton *Taktest = nullptr;
    PictureButton *Nietest = nullptr;

    QWidget *panelabctest = nullptr;
    QPlainTextEdit *memopytanieabctest = nullptr;
    QPlainTextEdit *memoodpatest = nullptr;
    QPlainTextEdit *memoodpbtest = nullptr;
    QPlainTextEdit *memoodpctest = nullptr;
    PictureButton *Atest = nullptr;
    PictureButton *Btest = nullptr;
    PictureButton *Ctest = nullptr;

    PictureBox *ImageTest2 = nullptr;
    QWidget *Panel2 = nullptr;
    QVideoWidget *Panel2Video = nullptr; // where the player draws while Panel2 is its display

    CircularGauge *AdvSmoothGauge1 = nullptr;
    PictureButton *nowytest = nullptr;          // "Nowy Test"
    PictureButton *koniec = nullptr;            // "Przerwij"
    PictureButton *NextTestButton = nullptr;    // "  Dalej"
    PictureButton *AdvSmoothButton80 = nullptr; // "zasady egzaminu..."
    QLabel *pktylabel = nullptr;
    QLabel *labelmin = nullptr;
    QLabel *dwukropeklabel = nullptr;
    QLabel *labelsec = nullptr;
    QLabel *Label2 = nullptr; // the result line
    QLabel *Label4 = nullptr; // the review hint

    // Slot k is slotButtons[k], the button AdvSmoothButton(41 + k).
    std::array<PictureButton *, 33> slotButtons{};

    QWidget *raportpanel = nullptr;
    QLabel *Label6 = nullptr;
    PictureButton *AdvSmoothButton23 = nullptr; // "Drukuj"
    PictureButton *AdvSmoothButton76 = nullptr; // "Zapisz"

    QTimer *Timer9 = nullptr;
    QTimer *Timer13 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer3 = nullptr;
    QTimer *Timer2 = nullptr;
    QTimer *zegartimer = nullptr;
};
