#pragma once
// The text of the standard error report, the same in every window: an
// error's own text, or one fixed text when it has none.

#include <exception>
#include <string>

#include "text_number.h"

namespace sa {

inline constexpr char16_t kErrorFallbackText[] = u"エラーが発生しました。";

// what() read as UTF-8; kErrorFallbackText when it is empty or the error is
// not a std::exception.
Text ErrorReportText(std::exception_ptr error);

// The technical detail behind a spreadsheet error (UTF-8), which the report
// leaves out; "" for any other error.
std::string ErrorDetail(std::exception_ptr error);

} // namespace sa
