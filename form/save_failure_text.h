#pragma once
// What the user reads when the settings cannot be kept at "ＯＫ": the file,
// and why in Japanese.

#include <string>

#include "text_number.h"

namespace sa {

// The reason a file function gave (the plain English reasons of files.h, or
// the system's own text, which stays as it is) in Japanese.
Text FileReasonText(const std::string& why);

// The whole message for a settings file that could not be written.
Text SettingsNotSavedText(const Text& datFile, const std::string& why);

} // namespace sa
