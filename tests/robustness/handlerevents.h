#pragma once

// Running the program's handlers the way the running program does, and seeing every dialog it
// opens on the way.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QMetaMethod>
#include <QPointer>
#include <QTimer>

#include <functional>

// A window the program opened: a message box with its title, text and icon, or another dialog
// by its class name and title.
struct ShownDialog
{
    QString kind;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Sees every dialog the application shows from its creation on, and closes each at once: a
// message box by its OK button (as the learner closes the error dialog), any other modal dialog
// by cancelling it, so that a dialog nobody expected cannot hold a test up.
class DialogWatcher : public QObject
{
public:
    DialogWatcher() { qApp->installEventFilter(this); }
    ~DialogWatcher() override { qApp->removeEventFilter(this); }

    QList<ShownDialog> shown;

    QList<ShownDialog> take()
    {
        QList<ShownDialog> seen = shown;
        shown.clear();
        return seen;
    }

    QStringList texts() const
    {
        QStringList all;
        for (const ShownDialog &dialog : shown)
            all << dialog.text;
        return all;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto *box = qobject_cast<QMessageBox *>(watched)) {
            shown.append({QStringLiteral("QMessageBox"), box->windowTitle(), box->text(), box->icon()});
            const QPointer<QMessageBox> open(box);
            QTimer::singleShot(0, box, [open] {
                if (!open)
                    return;
                if (QAbstractButton *ok = open->button(QMessageBox::Ok))
                    ok->click();
                else
                    open->reject();
            });
        } else if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && dialog->isWindow()) {
            shown.append({QString::fromLatin1(dialog->metaObject()->className()), dialog->windowTitle(), {}, {}});
            if (dialog->isModal() || dialog->windowModality() != Qt::NonModal) {
                const QPointer<QDialog> open(dialog);
                QTimer::singleShot(0, dialog, [open] {
                    if (open)
                        open->reject();
                });
            }
        }
        return false;
    }
};

namespace handlerevents_detail {

inline QEvent::Type callEventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

class CallEvent : public QEvent
{
public:
    explicit CallEvent(std::function<void()> call)
        : QEvent(callEventType())
        , m_call(std::move(call))
    {
    }
    void run() const { m_call(); }

private:
    std::function<void()> m_call;
};

class Caller : public QObject
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() != callEventType())
            return QObject::event(event);
        static_cast<CallEvent *>(event)->run();
        return true;
    }
};

inline bool hasHandler(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name && meta->method(i).parameterCount() == 0)
            return true;
    return false;
}

} // namespace handlerevents_detail

// Runs `call` as one event of the application, as a click or a timer tick runs, so that an error
// ending it takes the program's own way: the application object shows the standard error dialog
// and the program goes on. Returns when the event has been handled.
inline void runAsEvent(const std::function<void()> &call)
{
    handlerevents_detail::Caller caller;
    handlerevents_detail::CallEvent event(call);
    QCoreApplication::sendEvent(&caller, &event);
}

// The object under (and including) root that has the named handler, or nullptr.
inline QObject *handlerOwner(QObject *root, const char *handler)
{
    if (handlerevents_detail::hasHandler(root, handler))
        return root;
    for (QObject *child : root->findChildren<QObject *>())
        if (handlerevents_detail::hasHandler(child, handler))
            return child;
    return nullptr;
}

// Calls the named handler as an event of the application (see runAsEvent). False when nothing
// under root has a handler of that name.
inline bool runHandler(QObject *root, const char *handler)
{
    QObject *owner = handlerOwner(root, handler);
    if (!owner)
        return false;
    runAsEvent([owner, handler] { QMetaObject::invokeMethod(owner, handler, Qt::DirectConnection); });
    return true;
}
