#pragma once

#include "ui/handlers.h"

#include <QObject>
#include <QSpinBox>

#include <exception>
#include <type_traits>
#include <utility>

// The hidden number controls hand a question over to their change handler, which runs inside the
// handler that set the value. An error in the change handler therefore ends that handler too, and
// is shown once, by the guard of the outermost handler. Set such a control through
// setHandedOver(); set any other way (by a test, say), its change handler's error is shown at once.
class ChangeRelay : public QObject
{
    Q_OBJECT
public:
    explicit ChangeRelay(QSpinBox *box);

    // Sets the value; an error of the change handler comes out here.
    void set(int value);

    template <typename Handler> void run(Handler &&handler)
    {
        if (!m_settingFromCode) {
            runHandler(std::forward<Handler>(handler));
            return;
        }
        try {
            handler();
        } catch (...) {
            if (!m_error)
                m_error = std::current_exception();
        }
    }

private:
    QSpinBox *m_box;
    bool m_settingFromCode = false;
    std::exception_ptr m_error;
};

// Connects the change handler of a hidden number control: a member function of `receiver`.
template <typename Receiver> void connectChangeHandler(QSpinBox *box, Receiver *receiver, void (Receiver::*handler)())
{
    auto *relay = new ChangeRelay(box);
    QObject::connect(box, &QSpinBox::valueChanged, receiver,
                     [relay, receiver, handler] { relay->run([&] { (receiver->*handler)(); }); });
}

// Sets a control connected with connectChangeHandler; its change handler's error ends the caller.
void setHandedOver(QSpinBox *box, int value);
