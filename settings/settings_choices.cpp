#include "settings_choices.h"

#include <cstddef>

#include "choice_lists.h"
#include "text_number.h"

namespace sa {

namespace {

// The choice of a list's item: the index when the list holds it, else the
// first item's. The lists hold the choices in the order of their enumerators.
template <class Choice> Choice Chosen(std::int32_t index, std::size_t listSize) {
    const bool listed = index >= 0 && static_cast<std::size_t>(index) < listSize;
    return static_cast<Choice>(listed ? index : 0);
}

} // namespace

AreaChoices SettingsChoices(const DatSettings& s) {
    AreaChoices choices;
    choices.policy = Chosen<RoundingPolicy>(s.roundingPolicy, kRoundingPolicyItems.size());
    choices.unit = Chosen<AreaUnit>(s.unit, kAreaUnitItems.size());
    choices.rounding = Rounding(Chosen<RoundingMode>(s.roundingMode, kRoundingModeItems.size()),
                                Chosen<std::int32_t>(s.decimals, kDecimalsItems.size()));
    choices.divisions = TextToInt(s.divisions);
    return choices;
}

} // namespace sa
