#pragma once

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QVideoWidget;
class CaptionLabel;
class PictureBox;
class PictureButton;
class SmoothProgressBar;
class TwoStateSwitch;
class MainWindow;
struct RunState;
class UserDataSteps;

// The learning page: the question on screen with its picture or film, its answers, the
// navigation by number, and the repeat list.
class LearningPage : public QWidget
{
    Q_OBJECT
public:
    explicit LearningPage(MainWindow &form);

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

    // The repeat list as it stands in the list box.
    QStringList repeatEntries() const;
    void setRepeatEntries(const QStringList &entries);

public slots:
    // Question browser
    void numerChange();
    void AdvSmoothButton29Click();
    void AdvSmoothButton30Click();
    void Timer5Timer();
    void numereditClick();
    // A key typed in the number field; Enter (13) jumps to the number.
    void numereditKeyPress(int key = 13);
    void AdvSmoothButton78Click();
    void rewindClick();
    void replayClick();
    void Timer8Timer();

    // Answer checking
    void AdvSmoothButton32Click();
    void AdvSmoothButton33Click();
    void AdvSmoothButton34Click();
    void AdvSmoothButton35Click();
    void AdvSmoothButton36Click();
    void sprawdzbuttonClick();
    void kolorprzyciskutest();

    // Repeat list
    void powtorka();
    void AdvSmoothButton77Click();
    void WczWyczpowtrk1Click();
    void AdvSmoothSlider1StateChanged();
    void dopowtorkilistbox1Click();
    void Timer7Timer();
    void usunClick();
    void N1Click();
    void Informacjaooknie1Click();
    // Repeat mode off, by the learner or when the list has been worked through.
    void repeatModeOff();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void chooseAnswer(PictureButton *chosen, const QString &letter);
    void checkAnswer(UserDataSteps &steps);
    void showMedia(const QString &mediaField);
    void setQuestionNumber(int number);
    // Writes the list as savebox does, at once, so no change is lost if the program dies.
    void keepRepeatList();
    int selectedEntryRow() const;
    void deleteEntry(int row);

    void buildMediaArea();
    void buildAnswerPanels();
    void buildNavigation();
    void buildRepeatList();

    MainWindow &m_form;
    RunState &m_state;
};
