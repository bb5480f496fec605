// The standard error report's text: the error's own, or the one fixed text.

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "error_text.h"

namespace sa {
namespace {

// An exception whose what() can be any text, the empty one included. It owns the string, so the
// pointer from what() stays valid as long as the exception does.
struct TextError : std::exception {
    explicit TextError(std::string text) : text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }
    std::string text_;
};

TEST(ErrorReportText, OwnTextOrTheFallback) {
    struct Case {
        std::exception_ptr error;
        Text expected;
    };
    // The fallback covers an empty what() and thrown values not derived from std::exception, even
    // a std::string that carries text.
    const Case cases[] = {
        {std::make_exception_ptr(std::runtime_error("ブックを開けません")), u"ブックを開けません"},
        {std::make_exception_ptr(TextError("")), u"エラーが発生しました。"},
        {std::make_exception_ptr(42), u"エラーが発生しました。"},
        {std::make_exception_ptr(std::string("not an exception")), u"エラーが発生しました。"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorReportText(c.error), c.expected);
}

} // namespace
} // namespace sa
