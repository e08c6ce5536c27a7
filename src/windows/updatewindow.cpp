#include "windows/updatewindow.h"

#include "core/updatecheck.h"
#include "ui/artwork.h"
#include "ui/handlers.h"
#include "ui/uikit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace {

const QColor labelGreen(0, 128, 0);

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, int pixelSize, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    QFont font(QStringLiteral("Georgia"));
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, labelGreen);
    label->setPalette(palette);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

} // namespace

UpdateWindow::UpdateWindow(const QString &site, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
    , m_site(site)
    , m_background(artworkPath(QStringLiteral("aktualizacje_tlo.jpg")))
    , m_picture(artworkPath(QStringLiteral("aktualizacje.png")))
{
    setObjectName(QStringLiteral("updateform"));
    setWindowTitle(QStringLiteral("Aktualizacje"));
    setFixedSize(713, 377);
    // An auxiliary window left open must not keep the program alive once the main window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać..."), 21,
                       QRect(16, 24, 540, 60));
    Label2 = makeLabel(this, "Label2",
                       QStringLiteral("Dostępna jest aktualizacja, pobierz ją i zainstaluj, aby program był aktualny:"),
                       16, QRect(16, 96, 540, 48));
    Label2->hide();

    updatepanel = new QWidget(this);
    updatepanel->setObjectName(QStringLiteral("updatepanel"));
    updatepanel->setGeometry(5, 152, 702, 220);

    UpdateWebBrowser = new QWebEngineView(updatepanel);
    UpdateWebBrowser->setObjectName(QStringLiteral("UpdateWebBrowser"));
    UpdateWebBrowser->setGeometry(10, 1, 681, 217);

    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 2000);
    connectHandler(Timer1, &QTimer::timeout, this, &UpdateWindow::Timer1Timer);

    // Only the update page's own completion is judged. A link the learner follows inside the
    // page completes other documents, and their titles must not overturn what was found.
    connectHandler(UpdateWebBrowser, &QWebEngineView::loadFinished, this,
                   &UpdateWindow::UpdateWebBrowserDocumentComplete, Qt::SingleShotConnection);

    if (const QScreen *desktop = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }

    FormCreate();
}

UpdateWindow::~UpdateWindow()
{
    // A title request still on its way is answered while the browser is destroyed; let that
    // happen while this window is still whole.
    delete UpdateWebBrowser;
}

void UpdateWindow::readDocumentTitle(QWebEngineView *view, QObject *receiver,
                                     const std::function<void(const QString &)> &done)
{
    QPointer<QObject> alive(receiver);
    QPointer<QWebEngineView> viewAlive(view);
    // Asked in a world of our own so no script of the page can stand in the way.
    view->page()->runJavaScript(QStringLiteral("document.title"), QWebEngineScript::ApplicationWorld,
                                [alive, viewAlive, done](const QVariant &result) {
                                    // An invalid result is the engine giving up on the request
                                    // because the page is going away.
                                    if (!alive || !viewAlive || !result.isValid())
                                        return;
                                    done(result.toString());
                                });
}

void UpdateWindow::FormCreate()
{
    wersja = programVersion;
    UpdateWebBrowser->load(updatePageUrl(m_site));
}

void UpdateWindow::UpdateWebBrowserDocumentComplete()
{
    readDocumentTitle(UpdateWebBrowser, this, [this](const QString &title) { showVerdict(title); });
}

void UpdateWindow::showVerdict(const QString &title)
{
    switch (judgeUpdateTitle(title, wersja)) {
    case UpdateVerdict::Outdated:
        Label1->setText(QStringLiteral("Twoje wersja NIE jest aktualna."));
        Label2->show();
        break;
    case UpdateVerdict::UpToDate:
        Label1->setText(QStringLiteral("Twoje wersja jest aktualna: (") + title + QStringLiteral(")."));
        Label2->hide();
        Timer1->start();
        break;
    case UpdateVerdict::NotObtained:
        Label1->setText(QStringLiteral("Brak połączenia z serwerem, proszę spróbować później."));
        Label2->hide();
        updatepanel->hide();
        break;
    }
}

void UpdateWindow::Timer1Timer()
{
    // The timer keeps running: once the page has said we are current, the window shuts itself
    // within one tick each time the learner opens it.
    hide();
}

void UpdateWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(rect(), m_background);
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(width() - 137 - 8, 8, 137, 135), m_picture);
}

void UpdateWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        hide();
    else
        QWidget::keyPressEvent(event);
}
