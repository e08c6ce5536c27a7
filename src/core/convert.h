#pragma once

#include <QString>

// Strict conversion of stored text to a whole number: optional leading blanks, an optional
// sign and decimal digits, nothing after them, within 32 bits. Anything else fails with
// "''%s'' is not a valid integer value".
int StrToInt(const QString &text);

// The lenient form: the fallback instead of an error.
int StrToIntDef(const QString &text, int fallback);

// Whether StrToInt would accept the text.
bool tryStrToInt(const QString &text, int *value);
