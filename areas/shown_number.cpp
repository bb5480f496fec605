#include "shown_number.h"

#include <algorithm>

namespace sa {

Text ShownNumber(int decimals, double value) {
    Text text = FormatFixed(decimals, value);
    if (!text.empty() && text[0] == u'-' &&
        std::all_of(text.begin() + 1, text.end(),
                    [](char16_t c) { return c == u'0' || c == u'.'; }))
        text.erase(0, 1);
    return text;
}

} // namespace sa
