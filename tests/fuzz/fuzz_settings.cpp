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

#include "choice_lists.h"
#include "codepage.h"
#include "dat_settings.h"
#include "files.h"
#include "fuzz_common.h"

using sa::fuzz::Check;

namespace {

bool InList(std::int32_t index, std::size_t listSize) {
    return index >= 0 && static_cast<std::size_t>(index) < listSize;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = sa::fuzz::AsFile(data, size);
    sa::DatSettings first;
    sa::ApplyDatLines(sa::SplitTextLines(bytes), first);

    // Only values the controls can hold, and one of the ways of connecting.
    Check(first.connectMode == sa::ConnectMode::NewWorkbook ||
          first.connectMode == sa::ConnectMode::OpenFile ||
          first.connectMode == sa::ConnectMode::AttachRunning);
    Check(InList(first.roundingPolicy, sa::kRoundingPolicyItems.size()));
    Check(InList(first.unit, sa::kAreaUnitItems.size()));
    Check(InList(first.roundingMode, sa::kRoundingModeItems.size()));
    Check(InList(first.decimals, sa::kDecimalsItems.size()));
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
