#pragma once

#include <QApplication>

// The application object. Every event, click and timer tick passes through notify(), so this is
// the one place where an error that ends a handler becomes the standard error dialog and the
// program goes on.
class KwerdalApplication : public QApplication
{
    Q_OBJECT
public:
    KwerdalApplication(int &argc, char **argv);

    // What must be settled before the application object exists (the web views share one
    // graphics context).
    static void prepare();

    bool notify(QObject *receiver, QEvent *event) override;

    // The standard error dialog: error icon, the application title, the message with its full
    // stop. Modal; returns when the learner has closed it.
    static void showErrorDialog(const QString &message);
};
