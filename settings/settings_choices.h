#pragma once
// The choices of the area run that a settings file stands for: what the
// window's boxes hold once the file is applied. Programs without the window
// (the drawing program) total with the same choices as the window.

#include "area_run.h"
#include "dat_settings.h"

namespace sa {

// Lines 7 to 11 as the window's boxes take them: a combo index outside its
// box's list selects nothing (-1, which the run counts as the first item);
// the division count as its text.
AreaChoices SettingsChoices(const DatSettings& s);

} // namespace sa
