/*
 * Turns the short reason strings of the file functions into Japanese messages. Reading and writing
 * have separate tables because one reason can need different words: kNoSuchFile means a missing
 * file when reading but a missing folder when saving. Both tables go through one lookup.
 */
#include "file_reasons_ja.h"

#include <string_view>

#include "codepage.h"
#include "files.h"

namespace sa {

namespace {

struct Wording {
    std::string_view why;
    const char16_t* text;
};

template <std::size_t N> Text Worded(const Wording (&words)[N], const std::string& why) {
    // Rows are compared by content, not by address, since why is a copied string. A reason without
    // a row falls through to the decoding below.
    for (const Wording& w : words)
        if (why == w.why)
            return w.text;
    return DecodeUtf8(why); // the system's own words
}

} // namespace

Text ReadingReasonText(const std::string& why) {
    static constexpr Wording kWords[] = {
        {reason::kNoSuchFile, u"ファイルがありません"},
        {reason::kIsAFolder, u"フォルダです"},
        {reason::kPermissionDenied, u"読み取りの許可がありません"},
        {reason::kNotARegularFile, u"普通のファイルではありません"},
        {reason::kBadName, u"使えないファイル名です"},
        {reason::kInUse, u"ほかのプログラムが使用中です"},
        {reason::kNoMemory, u"メモリが足りません"},
    };
    return Worded(kWords, why);
}

Text WritingReasonText(const std::string& why) {
    static constexpr Wording kWords[] = {
        {reason::kNoSuchFile, u"保存先のフォルダがありません"},
        {reason::kIsAFolder, u"同じ名前のフォルダがあります"},
        {reason::kPermissionDenied, u"書き込みが許可されていません"},
        {reason::kNotARegularFile, u"通常のファイルではありません"},
        {reason::kBadName, u"使えないファイル名です"},
        {reason::kInUse, u"ほかのプログラムが使用中です"},
        {reason::kNoMemory, u"メモリが足りません"},
        {reason::kNoSpace, u"ディスクの空きが足りません"},
    };
    return why.empty() ? Text(u"不明なエラー") : Worded(kWords, why);
}

} // namespace sa
