#include "settings_choices.h"

#include <cstddef>

namespace sa {

namespace {

// The index when the k-th list holds it, else -1 (nothing chosen).
std::int32_t InList(const DatSettings& s, std::size_t k) {
    const std::int32_t index = s.combo[k];
    return index >= 0 && index < kComboItemCounts[k] ? index : -1;
}

} // namespace

AreaChoices SettingsChoices(const DatSettings& s) {
    AreaChoices choices;
    choices.policy = InList(s, 0);
    choices.unit = InList(s, 1);
    choices.rounding = InList(s, 2);
    choices.decimals = InList(s, 3);
    choices.divisions = s.divisions;
    return choices;
}

} // namespace sa
