/*
 * Builds every control of the learning page at fixed pixel positions, each parented to the page or
 * to a panel or group box on it and given an object name. The constructor runs four builders in
 * turn: the media area, the two answer panels, the navigation box, and the repeat list with its
 * context menu. The builders only create, place and style widgets and connect no signal, so the
 * page wires them afterwards. The page's key shortcuts refer to several buttons by these same
 * object names. The two answer panels share one rectangle, and only one of them is shown at a
 * time.
 */
#include "learning/learningcontrols.h"

#include "ui/artwork.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/smoothprogressbar.h"
#include "widgets/twostateswitch.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTimer>
#include <QVideoWidget>

LearningControls::LearningControls(QWidget *page)
{
    // The left column is 480 px wide at x 10, and the right column starts at x 500, ten pixels
    // past it; the later builders place their controls against this split.
    buildMediaArea(page);
    buildAnswerPanels(page);
    buildNavigation(page);
    buildRepeatList(page);
}

void LearningControls::buildMediaArea(QWidget *page)
{
    // The title artwork is what the media area shows before any question is chosen.
    ImageTest = new PictureBox(page);
    ImageTest->setObjectName(QStringLiteral("ImageTest"));
    ImageTest->setGeometry(10, 10, 480, 360);
    ImageTest->setScaledContents(true);
    ImageTest->load(artworkPath(QStringLiteral("tytul.jpg")));

    // Panel1 covers exactly the same rectangle as ImageTest. It is created later, so when shown it
    // stacks above ImageTest; the browser hides it again whenever it shows ImageTest.
    Panel1 = new QWidget(page);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(10, 10, 480, 360);
    Panel1->setStyleSheet(QStringLiteral("background: black;"));
    Panel1->hide();
    Panel1Video = new QVideoWidget(Panel1);
    Panel1Video->setObjectName(QStringLiteral("Panel1Video"));
    // Panel1->rect() is (0, 0, 480, 360) in Panel1's own coordinates, so the video fills the
    // panel. It is set once, so resizing Panel1 later would not resize the video widget with it.
    Panel1Video->setGeometry(Panel1->rect());

    // Both film buttons sit just under the media area (10 + 360 + 4 = 374) and start hidden.
    rewind = makeButton(page, "rewind", QStringLiteral("|◀"), QRect(10, 374, 40, 26));
    rewind->setToolTip(QStringLiteral("Przewiń film do początku"));
    rewind->hide();
    replay = makeButton(page, "replay", QStringLiteral("▶"), QRect(54, 374, 40, 26));
    replay->setToolTip(QStringLiteral("Odtwórz film ponownie"));
    replay->hide();
}

void LearningControls::buildAnswerPanels(QWidget *page)
{
    // Both answer panels get this one rectangle; which of them is visible tells which kind of
    // question is on screen.
    const QRect area(500, 10, 429, 390);
    paneltaknie = new QWidget(page);
    paneltaknie->setObjectName(QStringLiteral("paneltaknie"));
    paneltaknie->setGeometry(area);
    // The memo takes the top 300 px, and the buttons fill y 320 to 380, inside the panel's 390.
    Memo2 = makeMemo(paneltaknie, "Memo2", QRect(0, 0, 429, 300));
    setMemoBackground(Memo2, QColor(255, 255, 192));
    AdvSmoothButton32 = makeButton(paneltaknie, "AdvSmoothButton32", QStringLiteral("TAK"), QRect(40, 320, 160, 60));
    AdvSmoothButton33 = makeButton(paneltaknie, "AdvSmoothButton33", QStringLiteral("NIE"), QRect(229, 320, 160, 60));
    // Both buttons carry the same badge, hidden at first; the browser hides it again for each new
    // question.
    for (PictureButton *button : {AdvSmoothButton32, AdvSmoothButton33}) {
        button->setFont(georgia(20));
        button->setBadgeText(QStringLiteral("Prawidłowa"));
        button->setBadgeColor(QColor(0, 255, 0));
        button->setBadgeTextColor(Qt::black);
        button->setBadgeVisible(false);
    }

    // This panel starts hidden, so the yes/no panel is the visible one until a three-answer
    // question is shown.
    panelabc = new QWidget(page);
    panelabc->setObjectName(QStringLiteral("panelabc"));
    panelabc->setGeometry(area);
    panelabc->hide();
    Memo3 = makeMemo(panelabc, "Memo3", QRect(0, 0, 429, 150));
    // The four arrays are parallel: index i pairs memoodpa with AdvSmoothButton34, memoodpb with
    // AdvSmoothButton35, and memoodpc with AdvSmoothButton36. The loop writes the new widgets back
    // into the fields through the stored pointers.
    const char *memoNames[] = {"memoodpa", "memoodpb", "memoodpc"};
    const char *buttonNames[] = {"AdvSmoothButton34", "AdvSmoothButton35", "AdvSmoothButton36"};
    QPlainTextEdit **memos[] = {&memoodpa, &memoodpb, &memoodpc};
    PictureButton **buttons[] = {&AdvSmoothButton34, &AdvSmoothButton35, &AdvSmoothButton36};
    for (int i = 0; i < 3; ++i) {
        // Rows are 76 px apart: y is 160, 236 and 312, each 66 px high, so the last row ends at
        // 378, inside the panel. 'A' + i gives the captions A, B and C.
        const int y = 160 + i * 76;
        *buttons[i] = makeButton(panelabc, buttonNames[i], QString(QChar('A' + i)), QRect(0, y, 60, 66));
        (*buttons[i])->setFont(georgia(20));
        *memos[i] = makeMemo(panelabc, memoNames[i], QRect(68, y, 361, 66));
        setMemoBackground(*memos[i], Palette::white());
    }
}

void LearningControls::buildNavigation(QWidget *page)
{
    // The navigation box sits under the media area, in the left column.
    GroupBox1 = new QGroupBox(QStringLiteral(" Numer pytania: "), page);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 410, 480, 110);
    GroupBox1->setFont(georgia(14));

    AdvSmoothButton29 = makeButton(GroupBox1, "AdvSmoothButton29", QStringLiteral("◀"), QRect(10, 30, 50, 40));
    AdvSmoothButton29->setToolTip(QStringLiteral("Poprzednie pytanie"));
    // maxLength and the validator both limit the field to at most four digits. An empty or "0"
    // text is still accepted here; numberKeyPressed ignores it.
    numeredit = new QLineEdit(QStringLiteral("0"), GroupBox1);
    numeredit->setObjectName(QStringLiteral("numeredit"));
    numeredit->setGeometry(66, 34, 70, 32);
    numeredit->setMaxLength(4);
    numeredit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), numeredit));
    numeredit->setToolTip(QStringLiteral("Wpisz numer pytania i wciśnij Enter."));
    // The text is fixed here; no code in this file changes it for other categories.
    Label5 = new QLabel(QStringLiteral("z 1463"), GroupBox1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(142, 34, 70, 32);
    AdvSmoothButton30 = makeButton(GroupBox1, "AdvSmoothButton30", QStringLiteral("▶"), QRect(214, 30, 50, 40));
    AdvSmoothButton30->setToolTip(QStringLiteral("Następne pytanie"));
    // The badge starts as "." and is visible. showChosen replaces its text with the question's
    // points, for example "3 pkt.".
    sprawdzbutton = makeButton(GroupBox1, "sprawdzbutton", QStringLiteral("SPRAWDŹ"), QRect(300, 26, 160, 48));
    sprawdzbutton->setFont(georgia(16));
    sprawdzbutton->setBadgeText(QStringLiteral("."));
    sprawdzbutton->setBadgeColor(QColor(255, 153, 0));
    sprawdzbutton->setBadgeTextColor(Qt::white);
    sprawdzbutton->setBadgeVisible(true);
    autoCheckBox = new QCheckBox(QStringLiteral("autosprawdzanie"), GroupBox1);
    autoCheckBox->setObjectName(QStringLiteral("autoCheckBox"));
    autoCheckBox->setGeometry(300, 78, 170, 24);
    autoCheckBox->setChecked(true);
    autoCheckBox->setFocusPolicy(Qt::NoFocus); // Space and the arrows stay the page's after a click
    autoCheckBox->setToolTip(
        QStringLiteral("Poprawność odpowiedzi będzie sprawdzana natychmiast po wybraniu odpowiedzi."));

    // numer is the hidden holder of the current question number; the page shows a question when it
    // changes. 0 means no question. QSpinBox clamps any value set outside 0..1463 to the nearest
    // end.
    numer = new QSpinBox(page);
    numer->setObjectName(QStringLiteral("numer"));
    numer->setRange(0, 1463);
    numer->setValue(0);
    numer->hide();

    odplabel = new QLabel(GroupBox1);
    odplabel->setObjectName(QStringLiteral("odplabel"));
    odplabel->setGeometry(10, 76, 200, 24);

    // The bar runs from 0 to 100 and starts at 10; showChosen sets it to the question's percentage
    // of its category.
    AdvSmoothProgressBar1 = new SmoothProgressBar(page);
    AdvSmoothProgressBar1->setObjectName(QStringLiteral("AdvSmoothProgressBar1"));
    AdvSmoothProgressBar1->setGeometry(10, 530, 480, 26);
    AdvSmoothProgressBar1->setMinimum(0);
    AdvSmoothProgressBar1->setMaximum(100);
    AdvSmoothProgressBar1->setPosition(10);

    AdvSmoothButton78 =
        makeButton(page, "AdvSmoothButton78", QStringLiteral("pyt. specjalistyczne"), QRect(10, 566, 200, 40));
    AdvSmoothButton78->setToolTip(QStringLiteral("Przejdź do pytań specjalistycznych."));

    // Label1 stays hidden until resetForCategory writes the category into it and shows it.
    Label1 = new QLabel(page);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(georgia(27));
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 128, 255);"));
    Label1->setGeometry(230, 566, 260, 44);
    Label1->hide();

    // Memo1 gets no geometry and is never shown; appendLayoutLog only appends to it.
    Memo1 = new QPlainTextEdit(page);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    // Both timers are only made here; the page connects Timer5 to the end of the navigation pause
    // and Timer8 to replaying the film.
    Timer5 = makeTimer(page, QStringLiteral("Timer5"), 100);
    Timer8 = makeTimer(page, QStringLiteral("Timer8"), 200);
}

void LearningControls::buildRepeatList(QWidget *page)
{
    // The repeat-list box sits under the answer panels, in the right column.
    GroupBox2 = new QGroupBox(QStringLiteral(" Do powtórki: "), page);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(500, 410, 429, 200);
    GroupBox2->setFont(georgia(14));

    dopowtorkilistbox1 = new QListWidget(GroupBox2);
    dopowtorkilistbox1->setObjectName(QStringLiteral("dopowtorkilistbox1"));
    dopowtorkilistbox1->setGeometry(10, 26, 130, 164);
    dopowtorkilistbox1->setStyleSheet(
        QStringLiteral("QListWidget { background: white; } QListWidget::item { height: 18px; }"));
    // With CustomContextMenu, a right click emits customContextMenuRequested instead of showing a
    // default menu; the page answers it by popping up PopupMenu1.
    dopowtorkilistbox1->setContextMenuPolicy(Qt::CustomContextMenu);
    dopowtorkilistbox1->setSelectionMode(QAbstractItemView::SingleSelection);
    dopowtorkilistbox1->setFocusPolicy(Qt::NoFocus); // a number is picked by a click; the keys stay the page's

    AdvSmoothSlider1 = new TwoStateSwitch(GroupBox2);
    AdvSmoothSlider1->setObjectName(QStringLiteral("AdvSmoothSlider1"));
    AdvSmoothSlider1->setOnCaption(QStringLiteral("Zapamiętuje błędy"));
    AdvSmoothSlider1->setOffCaption(QStringLiteral("Nie zapamiętuje"));
    // The switch starts on.
    AdvSmoothSlider1->setChecked(true);
    AdvSmoothSlider1->setFocusPolicy(Qt::NoFocus);
    AdvSmoothSlider1->setToolTip(QStringLiteral("Włącz lub wyłącz zapamiętywanie błędnych odpowiedzi."));
    AdvSmoothSlider1->setGeometry(150, 30, 268, 40);

    AdvSmoothButton77 =
        makeButton(GroupBox2, "AdvSmoothButton77", QStringLiteral(" Powtórka"), QRect(150, 100, 268, 60));
    AdvSmoothButton77->setColor(Palette::lightYellow());
    AdvSmoothButton77->setFont(georgia(18));
    AdvSmoothButton77->setToolTip(
        QStringLiteral("Uruchom funkcję powtórki pytań, na które udzielono błędnych odpowiedzi."));
    // The badge is made but hidden; other code decides when it shows.
    AdvSmoothButton77->setBadgeText(QStringLiteral("!"));
    AdvSmoothButton77->setBadgeColor(Qt::red);
    AdvSmoothButton77->setBadgeTextColor(Qt::white);
    AdvSmoothButton77->setBadgeVisible(false);

    // The menu is parented to the list box, so Qt deletes it with the list.
    PopupMenu1 = new QMenu(dopowtorkilistbox1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The helper adds a captioned entry to PopupMenu1, gives it its object name, and returns it so
    // it can be stored in its field.
    auto addEntry = [this](const char *name, const QString &caption) {
        QAction *action = PopupMenu1->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    usun = addEntry("usun", QStringLiteral("Usuń zaznaczony numer"));
    N1 = addEntry("N1", QStringLiteral("Usuń wszystkie pytania"));
    Informacjaooknie1 = addEntry("Informacjaooknie1", QStringLiteral("Informacja o oknie"));
    // The separator is an action too, so it gets a field and an object name like the entries.
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    WczWyczpowtrk1 = addEntry("WczWyczpowtrk1", QStringLiteral("Włącz powtórkę"));

    // Timer7 is parented to the page, not to the group box; the page starts it when a number in
    // the list is clicked.
    Timer7 = makeTimer(page, QStringLiteral("Timer7"), 200);
}
