#include "settings_choices.h"

#include <cstddef>

#include "text_number.h"

namespace sa {

namespace {

// The index when the k-th list holds it, else -1 (nothing chosen).
std::int32_t InList(const DatSettings& s, std::size_t k) {
    const std::int32_t index = s.combo[k];
    return index >= 0 && index < kComboItemCounts[k] ? index : -1;
}

// The item's index, the first item's when nothing is chosen. The boxes list
// the choices in the order of their enumerators.
template <class Choice> Choice Chosen(std::int32_t index) {
    return static_cast<Choice>(index < 0 ? 0 : index);
}

} // namespace

AreaChoices BoxChoices(const std::array<std::int32_t, 4>& combo, std::int32_t divisions) {
    AreaChoices choices;
    choices.policy = Chosen<RoundingPolicy>(combo[0]);
    choices.unit = Chosen<AreaUnit>(combo[1]);
    choices.rounding = Rounding(Chosen<RoundingMode>(combo[2]), Chosen<std::int32_t>(combo[3]));
    choices.divisions = divisions;
    return choices;
}

AreaChoices SettingsChoices(const DatSettings& s) {
    return BoxChoices({InList(s, 0), InList(s, 1), InList(s, 2), InList(s, 3)},
                      TextToInt(s.divisions));
}

} // namespace sa
