#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The program's message boxes, all titled "Kwerdal".

// A question with Yes and No and no icon; true for Yes. Enter presses `defaultButton`, or Yes when
// none is named.
bool askYesNo(QWidget *parent, const QString &text, QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// A notice with an OK button and no icon.
void tellOk(QWidget *parent, const QString &text);

// A notice with the information icon and an OK button.
void tellInformation(QWidget *parent, const QString &text);
