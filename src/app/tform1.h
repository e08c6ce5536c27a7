#pragma once

#include <QWidget>

// The main window. It holds every working screen as a page and the left menu.
class TForm1 : public QWidget
{
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
};
