#include "ui/kwerdalapplication.h"

#include "core/kwerdalerror.h"
#include "ui/fontsetup.h"

#include <QMessageBox>

#include <csignal>

KwerdalApplication::KwerdalApplication(int &argc, char **argv, double timeScale)
    : QApplication(argc, argv)
    , m_timeScale(timeScale)
{
    // The name alone, no display name: Qt would add a display name to every title bar, and each
    // window shows exactly the title it was given. A window given none still shows this name.
    setApplicationName(applicationTitle());
    installCaptionFonts();
}

double KwerdalApplication::timeScale()
{
    const auto *app = qobject_cast<const KwerdalApplication *>(QCoreApplication::instance());
    return app ? app->m_timeScale : 1.0;
}

void KwerdalApplication::prepare()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // A file too large for its limit must fail as a write error, not kill the program with the
    // learner's answers still unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool KwerdalApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentError();
    }
    return false;
}

void KwerdalApplication::showCurrentError()
{
    try {
        throw;
    } catch (const KwerdalError &e) {
        showErrorDialog(e.message());
    } catch (const std::exception &e) {
        showErrorDialog(QString::fromLocal8Bit(e.what()));
    }
}

void KwerdalApplication::showErrorDialog(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), errorDialogText(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("errordialog"));
    box.exec();
}
