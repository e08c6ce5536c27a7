#pragma once

#include <QDialog>
#include <QPixmap>

class QPlainTextEdit;
class PictureButton;

// Names the program and its version and holds the licence terms. Shown modally with exec();
// "OK" or the title bar's close button ends the showing.
class AboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    PictureButton *AdvSmoothButton1 = nullptr;

public slots:
    void AdvSmoothButton1Click();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_background;
    QPixmap m_picture;
};
