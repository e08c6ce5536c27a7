#include "windows/answerfeedbackwindow.h"

#include "ui/artwork.h"
#include "ui/handlers.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>

AnswerFeedbackWindow::AnswerFeedbackWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("msgform"));
    setFixedSize(126, 116);
    setStyleSheet(QStringLiteral("background: white;"));
    setWindowOpacity(120.0 / 255.0);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    imagetak = new PictureBox(this);
    imagetak->setObjectName(QStringLiteral("imagetak"));
    imagetak->setGeometry(10, 5, 105, 105);
    imagetak->setScaledContents(true);
    imagetak->load(artworkPath(QStringLiteral("tak.png")));

    imagenie = new PictureBox(this);
    imagenie->setObjectName(QStringLiteral("imagenie"));
    imagenie->setGeometry(26, 21, 73, 73);
    imagenie->setScaledContents(true);
    imagenie->load(artworkPath(QStringLiteral("nie.png")));

    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 800);
    connectHandler(Timer1, &QTimer::timeout, this, &AnswerFeedbackWindow::Timer1Timer);
}

void AnswerFeedbackWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FormActivate();
}

void AnswerFeedbackWindow::FormActivate()
{
    Timer1->start();
}

void AnswerFeedbackWindow::Timer1Timer()
{
    Timer1->stop();
    close();
}

void AnswerFeedbackWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        Timer1Timer();
    else
        QWidget::keyPressEvent(event);
}
