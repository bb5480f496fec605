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
    return "Usage: solid-area-report [options] FILE\n"
           "Totals the solid areas of a Jw_cad selection file (JWC_TEMP.TXT).\n"
           "  --policy 0|1       ComboBox1 index (default 0)\n"
           "  --unit 0|1         ComboBox2 index, 0 mm, 1 m (default 0)\n"
           "  --rounding 0|1|2   ComboBox3 index (default 2)\n"
           "  --decimals 0..8    ComboBox4 index (default 3)\n"
           "  --divisions TEXT   Edit1 text, read and bounded as the run does (default 3600)\n"
           "  --page 1|2|3|4     only that page; without it all four pages in order,\n"
           "                     separated by one empty line\n"
           "  --help             print this text\n";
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
                error = "option " + arg + " needs a value";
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
    if (!haveFile) {
        error = "no FILE given";
        return false;
    }
    return true;
}

} // namespace sa
