/*
 * Turns a caught exception into text by rethrowing it and letting the catch clauses sort out its
 * type, once for the message to show and once for the technical detail. The pointer must hold an
 * exception, since rethrowing a null one is undefined.
 */
#include "error_text.h"

#include <string_view>

#include "codepage.h"
#include "spreadsheet.h"

namespace sa {

Text ErrorReportText(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        const std::string_view what = e.what();
        // Decoded inside the handler, because the view points into text the exception owns.
        return what.empty() ? Text(kErrorFallbackText) : DecodeUtf8(what);
    } catch (...) {
        return kErrorFallbackText;
    }
}

} // namespace sa

namespace sa {

std::string ErrorDetail(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const SpreadsheetError& e) {
        return e.Detail();
    } catch (...) {
        return {};
    }
}

} // namespace sa
