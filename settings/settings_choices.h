#pragma once
// The choices of the area run that a settings file stands for: what the
// window's boxes hold once the file is applied. The window runs with the
// choices of its own settings, so programs without the window (the drawing
// program) total with the same choices as the window.

#include "area_run.h"
#include "dat_settings.h"

namespace sa {

// The chosen items (lines 7 to 10) and the division count (line 11) as the
// run's choices. An index outside its list selects nothing in the window, and
// nothing chosen counts as the list's first item; the division count is read
// from its text as the box's text is (TextToInt).
AreaChoices SettingsChoices(const DatSettings& s);

} // namespace sa
