#pragma once

#include <QWidget>

class QLabel;
class QUrl;
class PageFetch;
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
    // The probe's place on the page, hidden; the probe fetches the page without drawing it.
    QWidget *WebBrowser4 = nullptr;

    // Every category button but the chosen one can be pressed.
    void enableCategoriesOtherThan(char letter);

    // Fetches the update page; updateProbeLoaded says when the request has ended, error or not.
    void probeForUpdate(const QUrl &page);
    // The document title of the page the probe fetched; empty when there was no answer.
    QString probeTitle() const;

signals:
    void updateProbeLoaded();
    // A category button was pressed ('A', 'B', 'C', 'D' or 'T').
    void categoryButtonClicked(char letter);

private:
    PageFetch *m_probe = nullptr;
};
