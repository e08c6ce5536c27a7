#pragma once

#include "core/startupsettings.h"

#include <QApplication>

// The application object. Our handlers are connected through connectHandler (handlers.h), which
// shows an error that ends one in the standard error dialog; notify() does the same for anything
// that still reaches it, so the program always goes on.
class KwerdalApplication : public QApplication
{
    Q_OBJECT
public:
    // Also installs the face that stands in for the captions' "Georgia" (fontsetup.h), before any
    // window can be made. timeScale multiplies every timer interval of the run (timescale.h); the
    // program passes what it read at start-up.
    KwerdalApplication(int &argc, char **argv, double timeScale = readStartupSettings().timeScale);

    // The time scale of the running application; 1 where the application is not ours.
    static double timeScale();

    // What must be settled before the application object exists (the web views share one
    // graphics context).
    static void prepare();

    bool notify(QObject *receiver, QEvent *event) override;

    // The standard error dialog: error icon, the application title, the message with its full
    // stop. Modal; returns when the learner has closed it.
    static void showErrorDialog(const QString &message);

    // The error being handled, in that dialog; for a catch block. Anything that is not an error
    // of ours or a standard exception goes on its way.
    static void showCurrentError();

private:
    double m_timeScale;
};
