#include "save_failure_text.h"

#include <string_view>

#include "codepage.h"
#include "files.h"

namespace sa {

Text FileReasonText(const std::string& why) {
    struct Reason {
        std::string_view english;
        const char16_t* japanese;
    };
    static constexpr Reason kReasons[] = {
        {reason::kNoSuchFile, u"保存先のフォルダがありません"},
        {reason::kIsAFolder, u"同じ名前のフォルダがあります"},
        {reason::kPermissionDenied, u"書き込みが許可されていません"},
        {reason::kNotARegularFile, u"通常のファイルではありません"},
        {reason::kBadName, u"使えないファイル名です"},
        {reason::kInUse, u"ほかのプログラムが使用中です"},
        {reason::kNoMemory, u"メモリが足りません"},
    };
    for (const Reason& r : kReasons) {
        if (why == r.english)
            return r.japanese;
    }
    return why.empty() ? Text(u"不明なエラー") : DecodeUtf8(why);
}

Text SettingsNotSavedText(const Text& datFile, const std::string& why) {
    return u"設定を保存できませんでした。今回の選択と画面の位置は次回に引き継がれません。\n" +
           datFile + u"\n理由：" + FileReasonText(why);
}

} // namespace sa
