#include "kind_rows.h"

#include "result_layout.h"
#include "shown_number.h"

namespace sa {

std::vector<KindRow> ShownKindRows(const AreaRunResult& result, const AreaChoices& choices) {
    std::vector<KindRow> rows;
    ShownNumber sum = choices.rounding.Zero();
    for (std::int32_t k = 1; k <= kKindCount; ++k) {
        const Text caption(KindCaption(k));
        const Text& label = result.kindTotals[static_cast<std::size_t>(k - 1)];
        if (label.compare(0, caption.size(), caption) != 0)
            continue; // a caption of no run
        const Text rest = label.substr(caption.size());
        const Text value = rest.substr(0, rest.find(u' '));
        ShownNumber number;
        // Beyond the exact range a value shows as a double's digits: shown,
        // but left out of the exact sum.
        const bool exact = ShownNumber::Read(value, number);
        if (exact ? number.IsZero() : TextToFloat(value) == 0)
            continue;
        if (exact)
            sum += number;
        rows.push_back({caption.substr(0, caption.size() - 1), value});
    }
    rows.push_back({u"合計", sum.ToText()});
    return rows;
}

} // namespace sa
