/*
 * Sets a hidden spin box from code so that an error its change handler raised, held by the relay,
 * is rethrown to the caller.
 */
#include "ui/changerelay.h"

ChangeRelay::ChangeRelay(QSpinBox *box)
    : QObject(box)
    , m_box(box)
{
}

void ChangeRelay::set(int value)
{
    // The outer flag is restored, so a set made inside another set leaves that outer set still
    // catching.
    const bool outer = std::exchange(m_settingFromCode, true);
    m_box->setValue(value);
    m_settingFromCode = outer;
    if (std::exception_ptr error = std::exchange(m_error, nullptr))
        std::rethrow_exception(error);
}

void setHandedOver(QSpinBox *box, int value)
{
    auto *relay = box->findChild<ChangeRelay *>(QString(), Qt::FindDirectChildrenOnly);
    Q_ASSERT(relay);
    relay->set(value);
}
