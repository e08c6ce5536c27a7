#pragma once

#include "ui/kwerdalapplication.h"

#include <QObject>

#include <type_traits>
#include <utility>

// Runs one of our handlers for Qt's event code. An error the handler raises ends it here and is
// shown in the standard error dialog: Qt's widget and event code is built without exception
// support, so an error left to unwind through it would skip that code's clean-up (its events and
// accessibility objects were lost at every error). Returns whether the handler ran to its end.
template <typename Handler> bool runHandler(Handler &&handler)
{
    try {
        handler();
        return true;
    } catch (...) {
        KwerdalApplication::showCurrentError();
        return false;
    }
}

namespace handlers_detail {

template <typename Receiver, typename Handler, typename... Args> constexpr bool accepts()
{
    if constexpr (std::is_member_function_pointer_v<Handler>)
        return std::is_invocable_v<const Handler &, Receiver *, Args...>;
    else
        return std::is_invocable_v<const Handler &, Args...>;
}

template <typename Receiver, typename Handler> class Guarded
{
public:
    Guarded(Receiver *receiver, Handler handler)
        : m_receiver(receiver)
        , m_handler(std::move(handler))
    {
    }

    // Takes as many of the signal's arguments as the handler does: Qt offers fewer until one fits.
    template <typename... Args, std::enable_if_t<accepts<Receiver, Handler, Args...>(), int> = 0>
    void operator()(Args... args) const
    {
        runHandler([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (m_receiver->*m_handler)(args...);
            else
                m_handler(args...);
        });
    }

private:
    Receiver *m_receiver;
    Handler m_handler;
};

} // namespace handlers_detail

// Connects a signal to one of our handlers — a member function of `receiver`, or a function
// object that lives as long as `receiver` — through runHandler.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectHandler(const Sender *sender, Signal signal, Receiver *receiver, Handler handler,
                                       Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, receiver,
                            handlers_detail::Guarded<Receiver, Handler>(receiver, std::move(handler)), type);
}
