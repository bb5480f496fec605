#pragma once
// The area run's choices on a command line, as solid-area-report and
// solid-area-draw both take them:
//   --policy 0|1  --unit 0|1  --rounding 0|1|2  --decimals 0..8  --divisions TEXT
// with their help lines and the messages for a bad command line, in Japanese.
// Each value is the position of the choice in the window's box.

#include <cstdint>
#include <optional>
#include <string>

#include "area_choices.h"
#include "result_page.h"
#include "text_number.h"

namespace sa {

// The choices given; those not given are left to the program's defaults.
struct ChoiceOptions {
    std::optional<RoundingPolicy> policy;
    std::optional<AreaUnit> unit;
    std::optional<RoundingMode> rounding;
    std::optional<std::int32_t> decimals;
    // Read from its text as the window reads its box (TextToInt: "abc" is 0);
    // the run bounds it.
    std::optional<std::int32_t> divisions;
};

// True for the name of one of the choices' options.
bool IsChoiceOption(const std::string& name);

// Takes the value of a choice's option into given. False, with given as it
// was, for a value outside the option's range.
bool ReadChoiceOption(const std::string& name, const std::string& value, ChoiceOptions& given);

// base with the given choices put over it.
AreaChoices ChoicesOver(AreaChoices base, const ChoiceOptions& given);

// A whole number lo..hi written as one or two plain decimal digits.
bool ReadSmallNumber(const std::string& text, std::int32_t lo, std::int32_t hi, std::int32_t& out);

// The value of --page, which both programs take: the user's number of a page
// that is a table of totals, 1..4 (the area sheet has an option of its own).
// False, with out as it was, for any other text.
bool ReadTablePage(const std::string& text, ResultPage& out);

// The help lines of the choices, each ending in a line end; "(既定)" marks
// the window's defaults.
std::string ChoiceOptionsHelp();

// One-line messages (no line end) for a bad command line.
std::string UnknownOptionText(const std::string& arg);
std::string MissingValueText(const std::string& option);
std::string BadValueText(const std::string& option, const std::string& value);
std::string OneFileOnlyText();

} // namespace sa
