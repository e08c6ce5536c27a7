// The report template of the sample installation (content/userdata/testy.rav, made by the
// content generator): it must name each of the hundred report values exactly once, and once
// filled in it must fit on a single A4 page, laid out the way the report window lays it out.

#include "core/reportparameters.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

Q_DECLARE_METATYPE(ReportParameters)

namespace {

// The margins the report window prints with.
const QMarginsF kMargins(15, 15, 15, 15);

QStringList parameterNames()
{
    QStringList names;
    for (const char *stem : {"pnr", "prawodp", "odp"})
        for (int slot = 1; slot <= 32; ++slot)
            names << QLatin1String(stem) + QString::number(slot);
    names << QStringLiteral("kategoria") << QStringLiteral("czas") << QStringLiteral("punktow")
          << QStringLiteral("wynik");
    return names;
}

// A report's values: question numbers from `firstNumber` on, the correct answers, and the
// answers given (`answered` of them, the rest left empty as for unanswered questions).
ReportParameters sample(int firstNumber, int answered, const QString &kategoria, const QString &czas,
                        const QString &punktow, const QString &wynik)
{
    ReportParameters p;
    for (int slot = 1; slot <= 32; ++slot)
        p.append({QStringLiteral("pnr%1").arg(slot), QString::number(firstNumber + slot * 7)});
    for (int slot = 1; slot <= 32; ++slot) {
        const QString right =
            slot <= 20 ? (slot % 2 ? QStringLiteral("T") : QStringLiteral("N")) : QString(QChar('A' + slot % 3));
        p.append({QStringLiteral("prawodp%1").arg(slot), right});
    }
    for (int slot = 1; slot <= 32; ++slot) {
        const QString given = slot > answered ? QString() : (slot <= 20 ? QStringLiteral("N") : QStringLiteral("C"));
        p.append({QStringLiteral("odp%1").arg(slot), given});
    }
    p.append({QStringLiteral("kategoria"), kategoria});
    p.append({QStringLiteral("czas"), czas});
    p.append({QStringLiteral("punktow"), punktow});
    p.append({QStringLiteral("wynik"), wynik});
    return p;
}

} // namespace

class TestReportTemplate : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void namesEachValueOnce_data();
    void namesEachValueOnce();
    void namesNothingElse();
    void fitsOneA4Page_data();
    void fitsOneA4Page();

private:
    QString m_template;
};

void TestReportTemplate::initTestCase()
{
    const QString path = qEnvironmentVariable("KWERDAL_SOURCE_DIR") + QStringLiteral("/content/userdata/testy.rav");
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(QStringLiteral("cannot read %1").arg(path)));
    m_template = QString::fromUtf8(file.readAll());
    QVERIFY(!m_template.isEmpty());
}

void TestReportTemplate::namesEachValueOnce_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : parameterNames())
        QTest::newRow(qPrintable(name)) << name;
}

void TestReportTemplate::namesEachValueOnce()
{
    QFETCH(QString, name);
    QCOMPARE(m_template.count(QStringLiteral("{{") + name + QStringLiteral("}}")), 1);
}

void TestReportTemplate::namesNothingElse()
{
    // A placeholder the report does not know would be printed as it is written.
    static const QRegularExpression placeholder(QStringLiteral(R"(\{\{\s*([A-Za-z0-9_]+)\s*\}\})"));
    QStringList unknown;
    const QStringList known = parameterNames();
    for (auto it = placeholder.globalMatch(m_template); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (!known.contains(name))
            unknown << name;
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(unknown.join(QLatin1Char(' '))));
}

void TestReportTemplate::fitsOneA4Page_data()
{
    QTest::addColumn<ReportParameters>("parameters");
    QTest::newRow("passed, every question answered")
        << sample(1, 32, QStringLiteral("B"), QStringLiteral("12.03.2013, 14:05:09"),
                  QStringLiteral("74 na 74 (100,0 %)"), QStringLiteral("POZYTYWNY"));
    QTest::newRow("failed, nothing answered")
        << sample(1, 0, QStringLiteral("A"), QStringLiteral("01.01.2013, 00:00:00"), QStringLiteral("0 na 74 (0,0 %)"),
                  QStringLiteral("NEGATYWNY"));
    QTest::newRow("widest values") << sample(1260, 20, QStringLiteral("C"),
                                             QStringLiteral("Wednesday, 31 December 2031, 23:59:59 CET"),
                                             QStringLiteral("67 na 74 (90,5 %)"), QStringLiteral("NEGATYWNY"));
}

void TestReportTemplate::fitsOneA4Page()
{
    QFETCH(ReportParameters, parameters);
    const QString html = fillReportTemplate(m_template, parameters);
    QVERIFY2(!html.contains(QStringLiteral("{{")), "a placeholder was left unfilled");

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kMargins, QPageLayout::Millimeter));
        QTextDocument document;
        document.setHtml(html);
        document.documentLayout()->setPaintDevice(&writer);
        const QSizeF page(writer.width(), writer.height());
        document.setPageSize(page);
        QCOMPARE(document.pageCount(), 1);

        QPainter painter(&writer);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, 0), page);
        document.documentLayout()->draw(&painter, context);
    }
    // and the file written holds one page
    static const QRegularExpression pageObject(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
    QCOMPARE(QString::fromLatin1(pdf.data()).count(pageObject), 1);
}

QTEST_MAIN(TestReportTemplate)
#include "tst_reporttemplate.moc"
