/*
 * Joins the notice, the settings file's path and the reason, each starting a line.
 */
#include "save_failure_text.h"

#include "file_reasons_ja.h"

namespace sa {

Text SettingsNotSavedText(const Text& datFile, const std::string& why) {
    return u"設定を保存できませんでした。今回の選択と画面の位置は次回に引き継がれません。\n" +
           datFile + u"\n理由：" + WritingReasonText(why);
}

} // namespace sa
