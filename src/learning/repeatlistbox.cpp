/*
 * Keeps the repeat list in a QListWidget whose row texts are question numbers, and mirrors it to
 * the category's file. load reads the file and remembers its encoding in RunState; keep writes
 * every row back, for RunState's kategoria and in that encoding. remove and clearAfterAsking call
 * keep at once, while add does not write. A row counts as chosen only when it is both current and
 * selected.
 */
#include "learning/repeatlistbox.h"

#include "core/category.h"
#include "core/convert.h"
#include "core/repeatlist.h"
#include "core/runstate.h"
#include "core/userdata.h"
#include "ui/dialogs.h"

#include <QFileInfo>
#include <QListWidget>

RepeatListBox::RepeatListBox(QListWidget *list, RunState &state)
    : m_list(list)
    , m_state(state)
{
}

QStringList RepeatListBox::entries() const
{
    QStringList entries;
    for (int i = 0; i < m_list->count(); ++i)
        entries << m_list->item(i)->text();
    return entries;
}

void RepeatListBox::setEntries(const QStringList &entries)
{
    m_list->clear();
    m_list->addItems(entries);
}

int RepeatListBox::count() const
{
    return m_list->count();
}

void RepeatListBox::load(const QString &kategoria)
{
    m_list->clear();
    // Cleared first, so a category with no file shows an empty list instead of the previous
    // category's numbers.
    const QString repeatFile = UserDataFolder() + repeatFileName(kategoria);
    if (!QFileInfo::exists(repeatFile))
        return;
    const RepeatListFile list = loadRepeatList(repeatFile);
    setEntries(list.entries);
    m_state.repeatListEncoding = list.encoding;
}

void RepeatListBox::keep()
{
    // Writes for RunState's kategoria, not for the one last passed to load, so the two must agree.
    saveRepeatListOfCategory(m_state.kategoria, entries(), m_state.repeatListEncoding);
}

void RepeatListBox::add(int number)
{
    m_list->addItem(QString::number(number));
}

int RepeatListBox::selectedRow() const
{
    QListWidgetItem *item = m_list->currentItem();
    return item && item->isSelected() ? m_list->row(item) : -1;
}

int RepeatListBox::numberAt(int row) const
{
    // The row must exist; its text is read back as a number, as add wrote it.
    return StrToInt(m_list->item(row)->text());
}

void RepeatListBox::remove(int row)
{
    delete m_list->takeItem(row);
    // After a deletion nothing is selected; a later correct answer must not remove a neighbour.
    m_list->setCurrentRow(-1);
    m_list->clearSelection();
    keep();
}

void RepeatListBox::selectFirst()
{
    m_list->setCurrentRow(0);
}

void RepeatListBox::selectTop()
{
    // itemAt(0, 0) is the item at the viewport's top left, the first one in sight after scrolling;
    // item(0) is used when no item is there.
    QListWidgetItem *top = m_list->itemAt(0, 0);
    m_list->setCurrentItem(top ? top : m_list->item(0));
}

void RepeatListBox::removeSelected()
{
    const int row = selectedRow();
    if (row >= 0)
        remove(row);
}

void RepeatListBox::clearAfterAsking(QWidget *parent)
{
    if (!askYesNo(parent, QStringLiteral("Usunąć wszystkie numery pytań do powtórki dla bieżącej kategorii?")))
        return;
    m_list->clear();
    keep();
}

void RepeatListBox::explain(QWidget *parent)
{
    tellInformation(parent, QStringLiteral("Pytania na które udzielono błędnej odpowiedzi trafiają na listę pytań do "
                                           "powtórki.\r\n"
                                           "Kliknij na numer pytania, aby do niego przejść.\r\n"
                                           "Udzielenie poprawnej odpowiedzi usuwa numer pytania z listy, o ile było "
                                           "ono wcześniej zaznaczone."));
}
