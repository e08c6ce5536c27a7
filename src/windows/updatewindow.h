#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;
class PageFetch;

// The update window. It is created hidden at start-up and at once fetches the update page; what
// the page's title says is then shown whenever the learner opens it. The page itself is drawn
// only once the window is shown with its page area, from the document already fetched, so no web
// engine starts for a window nobody opens. The site is the vendor's address as the start-up
// settings give it.
class UpdateWindow : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateWindow(const QString &site, QWidget *parent = nullptr);

    // The program's version as the update page writes it; set by FormCreate.
    int wersja = 0;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *updatepanel = nullptr;
    // Holds the view of the page once the page has to be drawn.
    QWidget *UpdateWebBrowser = nullptr;
    QTimer *Timer1 = nullptr;

public slots:
    void FormCreate();
    void UpdateWebBrowserDocumentComplete();
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showVerdict(const QString &title);
    void drawPageOnce();

    PageFetch *m_fetch = nullptr;
    QWidget *m_view = nullptr;
    QString m_site;
    QPixmap m_background;
    QPixmap m_picture;
};
