#include "core/kwerdalerror.h"
#include "ui/handlers.h"
#include "ui/kwerdalapplication.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

// A window with a handler that fails, as a handler meeting a broken bank line does.
class FailingHandler : public QObject
{
    Q_OBJECT
public:
    int reachedAfterThrow = 0;
    int calls = 0;
    QString message;
public slots:
    void run()
    {
        ++calls;
        if (message.isEmpty())
            throw std::runtime_error("not ours");
        throw KwerdalError(message);
        ++reachedAfterThrow; // never: the handler ends at the error
    }
};

struct SeenDialog
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool seen = false;
};

// Answers the next modal message box with OK and remembers what it showed.
static void answerNextDialog(SeenDialog *seen)
{
    QTimer::singleShot(50, [seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            answerNextDialog(seen);
            return;
        }
        seen->seen = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
}

class TestErrorDialog : public QObject
{
    Q_OBJECT
private slots:
    void handlerErrorBecomesDialog_data();
    void handlerErrorBecomesDialog();
    void connectedHandlerFailsAlone();
};

void TestErrorDialog::handlerErrorBecomesDialog_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("list index") << "List index out of bounds (1464)"
                                << "List index out of bounds (1464).";
    QTest::newRow("already ends in a full stop") << "Cannot open file \"/x/0wx.dll\". No such file or directory."
                                                 << "Cannot open file \"/x/0wx.dll\". No such file or directory.";
    QTest::newRow("an error that is not ours") << ""
                                               << "not ours.";
}

void TestErrorDialog::handlerErrorBecomesDialog()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    FailingHandler handler;
    handler.message = message;
    SeenDialog seen;
    answerNextDialog(&seen);
    // Through the event loop, as a click or a timer tick reaches a handler.
    QTimer::singleShot(0, &handler, &FailingHandler::run);
    QTRY_VERIFY(seen.seen);
    QCOMPARE(seen.title, QStringLiteral("Kwerdal 2012"));
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(handler.reachedAfterThrow, 0);

    // The program goes on: the next event is handled as usual.
    bool later = false;
    QTimer::singleShot(0, [&later] { later = true; });
    QTRY_VERIFY(later);
    QCOMPARE(handler.calls, 1);
}

void TestErrorDialog::connectedHandlerFailsAlone()
{
    QWidget window;
    auto *button = new QPushButton(QStringLiteral("Sprawdź"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FailingHandler handler;
    handler.message = QStringLiteral("List index out of bounds (5)");
    connectHandler(button, &QAbstractButton::clicked, &handler, &FailingHandler::run);
    int laterReceivers = 0;
    QObject::connect(button, &QAbstractButton::clicked, &window, [&laterReceivers] { ++laterReceivers; });

    SeenDialog seen;
    answerNextDialog(&seen);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(seen.seen);
    QCOMPARE(seen.text, QStringLiteral("List index out of bounds (5)."));
    QCOMPARE(handler.reachedAfterThrow, 0);
    // The error ended the handler and nothing more: the click still reached the signal's other
    // receivers, which an error unwinding through the button's own code would have cut off.
    QCOMPARE(laterReceivers, 1);

    // A handler that takes the signal's argument gets it.
    QSpinBox spin;
    int got = 0;
    connectHandler(&spin, &QSpinBox::valueChanged, &handler, [&got](int value) { got = value; });
    spin.setValue(7);
    QCOMPARE(got, 7);
}

int main(int argc, char *argv[])
{
    KwerdalApplication app(argc, argv);
    TestErrorDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_errordialog.moc"
