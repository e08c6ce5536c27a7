#pragma once

#include <QString>

class QColor;
class QFont;
class QObject;
class QPlainTextEdit;
class QRect;
class QTimer;
class QWidget;
class PictureButton;

// The few ways the program makes its controls, so every page looks and behaves alike.

// The interface font, at a size in pixels.
QFont georgia(int pixels);

// A picture button at rest: clSkyBlue, its caption in Georgia.
PictureButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &geometry,
                          int fontPixels = 16);

// A read-only text field for a question or an answer.
QPlainTextEdit *makeMemo(QWidget *parent, const QString &name, const QRect &geometry);

void setMemoBackground(QPlainTextEdit *memo, const QColor &color);

// A stopped timer of `owner` whose interval passes through the time scale; it never fires early.
QTimer *makeTimer(QObject *owner, const QString &name, int milliseconds);
