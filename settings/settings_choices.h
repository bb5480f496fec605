#pragma once
// The choices of the area run that the window's boxes stand for, and those
// that a settings file stands for: what the boxes hold once the file is
// applied. Programs without the window (the drawing program) total with the
// same choices as the window.

#include <array>
#include <cstdint>

#include "area_run.h"
#include "dat_settings.h"

namespace sa {

// The four lists' indices (rounding order, unit, rounding, decimals) and the
// division count read from its box as the run's choices. An index of -1
// (nothing chosen) counts as the box's first item.
AreaChoices BoxChoices(const std::array<std::int32_t, 4>& combo, std::int32_t divisions);

// Lines 7 to 11 as the window's boxes take them: a combo index outside its
// box's list selects nothing, which counts as the first item; the division
// count is read from its text as the box's text is (TextToInt).
AreaChoices SettingsChoices(const DatSettings& s);

} // namespace sa
