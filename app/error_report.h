#pragma once
// The standard error report: an error that escapes an event handler ends that
// handler, its text is shown in a critical message box owned by the window,
// and the window stays open. Every handler of the window runs through
// RunReported, so no exception ever reaches Qt's event loop.

#include <exception>
#include <utility>

#include <QString>

class QWidget;

namespace sa {

// Shows text in a modal critical message box titled with the application's
// name.
void ShowErrorReport(QWidget* owner, const QString& text);

// The text of an error: what() read as UTF-8, or the window's one fixed text
// when it has none (error_text.h).
QString ErrorText(std::exception_ptr error);

template <class Handler> void RunReported(QWidget* owner, Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ShowErrorReport(owner, ErrorText(std::current_exception()));
    }
}

} // namespace sa
