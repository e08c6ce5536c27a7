#include "app/mainwindow.h"
#include "fixtureinstallation.h"
#include "guisupport.h"
#include "sandbox.h"
#include "ui/fontsetup.h"
#include "ui/kwerdalapplication.h"
#include "ui/uikit.h"
#include "widgets/picturebutton.h"
#include "windows/aboutdialog.h"
#include "windows/updatewindow.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace {

// The weight the face's file gives itself (its OS/2 table), where Qt would report the weight it was
// asked for even of a bold it makes up by smearing the regular face.
int weightClass(const QRawFont &face)
{
    const QByteArray os2 = face.fontTable("OS/2");
    if (os2.size() < 6)
        return -1;
    return (quint8(os2[4]) << 8) | quint8(os2[5]);
}

} // namespace

// Debian has no Georgia, which every caption asks for; its stand-in must be the face we ship, with
// the Polish letters drawn by that face itself rather than borrowed from a fallback of other widths.
class TestCaptionFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void captionFace_data();
    void captionFace();
    void menuCaptionsKeepOneLine();
    void unloadableFontIsLeftOut_data();
    void unloadableFontIsLeftOut();

private:
    QWidget *window(const QString &name) const;

    std::unique_ptr<Sandbox> m_sandbox;
};

void TestCaptionFonts::initTestCase()
{
    m_sandbox = std::make_unique<Sandbox>();
    writeFixtureInstallation(*m_sandbox);
    createApplicationWindows();
}

void TestCaptionFonts::cleanupTestCase()
{
    destroyApplicationWindows();
    m_sandbox.reset();
}

QWidget *TestCaptionFonts::window(const QString &name) const
{
    for (QWidget *w :
         {static_cast<QWidget *>(form1()), static_cast<QWidget *>(updateform()), static_cast<QWidget *>(aboutform())})
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void TestCaptionFonts::captionFace_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QByteArray>("textProperty");
    QTest::addColumn<bool>("bold");

    QTest::newRow("start page caption") << "Form1"
                                        << "infolabel" << QByteArray("text") << false;
    QTest::newRow("left menu button") << "Form1"
                                      << "AdvSmoothButton41" << QByteArray("text") << false;
    QTest::newRow("learning menu button") << "Form1"
                                          << "AdvSmoothButton31" << QByteArray("text") << false;
    QTest::newRow("about text field") << "aboutform"
                                      << "Memo1" << QByteArray("plainText") << false;
    QTest::newRow("update window label") << "updateform"
                                         << "Label1" << QByteArray("text") << false;
    // A badge is drawn in the bold of its button's font.
    QTest::newRow("answer badge, bold") << "Form1"
                                        << "Taktest" << QByteArray("badgeText") << true;
}

void TestCaptionFonts::captionFace()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QByteArray, textProperty);
    QFETCH(bool, bold);

    QWidget *top = this->window(window);
    QVERIFY(top);
    auto *widget = top->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    const QString caption = widget->property(textProperty.constData()).toString();
    QVERIFY2(std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.unicode() > 0x7f; }),
             "the caption has no Polish letter to check");

    QFont font = widget->font();
    QCOMPARE(font.families().value(0), QStringLiteral("Georgia"));
    if (bold)
        font.setBold(true);

    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Gelasio"));
    QCOMPARE(info.bold(), bold);

    // The face the text is set in, not a fallback: a bold drawn from its own file, and every letter
    // of the caption found in it.
    const QRawFont face = QRawFont::fromFont(font);
    QVERIFY(face.isValid());
    QCOMPARE(weightClass(face), bold ? 700 : 400);
    QString missing;
    for (const QChar c : caption)
        if (!c.isSpace() && !face.supportsCharacter(c))
            missing += c;
    QCOMPARE(missing, QString());
}

void TestCaptionFonts::menuCaptionsKeepOneLine()
{
    // In Georgia every caption of the 136-px left menu stands on one line under its picture; the
    // stand-in has Georgia's widths and must keep it so. The button leaves 6 px either side.
    const QList<PictureButton *> buttons = form1()->leftpanel->findChildren<PictureButton *>();
    QCOMPARE(buttons.size(), 7);
    QStringList wrapped;
    for (const PictureButton *button : buttons) {
        const QFontMetrics metrics(button->font());
        const QRect room(0, 0, button->width() - 12, button->height());
        const QRect oneLine = metrics.boundingRect(room, Qt::AlignHCenter, button->text());
        if (metrics.boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, button->text()).height() > oneLine.height())
            wrapped << button->text();
    }
    QCOMPARE(wrapped, QStringList());
}

void TestCaptionFonts::unloadableFontIsLeftOut_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("not a font") << true << QByteArray("<html>404 Not Found</html>");
    QTest::newRow("cut short") << true << readBytes(QStringLiteral(":/fonts/Gelasio-Regular.ttf")).left(4096);
}

void TestCaptionFonts::unloadableFontIsLeftOut()
{
    QFETCH(bool, exists);
    QFETCH(QByteArray, content);

    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("Gelasio-Regular.ttf"));
    if (exists)
        writeBytes(file, content);
    const QStringList substitutes = QFont::substitutes(QStringLiteral("Georgia"));

    QTest::ignoreMessage(
        QtWarningMsg, QRegularExpression(QStringLiteral("^Cannot load the font ") + QRegularExpression::escape(file)));
    installCaptionFonts({file});

    // Said and left out: what was installed before still stands in for Georgia.
    QCOMPARE(QFont::substitutes(QStringLiteral("Georgia")), substitutes);
    QCOMPARE(QFontInfo(georgia(16)).family(), QStringLiteral("Gelasio"));
}

int main(int argc, char *argv[])
{
    KwerdalApplication::prepare();
    KwerdalApplication app(argc, argv);
    TestCaptionFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captionfonts.moc"
