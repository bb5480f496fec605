// Feeds fuzzed bytes to the settings reader as a file's content: decoded by
// its mark, cut into lines, applied over the defaults; every value must be one
// its control can hold. Then the values go back
// the way the window saves them and are read again: the second read must give
// the same values (only a text UTF-8 cannot hold, a lone surrogate in line 6,
// comes back as U+FFFD). A mismatch traps.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "dat_settings.h"
#include "files.h"
#include "fuzz_common.h"

using sa::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = sa::fuzz::AsFile(data, size);
    sa::DatSettings first;
    sa::ApplyDatLines(sa::SplitTextLines(bytes), first);

    // Only values the controls can hold, and exactly one way of connecting.
    Check(first.radio[0] + first.radio[1] + first.radio[2] == 1);
    for (std::size_t k = 0; k < 4; ++k)
        Check(first.combo[k] >= 0 && first.combo[k] < sa::kComboItemCounts[k]);
    const std::int32_t count = sa::TextToInt(first.divisions);
    Check(count >= sa::kMinDivisions && count <= sa::kMaxDivisions);
    Check(first.Fmw >= sa::kMinWindowWidth && first.Fmw <= sa::kMaxWindowSide);
    Check(first.Fmh >= sa::kMinWindowHeight && first.Fmh <= sa::kMaxWindowSide);

    const std::vector<sa::Text> lines = sa::DatLines(first);
    Check(lines.size() == 13);
    sa::TextEncoding used = sa::TextEncoding::Cp932;
    const std::vector<sa::Text> reread =
        sa::SplitTextLines(sa::EncodeTextLines(lines, true), &used);
    Check(used == sa::TextEncoding::Utf8);
    Check(reread.size() == 13);

    sa::DatSettings second;
    sa::ApplyDatLines(reread, second);
    sa::DatSettings expected = first;
    expected.fileName = sa::DecodeUtf8(sa::EncodeUtf8(first.fileName));
    Check(sa::DatLines(second) == sa::DatLines(expected));
    return 0;
}
