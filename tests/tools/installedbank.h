#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// An installation an import wrote, read with the program's own bank code: the basic file, the category's
// specialist file and the import's map from official question numbers to numbers here.
class InstalledBank
{
public:
    InstalledBank(const QString &dir, const QString &category);

    QString dir() const { return m_dir; }
    // The fields of the line of `number`, cut by the program's splitter; empty when there is no such line.
    QStringList fields(int number) const;
    QString line(int number) const;
    // The number the map gives the official question number, 0 when it has none.
    int numberOf(const QString &id) const { return m_numbers.value(id); }
    const QHash<QString, int> &numbers() const { return m_numbers; }
    // What is wrong with the map file itself (bad lines, a kind that does not fit the number).
    const QStringList &mapProblems() const { return m_mapProblems; }

    // Every row of `rows` (the fixture's valid rows of the category) at its mapped number, with exactly the
    // fields the fixture expects in `language`; and no question of another category anywhere.
    QStringList roundTripProblems(const QJsonArray &rows, const QString &language) const;
    // Every number a test can draw holds a question of the slot's weight, and no question stands in the
    // ranges of two slots.
    QStringList slotProblems() const;

private:
    QString m_dir;
    QString m_category;
    QStringList m_basic;
    QStringList m_specialist;
    QHash<QString, int> m_numbers;
    QStringList m_mapProblems;
};

// The weight of the slot that draws `number` in the category, 0 when no slot draws it.
int slotWeightOf(const QString &category, int number);
