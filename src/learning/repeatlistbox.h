#pragma once

#include <QStringList>

class QListWidget;
class QWidget;
struct RunState;

// The repeat list beside the question: the numbers the learner got wrong, in the list box and, after
// every change, in the category's file at once, so that nothing is lost if the program dies.
class RepeatListBox
{
public:
    RepeatListBox(QListWidget *list, RunState &state);

    QStringList entries() const;
    void setEntries(const QStringList &entries);
    int count() const;

    // Empties the list and reads the category's file when it has one; an unreadable file leaves it empty.
    void load(const QString &kategoria);
    // Writes the list as savebox does.
    void keep();

    void add(int number);
    // The row the learner selected, -1 when none is.
    int selectedRow() const;
    int numberAt(int row) const;
    void remove(int row);
    void selectFirst();
    // After a correct answer in repeat mode: the entry at the top, the next one to show.
    void selectTop();

    void removeSelected();
    // Empties the list once the learner has agreed to it.
    void clearAfterAsking(QWidget *parent);
    void explain(QWidget *parent);

private:
    QListWidget *m_list;
    RunState &m_state;
};
