#include "learning/learningpage.h"

#include "app/mainwindow.h"
#include "ui/artwork.h"
#include "ui/changerelay.h"
#include "ui/handlers.h"
#include "ui/palette.h"
#include "ui/timescale.h"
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

LearningPage::LearningPage(MainWindow &form)
    : m_form(form)
    , m_state(form.state())
{
    setObjectName(QStringLiteral("TabSheet2"));
    buildMediaArea();
    buildAnswerPanels();
    buildNavigation();
    buildRepeatList();
    connectHandlers();
}

void LearningPage::buildMediaArea()
{
    ImageTest = new PictureBox(this);
    ImageTest->setObjectName(QStringLiteral("ImageTest"));
    ImageTest->setGeometry(10, 10, 480, 360);
    ImageTest->setScaledContents(true);
    ImageTest->load(artworkPath(QStringLiteral("tytul.jpg")));

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(10, 10, 480, 360);
    Panel1->setStyleSheet(QStringLiteral("background: black;"));
    Panel1->hide();
    Panel1Video = new QVideoWidget(Panel1);
    Panel1Video->setObjectName(QStringLiteral("Panel1Video"));
    Panel1Video->setGeometry(Panel1->rect());

    rewind = makeButton(this, "rewind", QStringLiteral("|◀"), QRect(10, 374, 40, 26));
    rewind->setToolTip(QStringLiteral("Przewiń film do początku"));
    rewind->hide();
    replay = makeButton(this, "replay", QStringLiteral("▶"), QRect(54, 374, 40, 26));
    replay->setToolTip(QStringLiteral("Odtwórz film ponownie"));
    replay->hide();
}

void LearningPage::buildAnswerPanels()
{
    const QRect area(500, 10, 429, 390);
    paneltaknie = new QWidget(this);
    paneltaknie->setObjectName(QStringLiteral("paneltaknie"));
    paneltaknie->setGeometry(area);
    Memo2 = makeMemo(paneltaknie, "Memo2", QRect(0, 0, 429, 300));
    setMemoBackground(Memo2, QColor(255, 255, 192));
    AdvSmoothButton32 = makeButton(paneltaknie, "AdvSmoothButton32", QStringLiteral("TAK"), QRect(40, 320, 160, 60));
    AdvSmoothButton33 = makeButton(paneltaknie, "AdvSmoothButton33", QStringLiteral("NIE"), QRect(229, 320, 160, 60));
    for (PictureButton *button : {AdvSmoothButton32, AdvSmoothButton33}) {
        button->setFont(georgia(20));
        button->setBadgeText(QStringLiteral("Prawidłowa"));
        button->setBadgeColor(QColor(0, 255, 0));
        button->setBadgeTextColor(Qt::black);
        button->setBadgeVisible(false);
    }

    panelabc = new QWidget(this);
    panelabc->setObjectName(QStringLiteral("panelabc"));
    panelabc->setGeometry(area);
    panelabc->hide();
    Memo3 = makeMemo(panelabc, "Memo3", QRect(0, 0, 429, 150));
    const char *memoNames[] = {"memoodpa", "memoodpb", "memoodpc"};
    const char *buttonNames[] = {"AdvSmoothButton34", "AdvSmoothButton35", "AdvSmoothButton36"};
    QPlainTextEdit **memos[] = {&memoodpa, &memoodpb, &memoodpc};
    PictureButton **buttons[] = {&AdvSmoothButton34, &AdvSmoothButton35, &AdvSmoothButton36};
    for (int i = 0; i < 3; ++i) {
        const int y = 160 + i * 76;
        *buttons[i] = makeButton(panelabc, buttonNames[i], QString(QChar('A' + i)), QRect(0, y, 60, 66));
        (*buttons[i])->setFont(georgia(20));
        *memos[i] = makeMemo(panelabc, memoNames[i], QRect(68, y, 361, 66));
        setMemoBackground(*memos[i], Palette::white());
    }
}

void LearningPage::buildNavigation()
{
    GroupBox1 = new QGroupBox(QStringLiteral(" Numer pytania: "), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(10, 410, 480, 110);
    GroupBox1->setFont(georgia(14));

    AdvSmoothButton29 = makeButton(GroupBox1, "AdvSmoothButton29", QStringLiteral("◀"), QRect(10, 30, 50, 40));
    AdvSmoothButton29->setToolTip(QStringLiteral("Poprzednie pytanie"));
    numeredit = new QLineEdit(QStringLiteral("0"), GroupBox1);
    numeredit->setObjectName(QStringLiteral("numeredit"));
    numeredit->setGeometry(66, 34, 70, 32);
    numeredit->setMaxLength(4);
    numeredit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), numeredit));
    numeredit->setToolTip(QStringLiteral("Wpisz numer pytania i wciśnij Enter."));
    Label5 = new QLabel(QStringLiteral("z 1463"), GroupBox1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(142, 34, 70, 32);
    AdvSmoothButton30 = makeButton(GroupBox1, "AdvSmoothButton30", QStringLiteral("▶"), QRect(214, 30, 50, 40));
    AdvSmoothButton30->setToolTip(QStringLiteral("Następne pytanie"));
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
    autoCheckBox->setToolTip(
        QStringLiteral("Poprawność odpowiedzi będzie sprawdzana natychmiast po wybraniu odpowiedzi."));

    numer = new QSpinBox(this);
    numer->setObjectName(QStringLiteral("numer"));
    numer->setRange(0, 1463);
    numer->setValue(0);
    numer->hide();

    odplabel = new QLabel(GroupBox1);
    odplabel->setObjectName(QStringLiteral("odplabel"));
    odplabel->setGeometry(10, 76, 200, 24);

    AdvSmoothProgressBar1 = new SmoothProgressBar(this);
    AdvSmoothProgressBar1->setObjectName(QStringLiteral("AdvSmoothProgressBar1"));
    AdvSmoothProgressBar1->setGeometry(10, 530, 480, 26);
    AdvSmoothProgressBar1->setMinimum(0);
    AdvSmoothProgressBar1->setMaximum(100);
    AdvSmoothProgressBar1->setPosition(10);

    AdvSmoothButton78 =
        makeButton(this, "AdvSmoothButton78", QStringLiteral("pyt. specjalistyczne"), QRect(10, 566, 200, 40));
    AdvSmoothButton78->setToolTip(QStringLiteral("Przejdź do pytań specjalistycznych."));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(georgia(27));
    Label1->setStyleSheet(QStringLiteral("color: rgb(128, 128, 255);"));
    Label1->setGeometry(230, 566, 260, 44);
    Label1->hide();

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->hide();

    Timer5 = makeTimer(&m_form, QStringLiteral("Timer5"), 100);
    Timer8 = makeTimer(&m_form, QStringLiteral("Timer8"), 200);
}

void LearningPage::buildRepeatList()
{
    GroupBox2 = new QGroupBox(QStringLiteral(" Do powtórki: "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(500, 410, 429, 200);
    GroupBox2->setFont(georgia(14));

    dopowtorkilistbox1 = new QListWidget(GroupBox2);
    dopowtorkilistbox1->setObjectName(QStringLiteral("dopowtorkilistbox1"));
    dopowtorkilistbox1->setGeometry(10, 26, 130, 164);
    dopowtorkilistbox1->setStyleSheet(
        QStringLiteral("QListWidget { background: white; } QListWidget::item { height: 18px; }"));
    dopowtorkilistbox1->setContextMenuPolicy(Qt::CustomContextMenu);
    dopowtorkilistbox1->setSelectionMode(QAbstractItemView::SingleSelection);

    AdvSmoothSlider1 = new TwoStateSwitch(GroupBox2);
    AdvSmoothSlider1->setObjectName(QStringLiteral("AdvSmoothSlider1"));
    AdvSmoothSlider1->setOnCaption(QStringLiteral("Zapamiętuje błędy"));
    AdvSmoothSlider1->setOffCaption(QStringLiteral("Nie zapamiętuje"));
    AdvSmoothSlider1->setChecked(true);
    AdvSmoothSlider1->setToolTip(QStringLiteral("Włącz lub wyłącz zapamiętywanie błędnych odpowiedzi."));
    AdvSmoothSlider1->setGeometry(150, 30, 268, 40);

    AdvSmoothButton77 =
        makeButton(GroupBox2, "AdvSmoothButton77", QStringLiteral(" Powtórka"), QRect(150, 100, 268, 60));
    AdvSmoothButton77->setColor(Palette::lightYellow());
    AdvSmoothButton77->setFont(georgia(18));
    AdvSmoothButton77->setToolTip(
        QStringLiteral("Uruchom funkcję powtórki pytań, na które udzielono błędnych odpowiedzi."));
    AdvSmoothButton77->setBadgeText(QStringLiteral("!"));
    AdvSmoothButton77->setBadgeColor(Qt::red);
    AdvSmoothButton77->setBadgeTextColor(Qt::white);
    AdvSmoothButton77->setBadgeVisible(false);

    PopupMenu1 = new QMenu(dopowtorkilistbox1);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto addEntry = [this](const char *name, const QString &caption) {
        QAction *action = PopupMenu1->addAction(caption);
        action->setObjectName(QLatin1String(name));
        return action;
    };
    usun = addEntry("usun", QStringLiteral("Usuń zaznaczony numer"));
    N1 = addEntry("N1", QStringLiteral("Usuń wszystkie pytania"));
    Informacjaooknie1 = addEntry("Informacjaooknie1", QStringLiteral("Informacja o oknie"));
    N2 = PopupMenu1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    WczWyczpowtrk1 = addEntry("WczWyczpowtrk1", QStringLiteral("Włącz powtórkę"));
    connectHandler(dopowtorkilistbox1, &QWidget::customContextMenuRequested, this,
                   [this](const QPoint &at) { PopupMenu1->popup(dopowtorkilistbox1->viewport()->mapToGlobal(at)); });

    Timer7 = makeTimer(&m_form, QStringLiteral("Timer7"), 200);
}

QStringList LearningPage::repeatEntries() const
{
    QStringList entries;
    for (int i = 0; i < dopowtorkilistbox1->count(); ++i)
        entries << dopowtorkilistbox1->item(i)->text();
    return entries;
}

void LearningPage::setRepeatEntries(const QStringList &entries)
{
    dopowtorkilistbox1->clear();
    dopowtorkilistbox1->addItems(entries);
}

void LearningPage::connectHandlers()
{
    connectChangeHandler(numer, this, &LearningPage::numerChange);
    connectHandler(AdvSmoothButton29, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton29Click);
    connectHandler(AdvSmoothButton30, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton30Click);
    connectHandler(Timer5, &QTimer::timeout, this, &LearningPage::Timer5Timer);
    numeredit->installEventFilter(this);
    connectHandler(numeredit, &QLineEdit::returnPressed, this, [this] { numereditKeyPress(13); });
    connectHandler(AdvSmoothButton78, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton78Click);
    connectHandler(rewind, &QAbstractButton::clicked, this, &LearningPage::rewindClick);
    connectHandler(replay, &QAbstractButton::clicked, this, &LearningPage::replayClick);
    connectHandler(Timer8, &QTimer::timeout, this, &LearningPage::Timer8Timer);

    connectHandler(AdvSmoothButton32, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton32Click);
    connectHandler(AdvSmoothButton33, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton33Click);
    connectHandler(AdvSmoothButton34, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton34Click);
    connectHandler(AdvSmoothButton35, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton35Click);
    connectHandler(AdvSmoothButton36, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton36Click);
    connectHandler(sprawdzbutton, &QAbstractButton::clicked, this, &LearningPage::sprawdzbuttonClick);

    connectHandler(AdvSmoothButton77, &QAbstractButton::clicked, this, &LearningPage::AdvSmoothButton77Click);
    connectHandler(AdvSmoothSlider1, &TwoStateSwitch::stateChanged, this, &LearningPage::AdvSmoothSlider1StateChanged);
    connectHandler(dopowtorkilistbox1, &QListWidget::itemClicked, this, &LearningPage::dopowtorkilistbox1Click);
    connectHandler(Timer7, &QTimer::timeout, this, &LearningPage::Timer7Timer);
    connectHandler(usun, &QAction::triggered, this, &LearningPage::usunClick);
    connectHandler(N1, &QAction::triggered, this, &LearningPage::N1Click);
    connectHandler(Informacjaooknie1, &QAction::triggered, this, &LearningPage::Informacjaooknie1Click);
    connectHandler(WczWyczpowtrk1, &QAction::triggered, this, &LearningPage::WczWyczpowtrk1Click);
}
