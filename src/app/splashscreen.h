#pragma once

#include <QDialog>

class QLabel;
class QTimer;
class PictureBox;

// The splash window: shown modally while the main window is created, it closes itself after
// one second. Pixels of RGB 0,176,80 in its picture are see-through.
class SplashScreen : public QDialog
{
    Q_OBJECT
public:
    explicit SplashScreen(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    QLabel *Label1 = nullptr;
    QTimer *Timer1 = nullptr;

    static QColor transparencyKey() { return QColor(0, 176, 80); }

public slots:
    void Timer1Timer();
};
