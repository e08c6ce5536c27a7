/*
 * Shows modal message boxes titled "Kwerdal" through one helper, run, which builds the box on the
 * stack, sets a default button only when one is named, and returns exec's result: the standard
 * button that was clicked.
 */
#include "ui/dialogs.h"

#include <QMessageBox>

namespace {

int run(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
    QMessageBox box(icon, QStringLiteral("Kwerdal"), text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return box.exec();
}

} // namespace

bool askYesNo(QWidget *parent, const QString &text, QMessageBox::StandardButton defaultButton)
{
    // Any result but Yes counts as No.
    return run(parent, QMessageBox::NoIcon, text, QMessageBox::Yes | QMessageBox::No, defaultButton) ==
           QMessageBox::Yes;
}

void tellOk(QWidget *parent, const QString &text)
{
    run(parent, QMessageBox::NoIcon, text, QMessageBox::Ok);
}

void tellInformation(QWidget *parent, const QString &text)
{
    run(parent, QMessageBox::Information, text, QMessageBox::Ok);
}
