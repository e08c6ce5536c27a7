/*
 * Checks that localFileUrl turns a path into an address for the intended local file.
 * notTheLocalFile returns an empty string when they agree and otherwise the reason, which becomes
 * the failure message.
 */
#include "core/localfileurl.h"
#include "localaddress.h"

#include <QTest>

class TestLocalFileUrl : public QObject
{
    Q_OBJECT
private slots:
    void address_data();
    void address();
};

void TestLocalFileUrl::address_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("file"); // what the address stands for
    // Joined from the root: the installation's films, and the report template under APPDATA=/.
    QTest::newRow("film from the root") << "//obrazki_trelka/filmy/12.wmv"
                                        << "/obrazki_trelka/filmy/12.wmv";
    QTest::newRow("template from the root") << "//QRV/testy.rav"
                                            << "/QRV/testy.rav";
    // Runs of separators inside the path collapse to one in the file the address stands for.
    QTest::newRow("doubled separators inside") << "/opt//kwerdal///obrazki_trelka/filmy/1.wmv"
                                               << "/opt/kwerdal/obrazki_trelka/filmy/1.wmv";
    // "#" and "%20" must stay literal parts of the name, so "%20" names a file with those three
    // characters, not a blank.
    QTest::newRow("blanks, #, % and Polish letters") << "/home/ania/zażółć #1 %20 x/obrazki_trelka/filmy/7.wmv"
                                                     << "/home/ania/zażółć #1 %20 x/obrazki_trelka/filmy/7.wmv";
}

void TestLocalFileUrl::address()
{
    QFETCH(QString, path);
    QFETCH(QString, file);
    const QString why = notTheLocalFile(localFileUrl(path), file);
    QVERIFY2(why.isEmpty(), qPrintable(why));
}

QTEST_APPLESS_MAIN(TestLocalFileUrl)
#include "tst_localfileurl.moc"
