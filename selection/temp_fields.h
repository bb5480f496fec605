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
// Fields are views into the line, so cutting a line copies no text; only a
// field that a double quote joins from two pieces is copied.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sa {

class TTempFields {
public:
    static constexpr int kMaxFields = 400;

    // The fields are views into line (or into a buffer of this object), valid
    // until the next Cut while line lives.
    void Cut(std::u16string_view line);

    // Index of the last field plus one; at least 1 after Cut.
    int Count() const { return count_; }
    // Field k, or the empty text for k at or beyond Count().
    std::u16string_view View(int k) const {
        return k >= 0 && k < count_ ? views_[static_cast<std::size_t>(k)] : std::u16string_view();
    }
    // The same as a string of its own.
    std::u16string operator[](int k) const { return std::u16string(View(k)); }

    // Whether the lines given to Cut from now on lie in buffers with
    // kFieldFloatReach readable code units before them (field_float.h),
    // which lets Float read them faster; off at first.
    void SetRoomBeforeLines(bool room) { roomBefore_ = room; }

    // Field k read as a floating value or a 32-bit integer; 0 for a text that
    // is not a number, exactly as TextToFloat and TextToInt read it.
    double Float(int k) const;
    std::int32_t Int(int k) const;

private:
    // A line without quotes or equals signs, cut at its blanks 64 characters
    // at a time; false for any other line, which the general cut then takes.
    bool CutBetweenBlanks(std::u16string_view line);

    std::vector<std::u16string_view> views_;
    std::u16string joined_; // a field that a double quote joined from two pieces
    int joinedField_ = -1;  // its index, or -1: it has no room before it
    int count_ = 0;
    bool roomBefore_ = false;
};

// Number readers shared with the cutter: the plain decimal forms that fill a
// selection file are read without building a narrow copy; every other text
// goes to TextToFloat / TextToInt, so the results are theirs in every case.
double ReadFloat(std::u16string_view s);
std::int32_t ReadInt(std::u16string_view s);

} // namespace sa
