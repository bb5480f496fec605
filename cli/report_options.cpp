/*
 * Parses the arguments in one pass from left to right, stopping at the first error or at --help.
 * The shared choices are collected apart in given and merged into options.choices at the very end,
 * while the other options are written into options as they are met. Checks that involve several
 * arguments wait until the loop is over, so the order of the options does not matter to them.
 */
#include "report_options.h"

#include "choice_options.h"

namespace sa {

std::string ReportUsage() {
    return "使い方: solid-area-report [オプション] ファイル\n"
           "Jw_cad の選択範囲のファイル (JWC_TEMP.TXT) "
           "にあるソリッド図形の面積を集計して表示します。\n" +
           ChoiceOptionsHelp() +
           "  --page 1|2|3|4     そのページだけ表示: 1 面積、2 レイヤグループ・レイヤ別、\n"
           "                     3 レイヤグループ別、4 線色別。省略すると 4 ページを順に、\n"
           "                     空行で区切って表示\n"
           "  --sheet            ページの代わりに求積表 (記号、室名、算式、面積) を\n"
           "                     タブ区切りで表示\n"
           "  --utf8             ファイルやパイプへ UTF-8 で出力 (Windows。省略すると\n"
           "                     システムのコードページ、日本語版では Shift_JIS)\n"
           "  --xlsx ファイル    表示せず、4 ページと求積表をワークブック (.xlsx) に保存\n"
           "  --help             この説明を表示\n";
}

bool ParseReportOptions(const std::vector<std::string>& args, ReportOptions& options,
                        std::string& error) {
    bool haveFile = false;
    ChoiceOptions given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            options.help = true;
            // Leaves before the file check, so --help needs no file, and arguments after it are
            // not looked at. An error earlier on the line still wins.
            return true;
        }
        if (arg == "--sheet") {
            options.sheet = true;
            continue;
        }
        if (arg == "--utf8") {
            options.utf8 = true;
            continue;
        }
        // A bare "--" is too short for this branch and is refused as unknown further down; a
        // single "-" passes both tests and is taken as the file name.
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            if (i + 1 >= args.size()) {
                error = MissingValueText(arg);
                return false;
            }
            // The next argument is taken as the value whatever it looks like: in "--page --sheet"
            // the word --sheet becomes the page value and is refused as such.
            const std::string& value = args[++i];
            bool ok = true;
            if (IsChoiceOption(arg))
                ok = ReadChoiceOption(arg, value, given);
            else if (arg == "--page") {
                ResultPage page{};
                ok = ReadTablePage(value, page);
                if (ok)
                    options.page = page;
            } else if (arg == "--xlsx")
                ok = !(options.xlsx = value).empty();
            else {
                error = UnknownOptionText(arg);
                return false;
            }
            if (!ok) {
                error = BadValueText(arg, value);
                return false;
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = UnknownOptionText(arg);
            return false;
        }
        if (haveFile) {
            error = OneFileOnlyText();
            return false;
        }
        options.file = arg;
        haveFile = true;
    }
    if (!haveFile) {
        error = "集計するファイルを指定して下さい";
        return false;
    }
    if (options.sheet && (options.page || !options.xlsx.empty())) {
        error = "--sheet は --page、--xlsx と一緒に使えません";
        return false;
    }
    // Reached on full success alone, so after an error options.choices is still as the caller
    // passed it.
    options.choices = ChoicesOver(options.choices, given);
    return true;
}

} // namespace sa
