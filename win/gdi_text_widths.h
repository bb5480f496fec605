#pragma once
// GdiTextWidths: the widths of many texts in one device context's font, as
// GetTextExtentPoint32W gives them, without asking the system for each.
//
// GDI adds up the characters' advances and does not kern, so where the
// font's ten digits have one advance a text is as wide as itself with every
// digit made 0: the grids' thousands of numbers and formulas come to a few
// shapes ("0000.000", "0.000×0.000"), each measured once. Where the digits
// differ, every distinct text is measured once.

#include <windows.h>

#include <cstdint>
#include <unordered_map>

#include "text_number.h"

namespace sa {

class GdiTextWidths {
public:
    // dc must keep the font selected while this is used.
    explicit GdiTextWidths(HDC dc);

    std::int32_t Width(const Text& text);

private:
    std::int32_t Measure(const Text& text) const;

    HDC dc_;
    bool digitsAlike_ = false;
    std::unordered_map<Text, std::int32_t> measured_; // by shape, or by text
};

} // namespace sa
