#pragma once
// The values Excel's automation hands back and takes (internal): a VARIANT
// read as a number, a text or an object, and the two-dimensional array of
// texts that fills a range in one call. A value of another kind fails with
// a ComError that says so in Japanese.

#include <cstdint>
#include <string>
#include <vector>

#include "com_dispatch.h"

namespace sa::com {

// The value as a 32-bit number; what names the member read, for the detail.
std::int32_t ToInt(const Variant& value, const char* what);

// The value as a text.
std::u16string ToText(const Variant& value, const char* what);

// The value holds an object (not Nothing).
bool IsObject(const Variant& value);

// The object the value holds, as an automation object.
Ref<IDispatch> AsDispatch(const Variant& value);

// rows x columns texts, row by row, as a 1-based two-dimensional array of
// VARIANT(BSTR): the first dimension is the row, as Excel reads Range.Value.
Variant TextArray(std::int32_t rows, std::int32_t columns,
                  const std::vector<std::u16string>& texts);

} // namespace sa::com
