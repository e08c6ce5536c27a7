#pragma once

#include <QByteArray>
#include <QString>

// The title a browser gives a served HTML document as document.title: the text of its first
// <title> element with character references decoded and white space collapsed and trimmed; a
// document without one has the empty title. body is the document as the server sent it and
// contentType the response's Content-Type header; the text is read in the charset that header
// names, else in the one the document declares in a <meta>, else as UTF-8.
QString documentTitle(const QByteArray &body, const QByteArray &contentType);

// The document's text, read as documentTitle reads it.
QString decodeDocument(const QByteArray &body, const QByteArray &contentType);
