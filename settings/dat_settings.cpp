/*
 * Turns the remembered window values into lines of text and back, the position of a line alone
 * saying which value it holds. Reading runs from the file through ApplyDatLines, which checks each
 * line and puts a default in place of one that does not fit; writing sends DatLines to the file.
 * The number and flag readers give 0 or false for unreadable text as well, so ReadsAsInt and
 * ReadsAsFlag tell a written zero or false from damage.
 */
#include "dat_settings.h"

#include <cstddef>

#include "choice_lists.h"
#include "files.h"
#include "text_number.h"

namespace sa {

Text DatPathFor(const Text& exePath) {
    // Only the name is searched for a dot, so one in a folder, as in "/x.y/tool", does not cut the
    // path.
    const PathParts parts = SplitPath(exePath);
    // A dot that starts the name is no extension.
    const std::size_t dot = parts.name.find_last_of(u'.');
    if (dot != Text::npos && dot > 0)
        return parts.folder + parts.name.substr(0, dot) + u".dat";
    // A name such as ".tool" keeps its dot and becomes ".tool.dat".
    return exePath + u".dat";
}

bool ReadsAsInt(const Text& text) {
    if (TextToInt(text) != 0)
        return true;
    // TextToInt gives 0 for errors too: only a written zero is a value.
    std::size_t i = text.find_first_not_of(u' ');
    if (i == Text::npos)
        return false;
    if (text[i] == u'-' || text[i] == u'+')
        ++i;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X'))
        ++i;
    else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X'))
        i += 2;
    // At least one digit must be left and all must be zeros: "-0x00" passes, while "0x" alone,
    // "0a" and "0" with a blank after it fail.
    return i < text.size() && text.find_first_not_of(u'0', i) == Text::npos;
}

bool ReadsAsFlag(const Text& text) {
    if (TextToFlag(text))
        return true;
    // Compared with the upper-cased text, so the Latin spellings are listed in capitals only.
    static constexpr const char16_t* kFalseTexts[] = {
        u"0", u"\uFF10", u"F", u"FA", u"FAL", u"FALS", u"FALSE", u"OFF", u"\u00D7", u"\u507D"};
    const Text upper = UpperText(text);
    for (const char16_t* t : kFalseTexts) {
        if (upper == t)
            return true;
    }
    return false;
}

namespace {

// A side of the window: an integer from least to kMaxWindowSide, else least
// (the designed size, which is also the default).
std::int32_t WindowSide(const Text& line, std::int32_t least) {
    // A side out of range is not moved to the nearest limit: a width of 20000 gives 500, not
    // 16384.
    const std::int32_t side = TextToInt(line);
    return ReadsAsInt(line) && side >= least && side <= kMaxWindowSide ? side : least;
}

// An item of a list: an index inside the list, else the fallback.
std::int32_t ListItem(const Text& line, std::size_t listSize, std::int32_t fallback) {
    // A stored -1 (nothing chosen) also gives the fallback, so reading a line never leaves a list
    // without a choice.
    const std::int32_t index = TextToInt(line);
    return ReadsAsInt(line) && index >= 0 && static_cast<std::size_t>(index) < listSize ? index
                                                                                        : fallback;
}

// The ways of connecting in the order of their flags.
constexpr ConnectMode kConnectModes[] = {ConnectMode::NewWorkbook, ConnectMode::OpenFile,
                                         ConnectMode::AttachRunning};

} // namespace

void ApplyDatLines(const std::vector<Text>& lines, DatSettings& s) {
    const DatSettings defaults;
    // A false flag drops its own way only: none may be left chosen until a
    // later true flag.
    ConnectMode mode = s.connectMode;
    bool noneChosen = false;
    const std::size_t n = lines.size() < 13 ? lines.size() : 13;
    for (std::size_t i = 0; i < n; ++i) {
        const Text& line = lines[i];
        switch (i) {
        case 0:
            s.Fmx = ReadsAsInt(line) ? TextToInt(line) : defaults.Fmx;
            break;
        case 1:
            s.Fmy = ReadsAsInt(line) ? TextToInt(line) : defaults.Fmy;
            break;
        case 2:
        case 3:
        case 4: {
            const ConnectMode own = kConnectModes[i - 2];
            // An unreadable flag takes its own way's default, which is true for NewWorkbook and
            // false for the other two.
            const bool chosen = ReadsAsFlag(line) ? TextToFlag(line) : defaults.connectMode == own;
            if (chosen) {
                mode = own;
                noneChosen = false;
            } else if (mode == own) {
                // Starting from NewWorkbook, the flags false, true, false first set noneChosen,
                // then choose OpenFile and clear it; the last false does not concern OpenFile and
                // changes nothing. With several true flags the last one wins.
                noneChosen = true;
            }
            break;
        }
        case 5:
            s.fileName = FileExistsText(line) ? line : defaults.fileName;
            break;
        case 6:
            s.roundingPolicy = ListItem(line, kRoundingPolicyItems.size(), defaults.roundingPolicy);
            break;
        case 7:
            s.unit = ListItem(line, kAreaUnitItems.size(), defaults.unit);
            break;
        case 8:
            s.roundingMode = ListItem(line, kRoundingModeItems.size(), defaults.roundingMode);
            break;
        case 9:
            s.decimals = ListItem(line, kDecimalsItems.size(), defaults.decimals);
            break;
        case 10: {
            const std::int32_t count = TextToInt(line);
            const bool valid = ReadsAsInt(line) && count >= kMinDivisions && count <= kMaxDivisions;
            // Rewritten from the number, so "$E10" is kept as "3600".
            s.divisions = valid ? IntToText(count) : defaults.divisions;
            break;
        }
        case 11:
            s.Fmw = WindowSide(line, kMinWindowWidth);
            break;
        case 12:
            s.Fmh = WindowSide(line, kMinWindowHeight);
            break;
        }
    }
    // A way of connecting is always chosen.
    s.connectMode = noneChosen ? defaults.connectMode : mode;
}

// The order must match the case numbers in ApplyDatLines, since no line carries a key.
std::vector<Text> DatLines(const DatSettings& s) {
    return {IntToText(s.Fmx),
            IntToText(s.Fmy),
            FlagToText(s.connectMode == kConnectModes[0]),
            FlagToText(s.connectMode == kConnectModes[1]),
            FlagToText(s.connectMode == kConnectModes[2]),
            s.fileName,
            IntToText(s.roundingPolicy),
            IntToText(s.unit),
            IntToText(s.roundingMode),
            IntToText(s.decimals),
            s.divisions,
            IntToText(s.Fmw),
            IntToText(s.Fmh)};
}

bool ReadDatFile(const Text& path, DatSettings& s) {
    if (!FileExistsText(path))
        return false;
    // Read into a local list first, so a failed read has not touched s.
    std::vector<Text> lines;
    if (!ReadTextFileLines(path, lines))
        return false;
    ApplyDatLines(lines, s);
    return true;
}

bool WriteDatFile(const Text& path, const DatSettings& s, std::string* why) {
    return WriteTextFileLines(path, DatLines(s), true, why);
}

} // namespace sa
