#pragma once

#include <QColor>
#include <QList>
#include <QVariantList>
#include <QWidget>

// A round dial with a needle and coloured sections along its scale; shows the answering time.
class CircularGauge : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(QVariantList sections READ sectionsAsVariant)
    Q_PROPERTY(QString valueText READ valueText)
public:
    struct Section
    {
        double from;
        double to;
        QColor color;
    };

    explicit CircularGauge(QWidget *parent = nullptr);

    double value() const { return m_value; }
    void setValue(double value);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);

    QList<Section> sections() const { return m_sections; }
    void setSections(const QList<Section> &sections);
    // Each section as a map with "from", "to" and "color" (a QColor).
    QVariantList sectionsAsVariant() const;

    // The value as the dial shows it: whole seconds in three digits, "015".
    QString valueText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_value = 0;
    double m_maximum = 100;
    QList<Section> m_sections;
};
