/*
 * Checks the custom widgets by setting them through setters, named Qt properties, and mouse and
 * key events, then reading the pixels they paint. Helpers build a widget from a kind name, grab a
 * widget into an opaque RGB32 image, count the pixels of one exact colour in an area, and turn a
 * gauge scale angle into a pixel position. Most tests paint off screen with grab() and never show
 * the widget; only the switch interaction test shows a window, waiting until it is exposed before
 * sending input. The file ends with QTEST_MAIN instead of the GUI-less variant because widgets
 * need a QApplication.
 */
#include "widgets/captionlabel.h"
#include "widgets/circulargauge.h"
#include "widgets/picturebox.h"
#include "widgets/picturebutton.h"
#include "widgets/smoothprogressbar.h"
#include "widgets/twostateswitch.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtMath>

#include <cmath>
#include <memory>

namespace {

// Maps a data-row kind to a new widget; an unknown kind gives nullptr, which propertiesByName
// catches with QVERIFY before any use.
std::unique_ptr<QWidget> makeWidget(const QString &kind)
{
    if (kind == QLatin1String("button"))
        return std::make_unique<PictureButton>();
    if (kind == QLatin1String("gauge"))
        return std::make_unique<CircularGauge>();
    if (kind == QLatin1String("switch"))
        return std::make_unique<TwoStateSwitch>();
    if (kind == QLatin1String("progress"))
        return std::make_unique<SmoothProgressBar>();
    if (kind == QLatin1String("caption"))
        return std::make_unique<CaptionLabel>();
    return nullptr;
}

QImage render(QWidget &widget)
{
    // grab() paints the widget without showing it; converting to RGB32 makes every pixel opaque,
    // so colours compare by RGB alone whatever format the grab had.
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor colorAt(const QImage &image, QPointF point)
{
    // toPoint() rounds to the nearest pixel, so gaugePoint's fractional results land on a whole
    // pixel.
    return image.pixelColor(point.toPoint());
}

// How many pixels inside `area` have exactly this colour.
int countColor(const QImage &image, const QColor &color, const QRect &area)
{
    int count = 0;
    // The area is clipped to the image so the loops never read outside it; passing the widget's
    // rect() counts the whole picture.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += image.pixelColor(x, y).rgb() == color.rgb();
    }
    return count;
}

// The point on a gauge at a scale angle (counter-clockwise from 3 o'clock) and a share of its radius.
QPointF gaugePoint(const QWidget &gauge, double degrees, double share)
{
    // The radius is half the smaller side: a 200 by 200 gauge has radius 100, and a share of 0.85
    // lies 85 px from the centre.
    const double radius = qMin(gauge.width(), gauge.height()) / 2.0;
    const double rad = qDegreesToRadians(degrees);
    return QPointF(gauge.width() / 2.0 + std::cos(rad) * radius * share,
                   gauge.height() / 2.0 - std::sin(rad) * radius * share);
}

QList<CircularGauge::Section> timerSections()
{
    // Three bands, each 5 units wide, cover 0 to 15; their colours are the exact pixel colours
    // that gaugeSectionsOnTheArc expects.
    return {{0, 5, QColor(255, 128, 128)}, {5, 10, QColor(255, 255, 128)}, {10, 15, QColor(128, 255, 128)}};
}

} // namespace

class TestWidgets : public QObject
{
    Q_OBJECT
private slots:
    void propertiesByName_data();
    void propertiesByName();

    void buttonFillFollowsState();
    void buttonBadgeOnlyWhileVisible();
    void buttonBadgeOutline_data();
    void buttonBadgeOutline();

    void gaugeSectionsOnTheArc();
    void gaugeNeedleFollowsValue();
    void gaugeSectionsAsVariant();
    void gaugeValueStaysOnShrunkenScale();
    void gaugeValueInThreeDigits_data();
    void gaugeValueInThreeDigits();

    void switchSignalsOnlyRealChanges();
    void switchToggledByMouseAndSpace();
    void switchKnobFollowsState();

    void progressText_data();
    void progressText();
    void progressFill_data();
    void progressFill();

    void captionDrawnInItsColour();

    void pictureBoxLoadsAndStretches();
    void pictureBoxKeepsPictureOnFailure();
};

void TestWidgets::propertiesByName_data()
{
    // A row without a value reads the default the widget is born with.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    // 166, 202, 240 is the same fill that buttonFillFollowsState expects before any colour is set.
    QTest::newRow("button default color")
        << "button" << QByteArray("color") << QVariant() << QVariant(QColor(166, 202, 240));
    QTest::newRow("button default badgeColor")
        << "button" << QByteArray("badgeColor") << QVariant() << QVariant(QColor(Qt::red));
    QTest::newRow("button default badgeTextColor")
        << "button" << QByteArray("badgeTextColor") << QVariant() << QVariant(QColor(Qt::white));
    QTest::newRow("button default badgeVisible")
        << "button" << QByteArray("badgeVisible") << QVariant() << QVariant(false);
    QTest::newRow("button color") << "button" << QByteArray("color") << QVariant(QColor(10, 20, 30))
                                  << QVariant(QColor(10, 20, 30));
    QTest::newRow("button badgeText") << "button" << QByteArray("badgeText") << QVariant(QString("12"))
                                      << QVariant(QString("12"));
    QTest::newRow("button badgeVisible") << "button" << QByteArray("badgeVisible") << QVariant(true) << QVariant(true);
    QTest::newRow("button badgeColor") << "button" << QByteArray("badgeColor") << QVariant(QColor(0, 128, 0))
                                       << QVariant(QColor(0, 128, 0));
    QTest::newRow("button badgeBorderColor") << "button" << QByteArray("badgeBorderColor")
                                             << QVariant(QColor(128, 128, 128)) << QVariant(QColor(128, 128, 128));
    QTest::newRow("button badgeRadius") << "button" << QByteArray("badgeRadius") << QVariant(8) << QVariant(8);
    QTest::newRow("gauge maximum") << "gauge" << QByteArray("maximum") << QVariant(50.0) << QVariant(50.0);
    QTest::newRow("gauge value") << "gauge" << QByteArray("value") << QVariant(7.0) << QVariant(7.0);
    // The gauge's default maximum is 100, and a larger value is clamped to it rather than stored.
    QTest::newRow("gauge value above maximum") << "gauge" << QByteArray("value") << QVariant(150.0) << QVariant(100.0);
    QTest::newRow("gauge value below zero") << "gauge" << QByteArray("value") << QVariant(-5.0) << QVariant(0.0);
    // A switch is born checked; switchSignalsOnlyRealChanges and switchKnobFollowsState rely on
    // this.
    QTest::newRow("switch default checked") << "switch" << QByteArray("checked") << QVariant() << QVariant(true);
    QTest::newRow("switch checked") << "switch" << QByteArray("checked") << QVariant(false) << QVariant(false);
    QTest::newRow("switch onCaption") << "switch" << QByteArray("onCaption") << QVariant(QString("Tak"))
                                      << QVariant(QString("Tak"));
    QTest::newRow("switch offCaption") << "switch" << QByteArray("offCaption") << QVariant(QString("Nie"))
                                       << QVariant(QString("Nie"));
    QTest::newRow("progress default position") << "progress" << QByteArray("position") << QVariant() << QVariant(0.0);
    QTest::newRow("progress default maximum") << "progress" << QByteArray("maximum") << QVariant() << QVariant(100.0);
    // A fractional position is stored as given, not rounded to the percentage shown in its text.
    QTest::newRow("progress position") << "progress" << QByteArray("position") << QVariant(0.068) << QVariant(0.068);
    QTest::newRow("caption default color")
        << "caption" << QByteArray("color") << QVariant() << QVariant(QColor(0, 0, 128));
    QTest::newRow("caption color") << "caption" << QByteArray("color") << QVariant(QColor(Qt::darkRed))
                                   << QVariant(QColor(Qt::darkRed));
}

void TestWidgets::propertiesByName()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    const std::unique_ptr<QWidget> widget = makeWidget(kind);
    QVERIFY(widget);
    // QObject::setProperty returns true only for a declared property; a misspelt name would become
    // a dynamic property and return false, so this check fails on it.
    if (value.isValid())
        QVERIFY(widget->setProperty(name.constData(), value));
    QCOMPARE(widget->property(name.constData()), expected);
}

void TestWidgets::buttonFillFollowsState()
{
    PictureButton button;
    button.setText(QStringLiteral("Nauka"));
    button.resize(120, 60);
    // A point near the lower left corner, (10, 50) on a 120 by 60 button, that the test expects to
    // show the button's fill colour.
    const QPoint body(10, button.height() - 10);

    QCOMPARE(render(button).pixelColor(body), QColor(166, 202, 240));
    const QColor fill(200, 120, 40);
    button.setProperty("color", fill);
    QCOMPARE(render(button).pixelColor(body), fill);

    // A pressed button is drawn darker than its fill and a disabled one lighter, both measured
    // with qGray; the button is released before it is disabled, so the lighter shade comes from
    // the disabled state alone.
    button.setDown(true);
    QVERIFY(qGray(render(button).pixel(body)) < qGray(fill.rgb()));
    button.setDown(false);
    button.setEnabled(false);
    QVERIFY(qGray(render(button).pixel(body)) > qGray(fill.rgb()));
}

void TestWidgets::buttonBadgeOnlyWhileVisible()
{
    PictureButton button;
    button.setText(QStringLiteral("Test"));
    button.resize(120, 50);
    const QColor badge(0, 160, 0);
    button.setProperty("badgeColor", badge);
    button.setProperty("badgeText", QStringLiteral("!"));

    // Setting a badge colour and text is not enough to draw the badge while badgeVisible is false.
    QCOMPARE(countColor(render(button), badge, button.rect()), 0);

    button.setProperty("badgeVisible", true);
    const QImage shown = render(button);
    // The upper right quarter: x from 60 to 119 and y from 0 to 24 on a 120 by 50 button.
    const QRect upperRight(button.width() / 2, 0, button.width() / 2, button.height() / 2);
    const int inCorner = countColor(shown, badge, upperRight);
    // More than 20 pixels shows that a badge is really painted; the next check shows that none of
    // its colour falls outside the corner.
    QVERIFY2(inCorner > 20, qPrintable(QString::number(inCorner)));
    QCOMPARE(countColor(shown, badge, button.rect()), inCorner);

    button.setProperty("badgeVisible", false);
    QCOMPARE(countColor(render(button), badge, button.rect()), 0);
}

void TestWidgets::buttonBadgeOutline_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<bool>("squareCorner");
    QTest::newRow("square") << 0 << true;
    QTest::newRow("rounding 8") << 8 << false;
}

void TestWidgets::buttonBadgeOutline()
{
    QFETCH(int, radius);
    QFETCH(bool, squareCorner);
    PictureButton button;
    button.setText(QStringLiteral("TAK"));
    button.resize(160, 60);
    // Pure green keeps the badge fill apart from the magenta outline that the test counts.
    button.setBadgeColor(QColor(0, 255, 0));
    button.setBadgeText(QStringLiteral("Prawidłowa"));
    button.setBadgeVisible(true);
    const QColor outline(200, 0, 200);
    const QRect upperRight(button.width() / 2, 0, button.width() / 2, button.height() / 2);
    // Before a border colour is set, no outline of that colour is drawn.
    QCOMPARE(countColor(render(button), outline, button.rect()), 0);

    button.setProperty("badgeBorderColor", outline);
    button.setProperty("badgeRadius", radius);
    const QImage shown = render(button);
    const int drawn = countColor(shown, outline, upperRight);
    // The outline has to cover more than 40 pixels and lie wholly within the upper right quarter.
    QVERIFY2(drawn > 40, qPrintable(QString::number(drawn)));
    QCOMPARE(countColor(shown, outline, button.rect()), drawn);
    // Next to the badge's upper right corner: on the outline only when the corners are not rounded.
    QCOMPARE(shown.pixelColor(button.width() - 2, 0) == outline, squareCorner);
}

void TestWidgets::gaugeValueInThreeDigits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    // The value text is zero-padded to three digits, so 9 shows as "009" and 0 as "000".
    QTest::newRow("15") << 15.0 << "015";
    QTest::newRow("9") << 9.0 << "009";
    QTest::newRow("0") << 0.0 << "000";
    QTest::newRow("50") << 50.0 << "050";
}

void TestWidgets::gaugeValueInThreeDigits()
{
    QFETCH(double, value);
    QFETCH(QString, shown);
    CircularGauge gauge;
    // A maximum of 50 lets the 50 row stand without being clamped to the scale.
    gauge.setMaximum(50);
    gauge.setValue(value);
    QCOMPARE(gauge.property("valueText").toString(), shown);
}

void TestWidgets::gaugeSectionsOnTheArc()
{
    // With the scale 0..15 over 270 degrees from the lower left, each section's middle lies at a
    // quarter turn: 2.5 at 9 o'clock, 7.5 at 12, 12.5 at 3.
    CircularGauge gauge;
    gauge.resize(200, 200);
    gauge.setMaximum(15);
    gauge.setSections(timerSections());
    gauge.setValue(15);

    const QImage image = render(gauge);
    // Each band is sampled at 85% of the radius along the angle of its middle.
    QCOMPARE(colorAt(image, gaugePoint(gauge, 180, 0.85)), QColor(255, 128, 128));
    QCOMPARE(colorAt(image, gaugePoint(gauge, 90, 0.85)), QColor(255, 255, 128));
    QCOMPARE(colorAt(image, gaugePoint(gauge, 0, 0.85)), QColor(128, 255, 128));
    // The open bottom of the dial carries no band.
    const QColor bottom = colorAt(image, gaugePoint(gauge, 270, 0.85));
    for (const CircularGauge::Section &section : timerSections())
        QVERIFY(bottom != section.color);
}

void TestWidgets::gaugeNeedleFollowsValue()
{
    CircularGauge gauge;
    gauge.resize(200, 200);
    gauge.setMaximum(15);
    // The scale runs from 225 degrees (lower left) at 0 to -45 degrees (lower right) at 15, which
    // is 270 degrees in all; the needle is sampled at 45% of the radius.
    const QPointF towardsZero = gaugePoint(gauge, 225, 0.45);
    const QPointF towardsFifteen = gaugePoint(gauge, -45, 0.45);

    gauge.setValue(0);
    const QImage atZero = render(gauge);
    gauge.setValue(15);
    const QImage atFifteen = render(gauge);

    // The needle colour is taken from the picture rather than fixed, so the test holds for any
    // needle colour; the next two checks show that the needle really moved.
    const QColor needle = colorAt(atZero, towardsZero);
    QCOMPARE(colorAt(atFifteen, towardsFifteen), needle);
    QVERIFY(colorAt(atFifteen, towardsZero) != needle);
    QVERIFY(colorAt(atZero, towardsFifteen) != needle);
}

void TestWidgets::gaugeSectionsAsVariant()
{
    CircularGauge gauge;
    gauge.setMaximum(50);
    const QList<CircularGauge::Section> sections = {
        {0, 17, Qt::red}, {17, 34, Qt::yellow}, {34, 50, QColor(128, 255, 128)}};
    gauge.setSections(sections);

    // The sections property is a list of maps with the keys "from", "to" and "color".
    const QVariantList list = gauge.property("sections").toList();
    QCOMPARE(list.size(), sections.size());
    for (int i = 0; i < list.size(); ++i) {
        const QVariantMap map = list.at(i).toMap();
        // "from" must come back as a double even though the sections were written with whole
        // numbers such as 17.
        QCOMPARE(map.value("from").typeId(), QMetaType::Double);
        QCOMPARE(map.value("from").toDouble(), sections.at(i).from);
        QCOMPARE(map.value("to").toDouble(), sections.at(i).to);
        QCOMPARE(map.value("color").typeId(), QMetaType::QColor);
        QCOMPARE(map.value("color").value<QColor>(), sections.at(i).color);
    }
}

void TestWidgets::gaugeValueStaysOnShrunkenScale()
{
    CircularGauge gauge;
    gauge.setMaximum(50);
    gauge.setValue(40);
    // Shrinking the maximum below the current value clamps the value: 40 becomes 15, and a later
    // 16 is also held at 15.
    gauge.setMaximum(15);
    QCOMPARE(gauge.value(), 15.0);
    gauge.setValue(16);
    QCOMPARE(gauge.value(), 15.0);
}

void TestWidgets::switchSignalsOnlyRealChanges()
{
    TwoStateSwitch sw;
    QSignalSpy spy(&sw, &TwoStateSwitch::stateChanged);

    // The switch is born checked, so setting it checked again emits nothing, and only the first of
    // the two false calls counts.
    sw.setChecked(true);
    QCOMPARE(spy.count(), 0);
    sw.setChecked(false);
    sw.setChecked(false);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), false);
    // Setting the property by name goes through the same change check and emits true once.
    QVERIFY(sw.setProperty("checked", true));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toBool(), true);
}

void TestWidgets::switchToggledByMouseAndSpace()
{
    TwoStateSwitch sw;
    sw.resize(90, 26);
    // The window is shown and exposed because the mouse and key events need a visible widget to
    // act on.
    sw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sw));
    QSignalSpy spy(&sw, &TwoStateSwitch::stateChanged);

    // A click with no position lands in the middle of the widget and turns the born-checked switch
    // off.
    QTest::mouseClick(&sw, Qt::LeftButton);
    QCOMPARE(sw.isChecked(), false);
    QCOMPARE(spy.count(), 1);

    // Pressed on the switch but let go beside it: no change.
    QTest::mousePress(&sw, Qt::LeftButton, {}, QPoint(10, 10));
    // The release at x 120 lies outside the 90 px wide switch, which cancels the toggle.
    QTest::mouseRelease(&sw, Qt::LeftButton, {}, QPoint(sw.width() + 30, 10));
    QCOMPARE(sw.isChecked(), false);
    QCOMPARE(spy.count(), 1);

    QTest::keyClick(&sw, Qt::Key_Space);
    QCOMPARE(sw.isChecked(), true);
    // Space toggles the switch but other keys do not, so two signals in all: one from the click
    // and one from Space.
    QTest::keyClick(&sw, Qt::Key_A);
    QCOMPARE(sw.isChecked(), true);
    QCOMPARE(spy.count(), 2);
}

void TestWidgets::switchKnobFollowsState()
{
    TwoStateSwitch sw;
    sw.resize(90, 26);
    // 13 is half the 26 px height, so these are the centres of the left and right ends: (13, 13)
    // and (77, 13).
    const QPoint leftEnd(13, 13);
    const QPoint rightEnd(sw.width() - 13, 13);

    const QImage on = render(sw);
    sw.setChecked(false);
    const QImage off = render(sw);

    // The colour at the right end while on appears at the left end once off, and each state shows
    // different colours at its two ends.
    QCOMPARE(off.pixelColor(leftEnd), on.pixelColor(rightEnd));
    QVERIFY(on.pixelColor(leftEnd) != on.pixelColor(rightEnd));
    QVERIFY(off.pixelColor(rightEnd) != off.pixelColor(leftEnd));
}

void TestWidgets::progressText_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<QString>("text");

    // With the default range of 0 to 100 the position equals the percentage; it is rounded half to
    // even, so 0.5 gives 0, 1.5 and 2.5 give 2, and 99.5 gives 100.
    QTest::newRow("just started") << 0.068 << "0%";
    QTest::newRow("zero") << 0.0 << "0%";
    QTest::newRow("exact half rounds to even, down") << 0.5 << "0%";
    QTest::newRow("exact half rounds to even, up") << 1.5 << "2%";
    QTest::newRow("2.5") << 2.5 << "2%";
    QTest::newRow("whole") << 10.0 << "10%";
    QTest::newRow("above half") << 49.6 << "50%";
    QTest::newRow("almost done") << 99.5 << "100%";
    QTest::newRow("done") << 100.0 << "100%";
}

void TestWidgets::progressText()
{
    QFETCH(double, position);
    QFETCH(QString, text);

    SmoothProgressBar bar;
    QVERIFY(bar.setProperty("position", position));
    QCOMPARE(bar.text(), text);
    QCOMPARE(bar.property("text").toString(), text);
}

void TestWidgets::progressFill_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("position");
    QTest::addColumn<double>("fraction");

    // Shifted range: (125 - 50) / (150 - 50) = 0.75 of the width is filled. Positions outside the
    // range clamp to the full or empty bar.
    QTest::newRow("quarter") << 0.0 << 100.0 << 25.0 << 0.25;
    QTest::newRow("shifted range") << 50.0 << 150.0 << 125.0 << 0.75;
    QTest::newRow("over the top") << 0.0 << 100.0 << 180.0 << 1.0;
    QTest::newRow("below the bottom") << 10.0 << 20.0 << 0.0 << 0.0;
}

void TestWidgets::progressFill()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, position);
    QFETCH(double, fraction);

    SmoothProgressBar bar;
    bar.resize(200, 24);
    const int y = bar.height() / 2;
    // Samples the middle row at a share of the width: on a 200 px bar a share of 0.1 is x 20.
    const auto at = [&bar, y](const QImage &image, double share) {
        return image.pixelColor(int(bar.width() * share), y);
    };
    // Reference colours for filled and empty are taken in the default range before the row's range
    // is set.
    bar.setPosition(100);
    const QColor filled = at(render(bar), 0.1);
    bar.setPosition(0);
    const QColor empty = at(render(bar), 0.1);
    QVERIFY(filled != empty);

    bar.setMinimum(minimum);
    bar.setMaximum(maximum);
    bar.setPosition(position);
    const QImage image = render(bar);
    // Samples 5% of the width (10 px) either side of the expected edge; at a fraction of 0 or 1
    // one side lies off the bar and is skipped.
    if (fraction > 0)
        QCOMPARE(at(image, fraction - 0.05), filled);
    if (fraction < 1)
        QCOMPARE(at(image, fraction + 0.05), empty);
}

void TestWidgets::captionDrawnInItsColour()
{
    CaptionLabel caption;
    QFont font = caption.font();
    font.setPixelSize(30);
    caption.setFont(font);
    caption.setText(QStringLiteral("Egzamin"));
    caption.resize(caption.sizeHint());
    // The size hint must be at least as wide as the text's advance at 30 px, so the sized label
    // does not clip the word.
    QVERIFY(caption.sizeHint().width() > QFontMetrics(font).horizontalAdvance(QStringLiteral("Egzamin")) - 1);

    // Navy (0, 0, 128) is the caption's default colour; after recolouring, no pixel of it may
    // remain.
    QVERIFY(countColor(render(caption), QColor(0, 0, 128), caption.rect()) > 0);
    caption.setColor(QColor(200, 0, 0));
    const QImage image = render(caption);
    QVERIFY(countColor(image, QColor(200, 0, 0), caption.rect()) > 0);
    QCOMPARE(countColor(image, QColor(0, 0, 128), caption.rect()), 0);
}

void TestWidgets::pictureBoxLoadsAndStretches()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Red on the left, blue on the right, twice as wide as high.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 10, 10, Qt::red);
    const QString png = dir.filePath(QStringLiteral("znak.png"));
    QVERIFY(picture.save(png));

    PictureBox box;
    box.resize(100, 100);
    QVERIFY(box.load(png));
    QCOMPARE(box.property("source").toString(), png);

    // Stretched over the whole square, so even the top and bottom rows show the picture.
    QImage image = render(box);
    // The picture is stretched without keeping its aspect, so rows 2 and 97 of the 100 by 100 box
    // show it; at its own aspect it would cover only y 25 to 74.
    QCOMPARE(image.pixelColor(25, 2), QColor(Qt::red));
    QCOMPARE(image.pixelColor(75, 97), QColor(Qt::blue));

    box.resize(60, 30);
    image = render(box);
    // At 60 by 30 the red half spans x 0 to 29 and the blue half x 30 to 59; x 14 and x 46 stay
    // clear of the seam.
    QCOMPARE(image.pixelColor(14, 15), QColor(Qt::red));
    QCOMPARE(image.pixelColor(46, 15), QColor(Qt::blue));

    const QString jpeg = dir.filePath(QStringLiteral("skrzyzowanie.jpg"));
    QImage photo(32, 24, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QVERIFY(photo.save(jpeg, "JPEG"));
    QVERIFY(box.load(jpeg));
    QCOMPARE(box.source(), jpeg);
    // The pixmap keeps the file's own 32 by 24 size whatever size the box has.
    QCOMPARE(box.pixmap().size(), QSize(32, 24));

    box.clearPicture();
    // Clearing empties both the source path and the pixmap.
    QCOMPARE(box.property("source").toString(), QString());
    QVERIFY(box.pixmap().isNull());
}

void TestWidgets::pictureBoxKeepsPictureOnFailure()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = dir.filePath(QStringLiteral("znak.png"));
    QVERIFY(picture.save(png));
    const QString fake = dir.filePath(QStringLiteral("opis.jpg"));
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("to nie jest obrazek\r\n");
    file.close();

    PictureBox box;
    QVERIFY(box.load(png));
    // The cache key identifies the loaded pixmap, so an unchanged key after a failed load shows
    // that the same picture is still held.
    const qint64 shown = box.pixmap().cacheKey();

    // A missing file and a text file named .jpg must both fail to load and leave the earlier
    // source and pixmap in place.
    for (const QString &bad : {dir.filePath(QStringLiteral("brak.png")), fake}) {
        QVERIFY2(!box.load(bad), qPrintable(bad));
        QCOMPARE(box.source(), png);
        QCOMPARE(box.pixmap().cacheKey(), shown);
    }
}

QTEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
