#pragma once

#include "ui/pagecontext.h"

#include <QWidget>

class QChartView;
class QLabel;
class QPieSeries;
class QTimer;
class PictureBox;
class PictureButton;

// The statistics page: two pies for the current category, learning answers above and drawn tests
// below, each turning slowly while the mouse rests on it.
class StatisticsPage : public QWidget
{
    Q_OBJECT
public:
    explicit StatisticsPage(const PageContext &context);

    PictureBox *backgroundImage = nullptr;
    QChartView *Chart1 = nullptr;
    QChartView *Chart2 = nullptr;
    QPieSeries *Series1 = nullptr;              // "Poprawne", "Niepoprawne"
    QPieSeries *Series2 = nullptr;              // "Zdane", "Niezdane"
    QLabel *Label3 = nullptr;                   // "Kategoria X"
    PictureButton *AdvSmoothButton22 = nullptr; // "Wyczyść statystyki"
    QTimer *Timer11 = nullptr;                  // turns Series1
    QTimer *Timer12 = nullptr;                  // turns Series2

public slots:
    void statystykibuttonClick();
    void AdvSmoothButton22Click();
    void Chart1MouseEnter();
    void Chart1MouseLeave();
    void Chart2MouseEnter();
    void Chart2MouseLeave();
    void Timer11Timer();
    void Timer12Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QChartView *buildChart(const char *chartName, const char *seriesName, const QString &title, bool reverseLegend,
                           QPieSeries **series);
    void fillSeries(QPieSeries *series, const QString &file, const char *section, const char *rightKey,
                    const QString &rightLabel, const char *wrongKey, const QString &wrongLabel);

    PageContext m_context;
    RunState &m_state;
};
