#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QKeyEvent;
class QLabel;
class QTimer;
class QWebEngineView;

// The update window. It is created hidden at start-up and at once loads the update page into
// its own browser; what the page's title says is then shown whenever the learner opens it. The site
// is the vendor's address as the start-up settings give it.
class UpdateWindow : public QWidget
{
    Q_OBJECT
public:
    explicit UpdateWindow(const QString &site, QWidget *parent = nullptr);
    ~UpdateWindow() override;

    // The program's version as the update page writes it; set by FormCreate.
    int wersja = 0;

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QWidget *updatepanel = nullptr;
    QWebEngineView *UpdateWebBrowser = nullptr;
    QTimer *Timer1 = nullptr;

    // Hands the title of the document loaded in view to done, asynchronously, on the UI thread.
    // The view's own title() puts the address in place of a missing title, so the document is
    // asked instead; an empty or absent title arrives as an empty string. done is not called
    // when receiver or the view is gone by then.
    static void readDocumentTitle(QWebEngineView *view, QObject *receiver,
                                  const std::function<void(const QString &)> &done);

public slots:
    void FormCreate();
    void UpdateWebBrowserDocumentComplete();
    void Timer1Timer();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Escape closes the window.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showVerdict(const QString &title);

    QString m_site;
    QPixmap m_background;
    QPixmap m_picture;
};
