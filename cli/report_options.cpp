#include "report_options.h"

#include "codepage.h"

namespace sa {

namespace {

// A whole number lo..hi written as plain decimal digits.
bool ReadIndex(const std::string& text, std::int32_t lo, std::int32_t hi, std::int32_t& out) {
    if (text.empty() || text.size() > 2)
        return false;
    std::int32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi)
        return false;
    out = v;
    return true;
}

} // namespace

std::string ReportUsage() {
    return "使い方: solid-area-report [オプション] ファイル\n"
           "Jw_cad の選択範囲のファイル (JWC_TEMP.TXT) "
           "にあるソリッド図形の面積を集計して表示します。\n"
           "  --policy 0|1       0: 各値を丸めず各合計を算出し、丸める (既定)\n"
           "                     1: 各値を丸めて各合計を算出\n"
           "  --unit 0|1         単位 0: mm (既定)、1: ｍ\n"
           "  --rounding 0|1|2   端数 0: 切り捨て、1: 切り上げ、2: 四捨五入 (既定)\n"
           "  --decimals 0..8    小数点以下桁数 (既定 3)\n"
           "  --divisions 数     楕円・楕円弧の分割数、8～999999 (既定 3600)\n"
           "  --page 1|2|3|4     そのページだけ表示: 1 面積、2 レイヤグループ・レイヤ別、\n"
           "                     3 レイヤグループ別、4 線色別。省略すると 4 ページを順に、\n"
           "                     空行で区切って表示\n"
           "  --help             この説明を表示\n";
}

bool ParseReportOptions(const std::vector<std::string>& args, ReportOptions& options,
                        std::string& error) {
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            options.help = true;
            return true;
        }
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            if (i + 1 >= args.size()) {
                error = "オプション " + arg + " に値がありません";
                return false;
            }
            const std::string& value = args[++i];
            bool ok = true;
            if (arg == "--policy")
                ok = ReadIndex(value, 0, 1, options.choices.policy);
            else if (arg == "--unit")
                ok = ReadIndex(value, 0, 1, options.choices.unit);
            else if (arg == "--rounding")
                ok = ReadIndex(value, 0, 2, options.choices.rounding);
            else if (arg == "--decimals")
                ok = ReadIndex(value, 0, 8, options.choices.decimals);
            else if (arg == "--page")
                ok = ReadIndex(value, 1, 4, options.page);
            else if (arg == "--divisions")
                options.choices.divisions = DecodeUtf8(value);
            else {
                error = "知らないオプションです: " + arg;
                return false;
            }
            if (!ok) {
                error = arg + " の値 '" + value + "' は使えません";
                return false;
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = "知らないオプションです: " + arg;
            return false;
        }
        if (haveFile) {
            error = "ファイルは一つだけ指定して下さい";
            return false;
        }
        options.file = arg;
        haveFile = true;
    }
    if (!haveFile) {
        error = "集計するファイルを指定して下さい";
        return false;
    }
    return true;
}

} // namespace sa
