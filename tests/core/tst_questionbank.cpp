/*
 * Tests the question bank reader. bankLineOf maps a category letter and a question number to a
 * bank file and a line in it, and readQuestion reads and splits that line from a folder. mediaPath
 * and mediaKindOf locate and classify a question's picture or film. The reading tests share a
 * small fixture bank written into a sandbox, and failures are expected as KwerdalError with fixed
 * messages.
 */
#include "core/kwerdalerror.h"
#include "core/questionbank.h"
#include "sandbox.h"

#include <QDir>
#include <QTest>

Q_DECLARE_METATYPE(MediaKind)

class TestQuestionBank : public QObject
{
    Q_OBJECT
private slots:
    void lineOfNumber_data();
    void lineOfNumber();
    void readsBasicAndSpecialistRecords();
    void failures_data();
    void failures();
    void media_data();
    void media();
};

void TestQuestionBank::lineOfNumber_data()
{
    QTest::addColumn<QString>("kategoria");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("line");

    // Numbers up to 1297 are basic questions in one shared file for every category, with the line
    // equal to the number.
    QTest::newRow("first basic") << "A" << 1 << "0wx.dll" << 1;
    QTest::newRow("last basic") << "C" << 1297 << "0wx.dll" << 1297;
    QTest::newRow("first of A") << "A" << 1298 << "0wa.dll" << 1;
    QTest::newRow("last of A") << "A" << 1463 << "0wa.dll" << 166;
    QTest::newRow("last of B") << "B" << 1479 << "02x.dll" << 182;
    QTest::newRow("last of C") << "C" << 1498 << "02xc.dll" << 201;
    QTest::newRow("D") << "D" << 1300 << "bazad.txt" << 3;
    QTest::newRow("T") << "T" << 1300 << "bazat.txt" << 3;
    QTest::newRow("no category") << "" << 1300 << "" << 3;
    QTest::newRow("lower case is no category") << "a" << 1300 << "" << 3;
}

void TestQuestionBank::lineOfNumber()
{
    QFETCH(QString, kategoria);
    QFETCH(int, number);
    QFETCH(QString, file);
    QFETCH(int, line);
    const BankLine where = bankLineOf(kategoria, number);
    QCOMPARE(where.file, file);
    QCOMPARE(where.line, line);
}

namespace {

void writeFixtureBank(const Sandbox &sandbox)
{
    writeBytes(sandbox.path("0wx.dll"), "\xEF\xBB\xBF"
                                        "naglowek, nigdy nieczytany\r\n"
                                        "\"Czy wolno wyprzedzać na przejściu?\",N,\"przejscie 1.jpg\",3\r\n"
                                        "\"Czy to znak STOP?\",T,stop.wmv,2\r\n"
                                        "krotka,T\r\n"
                                        "\"Punkty nie są liczbą\",T,a.jpg,trzy");
    writeBytes(sandbox.path("0wa.dll"),
               "naglowek\n"
               "\"Jaka jest najwyższa prędkość motocykla?\",\"50 km/h\",\"90 km/h\",\"140 km/h\",B,moto.jpg,3\n");
}

} // namespace

void TestQuestionBank::readsBasicAndSpecialistRecords()
{
    Sandbox sandbox;
    writeFixtureBank(sandbox);
    const QuestionRecord basic = readQuestion(sandbox.root(), "A", 1);
    QCOMPARE(basic.field(BasicField::Text), QStringLiteral("Czy wolno wyprzedzać na przejściu?"));
    QCOMPARE(basic.field(BasicField::Answer), QStringLiteral("N"));
    QCOMPARE(basic.field(BasicField::Media), QStringLiteral("przejscie 1.jpg"));
    QCOMPARE(basic.field(BasicField::Points), QStringLiteral("3"));

    // For category A, 1298 reads the first line after the header of 0wa.dll and keeps all seven
    // fields in order.
    const QuestionRecord specialist = readQuestion(sandbox.root(), "A", 1298);
    QCOMPARE(specialist.fields(), (QStringList{"Jaka jest najwyższa prędkość motocykla?", "50 km/h", "90 km/h",
                                               "140 km/h", "B", "moto.jpg", "3"}));
}

void TestQuestionBank::failures_data()
{
    QTest::addColumn<QString>("kategoria");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("message");

    // The message names the line asked for: basic 5 reports 5, while specialist 1300 reports 3,
    // its line within 0wa.dll.
    QTest::newRow("line beyond the end") << "A" << 5 << 0 << "List index out of bounds (5)";
    QTest::newRow("specialist line beyond the end") << "A" << 1300 << 0 << "List index out of bounds (3)";
    QTest::newRow("negative line") << "A" << -2 << 0 << "List index out of bounds (-2)";
    QTest::newRow("short line") << "A" << 3 << BasicField::Points << "List index out of bounds (3)";
    // The full path of the missing file is part of the message, so %1 is replaced by the sandbox
    // root before comparing.
    QTest::newRow("missing specialist file")
        << "B" << 1298 << 0 << "Cannot open file \"%1/02x.dll\". No such file or directory";
}

void TestQuestionBank::failures()
{
    QFETCH(QString, kategoria);
    QFETCH(int, number);
    QFETCH(int, field);
    QFETCH(QString, message);
    Sandbox sandbox;
    writeFixtureBank(sandbox);
    try {
        // The error may come from reading or from asking for the field, so both are called inside
        // the try.
        readQuestion(sandbox.root(), kategoria, number).field(field);
        QFAIL("the broken question was read");
    } catch (const KwerdalError &e) {
        QCOMPARE(e.message(), message.contains("%1") ? message.arg(sandbox.root()) : message);
    }
}

void TestQuestionBank::media_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<MediaKind>("kind");

    // Only lower-case .wmv and .jpg names of existing files count; the text after the last full
    // stop decides, and a folder or a missing file gives None.
    QTest::newRow("film with a blank") << "film 1.wmv" << MediaKind::Film;
    QTest::newRow("picture") << "znak.jpg" << MediaKind::Picture;
    QTest::newRow("capital extension is not a film") << "Film.WMV" << MediaKind::None;
    QTest::newRow("jpeg is not jpg") << "zdjecie.jpeg" << MediaKind::None;
    QTest::newRow("png") << "gwiazda.png" << MediaKind::None;
    QTest::newRow("missing film") << "brak.wmv" << MediaKind::None;
    QTest::newRow("folder named like a film") << "katalog.wmv" << MediaKind::None;
    QTest::newRow("empty field") << "" << MediaKind::None;
    QTest::newRow("last full stop decides") << "a.jpg.wmv" << MediaKind::Film;
}

void TestQuestionBank::media()
{
    QFETCH(QString, field);
    QFETCH(MediaKind, kind);
    Sandbox sandbox;
    // Every name except brak.wmv and katalog.wmv exists as a file; katalog.wmv is then made a
    // folder.
    for (const char *name : {"film 1.wmv", "znak.jpg", "Film.WMV", "zdjecie.jpeg", "gwiazda.png", "a.jpg.wmv"})
        writeBytes(mediaPath(sandbox.root(), name), "x");
    QDir().mkpath(mediaPath(sandbox.root(), "katalog.wmv"));
    // mediaPath joins the root, the obrazki_trelka/filmy folder and the field unchanged, even for
    // an empty field.
    QCOMPARE(mediaPath(sandbox.root(), field), sandbox.root() + "/obrazki_trelka/filmy/" + field);
    QCOMPARE(mediaKindOf(mediaPath(sandbox.root(), field)), kind);
}

QTEST_APPLESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
