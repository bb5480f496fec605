#pragma once
// The reasons that the file functions give (files.h) in the user's words,
// Japanese, for messages about the selection and the settings. A reason the
// system worded itself is passed on as it is.

#include <string>

#include "text_number.h"

namespace sa {

// Why a file could not be read ("ファイルがありません", "フォルダです", ...).
Text ReadingReasonText(const std::string& why);

// Why a file could not be written ("保存先のフォルダがありません", ...);
// "不明なエラー" when no reason was given.
Text WritingReasonText(const std::string& why);

} // namespace sa
