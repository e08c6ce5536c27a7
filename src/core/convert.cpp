/*
 * Converts text to int by a hand-written scan that StrToInt and StrToIntDef share; they differ
 * only in throwing or returning the fallback on failure.
 */
#include "core/convert.h"

#include "core/kwerdalerror.h"

#include <limits>

// Only spaces, one sign and digits pass, and an empty, blank-only or sign-only text fails. The
// value is written only on success, and value may be null.
bool tryStrToInt(const QString &text, int *value)
{
    int i = 0;
    const int n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i == n)
        return false;
    qint64 result = 0;
    for (; i < n; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        result = result * 10 + (c.unicode() - '0');
        // The bound is one above int's maximum so that "-2147483648" survives the loop and becomes
        // int's minimum; "2147483648" also survives here but fails the range check below.
        if (result > qint64(std::numeric_limits<int>::max()) + 1)
            return false;
    }
    if (negative)
        result = -result;
    if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
        return false;
    if (value)
        *value = int(result);
    return true;
}

int StrToInt(const QString &text)
{
    int value = 0;
    if (!tryStrToInt(text, &value))
        throw KwerdalError(QStringLiteral("''%1'' is not a valid integer value").arg(text));
    return value;
}

int StrToIntDef(const QString &text, int fallback)
{
    int value = 0;
    return tryStrToInt(text, &value) ? value : fallback;
}
