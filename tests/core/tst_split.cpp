/*
 * Tests Split, which breaks one bank line into fields. Commas and unquoted blanks or tabs separate
 * fields, double quotes group text along with its commas and blanks, and a doubled quote inside
 * quotes stands for one quote. The rows pin down empty fields, trailing commas, leading control
 * characters, unterminated quotes and an embedded NUL. A second overload fills a caller's list,
 * replacing what it held.
 */
#include "core/split.h"

#include <QTest>

class TestSplit : public QObject
{
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void replacesWhatTheListHeld();
};

void TestSplit::fields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("quoted texts keep their blanks")
        << R"("Czy wolno?",T,"film 1.wmv",3)" << QStringList{"Czy wolno?", "T", "film 1.wmv", "3"};
    QTest::newRow("unquoted blanks split fields")
        << "Czy wolno?,T,film 1.wmv,3" << QStringList{"Czy", "wolno?", "T", "film", "1.wmv", "3"};
    QTest::newRow("doubled quote inside a quoted field")
        << R"("Znak ""STOP"" nakazuje",N)" << QStringList{R"(Znak "STOP" nakazuje)", "N"};
    QTest::newRow("empty field between commas") << "a,,c" << QStringList{"a", "", "c"};
    // A final comma yields one empty field, but a comma followed only by blanks yields nothing
    // more.
    QTest::newRow("comma at the very end adds an empty field") << "a," << QStringList{"a", ""};
    QTest::newRow("blanks around a comma") << "a , b" << QStringList{"a", "b"};
    QTest::newRow("leading comma") << ",a" << QStringList{"", "a"};
    QTest::newRow("empty line") << "" << QStringList{};
    QTest::newRow("line of blanks") << "   \t " << QStringList{};
    // Control characters and blanks before the first field are skipped like whitespace.
    QTest::newRow("leading control characters skipped") << "\x01\t a,b" << QStringList{"a", "b"};
    QTest::newRow("comma followed by blanks at the end adds nothing") << "a, " << QStringList{"a"};
    QTest::newRow("two quotes give an empty field") << R"("",x)" << QStringList{"", "x"};
    QTest::newRow("unterminated quote runs to the end")
        << R"(a,"bez końca, dalej)" << QStringList{"a", "bez końca, dalej"};
    // A closing quote ends the field at once, so the text after it starts the next field.
    QTest::newRow("text right after a closing quote starts a new field")
        << R"("ab"cd,e)" << QStringList{"ab", "cd", "e"};
    // A quote opens a quoted field only at the field's start; elsewhere it is kept as data.
    QTest::newRow("quote inside an unquoted field is data") << R"(x"y"z)" << QStringList{R"(x"y"z)"};
    QTest::newRow("commas and blanks inside quotes") << R"("a, b ,c",2)" << QStringList{"a, b ,c", "2"};
    QTest::newRow("tab ends an unquoted field") << "a\tb,c" << QStringList{"a", "b", "c"};
    // QChar(0) is appended on its own, since a literal would stop at the NUL; nothing from the NUL
    // on is read.
    QTest::newRow("NUL ends the line") << QString("a,b") + QChar(0) + ",c" << QStringList{"a", "b"};
    QTest::newRow("Polish letters are ordinary characters") << "Żółć,ĄĘ" << QStringList{"Żółć", "ĄĘ"};
    QTest::newRow("specialist line") << R"("Jaki jest zakaz?","Wjazdu","Postoju","Zawracania",B,"znak 12.jpg",2)"
                                     << QStringList{"Jaki jest zakaz?", "Wjazdu", "Postoju", "Zawracania", "B",
                                                    "znak 12.jpg",      "2"};
}

void TestSplit::fields()
{
    QFETCH(QString, line);
    QFETCH(QStringList, expected);
    QCOMPARE(Split(line), expected);
}

void TestSplit::replacesWhatTheListHeld()
{
    QStringList list{"old", "entries"};
    // The overload writes into list: old entries are dropped, and an empty line leaves the list
    // empty.
    Split("x,y", list);
    QCOMPARE(list, (QStringList{"x", "y"}));
    Split("", list);
    QVERIFY(list.isEmpty());
}

QTEST_APPLESS_MAIN(TestSplit)
#include "tst_split.moc"
