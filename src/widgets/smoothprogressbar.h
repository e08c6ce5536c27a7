#pragma once

#include <QWidget>

// A progress bar over a floating position, its value written on it as "%.0f%%".
class SmoothProgressBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double position READ position WRITE setPosition)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(QString text READ text)
public:
    explicit SmoothProgressBar(QWidget *parent = nullptr);

    double position() const { return m_position; }
    void setPosition(double position);
    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);

    // What the bar shows, for example "0%" for 0.068.
    QString text() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_position = 0;
    double m_minimum = 0;
    double m_maximum = 100;
};
