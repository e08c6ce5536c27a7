/*
 * Turns the bytes of a served HTML page into text and pulls out its title. decodeDocument picks
 * the charset in a fixed order: a byte order mark, then the Content-Type charset parameter, then a
 * <meta> in the first 1024 bytes, then UTF-8. decodeWith maps that label to a decoder.
 * documentTitle then cuts the text between the first <title> and the next </title>, replaces
 * character references through decodeReferences, and collapses white space last, so a space
 * written as a reference is collapsed too.
 */
#include "core/documenttitle.h"

#include "core/cp1250.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

namespace {

// The charset=... parameter of a Content-Type value, lower case; empty when there is none.
QByteArray charsetParameter(const QByteArray &value)
{
    static const QRegularExpression charset(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:+-]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    // fromLatin1 maps each byte to one character, so the pattern can run over any bytes. The label
    // is lowered so that "Windows-1250" and "windows-1250" compare equal in decodeWith;
    // "text/html; charset=\"UTF-8\"" gives "utf-8".
    const QRegularExpressionMatch match = charset.match(QString::fromLatin1(value));
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

// The charset the document declares in its first bytes, as a browser's prescan finds it: a
// <meta charset> or a <meta http-equiv="Content-Type" content="...; charset=...">.
QByteArray declaredCharset(const QByteArray &body)
{
    static const QRegularExpression meta(QStringLiteral("<meta\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression direct(QStringLiteral("\\bcharset\\s*=\\s*[\"']?([A-Za-z0-9_.:+-]+)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the first 1024 bytes are searched. The first <meta> tag holding charset= anywhere
    // inside it wins, which covers both <meta charset> and the http-equiv content form.
    const QString head = QString::fromLatin1(body.left(1024));
    for (auto it = meta.globalMatch(head); it.hasNext();) {
        const QRegularExpressionMatch found = direct.match(it.next().captured(0));
        if (found.hasMatch())
            return found.captured(1).toLatin1().toLower();
    }
    return QByteArray();
}

// Windows-1250 labels go through the program's own table and the Latin-1 labels through
// fromLatin1; every other label goes to QStringDecoder.
QString decodeWith(const QByteArray &charset, const QByteArray &body)
{
    if (charset == "windows-1250" || charset == "cp1250" || charset == "x-cp1250")
        return decodeCp1250(body);
    // Browsers read a page labelled Latin-1 as Windows-1252; the letters a title holds are the same.
    if (charset == "iso-8859-1" || charset == "latin1" || charset == "us-ascii" || charset == "ascii")
        return QString::fromLatin1(body);
    QStringDecoder decoder(charset.constData(), QStringDecoder::Flag::Stateless);
    // An unknown label leaves the decoder invalid and falls back to UTF-8, so no label makes
    // decoding fail.
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    return decoder.decode(body);
}

// The named references a title is likely to hold: markup, Latin-1 and the Polish letters.
const QHash<QString, char16_t> &namedReferences()
{
    // Only names in this table are decoded; each maps to a single UTF-16 unit.
    static const QHash<QString, char16_t> names = {
        {QStringLiteral("amp"), u'&'},      {QStringLiteral("lt"), u'<'},       {QStringLiteral("gt"), u'>'},
        {QStringLiteral("quot"), u'"'},     {QStringLiteral("apos"), u'\''},    {QStringLiteral("nbsp"), 0xA0},
        {QStringLiteral("copy"), 0xA9},     {QStringLiteral("reg"), 0xAE},      {QStringLiteral("deg"), 0xB0},
        {QStringLiteral("sect"), 0xA7},     {QStringLiteral("middot"), 0xB7},   {QStringLiteral("laquo"), 0xAB},
        {QStringLiteral("raquo"), 0xBB},    {QStringLiteral("ndash"), 0x2013},  {QStringLiteral("mdash"), 0x2014},
        {QStringLiteral("hellip"), 0x2026}, {QStringLiteral("bdquo"), 0x201E},  {QStringLiteral("rdquo"), 0x201D},
        {QStringLiteral("ldquo"), 0x201C},  {QStringLiteral("lsquo"), 0x2018},  {QStringLiteral("rsquo"), 0x2019},
        {QStringLiteral("euro"), 0x20AC},   {QStringLiteral("times"), 0xD7},    {QStringLiteral("divide"), 0xF7},
        {QStringLiteral("Oacute"), 0xD3},   {QStringLiteral("oacute"), 0xF3},   {QStringLiteral("Aacute"), 0xC1},
        {QStringLiteral("aacute"), 0xE1},   {QStringLiteral("Eacute"), 0xC9},   {QStringLiteral("eacute"), 0xE9},
        {QStringLiteral("Iacute"), 0xCD},   {QStringLiteral("iacute"), 0xED},   {QStringLiteral("Uacute"), 0xDA},
        {QStringLiteral("uacute"), 0xFA},   {QStringLiteral("Yacute"), 0xDD},   {QStringLiteral("yacute"), 0xFD},
        {QStringLiteral("Auml"), 0xC4},     {QStringLiteral("auml"), 0xE4},     {QStringLiteral("Ouml"), 0xD6},
        {QStringLiteral("ouml"), 0xF6},     {QStringLiteral("Uuml"), 0xDC},     {QStringLiteral("uuml"), 0xFC},
        {QStringLiteral("szlig"), 0xDF},    {QStringLiteral("Ccedil"), 0xC7},   {QStringLiteral("ccedil"), 0xE7},
        {QStringLiteral("Aogon"), 0x104},   {QStringLiteral("aogon"), 0x105},   {QStringLiteral("Cacute"), 0x106},
        {QStringLiteral("cacute"), 0x107},  {QStringLiteral("Eogon"), 0x118},   {QStringLiteral("eogon"), 0x119},
        {QStringLiteral("Lstrok"), 0x141},  {QStringLiteral("lstrok"), 0x142},  {QStringLiteral("Nacute"), 0x143},
        {QStringLiteral("nacute"), 0x144},  {QStringLiteral("Sacute"), 0x15A},  {QStringLiteral("sacute"), 0x15B},
        {QStringLiteral("Zacute"), 0x179},  {QStringLiteral("zacute"), 0x17A},  {QStringLiteral("Zdot"), 0x17B},
        {QStringLiteral("zdot"), 0x17C},    {QStringLiteral("shy"), 0xAD},      {QStringLiteral("ensp"), 0x2002},
        {QStringLiteral("emsp"), 0x2003},   {QStringLiteral("thinsp"), 0x2009}, {QStringLiteral("bull"), 0x2022},
    };
    return names;
}

// A numeric reference's code point as a browser reads it: nothing valid becomes U+FFFD.
QString codePointText(uint code)
{
    // Zero, anything past U+10FFFF and the surrogate range become U+FFFD; decodeReferences passes
    // 0x110000 to force that case.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = 0xFFFD;
    const char32_t point = code;
    return QString::fromUcs4(&point, 1);
}

QString decodeReferences(const QString &text)
{
    // The trailing semicolon is optional, so "&amp" and "&amp;" both decode. A name is read
    // greedily, so "&ampx" is the unknown name ampx and stays as written.
    static const QRegularExpression reference(QStringLiteral("&(#[xX][0-9A-Fa-f]+|#[0-9]+|[A-Za-z][A-Za-z0-9]*);?"));
    QString out;
    qsizetype done = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString body = match.captured(1);
        QString replacement;
        if (body.startsWith(QLatin1Char('#'))) {
            const bool hex = body.size() > 1 && (body.at(1) == QLatin1Char('x') || body.at(1) == QLatin1Char('X'));
            bool ok = false;
            // A number too long for 64 bits fails the parse and, like any value past U+10FFFF,
            // becomes U+FFFD; "&#x41;" gives A and "&#0;" gives U+FFFD.
            const qulonglong code = body.mid(hex ? 2 : 1).toULongLong(&ok, hex ? 16 : 10);
            replacement = codePointText(ok && code <= 0x10FFFF ? uint(code) : 0x110000);
        } else {
            const auto named = namedReferences().constFind(body);
            // A name we do not know stays as written, as it would for a name no browser knows.
            if (named == namedReferences().constEnd())
                continue;
            replacement = QChar(named.value());
        }
        // done marks the end of the last replaced match. A skipped unknown name is copied along
        // with the text before the next replacement, or by the tail copy after the loop.
        out += QStringView(text).mid(done, match.capturedStart() - done);
        out += replacement;
        done = match.capturedEnd();
    }
    out += QStringView(text).mid(done);
    return out;
}

// document.title strips and collapses ASCII white space only: a no-break space stays.
QString collapseAsciiWhiteSpace(const QString &text)
{
    QString out;
    bool pendingBlank = false;
    for (const QChar c : text) {
        const bool blank = c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
        if (blank) {
            // A blank becomes pending only once something has been written, so leading blanks
            // vanish. A pending blank is written only before the next character, so trailing
            // blanks vanish too: "  a \n b  " gives "a b".
            pendingBlank = !out.isEmpty();
            continue;
        }
        if (pendingBlank)
            out += QLatin1Char(' ');
        pendingBlank = false;
        out += c;
    }
    return out;
}

} // namespace

QString decodeDocument(const QByteArray &body, const QByteArray &contentType)
{
    // A byte order mark outranks every label, as in a browser.
    if (body.startsWith("\xEF\xBB\xBF"))
        return decodeWith("utf-8", body.mid(3));
    // Each mark is cut off before decoding, so it never appears in the text.
    if (body.startsWith("\xFF\xFE"))
        return decodeWith("utf-16le", body.mid(2));
    if (body.startsWith("\xFE\xFF"))
        return decodeWith("utf-16be", body.mid(2));
    QByteArray charset = charsetParameter(contentType);
    if (charset.isEmpty())
        charset = declaredCharset(body);
    return decodeWith(charset.isEmpty() ? QByteArray("utf-8") : charset, body);
}

QString documentTitle(const QByteArray &body, const QByteArray &contentType)
{
    const QString text = decodeDocument(body, contentType);
    // The title's text runs to the first </title>; tags inside it are text, as the parser reads it.
    static const QRegularExpression open(QStringLiteral("<title(\\s[^>]*)?>"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression close(QStringLiteral("</title\\s*>"), QRegularExpression::CaseInsensitiveOption);
    // The pattern needs white space or > after the name, so <titles> or <titlebar> is not taken
    // for a title.
    const QRegularExpressionMatch start = open.match(text);
    if (!start.hasMatch())
        return QString();
    const QRegularExpressionMatch end = close.match(text, start.capturedEnd());
    // Without a closing tag, the title runs to the end of the document.
    const qsizetype stop = end.hasMatch() ? end.capturedStart() : text.size();
    return collapseAsciiWhiteSpace(decodeReferences(text.mid(start.capturedEnd(), stop - start.capturedEnd())));
}
