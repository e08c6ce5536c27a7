/*
 * Checks the window ExamRulesWindow builds. The tests cover its tool-window shape without minimise
 * or maximise buttons, its size, background and centring, and the exact lines of its read-only,
 * wrapped rules text. They also check that OK hides the window without destroying it, and that
 * calling showHelp again while another window is active brings back the one existing window
 * instead of opening a second. Each slot makes its own Sandbox and window on the stack. The last
 * test adds a plain QWidget so that activation can move away from the rules window and back.
 */
#include "sandbox.h"
#include "ui/kwerdalapplication.h"
#include "widgets/picturebutton.h"
#include "windows/examruleswindow.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

class TestHelpForm : public QObject
{
    Q_OBJECT
private slots:
    void windowShape();
    void rulesText();
    void okHides();
    void showingAgainBringsTheOneWindowToFront();
};

void TestHelpForm::windowShape()
{
    Sandbox sandbox;
    ExamRulesWindow help;
    QCOMPARE(help.objectName(), QStringLiteral("helpform"));
    QVERIFY(help.isWindow());
    QVERIFY(!help.isVisible());
    QCOMPARE(help.windowTitle(), QStringLiteral("Kwerdal"));
    // A Qt::Tool window type, not a normal top-level window.
    QCOMPARE(help.windowType(), Qt::Tool);
    // The mask fails the check if either hint is set.
    QVERIFY(!(help.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(help.size(), QSize(442, 396));
    QCOMPARE(help.palette().color(QPalette::Window), QColor(166, 202, 240));
    // Without autoFillBackground, the palette's Window colour would not be painted behind the
    // children.
    QVERIFY(help.autoFillBackground());
    const QRect desktop = help.screen()->availableGeometry();
    // The tolerance is the summed x and y offset of the frame's centre from the centre of the
    // available screen area.
    QVERIFY2((help.frameGeometry().center() - desktop.center()).manhattanLength() <= 40, "not centred");

    auto *memo = help.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    auto *ok = help.findChild<PictureButton *>(QStringLiteral("AdvSmoothButton1"));
    QVERIFY(memo && ok);
    QCOMPARE(memo->size(), QSize(425, 305));
    // The text box starts near the top, with its top edge under 20 pixels.
    QVERIFY(memo->geometry().top() < 20);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->size(), QSize(120, 35));
    QVERIFY(ok->geometry().top() > memo->geometry().bottom());
    QVERIFY(help.rect().contains(ok->geometry()));
}

void TestHelpForm::rulesText()
{
    Sandbox sandbox;
    ExamRulesWindow help;
    auto *memo = help.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // Each entry is one text block as split on '\n'; several end in a space, which the comparison
    // keeps, so trimming the text would fail them.
    const QStringList expected = {
        QStringLiteral("Zasady nowego egzaminu:"),
        QString(),
        QStringLiteral("- Pytania są podzielone na PODSTAWOWE - wspólne dla wszystkich kategorii oraz "),
        QStringLiteral("SPECJALISTYCZNE dla danej kategorii."),
        QStringLiteral("- Na pytania PODSTAWOWE odpowiadamy \"TAK\" albo \"NIE\""),
        QStringLiteral("- W pytaniach specjalistycznych wybieramy jedną z odpowiedzi A, B lub C."),
        QStringLiteral("- W każdym pytaniu tylko jedna odpowiedź jest prawidłowa."),
        QStringLiteral("- Podczas testu losowane jest 20 pytań PODSTAWOWYCH oraz 12 pytań "),
        QStringLiteral("specjalistycznych."),
        QStringLiteral("- W pytaniach PODSTAWOWYCH masz 20 sekund na przeczytanie pytania, po czym "),
        QStringLiteral("pojawi się filmik, zdjęcie lub obrazek do pytania. Od tego momentu masz 15 sekund na "),
        QStringLiteral("odpowiedź."),
        QStringLiteral("- W pytaniach SPECJALISTYCZNYCH masz 50 sekund na przeczytanie pytania i "),
        QStringLiteral("udzielenie odpowiedzi."),
        QStringLiteral("- Nie można wracać do wcześniejszych pytań."),
        QStringLiteral("- Do pytań przypisana jest waga punktowa zależna od znaczenia pytania dla "),
        QStringLiteral("bezpieczeństwa ruchu drogowego. Pytania mają 1, 2 lub 3 punkty."),
        QStringLiteral("- W teście można uzyskać maksymalnie 74 punkty. Wynik pozytywny uzyskuje się po "),
        QStringLiteral("zdobyciu minimum 68 punktów."),
    };
    const QStringList lines = memo->toPlainText().split(QLatin1Char('\n'));
    // Comparing the counts first (19 lines) gives a clear failure for missing or extra lines
    // before the line-by-line checks.
    QCOMPARE(lines.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(lines.at(i), expected.at(i));
    QVERIFY(memo->isReadOnly());
    // Wrapping at the widget width changes only how lines look; the blocks compared above stay the
    // same.
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void TestHelpForm::okHides()
{
    Sandbox sandbox;
    ExamRulesWindow help;
    help.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    QTest::mouseClick(help.findChild<PictureButton *>(QStringLiteral("AdvSmoothButton1")), Qt::LeftButton);
    // Hiding may come after the click's own event handling, so it is polled.
    QTRY_VERIFY(!help.isVisible());

    // Still the same window, ready to be shown again.
    help.showHelp();
    // The same object shows again, so OK must hide the window rather than delete it.
    QTRY_VERIFY(help.isVisible());
}

void TestHelpForm::showingAgainBringsTheOneWindowToFront()
{
    Sandbox sandbox;
    ExamRulesWindow help;
    QWidget mainWindow;
    mainWindow.resize(300, 200);
    mainWindow.show();
    help.showHelp();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Activation goes through the window system and is not immediate, hence the polling.
    QTRY_COMPARE(QApplication::activeWindow(), &help);

    // The learner goes back to the main window and presses "zasady egzaminu..." again.
    mainWindow.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &mainWindow);
    // This is the second call, made while the window is already open but inactive.
    help.showHelp();
    QTRY_COMPARE(QApplication::activeWindow(), &help);

    // A bool adds as 0 or 1, so two visible windows named helpform would give a count of 2.
    int helpWindows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        helpWindows += window->objectName() == QStringLiteral("helpform") && window->isVisible();
    QCOMPARE(helpWindows, 1);
}

// The program's application object, so the windows get the faces the program gives them.
int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestHelpForm test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_helpform.moc"
