#pragma once

#include <QObject>
#include <QString>

#include <initializer_list>
#include <utility>
#include <vector>

class QKeyEvent;
class QWidget;

// The keys of a page: each stands for one of the page's buttons, found by its object name, and a key
// does what a click on that button does, by clicking it, and only while the button is visible and
// enabled. The keys typed in one of the page's text fields are the field's alone; Escape there hands
// the keys back to the page.
class KeyShortcuts : public QObject
{
public:
    struct Binding
    {
        int key;
        QString button;
        QString keyName; // as the button's hint names it, "T" or "Enter"
    };

    KeyShortcuts(QWidget *page, std::initializer_list<Binding> bindings);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool fieldKey(QObject *field, QKeyEvent *key) const;
    void press(const Binding &binding) const;
    void nameKeysInHints() const;

    QWidget *m_page;
    std::vector<Binding> m_bindings;
};
