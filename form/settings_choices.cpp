#include "settings_choices.h"

#include "tform1.h"

namespace sa {

namespace {

std::int32_t InList(std::int32_t index, FormCombo box) {
    return index >= 0 && index < ComboItemCount(box) ? index : -1;
}

} // namespace

AreaChoices SettingsChoices(const DatSettings& s) {
    AreaChoices choices;
    choices.policy = InList(s.combo[0], FormCombo::ComboBox1);
    choices.unit = InList(s.combo[1], FormCombo::ComboBox2);
    choices.rounding = InList(s.combo[2], FormCombo::ComboBox3);
    choices.decimals = InList(s.combo[3], FormCombo::ComboBox4);
    choices.divisions = s.divisions;
    return choices;
}

} // namespace sa
