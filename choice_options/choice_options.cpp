/*
 * Turns the text of shared command-line options into typed choices and lays them over a base set.
 * ReadSmallNumber does the strict digit parsing for the ranged values and for the page number. A
 * parser first asks IsChoiceOption about a name, then hands the value to ReadChoiceOption, which
 * fills optional fields. ChoicesOver later replaces just the fields that were filled, so an option
 * left out keeps the base value.
 */
#include "choice_options.h"

#include "codepage.h"

namespace sa {

bool ReadSmallNumber(const std::string& text, std::int32_t lo, std::int32_t hi, std::int32_t& out) {
    // Two digits at most keep v at 99 or below, so the sum below cannot overflow. A sign, a space
    // or a third digit is refused, while a leading zero passes: "03" reads as 3.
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

bool ReadTablePage(const std::string& text, ResultPage& out) {
    std::int32_t number = 0;
    if (!ReadSmallNumber(text, 1, PageNumber(ResultPage::ByColour), number))
        return false;
    // The range check above has limited number to the table pages, which is why the result is
    // dereferenced without a test.
    out = *PageOfNumber(number);
    return true;
}

bool IsChoiceOption(const std::string& name) {
    return name == "--policy" || name == "--unit" || name == "--rounding" || name == "--decimals" ||
           name == "--divisions";
}

bool ReadChoiceOption(const std::string& name, const std::string& value, ChoiceOptions& given) {
    // Any text is accepted here, so this option never leads to a bad-value message.
    if (name == "--divisions") {
        given.divisions = TextToInt(DecodeUtf8(value));
        return true;
    }
    std::int32_t v = 0;
    if (name == "--policy" && ReadSmallNumber(value, 0, 1, v))
        given.policy = static_cast<RoundingPolicy>(v);
    else if (name == "--unit" && ReadSmallNumber(value, 0, 1, v))
        given.unit = static_cast<AreaUnit>(v);
    else if (name == "--rounding" && ReadSmallNumber(value, 0, 2, v))
        given.rounding = static_cast<RoundingMode>(v);
    else if (name == "--decimals" && ReadSmallNumber(value, 0, 8, v))
        given.decimals = v;
    else
        return false;
    return true;
}

AreaChoices ChoicesOver(AreaChoices base, const ChoiceOptions& given) {
    if (given.policy)
        base.policy = *given.policy;
    if (given.unit)
        base.unit = *given.unit;
    // A Rounding is built from mode and decimals together, so the one not given is taken from
    // base: --decimals 2 alone keeps the base mode.
    if (given.rounding || given.decimals)
        base.rounding = Rounding(given.rounding.value_or(base.rounding.Mode()),
                                 given.decimals.value_or(base.rounding.Decimals()));
    if (given.divisions)
        base.divisions = *given.divisions;
    return base;
}

std::string ChoiceOptionsHelp() {
    return "  --policy 0|1       0: 各値を丸めず各合計を算出し、丸める (既定)\n"
           "                     1: 各値を丸めて各合計を算出\n"
           "  --unit 0|1         単位 0: mm (既定)、1: ｍ\n"
           "  --rounding 0|1|2   端数 0: 切り捨て、1: 切り上げ、2: 四捨五入 (既定)\n"
           "  --decimals 0..8    小数点以下桁数 (既定 3)\n"
           "  --divisions 数     楕円・楕円弧の分割数、8～999999 (既定 3600)\n";
}

std::string UnknownOptionText(const std::string& arg) {
    return "知らないオプションです: " + arg;
}

std::string MissingValueText(const std::string& option) {
    return "オプション " + option + " に値がありません";
}

std::string BadValueText(const std::string& option, const std::string& value) {
    return option + " の値 '" + value + "' は使えません";
}

std::string OneFileOnlyText() {
    return "ファイルは一つだけ指定して下さい";
}

} // namespace sa
