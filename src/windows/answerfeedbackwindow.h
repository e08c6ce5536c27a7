#pragma once

#include <QWidget>

class QKeyEvent;
class QTimer;
class PictureBox;

// The answer feedback overlay of repeat mode: a semi-transparent tick or cross that closes
// itself 800 ms after it became active.
class AnswerFeedbackWindow : public QWidget
{
    Q_OBJECT
public:
    explicit AnswerFeedbackWindow(QWidget *parent = nullptr);

    PictureBox *imagetak = nullptr;
    PictureBox *imagenie = nullptr;
    QTimer *Timer1 = nullptr;

public slots:
    void FormActivate();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent *event) override;
    // Escape dismisses the tick or cross at once, as its timer would.
    void keyPressEvent(QKeyEvent *event) override;
};
