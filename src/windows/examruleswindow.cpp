#include "windows/examruleswindow.h"

#include "ui/handlers.h"
#include "widgets/picturebutton.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStringList>

namespace {

// Line by line; a line ending in a blank goes on in the next one, and the field wraps the rest.
QStringList rulesLines()
{
    return {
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
}

} // namespace

ExamRulesWindow::ExamRulesWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("helpform"));
    setWindowTitle(QStringLiteral("Kwerdal"));
    setFixedSize(442, 396);
    setAttribute(Qt::WA_QuitOnClose, false);
    setAutoFillBackground(true);
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(8, 8, 425, 305);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setPlainText(rulesLines().join(QLatin1Char('\n')));

    AdvSmoothButton1 = new PictureButton(this);
    AdvSmoothButton1->setObjectName(QStringLiteral("AdvSmoothButton1"));
    AdvSmoothButton1->setText(QStringLiteral("OK"));
    AdvSmoothButton1->setGeometry((width() - 120) / 2, 337, 120, 35);
    connectHandler(AdvSmoothButton1, &QAbstractButton::clicked, this, &ExamRulesWindow::AdvSmoothButton1Click);

    if (const QScreen *desktop = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }
}

void ExamRulesWindow::showHelp()
{
    show();
    raise();
    activateWindow();
}

void ExamRulesWindow::AdvSmoothButton1Click()
{
    hide();
}

void ExamRulesWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        AdvSmoothButton1Click();
    else
        QWidget::keyPressEvent(event);
}
