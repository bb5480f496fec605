/*
 * Parses the drawing program's arguments and then combines them with saved settings into a
 * request. ParseDrawOptions keeps the choices as optional values, because the settings they
 * override are not known to it. RequestFor is the later step that puts them over those settings
 * and fills in the default page. Exactly one drawing mode must be named, whereas the file may be
 * left out.
 */
#include "draw_options.h"

#include <optional>

namespace sa {

namespace {

bool SetMode(DrawOptions& options, DrawMode mode, std::string& error) {
    // Naming the same mode twice is harmless: "--table --table" passes, "--table --labels" is
    // refused. The first mode stays set when the second is refused.
    if (options.mode != DrawMode::None && options.mode != mode) {
        error = "--table、--labels、--sheet はどれか一つだけ指定できます";
        return false;
    }
    options.mode = mode;
    return true;
}

} // namespace

std::string DrawUsage() {
    return "使い方: solid-area-draw --table [--page 1|2|3|4] [オプション] [ファイル]\n"
           "        solid-area-draw --labels [オプション] [ファイル]\n"
           "        solid-area-draw --sheet [オプション] [ファイル]\n"
           "Jw_cad の選択範囲のファイルにあるソリッド図形の面積を集計し、そのファイルを\n"
           "Jw_cad に作図させるコマンドに置き換えます。ファイルを省略するとプログラムと\n"
           "同じフォルダの JWC_TEMP.TXT です。\n"
           "  --table            指示点 hp1 を左上として面積表を作図\n"
           "  --labels           各ソリッドの中心にその面積を記入\n"
           "  --sheet            指示点 hp1 を左上として求積表を作図し、各ソリッドに記号と\n"
           "                     三斜の寸法線 (点線) を記入\n"
           "  --page 1|2|3|4     面積表の中身: 1 面積 (既定)、2 レイヤグループ・レイヤ別、\n"
           "                     3 レイヤグループ別、4 線色別\n"
           "集計の選択は、プログラムと同じフォルダの solid-area.dat (窓で「ＯＫ」を押して\n"
           "保存した選択、無ければ既定) から取ります。次のオプションはそれに優先します:\n" +
           ChoiceOptionsHelp() + "  --help             この説明を表示\n";
}

bool ParseDrawOptions(const std::vector<std::string>& args, DrawOptions& options,
                      std::string& error) {
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns true with the mode possibly still None, so a caller has to look at help before
        // it uses the mode.
        if (arg == "--help") {
            options.help = true;
            return true;
        }
        if (arg == "--table" || arg == "--labels" || arg == "--sheet") {
            const DrawMode mode = arg == "--table"    ? DrawMode::Table
                                  : arg == "--labels" ? DrawMode::Labels
                                                      : DrawMode::Sheet;
            if (!SetMode(options, mode, error))
                return false;
            continue;
        }
        // Options that take no value must be handled above this point, because everything entering
        // this branch consumes the following argument.
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            if (i + 1 >= args.size()) {
                error = MissingValueText(arg);
                return false;
            }
            const std::string& value = args[++i];
            bool ok = true;
            if (IsChoiceOption(arg)) {
                // A repeated option overwrites the earlier value, so in "--decimals 1 --decimals
                // 4" the 4 stays.
                ok = ReadChoiceOption(arg, value, options.choices);
            } else if (arg == "--page") {
                ResultPage page{};
                ok = ReadTablePage(value, page);
                if (ok)
                    options.page = page;
            } else {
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
    // A missing file is no error here, unlike a missing mode: options.file is then simply left
    // untouched.
    if (options.mode == DrawMode::None) {
        error = "作図するものを --table、--labels か --sheet で指定して下さい";
        return false;
    }
    // Tested after the loop so that --page may stand before --table on the command line.
    if (options.page && options.mode != DrawMode::Table) {
        error = "--page は --table と一緒にだけ指定できます";
        return false;
    }
    return true;
}

// Command-line values win over settings field by field: settings with 3 decimals and unit 1,
// together with --decimals 0, give 0 decimals and still unit 1. The page falls back to KindTotals
// in every mode, including those for which --page is refused.
DrawRequest RequestFor(const DrawOptions& options, const AreaChoices& settings) {
    DrawRequest request;
    request.mode = options.mode;
    request.page = options.page.value_or(ResultPage::KindTotals);
    request.choices = ChoicesOver(settings, options.choices);
    return request;
}

} // namespace sa
