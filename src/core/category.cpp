/*
 * Maps a one-letter category string to one row of a fixed five-row table and hands out that row's
 * specialist, stats and repeat file names. Every lookup goes through categoryInfo, so an unknown
 * category gives nullptr or an empty name.
 */
#include "core/category.h"

namespace {

// D and T have no fixed end; their banks stop at 1417, twelve draw ranges of ten.
const CategoryInfo kCategories[kCategoryCount] = {
    {'A', "0wa.dll", 1463, "statsa.ini", "repeat-a.txt"},   {'B', "02x.dll", 1479, "statsb.ini", "repeat-b.txt"},
    {'C', "02xc.dll", 1498, "statsc.ini", "repeat-c.txt"},  {'D', "bazad.txt", 1417, "statsd.ini", "repeat-d.txt"},
    {'T', "bazat.txt", 1417, "statst.ini", "repeat-t.txt"},
};

} // namespace

const CategoryInfo *allCategories()
{
    return kCategories;
}

const CategoryInfo *categoryInfo(const QString &kategoria)
{
    // Only a string of exactly one character can match, and the comparison is case-sensitive, so
    // "a" finds nothing. The returned pointer points into the static table and stays valid for the
    // whole run.
    if (kategoria.size() != 1)
        return nullptr;
    for (const CategoryInfo &info : kCategories)
        if (kategoria.at(0) == QLatin1Char(info.letter))
            return &info;
    return nullptr;
}

QString statsFileName(const QString &kategoria)
{
    const CategoryInfo *info = categoryInfo(kategoria);
    return info ? QString::fromLatin1(info->statsFile) : QString();
}

QString repeatFileName(const QString &kategoria)
{
    const CategoryInfo *info = categoryInfo(kategoria);
    return info ? QString::fromLatin1(info->repeatFile) : QString();
}

QString specialistFileName(const QString &kategoria)
{
    const CategoryInfo *info = categoryInfo(kategoria);
    return info ? QString::fromLatin1(info->specialistFile) : QString();
}
