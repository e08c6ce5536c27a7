#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QUrl;
class QWebEngineView;
class PictureBox;
class PictureButton;

// The start page: the category buttons, and the hidden probe that looks for a newer version.
class StartPage : public QWidget
{
    Q_OBJECT
public:
    StartPage();

    PictureBox *backgroundImage = nullptr;
    PictureBox *logoImage = nullptr;
    QLabel *infoLabel = nullptr;
    PictureButton *AdvSmoothButton24 = nullptr; // A
    PictureButton *AdvSmoothButton25 = nullptr; // B
    PictureButton *AdvSmoothButton26 = nullptr; // C
    PictureButton *AdvSmoothButton27 = nullptr; // D
    PictureButton *AdvSmoothButton28 = nullptr; // T
    QWebEngineView *WebBrowser4 = nullptr;

    // Every category button but the chosen one can be pressed.
    void enableCategoriesOtherThan(char letter);

    // Loads the update page into the hidden probe; updateProbeLoaded says when it has finished.
    void probeForUpdate(const QUrl &page);
    // Hands the title of the page in the probe to done (UpdateWindow::readDocumentTitle).
    void readProbeTitle(QObject *receiver, const std::function<void(const QString &)> &done);

signals:
    void updateProbeLoaded();
    // A category button was pressed ('A', 'B', 'C', 'D' or 'T').
    void categoryButtonClicked(char letter);
};
