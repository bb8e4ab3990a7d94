#pragma once
// The guard every event handler runs through. The silent abort (db::EAbort) is swallowed without a
// message; input a field refused (RefusedInput) shows its own message in an error box; any other
// exception goes to the application error handler. Until one is installed, the error's text is
// shown in an error box.

#include <QObject>

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

using ErrorHandler = std::function<void(const std::exception& error)>;

/// Installs the application error handler (empty: the default error box) and returns the previous one.
ErrorHandler setErrorHandler(ErrorHandler handler);
/// Whether an application error handler is installed.
bool hasErrorHandler();

/// Routes an exception that escaped a handler: the silent abort passes, refused input shows its
/// message, anything else reaches the error handler. A failure inside the error handler itself is
/// shown in an error box.
void handleError(const std::exception& error);

/// Runs an action, routing any exception it throws; true when it finished without one.
bool guarded(const std::function<void()>& action);

/// Connects a signal to a handler that runs inside the guard. The handler is a member function of
/// the receiver or any callable; it takes either all the signal's arguments or none.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, Receiver* receiver, Handler handler) {
    return QObject::connect(sender, signal, receiver, [receiver, handler](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                if constexpr (std::is_invocable_v<Handler, Receiver*, decltype(args)...>)
                    std::invoke(handler, receiver, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(handler, receiver);
            } else {
                if constexpr (std::is_invocable_v<Handler, decltype(args)...>)
                    std::invoke(handler, std::forward<decltype(args)>(args)...);
                else
                    std::invoke(handler);
            }
        });
    });
}

} // namespace ui
