#include "ui/uikit.h"

#include "ui/palette.h"
#include "ui/timescale.h"
#include "widgets/picturebutton.h"

#include <QFont>
#include <QPlainTextEdit>
#include <QTimer>

QFont georgia(int pixels)
{
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(pixels);
    return font;
}

PictureButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                          int fontPixels)
{
    auto *button = new PictureButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setGeometry(geometry);
    button->setFont(georgia(fontPixels));
    button->setColor(Palette::skyBlue());
    return button;
}

QPlainTextEdit *makeMemo(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setGeometry(geometry);
    memo->setFont(georgia(16));
    // Nothing to type here: the question's keys go on to the page even after a click in its text.
    memo->setFocusPolicy(Qt::NoFocus);
    return memo;
}

void setMemoBackground(QPlainTextEdit *memo, const QColor &color)
{
    QPalette p = memo->palette();
    p.setColor(QPalette::Base, color);
    memo->setPalette(p);
}

QTimer *makeTimer(QObject *owner, const QString &name, int milliseconds)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(name);
    // Qt's default coarse timers may fire up to 5% early: the splash's second or the 20 s to read
    // a question would be cut short.
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(scaledInterval(milliseconds));
    return timer;
}
