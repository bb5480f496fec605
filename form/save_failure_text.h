#pragma once
// What the user reads when the settings cannot be kept at "ＯＫ": the file,
// and why in Japanese.

#include <string>

#include "text_number.h"

namespace sa {

// The whole message for a settings file that could not be written.
Text SettingsNotSavedText(const Text& datFile, const std::string& why);

} // namespace sa
