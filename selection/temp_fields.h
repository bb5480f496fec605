#pragma once
// TTempFields: one line of the host's temp file cut into fields.
//
// Blanks and tabs separate fields; runs of them count as one and leading ones
// are skipped, while a separator after a non-empty field opens a new, possibly
// empty, field (so a trailing blank adds one). A double quote is dropped and
// switches separators off for the rest of the line; an equals sign is kept and
// does the same. At most kMaxFields fields are kept: the rest of a longer line
// is ignored, which no command of the language needs.
//
// The buffers are reused from line to line, so cutting a long file allocates
// only while lines grow longer than any before.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sa {

class TTempFields {
public:
    static constexpr int kMaxFields = 400;

    void Cut(std::u16string_view line);

    // Index of the last field plus one; at least 1 after Cut.
    int Count() const { return count_; }
    // Field k, or the empty text for k at or beyond Count().
    const std::u16string& operator[](int k) const;

    // Field k read as a floating value or a 32-bit integer; 0 for a text that
    // is not a number, exactly as TextToFloat and TextToInt read it.
    double Float(int k) const;
    std::int32_t Int(int k) const;

private:
    std::vector<std::u16string> fields_;
    int count_ = 0;
};

// Number readers shared with the cutter: the plain decimal forms that fill a
// selection file are read without building a narrow copy; every other text
// goes to TextToFloat / TextToInt, so the results are theirs in every case.
double ReadFloat(std::u16string_view s);
std::int32_t ReadInt(std::u16string_view s);

} // namespace sa
