#pragma once

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QVideoWidget;
class QWidget;
class PictureBox;
class PictureButton;
class SmoothProgressBar;
class TwoStateSwitch;

// The controls of the learning page, made on the page under their given object names. The page and its
// helpers share them; nothing outside the page sees them.
class LearningControls
{
public:
    explicit LearningControls(QWidget *page);

    // Media area
    PictureBox *ImageTest = nullptr;
    QWidget *Panel1 = nullptr;
    QVideoWidget *Panel1Video = nullptr; // where the player draws while Panel1 is its display
    PictureButton *rewind = nullptr;
    PictureButton *replay = nullptr;

    // Basic question
    QWidget *paneltaknie = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    PictureButton *AdvSmoothButton32 = nullptr; // "TAK"
    PictureButton *AdvSmoothButton33 = nullptr; // "NIE"

    // Question of the category, with three answers
    QWidget *panelabc = nullptr;
    QPlainTextEdit *Memo3 = nullptr;
    QPlainTextEdit *memoodpa = nullptr;
    QPlainTextEdit *memoodpb = nullptr;
    QPlainTextEdit *memoodpc = nullptr;
    PictureButton *AdvSmoothButton34 = nullptr; // "A"
    PictureButton *AdvSmoothButton35 = nullptr; // "B"
    PictureButton *AdvSmoothButton36 = nullptr; // "C"

    // Navigation
    QGroupBox *GroupBox1 = nullptr;
    PictureButton *AdvSmoothButton29 = nullptr; // previous
    PictureButton *AdvSmoothButton30 = nullptr; // next
    QLineEdit *numeredit = nullptr;
    QLabel *Label5 = nullptr;
    PictureButton *sprawdzbutton = nullptr;
    QCheckBox *autoCheckBox = nullptr;
    QSpinBox *numer = nullptr;
    SmoothProgressBar *AdvSmoothProgressBar1 = nullptr;
    PictureButton *AdvSmoothButton78 = nullptr; // jumps to the first question of the category
    QLabel *odplabel = nullptr;
    QLabel *Label1 = nullptr;        // the category, "kategoria A"
    QPlainTextEdit *Memo1 = nullptr; // the resize log; never shown

    // Repeat list
    QGroupBox *GroupBox2 = nullptr;
    QListWidget *dopowtorkilistbox1 = nullptr;
    TwoStateSwitch *AdvSmoothSlider1 = nullptr;
    PictureButton *AdvSmoothButton77 = nullptr; // " Powtórka"
    QMenu *PopupMenu1 = nullptr;
    QAction *usun = nullptr;
    QAction *N1 = nullptr;
    QAction *Informacjaooknie1 = nullptr;
    QAction *N2 = nullptr;
    QAction *WczWyczpowtrk1 = nullptr;

    QTimer *Timer5 = nullptr;
    QTimer *Timer7 = nullptr;
    QTimer *Timer8 = nullptr;

private:
    void buildMediaArea(QWidget *page);
    void buildAnswerPanels(QWidget *page);
    void buildNavigation(QWidget *page);
    void buildRepeatList(QWidget *page);
};
