#include "guisupport.h"

#include "app/applicationwindows.h"
#include "app/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

// The one set of windows a test runs with; test state only, the program's keeps its own in main().
std::unique_ptr<ApplicationWindows> &testWindows()
{
    static std::unique_ptr<ApplicationWindows> windows;
    return windows;
}

// Boxes already taken by a waiting answer, so that two answers waiting at once take one box each,
// in the order they were asked for.
QList<QPointer<QMessageBox>> &claimedBoxes()
{
    static QList<QPointer<QMessageBox>> boxes;
    return boxes;
}

void poll(SeenMessageBox *seen, QMessageBox::StandardButton answer,
          const std::function<void(QMessageBox *)> &whileShown, int triesLeft)
{
    QTimer::singleShot(10, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || claimedBoxes().contains(box)) {
            if (triesLeft > 0)
                poll(seen, answer, whileShown, triesLeft - 1);
            return;
        }
        claimedBoxes().append(box);
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        for (QAbstractButton *b : box->buttons())
            seen->buttons << box->standardButton(b);
        seen->defaultButton = box->standardButton(box->defaultButton());
        if (whileShown)
            whileShown(box);
        if (QAbstractButton *button = box->button(answer))
            button->click();
        else
            box->reject();
    });
}

std::vector<std::unique_ptr<SeenMessageBox>> &seenBoxes()
{
    static std::vector<std::unique_ptr<SeenMessageBox>> boxes;
    return boxes;
}

bool hasMethod(const QObject *object, const char *name)
{
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i)
        if (meta->method(i).name() == name && meta->method(i).parameterCount() == 0)
            return true;
    return false;
}

QObject *findHandlerOwner(QObject *root, const char *handler)
{
    if (hasMethod(root, handler))
        return root;
    for (QObject *child : root->findChildren<QObject *>())
        if (hasMethod(child, handler))
            return child;
    return nullptr;
}

} // namespace

MessageBoxLog::MessageBoxLog()
{
    qApp->installEventFilter(this);
}

MessageBoxLog::~MessageBoxLog()
{
    qApp->removeEventFilter(this);
}

bool MessageBoxLog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show)
        if (auto *box = qobject_cast<QMessageBox *>(watched))
            texts << box->text();
    return false;
}

SeenMessageBox *answerNextMessageBox(QMessageBox::StandardButton answer,
                                     const std::function<void(QMessageBox *)> &whileShown)
{
    seenBoxes().push_back(std::make_unique<SeenMessageBox>());
    SeenMessageBox *seen = seenBoxes().back().get();
    poll(seen, answer, whileShown, 1000);
    return seen;
}

void invokeHandler(QObject *root, const char *handler)
{
    QObject *owner = findHandlerOwner(root, handler);
    QVERIFY2(owner, handler);
    QVERIFY2(QMetaObject::invokeMethod(owner, handler, Qt::DirectConnection), handler);
}

void clickButton(QObject *root, const char *name)
{
    auto *button = root->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void createApplicationWindows()
{
    testWindows() = std::make_unique<ApplicationWindows>(readStartupSettings());
}

void showMainWindow()
{
    testWindows()->showMainWindow();
}

void destroyApplicationWindows()
{
    testWindows().reset();
}

MainWindow *form1()
{
    return testWindows() ? &testWindows()->mainWindow() : nullptr;
}

UpdateWindow *updateform()
{
    return testWindows() ? &testWindows()->updateWindow() : nullptr;
}

AboutDialog *aboutform()
{
    return testWindows() ? &testWindows()->aboutDialog() : nullptr;
}

ExamRulesWindow *helpform()
{
    return testWindows() ? &testWindows()->examRulesWindow() : nullptr;
}

AnswerFeedbackWindow *msgform()
{
    return testWindows() ? &testWindows()->answerFeedbackWindow() : nullptr;
}

bool webEngineLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt6WebEngineCore");
}
