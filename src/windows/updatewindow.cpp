#include "windows/updatewindow.h"

#include "core/updatecheck.h"
#include "ui/artwork.h"
#include "ui/handlers.h"
#include "ui/pagefetch.h"
#include "ui/uikit.h"
#include "ui/webviews.h"

#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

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
    // Escape closes the window. A shortcut rather than a key handler: once the learner has clicked
    // into the page, the keys go to the web engine, which does not hand Escape back.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::hide);

    Label1 = makeLabel(this, "Label1", QStringLiteral("Sprawdzam dostępne aktualizacje, proszę czekać..."), 21,
                       QRect(16, 24, 540, 60));
    Label2 = makeLabel(this, "Label2",
                       QStringLiteral("Dostępna jest aktualizacja, pobierz ją i zainstaluj, aby program był aktualny:"),
                       16, QRect(16, 96, 540, 48));
    Label2->hide();

    updatepanel = new QWidget(this);
    updatepanel->setObjectName(QStringLiteral("updatepanel"));
    updatepanel->setGeometry(5, 152, 702, 220);

    UpdateWebBrowser = new QWidget(updatepanel);
    UpdateWebBrowser->setObjectName(QStringLiteral("UpdateWebBrowser"));
    UpdateWebBrowser->setGeometry(10, 1, 681, 217);

    Timer1 = makeTimer(this, QStringLiteral("Timer1"), 2000);
    connectHandler(Timer1, &QTimer::timeout, this, &UpdateWindow::Timer1Timer);

    // Only the update page's own fetch is judged. A link the learner follows inside the page
    // loads other documents, and their titles must not overturn what was found.
    m_fetch = new PageFetch(this);
    connectHandler(m_fetch, &PageFetch::finished, this, &UpdateWindow::UpdateWebBrowserDocumentComplete,
                   Qt::SingleShotConnection);

    if (const QScreen *desktop = screen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(desktop->availableGeometry().center());
        move(frame.topLeft());
    }

    FormCreate();
}

void UpdateWindow::FormCreate()
{
    wersja = programVersion;
    m_fetch->fetch(updatePageUrl(m_site));
}

void UpdateWindow::UpdateWebBrowserDocumentComplete()
{
    showVerdict(m_fetch->title());
    drawPageOnce();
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

void UpdateWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    drawPageOnce();
}

void UpdateWindow::drawPageOnce()
{
    // The view is made the first time the learner can see the page: the window open, the page
    // area shown and the document fetched. It shows that document, so the site is asked once.
    if (m_view || !isVisible() || !updatepanel->isVisibleTo(this) || !m_fetch->isFinished())
        return;
    WebViewFactory &views = webViews();
    m_view = views.createView(UpdateWebBrowser);
    auto *layout = new QVBoxLayout(UpdateWebBrowser);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    views.setHtml(m_view, m_fetch->text(), m_fetch->finalUrl());
}

void UpdateWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_background.isNull())
        painter.drawPixmap(rect(), m_background);
    if (!m_picture.isNull())
        painter.drawPixmap(QRect(width() - 137 - 8, 8, 137, 135), m_picture);
}
