#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class PictureBox;
class PictureButton;
class TForm1;
struct RunState;

// The test page: drawing, running, ending and reviewing an exam simulation.
class TestPage : public QWidget
{
    Q_OBJECT
public:
    explicit TestPage(TForm1 &form);

    PictureButton *nowytest = nullptr;  // "Nowy Test"
    PictureButton *koniec = nullptr;    // "Przerwij"
    PictureButton *AdvSmoothButton80 = nullptr; // "zasady egzaminu..."
    QLabel *pktylabel = nullptr;
    QWidget *Panel4 = nullptr;
    PictureBox *starimage1 = nullptr;
    PictureBox *starimage2 = nullptr;
    PictureBox *starimage3 = nullptr;
    PictureBox *starimage4 = nullptr;
    PictureBox *starimage5 = nullptr;

    QTimer *Timer13 = nullptr;

public slots:
    // Ends the running test; every way a test ends comes here.
    void koniecClick();
    // Resets the page when the category changes.
    void klin();
    // Shows the last five results of the category as stars.
    void gwiazdki();

private:
    void buildHistoryStars();

    TForm1 &m_form;
    RunState &m_state;
};
