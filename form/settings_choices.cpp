#include "settings_choices.h"

#include "tform1.h"

namespace sa {

namespace {

std::int32_t InList(std::int32_t index, FormCombo box) {
    return index >= 0 && index < ComboItemCount(box) ? index : -1;
}

// The item's index, the first item's when nothing is chosen. The boxes list
// the choices in the order of their enumerators.
template <class Choice> Choice Chosen(std::int32_t index) {
    return static_cast<Choice>(index < 0 ? 0 : index);
}

} // namespace

AreaChoices BoxChoices(const std::array<std::int32_t, 4>& combo, const Text& divisions) {
    AreaChoices choices;
    choices.policy = Chosen<RoundingPolicy>(combo[0]);
    choices.unit = Chosen<AreaUnit>(combo[1]);
    choices.rounding = Chosen<RoundingMode>(combo[2]);
    choices.decimals = Chosen<std::int32_t>(combo[3]);
    choices.divisions = divisions;
    return choices;
}

AreaChoices SettingsChoices(const DatSettings& s) {
    return BoxChoices(
        {InList(s.combo[0], FormCombo::ComboBox1), InList(s.combo[1], FormCombo::ComboBox2),
         InList(s.combo[2], FormCombo::ComboBox3), InList(s.combo[3], FormCombo::ComboBox4)},
        s.divisions);
}

} // namespace sa
