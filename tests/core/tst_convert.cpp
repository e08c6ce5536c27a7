/*
 * Checks the integer conversion helpers and the error-dialog text helper with data-driven QTest
 * rows. strict expects StrToInt either to return the row's value or to throw KwerdalError whose
 * message quotes the text between doubled apostrophes. lenientFallsBack checks that StrToIntDef
 * returns its default for text it cannot read. The dialog pair checks that a full stop is added
 * only when the message lacks one. QTEST_APPLESS_MAIN runs the tests without creating any
 * application object.
 */
#include "core/convert.h"
#include "core/kwerdalerror.h"

#include <QTest>

class TestConvert : public QObject
{
    Q_OBJECT
private slots:
    void strict_data();
    void strict();
    void lenientFallsBack();
    void errorDialogTextEndsInFullStop_data();
    void errorDialogTextEndsInFullStop();
};

void TestConvert::strict_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    // Accepted forms are an optional sign, leading blanks and the full 32-bit range.
    QTest::newRow("digits") << "1463" << true << 1463;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("sign") << "-12" << true << -12;
    QTest::newRow("plus") << "+7" << true << 7;
    QTest::newRow("leading blanks") << "  42" << true << 42;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so it is written as a long long literal, negated, and cast
    // back to keep the column's int type.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    // Rejected rows carry a value of 0, which strict never reads.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    // Leading blanks pass but trailing ones fail. 2147483648 is one past the int maximum and must
    // be refused, not wrapped.
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("decimal") << "1.5" << false << 0;
    QTest::newRow("sign alone") << "-" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999" << false << 0;
}

void TestConvert::strict()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    // Valid rows compare the result and return early; every other row must throw.
    if (valid) {
        QCOMPARE(StrToInt(text), value);
        return;
    }
    try {
        StrToInt(text);
        // Reached only if StrToInt returned instead of throwing.
        QFAIL("accepted text that is not a number");
    } catch (const KwerdalError &e) {
        // For "abc" the expected message is ''abc'' is not a valid integer value.
        QCOMPARE(e.message(), QStringLiteral("''%1'' is not a valid integer value").arg(text));
    }
}

void TestConvert::lenientFallsBack()
{
    QCOMPARE(StrToIntDef("abc", 1), 1);
    // Empty text falls back to the default just as letters do.
    QCOMPARE(StrToIntDef("", 1), 1);
    QCOMPARE(StrToIntDef("845", 1), 845);
}

void TestConvert::errorDialogTextEndsInFullStop_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("without") << "List index out of bounds (5)"
                             << "List index out of bounds (5).";
    QTest::newRow("with") << "Plik uszkodzony."
                          << "Plik uszkodzony.";
    // Any text not already ending in a full stop gets one, so an empty message becomes a lone full
    // stop.
    QTest::newRow("empty") << ""
                           << ".";
}

void TestConvert::errorDialogTextEndsInFullStop()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorDialogText(message), shown);
}

QTEST_APPLESS_MAIN(TestConvert)
#include "tst_convert.moc"
