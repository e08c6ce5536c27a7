// The test report: the parameters of the ended test go into the HTML template "testy.rav", which
// is laid out with QTextDocument and painted to the default printer or into a PDF file.

#include "reports/testreport.h"

#include "core/kwerdalerror.h"
#include "core/localfileurl.h"
#include "core/runstate.h"
#include "core/textfile.h"
#include "core/userdata.h"
#include "ui/handlers.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>

#include <memory>

namespace {

// The author the saved PDF names, and the title the print job carries in the printer queue.
const char kDocumentAuthor[] = "QRV";
const char kPrintJobTitle[] = "Kwerdal – raport z testu";

// The page of a report: the paper the device has, with a margin the template can rely on.
const QMarginsF kReportMargins(15, 15, 15, 15);

// The small window that tells which page is being made while a report runs. It does not block
// the main window; it goes away with the run.
class ReportStatus
{
public:
    ReportStatus(QWidget *owner, int pages)
        : m_dialog(std::make_unique<QProgressDialog>(owner))
    {
        m_dialog->setWindowTitle(QStringLiteral("Report Status"));
        m_dialog->setCancelButton(nullptr);
        m_dialog->setAutoClose(false);
        m_dialog->setAutoReset(false);
        m_dialog->setMinimumDuration(0);
        m_dialog->setRange(0, pages);
        m_dialog->setValue(0);
        m_dialog->show();
    }
    ~ReportStatus() { m_dialog->close(); }

    void show(const QString &text, int pagesDone)
    {
        m_dialog->setLabelText(text);
        m_dialog->setValue(pagesDone);
        // The report is made in one go on the interface thread; without this the window would
        // only ever show its last state. Clicks wait until the report is done.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    std::unique_ptr<QProgressDialog> m_dialog;
};

// Where object `number` starts, as the cross-reference table at `xrefAt` says; -1 when the table
// is not one this code reads or the object is not in use.
qint64 objectOffset(const QByteArray &pdf, qint64 xrefAt, int number)
{
    auto skipLineEnd = [&pdf](qsizetype pos) {
        while (pos < pdf.size() && (pdf.at(pos) == '\r' || pdf.at(pos) == '\n'))
            ++pos;
        return pos;
    };
    if (!pdf.mid(xrefAt, 4).startsWith("xref"))
        return -1;
    qsizetype pos = skipLineEnd(xrefAt + 4);
    for (;;) {
        qsizetype lineEnd = pos;
        while (lineEnd < pdf.size() && pdf.at(lineEnd) != '\n' && pdf.at(lineEnd) != '\r')
            ++lineEnd;
        const QList<QByteArray> header = pdf.mid(pos, lineEnd - pos).simplified().split(' ');
        bool firstOk = false;
        bool countOk = false;
        const qint64 first = header.value(0).toLongLong(&firstOk);
        const qint64 count = header.value(1).toLongLong(&countOk);
        if (header.size() != 2 || !firstOk || !countOk)
            return -1; // the trailer, without the object in any subsection
        const qsizetype entries = skipLineEnd(lineEnd);
        if (number >= first && number < first + count) {
            // Entries are 20 bytes: ten digits of offset, five of generation, "n" or "f".
            const QByteArray entry = pdf.mid(entries + (number - first) * 20, 20);
            if (entry.size() != 20 || entry.at(17) != 'n')
                return -1;
            bool ok = false;
            const qint64 offset = entry.left(10).toLongLong(&ok);
            return ok && offset < pdf.size() ? offset : -1;
        }
        pos = entries + count * 20;
    }
}

// Qt's PDF writer has no author field. The author goes in the way PDF editors amend a file: an
// incremental update after the original bytes writes the document information object once more,
// with /Author added, under a cross-reference section and trailer of its own that point back to
// the original ones. A file this code does not recognise is left as it is.
void addDocumentAuthor(QByteArray &pdf, const QString &author)
{
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (trailerAt < 0)
        return;
    static const QRegularExpression trailerPattern(
        QStringLiteral(R"(^trailer\s*<<(.*)>>\s*startxref\s+(\d+)\s+%%EOF\s*$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch trailer = trailerPattern.match(QString::fromLatin1(pdf.mid(trailerAt)));
    if (!trailer.hasMatch())
        return;
    QString dictionary = trailer.captured(1);
    const qint64 xrefAt = trailer.captured(2).toLongLong();
    static const QRegularExpression infoPattern(QStringLiteral(R"(/Info\s+(\d+)\s+(\d+)\s+R)"));
    const QRegularExpressionMatch info = infoPattern.match(dictionary);
    if (!info.hasMatch())
        return;
    const int infoNumber = info.captured(1).toInt();
    const int infoGeneration = info.captured(2).toInt();

    const qint64 infoAt = objectOffset(pdf, xrefAt, infoNumber);
    if (infoAt < 0)
        return;
    const qsizetype endAt = pdf.indexOf("endobj", infoAt);
    const qsizetype closeAt = endAt < 0 ? -1 : pdf.lastIndexOf(">>", endAt);
    if (closeAt <= infoAt)
        return;
    const QByteArray original = pdf.mid(infoAt, endAt - infoAt);
    if (!original.startsWith(QByteArray::number(infoNumber) + ' ') || original.contains("/Author"))
        return;

    // A literal string: the author is plain ASCII; the three characters with a meaning in a
    // literal are escaped all the same.
    QByteArray literal = author.toLatin1();
    literal.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");

    QByteArray update;
    if (!pdf.endsWith('\n'))
        update += '\n';
    const qint64 objectAt = pdf.size() + update.size();
    update += pdf.mid(infoAt, closeAt - infoAt) + "/Author (" + literal + ")\n" + pdf.mid(closeAt, endAt - closeAt) +
              "endobj\n";
    const qint64 newXrefAt = pdf.size() + update.size();
    update += "xref\n" + QByteArray::number(infoNumber) + " 1\n" +
              QByteArray::number(objectAt).rightJustified(10, '0') + ' ' +
              QByteArray::number(infoGeneration).rightJustified(5, '0') + " n \n";
    static const QRegularExpression previous(QStringLiteral(R"(/Prev\s+\d+)"));
    dictionary.remove(previous);
    update += "trailer\n<<" + dictionary.toLatin1() + "/Prev " + QByteArray::number(xrefAt) + "\n>>\nstartxref\n" +
              QByteArray::number(newXrefAt) + "\n%%EOF\n";
    pdf += update;
}

} // namespace

TestReport::TestReport(RunState &state, QWidget *testPage)
    : QObject(testPage)
    , m_state(state)
    , m_testPage(testPage)
{
    setObjectName(QStringLiteral("RvProject1"));
    connectHandler(testPage->findChild<QAbstractButton *>(QStringLiteral("AdvSmoothButton23")),
                   &QAbstractButton::clicked, this, &TestReport::AdvSmoothButton23Click);
    connectHandler(testPage->findChild<QAbstractButton *>(QStringLiteral("AdvSmoothButton76")),
                   &QAbstractButton::clicked, this, &TestReport::AdvSmoothButton76Click);
}

void TestReport::raport()
{
    m_parameters = reportParameters(m_state, QDateTime::currentDateTime());
}

void TestReport::AdvSmoothButton23Click()
{
    const QString templatePath = reportTemplatePath();
    if (!QFileInfo(templatePath).isFile())
        return;
    raport();
    const QString templateHtml = readTextFile(templatePath).text;

    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw KwerdalError(QStringLiteral("No default printer is set"));
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(kPrintJobTitle));
    printer.setCreator(QStringLiteral("Kwerdal"));
    printer.setPageMargins(kReportMargins, QPageLayout::Millimeter);
    runReport(templatePath, templateHtml, printer);
    if (printer.printerState() == QPrinter::Error)
        throw KwerdalError(QStringLiteral("The printer \"%1\" did not take the report").arg(printer.printerName()));
}

void TestReport::AdvSmoothButton76Click()
{
    const QString templatePath = reportTemplatePath();
    if (!QFileInfo(templatePath).isFile())
        return;
    raport();
    const QString templateHtml = readTextFile(templatePath).text;

    QFileDialog *dialog = saveDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    const QString fileName = dialog->selectedFiles().constFirst();

    // Made in memory first: the author is added to the finished document, and the file on disk
    // is replaced only by a complete report.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Raport z testu"));
        writer.setCreator(QStringLiteral("Kwerdal"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kReportMargins, QPageLayout::Millimeter));
        runReport(templatePath, templateHtml, writer);
    }
    QByteArray pdf = buffer.data();
    addDocumentAuthor(pdf, QString::fromUtf8(kDocumentAuthor));
    writeFileAtomically(fileName, pdf);
}

QFileDialog *TestReport::saveDialog()
{
    if (!m_saveDialog) {
        // Qt's own dialog on every desktop, so that it looks and behaves the same everywhere.
        // Over the window that holds the test page.
        m_saveDialog = new QFileDialog(m_testPage->window(), QStringLiteral("Zapisz raport z testu"));
        m_saveDialog->setObjectName(QStringLiteral("SaveDialog1"));
        m_saveDialog->setOption(QFileDialog::DontUseNativeDialog);
        m_saveDialog->setAcceptMode(QFileDialog::AcceptSave);
        m_saveDialog->setFileMode(QFileDialog::AnyFile);
        m_saveDialog->setNameFilter(QStringLiteral("pdf (*.pdf)"));
        m_saveDialog->setDefaultSuffix(QStringLiteral("pdf"));
        // A chosen file is replaced without a further question, as the learner picked it to save.
        m_saveDialog->setOption(QFileDialog::DontConfirmOverwrite);
    }
    return m_saveDialog;
}

void TestReport::runReport(const QString &templatePath, const QString &templateHtml, QPagedPaintDevice &device)
{
    QTextDocument document;
    // Pictures named in the template are found beside it.
    document.setBaseUrl(localFileUrl(templatePath));
    document.setHtml(fillReportTemplate(templateHtml, m_parameters));
    // Laid out in the device's own units, so that text breaks where it will be printed.
    document.documentLayout()->setPaintDevice(&device);
    const QSizeF page(device.width(), device.height());
    document.setPageSize(page);
    const int pages = document.pageCount();

    ReportStatus status(m_testPage->window(), pages);
    QPainter painter;
    if (!painter.begin(&device))
        throw KwerdalError(QStringLiteral("The report could not be started"));
    for (int index = 0; index < pages; ++index) {
        status.show(QStringLiteral("Generating page %1").arg(index + 1), index);
        if (index > 0)
            device.newPage();
        const QRectF view(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        status.show(QStringLiteral("Printing page %1").arg(index + 1), index + 1);
    }
    painter.end();
}
