#include "ui/keyshortcuts.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

KeyShortcuts::KeyShortcuts(QWidget *page, std::initializer_list<Binding> bindings)
    : QObject(page)
    , m_page(page)
    , m_bindings(bindings)
{
    // The page itself holds the keyboard focus while no text field has it, so its keys reach it.
    page->setFocusPolicy(Qt::StrongFocus);
    page->installEventFilter(this);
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

bool KeyShortcuts::typingInField() const
{
    // A field that takes text (the number field) keeps digits, Enter and the arrows for itself; the
    // read-only question texts take no input and leave every key to the page.
    const QWidget *focus = m_page->focusWidget();
    return focus && focus != m_page && focus->testAttribute(Qt::WA_InputMethodEnabled) && m_page->isAncestorOf(focus);
}

bool KeyShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_page)
        return false;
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
    if (typingInField()) {
        if (key->key() != Qt::Key_Escape)
            return false;
        m_page->setFocus(Qt::OtherFocusReason);
        return true;
    }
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
