/*
 * Shows two pie charts of the current category's counters, learning answers in the top chart and
 * drawn tests in the bottom one. statystykibuttonClick reads the category's statistics file into
 * both series and shows the page; the clear button writes zeros to the four counters and then
 * calls it again. Hovering a chart starts its timer, which turns that pie one degree a tick until
 * the pointer leaves; the event filter turns Enter and Leave into these calls.
 */
#include "reports/statisticspage.h"

#include "core/category.h"
#include "core/kwerdalerror.h"
#include "core/runstate.h"
#include "core/userdata.h"
#include "ui/artwork.h"
#include "ui/dialogs.h"
#include "ui/handlers.h"
#include "ui/mainlayout.h"
#include "ui/palette.h"
#include "ui/uikit.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"

#include <QChart>
#include <QChartView>
#include <QEvent>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLinearGradient>
#include <QLocale>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QTimer>

#include <cmath>

namespace {

// The charts sit 10 pixels in from the left and are 20 narrower than the page, leaving 10 on each
// side.
constexpr int kPageWidth = kMainPanelWidth - 150;
constexpr int kChartWidth = kPageWidth - 20;
// With chart tops at 5 and at half the panel plus 5, each chart ends 5 pixels above the middle or
// the bottom of the panel.
constexpr int kChartHeight = kMainPanelHeight / 2 - 10;
const QMargins kChartMargins(14, 10, 14, 10);

QColor wrongColour()
{
    return QColor(255, 0, 0);
}

// A counter as the pie takes it: the stored text read as a number in the user's own format. Text
// that is no number stops the filling; infinities and NaN count as broken too, since no pie can
// show them.
double storedNumber(const QString &file, const char *section, const char *key)
{
    // The text "0" is passed as the value to fall back on when the key is absent.
    const QString text = readini(file, QLatin1String(section), QLatin1String(key), QStringLiteral("0"));
    bool ok = false;
    // Read in the default locale, so where a comma is the decimal sign "2,5" gives 2.5.
    const double value = QLocale().toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        throw KwerdalError(QStringLiteral("''%1'' is not a valid floating point value").arg(text));
    return value;
}

// One degree a tick, kept within a turn so the angle never grows without end.
void turn(QPieSeries *series)
{
    // Example: a start of 359.5 becomes 0.5 rather than 360.5; the end stays one full turn past
    // the start so the pie stays whole.
    const qreal start = std::fmod(series->pieStartAngle() + 1.0, 360.0);
    series->setPieStartAngle(start);
    series->setPieEndAngle(start + 360.0);
}

} // namespace

StatisticsPage::StatisticsPage(const PageContext &context)
    : m_context(context)
    , m_state(context.state)
{
    setObjectName(QStringLiteral("TabSheet6"));

    backgroundImage = new PictureBox(this);
    backgroundImage->setObjectName(QStringLiteral("statsbackgroundimg"));
    backgroundImage->setGeometry(0, 0, kPageWidth, kMainPanelHeight);
    backgroundImage->load(artworkPath(QStringLiteral("statystyki_tlo.jpg")));

    // Only the top chart lists its legend in reverse, so its wrong count is named above its right
    // count.
    Chart1 = buildChart("Chart1", "Series1", QStringLiteral("Pytania w trybie nauki:"), true, &Series1);
    Chart1->setGeometry(10, 5, kChartWidth, kChartHeight);
    Chart2 = buildChart("Chart2", "Series2", QStringLiteral("Rozwiązane wylosowane testy:"), false, &Series2);
    Chart2->setGeometry(10, kMainPanelHeight / 2 + 5, kChartWidth, kChartHeight);

    // Parented to the top chart's view, it sits in that chart's lower right corner, its right edge
    // 20 pixels in from the chart's right.
    Label3 = new QLabel(QStringLiteral("..."), Chart1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(georgia(13));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette silver = Label3->palette();
    silver.setColor(QPalette::WindowText, QColor(192, 192, 192));
    Label3->setPalette(silver);
    Label3->setGeometry(kChartWidth - 170, kChartHeight - 32, 150, 22);

    // Likewise placed on the bottom chart, its right edge 20 pixels in from the right and its
    // bottom 12 above the chart's foot.
    AdvSmoothButton22 = new PictureButton(Chart2);
    AdvSmoothButton22->setObjectName(QStringLiteral("AdvSmoothButton22"));
    AdvSmoothButton22->setText(QStringLiteral("Wyczyść statystyki"));
    AdvSmoothButton22->setFont(georgia(15));
    AdvSmoothButton22->setColor(Palette::skyBlue());
    AdvSmoothButton22->setGeometry(kChartWidth - 190, kChartHeight - 52, 170, 40);
    connectHandler(AdvSmoothButton22, &QAbstractButton::clicked, this, &StatisticsPage::AdvSmoothButton22Click);

    Timer11 = makeTimer(this, QStringLiteral("Timer11"), 50);
    Timer12 = makeTimer(this, QStringLiteral("Timer12"), 50);
    connectHandler(Timer11, &QTimer::timeout, this, &StatisticsPage::Timer11Timer);
    connectHandler(Timer12, &QTimer::timeout, this, &StatisticsPage::Timer12Timer);

    // The views are plain chart views, so their enter and leave reach this page only through this
    // filter.
    Chart1->installEventFilter(this);
    Chart2->installEventFilter(this);
}

QChartView *StatisticsPage::buildChart(const char *chartName, const char *seriesName, const QString &title,
                                       bool reverseLegend, QPieSeries **series)
{
    // Given to the view at once: a view made without a chart makes one of its own, which it gives
    // up, undeleted, when another chart is set.
    auto *chart = new QChart;
    auto *view = new QChartView(chart, this);
    view->setObjectName(QLatin1String(chartName));
    view->setFrameShape(QFrame::NoFrame);
    view->setRenderHint(QPainter::Antialiasing);
    view->setBackgroundBrush(Qt::NoBrush);
    view->setStyleSheet(QStringLiteral("background: transparent"));

    // The view owns the chart through its scene; the chart is also its child object, so the pies
    // are found by name under the window like every other control.
    chart->setParent(view);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setMargins(kChartMargins);
    // In object bounding mode the 0 to 1 line spans the chart's own height: blue-grey at top and
    // bottom, white across the middle.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    gradient.setColorAt(0.0, QColor(216, 226, 239));
    gradient.setColorAt(0.5, Qt::white);
    gradient.setColorAt(1.0, QColor(216, 226, 239));
    chart->setBackgroundBrush(gradient);
    chart->setBackgroundPen(Qt::NoPen);

    // Charts only centre their titles. The chart keeps the title (and the room for it) but draws
    // it invisibly; the visible copy sits at the left edge of that room.
    chart->setTitle(title);
    chart->setTitleFont(georgia(21));
    chart->setTitleBrush(Qt::transparent);
    auto *shownTitle = new QGraphicsSimpleTextItem(title, chart);
    shownTitle->setFont(georgia(21));
    shownTitle->setBrush(QColor(64, 64, 64));
    // Placed at the chart margins' top left, 14 across and 10 down, in the room the hidden title
    // keeps.
    shownTitle->setPos(kChartMargins.left(), kChartMargins.top());

    QLegend *legend = chart->legend();
    legend->setAlignment(Qt::AlignRight);
    legend->setFont(georgia(16));
    legend->setReverseMarkers(reverseLegend);

    auto *pie = new QPieSeries;
    pie->setObjectName(QLatin1String(seriesName));
    pie->setPieSize(0.75);
    chart->addSeries(pie);
    *series = pie;
    return view;
}

void StatisticsPage::fillSeries(QPieSeries *series, const QString &file, const char *section, const char *rightKey,
                                const QString &rightLabel, const char *wrongKey, const QString &wrongLabel)
{
    // Cleared first so a refill replaces the two slices instead of adding two more.
    series->clear();
    const QLegend *legend = series->chart()->legend();
    // Right comes before wrong in every pie, the order the top chart's legend reverses.
    const struct
    {
        const char *key;
        QString label;
        QColor colour;
    } slices[] = {{rightKey, rightLabel, Palette::lightGreen()}, {wrongKey, wrongLabel, wrongColour()}};
    for (const auto &entry : slices) {
        // A counter that fails to read throws here, leaving the series with whatever slices were
        // appended before it.
        const double value = storedNumber(file, section, entry.key);
        QPieSlice *slice = series->append(entry.label, value);
        slice->setColor(entry.colour);
        slice->setBorderColor(Qt::white);
        slice->setLabelVisible(true);
        slice->setLabelPosition(QPieSlice::LabelOutside);
        slice->setLabelFont(georgia(13));
        // The legend tells the count beside each name; the slice itself keeps the bare name.
        for (QLegendMarker *marker : legend->markers(series)) {
            auto *pieMarker = qobject_cast<QPieLegendMarker *>(marker);
            // The markers exist once the slice is appended, so matching by slice finds the new
            // one: a count of 12, or 12.0, gives "Poprawne 12".
            if (pieMarker && pieMarker->slice() == slice)
                pieMarker->setLabel(entry.label + QLatin1Char(' ') +
                                    QLocale().toString(value, 'g', QLocale::FloatingPointShortest));
        }
    }
}

void StatisticsPage::statystykibuttonClick()
{
    // With no information for the category the charts keep their earlier slices and label, but the
    // page is shown either way.
    if (categoryInfo(m_state.kategoria)) {
        const QString file = statsFileName(m_state.kategoria);
        fillSeries(Series1, file, "nauka", "poprawne", QStringLiteral("Poprawne"), "niepoprawne",
                   QStringLiteral("Niepoprawne"));
        fillSeries(Series2, file, "egzamin", "zdane", QStringLiteral("Zdane"), "niezdane", QStringLiteral("Niezdane"));
        Label3->setText(QStringLiteral("Kategoria ") + m_state.kategoria);
    }
    m_context.showPage(this);
}

void StatisticsPage::AdvSmoothButton22Click()
{
    // The question comes first; declining leaves the file untouched.
    if (!askYesNo(this, QStringLiteral("Wyczyścić statystyki dla bieżącej kategorii?")))
        return;
    if (!categoryInfo(m_state.kategoria))
        return;
    const QString file = statsFileName(m_state.kategoria);
    const QString zero = QStringLiteral("0");
    // These are the four counters the two pies read, so reading them back right after gives slices
    // that all hold 0.
    writeini(file, QStringLiteral("egzamin"), QStringLiteral("zdane"), zero);
    writeini(file, QStringLiteral("egzamin"), QStringLiteral("niezdane"), zero);
    writeini(file, QStringLiteral("nauka"), QStringLiteral("poprawne"), zero);
    writeini(file, QStringLiteral("nauka"), QStringLiteral("niepoprawne"), zero);
    // Refills both charts from the zeroed file and shows the page again.
    statystykibuttonClick();
}

void StatisticsPage::Chart1MouseEnter()
{
    Timer11->start();
}

void StatisticsPage::Chart1MouseLeave()
{
    Timer11->stop();
}

void StatisticsPage::Chart2MouseEnter()
{
    Timer12->start();
}

void StatisticsPage::Chart2MouseLeave()
{
    Timer12->stop();
}

void StatisticsPage::Timer11Timer()
{
    turn(Series1);
}

void StatisticsPage::Timer12Timer()
{
    turn(Series2);
}

bool StatisticsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Only Enter and Leave on the two chart views are acted on; every event then goes on to the
    // base class filter.
    const bool enter = event->type() == QEvent::Enter;
    if (enter || event->type() == QEvent::Leave) {
        if (watched == Chart1)
            enter ? Chart1MouseEnter() : Chart1MouseLeave();
        else if (watched == Chart2)
            enter ? Chart2MouseEnter() : Chart2MouseLeave();
    }
    return QWidget::eventFilter(watched, event);
}
