#include "ui/keyshortcuts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

KeyShortcuts::KeyShortcuts(QWidget *page, std::initializer_list<Binding> bindings)
    : QObject(page)
    , m_page(page)
    , m_bindings(bindings)
{
    // The page itself holds the keyboard focus while no text field has it, so its keys reach it.
    page->setFocusPolicy(Qt::StrongFocus);
    page->installEventFilter(this);
    for (QLineEdit *field : page->findChildren<QLineEdit *>())
        field->installEventFilter(this);
    nameKeysInHints();
}

void KeyShortcuts::nameKeysInHints() const
{
    for (const Binding &binding : m_bindings) {
        auto *button = m_page->findChild<QAbstractButton *>(binding.button);
        if (button && button->toolTip().isEmpty())
            button->setToolTip(QStringLiteral("Klawisz ") + binding.keyName);
    }
}

bool KeyShortcuts::fieldKey(QObject *field, QKeyEvent *key) const
{
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        m_page->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The field has the key as it would, and there it ends: one it leaves unused, such as Enter
    // after the number, must not go on to the page and click a button as well.
    field->event(key);
    key->accept();
    return true;
}

bool KeyShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_page)
        return event->type() == QEvent::KeyPress && fieldKey(watched, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::Show) {
        const QWidget *focus = m_page->focusWidget();
        if (!focus || !m_page->isAncestorOf(focus))
            m_page->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() & ~Qt::KeypadModifier)
        return false;
    for (const Binding &binding : m_bindings) {
        if (binding.key == key->key()) {
            press(binding);
            return true;
        }
    }
    return false;
}

void KeyShortcuts::press(const Binding &binding) const
{
    auto *button = m_page->findChild<QAbstractButton *>(binding.button);
    // A hidden or disabled button is not there to be clicked, and neither is its key.
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}
