#include "tform1.h"

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Kwerdal 2013 - QRV"));
    resize(1158, 620);
}
