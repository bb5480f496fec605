/*
 * Makes a list of wanted names usable as sheet names and distinct from each other. Each name has
 * its forbidden characters replaced, is trimmed and cut, and then gets numbered suffixes until its
 * folded form is not yet taken. The result has one name per wanted name in the same order, so
 * callers may index it by position.
 */
#include "sheet_name.h"

#include <algorithm>

#include "codepage.h"

namespace sa {

namespace {

bool IsForbidden(char16_t c) {
    return c == u'[' || c == u']' || c == u':' || c == u'*' || c == u'?' || c == u'/' ||
           c == u'\\' || c < 0x20;
}

// Cut to at most n characters, never inside a surrogate pair.
Text CutTo(const Text& name, std::size_t n) {
    std::size_t units = 0;
    // A pair counts as one character but advances two units; a high surrogate at the very end
    // advances one.
    for (std::size_t chars = 0; units < name.size() && chars < n; ++chars)
        units +=
            (name[units] >= 0xD800 && name[units] < 0xDC00 && units + 1 < name.size()) ? 2u : 1u;
    return name.substr(0, units);
}

std::size_t CharCount(const Text& name) {
    return static_cast<std::size_t>(std::count_if(
        name.begin(), name.end(), [](char16_t c) { return c < 0xDC00 || c >= 0xE000; }));
}

Text Trimmed(Text name) {
    // An apostrophe at either end is how formulas quote names: not allowed.
    while (!name.empty() && name.front() == u'\'')
        name.erase(0, 1);
    while (!name.empty() && name.back() == u'\'')
        name.pop_back();
    return name;
}

Text Folded(const Text& name) {
    Text folded = name;
    for (char16_t& c : folded)
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c - u'A' + u'a');
    return folded;
}

} // namespace

std::vector<Text> ValidSheetNames(const std::vector<Text>& wanted) {
    std::vector<Text> names;
    std::vector<Text> taken; // folded
    for (const Text& w : wanted) {
        Text name = w;
        std::replace_if(name.begin(), name.end(), IsForbidden, u'_');
        // Trimmed again after the cut, which can leave an apostrophe at the new end.
        name = Trimmed(CutTo(Trimmed(name), kSheetNameMaxLength));
        if (name.empty())
            name = u"Sheet";
        Text candidate = name;
        for (int n = 2; std::find(taken.begin(), taken.end(), Folded(candidate)) != taken.end();
             ++n) {
            const Text suffix = u" (" + DecodeUtf8(std::to_string(n)) + u")";
            // Cut from name, not from the last candidate, so suffixes do not pile up. " (2)" takes
            // 4 characters and leaves 27 for the name; " (10)" leaves 26.
            candidate = Trimmed(CutTo(name, kSheetNameMaxLength - CharCount(suffix))) + suffix;
        }
        taken.push_back(Folded(candidate));
        names.push_back(candidate);
    }
    return names;
}

} // namespace sa
