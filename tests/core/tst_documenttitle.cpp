/*
 * Passes raw response bodies and Content-Type header values to documentTitle and compares the
 * title it extracts. The rows cover whitespace collapsing, named and numeric character references,
 * missing, empty and unterminated titles, and the choice of charset. That choice runs from a byte
 * order mark, over the header's charset, over meta tags in the page. Without a usable label the
 * body is read as UTF-8. title only fetches each row and compares it. QTEST_GUILESS_MAIN provides
 * a core application without any GUI.
 */
#include "core/documenttitle.h"

#include <QTest>

// The title of a served page, read from its bytes as a browser's document.title reads it.
class TestDocumentTitle : public QObject
{
    Q_OBJECT
private slots:
    void title_data();
    void title();
};

void TestDocumentTitle::title_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("title");

    // A content type without a charset, so the encoding depends on the body alone.
    const QByteArray html("text/html");
    QTest::newRow("plain") << QByteArray("<html><head><title>21</title></head></html>") << html << "21";
    // Runs of CR, LF, tab and space fold into one space and both ends are trimmed: "\r\n  Wersja
    // \t\n 21 \n" gives "Wersja 21".
    QTest::newRow("blanks and line breaks")
        << QByteArray("<title>\r\n  Wersja \t\n 21 \n</title>") << html << "Wersja 21";
    // &nbsp; becomes U+00A0 and survives trimming, because only the blanks above are stripped.
    QTest::newRow("no-break space is no blank")
        << QByteArray("<title>&nbsp;21</title>") << html << QStringLiteral("\u00a021");
    QTest::newRow("named references") << QByteArray("<title>&lt;a&gt; &amp; &quot;b&quot; &oacute;&Lstrok;</title>")
                                      << html << QStringLiteral("<a> & \"b\" óŁ");
    // A &#0; reference is expected as the U+FFFD replacement character rather than a NUL.
    QTest::newRow("numeric references") << QByteArray("<title>&#50;&#x31; &#X105;&#0;</title>") << html
                                        << QStringLiteral("21 ą\ufffd");
    // Unknown names and a lone ampersand are kept as literal text.
    QTest::newRow("unknown name and bare ampersand")
        << QByteArray("<title>&nosuch; a & b</title>") << html << "&nosuch; a & b";
    QTest::newRow("empty") << QByteArray("<title></title>") << html << "";
    QTest::newRow("only blanks") << QByteArray("<title> \n </title>") << html << "";
    QTest::newRow("none") << QByteArray("<html><body><h1>21</h1></body></html>") << html << "";
    // An empty body with no content type gives an empty title rather than an error.
    QTest::newRow("empty body") << QByteArray() << QByteArray() << "";
    // The tag name matches in any case and may carry attributes. Only the first title element
    // counts.
    QTest::newRow("first of two, any case, with attributes")
        << QByteArray("<TITLE lang=\"pl\">20</TITLE><title>21</title>") << html << "20";
    // Title content is raw text, so markup inside it is not parsed.
    QTest::newRow("a tag inside is text") << QByteArray("<title>2<b>1</b></title>") << html << "2<b>1</b>";
    // An unclosed title runs to the end of the body.
    QTest::newRow("not closed") << QByteArray("<title>21") << html << "21";
    // The tag name must end right after "title", so titlebar does not match.
    QTest::newRow("titlebar is not a title") << QByteArray("<titlebar>x</titlebar>") << html << "";

    const QByteArray polishUtf8("<title>Żółć</title>");
    // The same title as Windows-1250 bytes. It decodes to the expected text only when that charset
    // is chosen.
    const QByteArray polishCp1250("<title>\xaf\xf3\xb3\xe6</title>");
    QTest::newRow("UTF-8 without a label") << polishUtf8 << html << "Żółć";
    QTest::newRow("charset of the response") << polishCp1250 << QByteArray("text/html; charset=windows-1250") << "Żółć";
    QTest::newRow("quoted charset, any case")
        << polishCp1250 << QByteArray("text/html; Charset=\"Windows-1250\"") << "Żółć";
    QTest::newRow("meta charset") << "<meta charset=windows-1250>" + polishCp1250 << html << "Żółć";
    QTest::newRow("meta http-equiv")
        << "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\">" + polishCp1250 << html
        << "Żółć";
    // The header's windows-1250 beats a meta tag claiming utf-8.
    QTest::newRow("response outranks the page")
        << "<meta charset=\"utf-8\">" + polishCp1250 << QByteArray("text/html; charset=windows-1250") << "Żółć";
    QTest::newRow("latin-1") << QByteArray("<title>\xf3</title>") << QByteArray("text/html; charset=iso-8859-1") << "ó";
    // A UTF-8 byte order mark in front beats the header's windows-1250 label.
    QTest::newRow("UTF-8 byte order mark outranks the label")
        << "\xef\xbb\xbf" + polishUtf8 << QByteArray("text/html; charset=windows-1250") << "Żółć";
    // An unrecognised label falls back to UTF-8 rather than failing.
    QTest::newRow("unknown charset read as UTF-8") << polishUtf8 << QByteArray("text/html; charset=no-such") << "Żółć";
}

void TestDocumentTitle::title()
{
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, title);
    QCOMPARE(documentTitle(body, contentType), title);
}

QTEST_GUILESS_MAIN(TestDocumentTitle)

#include "tst_documenttitle.moc"
