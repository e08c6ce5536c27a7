#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A broken property is a crash to libFuzzer: it aborts, and the fuzzer keeps the input that did it.
#define FUZZ_CHECK(condition, what)                                                                                    \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            std::fprintf(stderr, "property broken at %s:%d: %s\n", __FILE__, __LINE__, what);                          \
            std::abort();                                                                                              \
        }                                                                                                              \
    } while (false)

namespace fuzzcheck {

// Text for the report, with the characters that would hide themselves shown as escapes.
inline QByteArray shown(const QString &s)
{
    // Long enough to see the difference, short enough to read: values go up to thousands of characters.
    constexpr qsizetype kShown = 400;
    QByteArray out;
    for (const QChar c : s.left(kShown)) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7F && u != u'\\')
            out.append(char(u));
        else
            out.append(QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')).toLatin1());
    }
    if (s.size() > kShown)
        out += "... (" + QByteArray::number(s.size()) + " characters)";
    return out;
}

inline QByteArray shown(const QStringList &list)
{
    QByteArray out("[");
    for (qsizetype i = 0; i < list.size(); ++i)
        out += (i ? ", \"" : "\"") + shown(list.at(i)) + '"';
    return out + ']';
}

// Prints both sides before failing, so a report names the difference and not only the line.
template <typename T> void expectEqual(const T &actual, const T &expected, const char *what)
{
    if (actual == expected)
        return;
    std::fprintf(stderr, "property broken: %s\n  actual:   %s\n  expected: %s\n", what, shown(actual).constData(),
                 shown(expected).constData());
    std::abort();
}

// A string with no lone surrogate: what every Unicode encoding can hold.
inline bool wellFormed(const QString &s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= s.size() || !s.at(i + 1).isLowSurrogate())
                return false;
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

} // namespace fuzzcheck
