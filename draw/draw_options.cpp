#include "draw_options.h"

#include "codepage.h"

namespace sa {

namespace {

// A whole number lo..hi written as plain decimal digits.
bool ReadIndex(const std::string& text, std::int32_t lo, std::int32_t hi,
               std::optional<std::int32_t>& out) {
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

bool SetMode(DrawOptions& options, DrawMode mode, std::string& error) {
    if (options.mode != DrawMode::None && options.mode != mode) {
        error = "--table and --labels exclude each other";
        return false;
    }
    options.mode = mode;
    return true;
}

} // namespace

std::string DrawUsage() {
    return "Usage: solid-area-draw --table [--page 1|3|4] [options] [FILE]\n"
           "       solid-area-draw --labels [options] [FILE]\n"
           "Totals the solid areas of a Jw_cad selection file and replaces the file by\n"
           "drawing commands for Jw_cad: an area table whose top-left corner is the\n"
           "picked point hp1 (--table), or every solid's area written at its centre\n"
           "(--labels). FILE defaults to JWC_TEMP.TXT beside the program. The choices\n"
           "come from solid-area.dat beside the program (the window's, saved with OK);\n"
           "these options override them:\n"
           "  --page 1|3|4       the seven kinds (1, default), per layer group (3) or\n"
           "                     per line colour (4)\n"
           "  --policy 0|1       ComboBox1 index\n"
           "  --unit 0|1         ComboBox2 index, 0 mm, 1 m\n"
           "  --rounding 0|1|2   ComboBox3 index\n"
           "  --decimals 0..8    ComboBox4 index\n"
           "  --divisions TEXT   Edit1 text, read and bounded as the run does\n"
           "  --help             print this text\n";
}

bool ParseDrawOptions(const std::vector<std::string>& args, DrawOptions& options,
                      std::string& error) {
    bool haveFile = false;
    std::optional<std::int32_t> page;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            options.help = true;
            return true;
        }
        if (arg == "--table" || arg == "--labels") {
            if (!SetMode(options, arg == "--table" ? DrawMode::Table : DrawMode::Labels, error))
                return false;
            continue;
        }
        if (arg.size() > 2 && arg.compare(0, 2, "--") == 0) {
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value";
                return false;
            }
            const std::string& value = args[++i];
            bool ok = true;
            if (arg == "--policy")
                ok = ReadIndex(value, 0, 1, options.policy);
            else if (arg == "--unit")
                ok = ReadIndex(value, 0, 1, options.unit);
            else if (arg == "--rounding")
                ok = ReadIndex(value, 0, 2, options.rounding);
            else if (arg == "--decimals")
                ok = ReadIndex(value, 0, 8, options.decimals);
            else if (arg == "--page")
                ok = ReadIndex(value, 1, 4, page) && *page != 2;
            else if (arg == "--divisions")
                options.divisions = DecodeUtf8(value);
            else {
                error = "unknown option " + arg;
                return false;
            }
            if (!ok) {
                error = "bad value '" + value + "' for " + arg;
                return false;
            }
            continue;
        }
        if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return false;
        }
        if (haveFile) {
            error = "more than one FILE given";
            return false;
        }
        options.file = arg;
        haveFile = true;
    }
    if (options.mode == DrawMode::None) {
        error = "say what to draw: --table or --labels";
        return false;
    }
    if (page && options.mode != DrawMode::Table) {
        error = "--page goes with --table only";
        return false;
    }
    options.page = page.value_or(0);
    return true;
}

DrawRequest RequestFor(const DrawOptions& options, const AreaChoices& settings) {
    DrawRequest request;
    request.mode = options.mode;
    request.page = options.page == 0 ? 1 : options.page;
    request.choices = settings;
    if (options.policy)
        request.choices.policy = *options.policy;
    if (options.unit)
        request.choices.unit = *options.unit;
    if (options.rounding)
        request.choices.rounding = *options.rounding;
    if (options.decimals)
        request.choices.decimals = *options.decimals;
    if (options.divisions)
        request.choices.divisions = *options.divisions;
    return request;
}

} // namespace sa
