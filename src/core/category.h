#pragma once

#include <QString>

// What belongs to one licence category: its specialist bank file, its highest question number
// and its files in the user data folder.
struct CategoryInfo
{
    char letter;
    const char *specialistFile;
    int highestQuestion;
    const char *statsFile;
    const char *repeatFile;
};

// The row of the letter in `kategoria`, or nullptr for anything but "A", "B", "C", "D", "T".
const CategoryInfo *categoryInfo(const QString &kategoria);

// The five rows, in the order A, B, C, D, T.
const CategoryInfo *allCategories();
constexpr int kCategoryCount = 5;

// Empty for an unknown category.
QString statsFileName(const QString &kategoria);
QString repeatFileName(const QString &kategoria);
QString specialistFileName(const QString &kategoria);
