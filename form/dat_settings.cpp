/*
 * Keeps settings in a text file of eleven lines, named after the executable. A line's meaning
 * depends on its position alone, so DatLines and ApplyDatLines must keep the same order.
 */
#include "dat_settings.h"

#include <cstddef>

#include "files.h"

namespace sa {

Text DatPathFor(const Text& exePath) {
    const std::size_t slash = exePath.find_last_of(u"/\\");
    const std::size_t nameStart = slash == Text::npos ? 0 : slash + 1;
    const std::size_t dot = exePath.find_last_of(u'.');
    // The dot must come after the first character of the file name. In C:\a.b\tool it belongs to
    // the folder, so the result is C:\a.b\tool.dat, and a file named .tool becomes .tool.dat.
    if (dot != Text::npos && dot > nameStart)
        return exePath.substr(0, dot) + u".dat";
    return exePath + u".dat";
}

void ApplyDatLines(const std::vector<Text>& lines, DatSettings& s) {
    // A shorter file leaves the remaining settings as they were; lines past the eleventh are
    // ignored.
    const std::size_t n = lines.size() < 11 ? lines.size() : 11;
    for (std::size_t i = 0; i < n; ++i) {
        const Text& line = lines[i];
        switch (i) {
        case 0:
            s.Fmx = TextToInt(line);
            break;
        case 1:
            s.Fmy = TextToInt(line);
            break;
        case 2:
        case 3:
        case 4: {
            const std::size_t k = i - 2;
            // A set flag clears the other two, so the last set line wins: on, on, off ends as
            // false, true, false. A flag that is off clears only its own entry.
            if (TextToFlag(line)) {
                s.radio = {false, false, false};
                s.radio[k] = true;
            } else {
                s.radio[k] = false;
            }
            break;
        }
        case 5:
            s.fileName = line;
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            s.combo[i - 6] = TextToInt(line);
            break;
        case 10:
            s.divisions = IntToText(TextToInt(line));
            break;
        }
    }
}

std::vector<Text> DatLines(const DatSettings& s) {
    return {IntToText(s.Fmx),
            IntToText(s.Fmy),
            FlagToText(s.radio[0]),
            FlagToText(s.radio[1]),
            FlagToText(s.radio[2]),
            s.fileName,
            IntToText(s.combo[0]),
            IntToText(s.combo[1]),
            IntToText(s.combo[2]),
            IntToText(s.combo[3]),
            s.divisions};
}

bool ReadDatFile(const Text& path, DatSettings& s) {
    if (!FileExistsText(path))
        return false;
    // Collected apart from s, which stays unchanged when the file is missing or cannot be read.
    std::vector<Text> lines;
    if (!ReadTextFileLines(path, lines))
        return false;
    ApplyDatLines(lines, s);
    return true;
}

bool WriteDatFile(const Text& path, const DatSettings& s) {
    return WriteTextFileLines(path, DatLines(s), true);
}

} // namespace sa
