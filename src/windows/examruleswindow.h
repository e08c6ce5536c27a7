#pragma once

#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class PictureButton;

// The rules of the exam, as the exam simulation carries them out. One instance lives for the
// whole run; it is shown beside the main window without blocking it.
class ExamRulesWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ExamRulesWindow(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1 = nullptr;
    PictureButton *AdvSmoothButton1 = nullptr;

public slots:
    // Shows the window, or brings it to the front when it is already open.
    void showHelp();
    void AdvSmoothButton1Click();

protected:
    // Escape closes the window as its button does.
    void keyPressEvent(QKeyEvent *event) override;
};
