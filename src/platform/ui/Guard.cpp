#include "Guard.h"

#include "FieldLink.h"
#include "Messages.h"
#include "RefusedInput.h"
#include "platform/db/Abort.h"
#include "platform/db/ConversionError.h"

#include <stdexcept>

namespace ui {

namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler;
    return handler;
}

void showErrorBox(const std::exception& error) {
    Messages::error(QString::fromUtf8(error.what()));
}

// The error handler runs inside its own guard: its failures must not escape into Qt's event loop.
void runErrorHandler(const std::exception& error) {
    const ErrorHandler handler = installedHandler();
    if (!handler) {
        showErrorBox(error);
        return;
    }
    try {
        handler(error);
    } catch (const db::EAbort&) {
    } catch (const std::exception& failure) {
        showErrorBox(failure);
    } catch (...) {
        showErrorBox(std::runtime_error("Unknown error"));
    }
}

// Refused input is the user's mistake, not the application's: its own message, no error report.
void routeError(const std::exception& error) {
    if (const auto* refused = dynamic_cast<const RefusedInput*>(&error)) {
        Messages::error(refused->message());
        return;
    }
    // Text a field could not read where no control named it (a grid cell): the same error box, by
    // the field's name, never the error report.
    if (const auto* conversion = dynamic_cast<const db::ConversionError*>(&error)) {
        Messages::error(FieldLink::refusal(*conversion, conversion->fieldName()));
        return;
    }
    runErrorHandler(error);
}

} // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
    ErrorHandler previous = std::move(installedHandler());
    installedHandler() = std::move(handler);
    return previous;
}

bool hasErrorHandler() {
    return bool(installedHandler());
}

void handleError(const std::exception& error) {
    if (dynamic_cast<const db::EAbort*>(&error))
        return;
    routeError(error);
}

bool guarded(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const db::EAbort&) {
    } catch (const std::exception& error) {
        routeError(error);
    } catch (...) {
        runErrorHandler(std::runtime_error("Unknown error"));
    }
    return false;
}

} // namespace ui
