// The drawing program's input path: a selection read from fuzzed bytes plus
// a picked point, the table or the labels laid out and written through the
// command writer. The first byte picks what is drawn (table page 1, 3 or 4,
// the labels or the area sheet; page 2 in place of 3 when the rest has an
// odd length) and the choices; when the next 16 bytes are there they are
// the picked point 1, two doubles of any value, written as the host writes a
// number. The commands must read back as what was drawn: either one "he"
// line, or a drawing whose every coordinate is a finite number and whose
// texts all come back; anything else traps.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "codepage.h"
#include "draw_run.h"
#include "files.h"
#include "fuzz_common.h"
#include "text_number.h"
#include "tjgwriter.h"

using sa::fuzz::Check;

namespace {

bool FiniteNumbers(const sa::Text& line, std::size_t first, std::size_t count) {
    std::size_t at = 0;
    for (std::size_t field = 0; field < first + count; ++field) {
        const std::size_t end = std::min(line.find(u' ', at), line.size());
        if (field >= first) {
            const sa::Text number = line.substr(at, end - at);
            // FloatToText writes INF or NAN for what is not finite.
            if (number.find(u'I') != sa::Text::npos || number.find(u'N') != sa::Text::npos ||
                !std::isfinite(sa::TextToFloat(number)))
                return false;
        }
        if (end >= line.size())
            return field + 1 >= first + count;
        at = end + 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto input = sa::fuzz::SplitPick(data, size);
    if (!input)
        return 0;
    const std::uint8_t pick = input->pick;
    std::string bytes(input->rest);
    if (bytes.size() >= 16) {
        double x = 0, y = 0;
        std::memcpy(&x, bytes.data(), sizeof x);
        std::memcpy(&y, bytes.data() + 8, sizeof y);
        bytes = "hp1 " + sa::EncodeUtf8(sa::FloatToText(x)) + " " +
                sa::EncodeUtf8(sa::FloatToText(y)) + "\r\n" + bytes.substr(16);
    }
    sa::TJGwriter store;
    store.OpenTempBytes(bytes);

    sa::DrawRequest request;
    const int what = pick % 5;
    request.mode = what == 3   ? sa::DrawMode::Labels
                   : what == 4 ? sa::DrawMode::Sheet
                               : sa::DrawMode::Table;
    request.page = what == 0   ? sa::ResultPage::KindTotals
                   : what == 1 ? (input->rest.size() % 2 == 1 ? sa::ResultPage::ByLayer
                                                              : sa::ResultPage::ByGroup)
                               : sa::ResultPage::ByColour;
    request.choices.policy = static_cast<sa::RoundingPolicy>((pick >> 2) & 1);
    request.choices.unit = static_cast<sa::AreaUnit>((pick >> 3) & 1);
    request.choices.rounding =
        sa::Rounding(static_cast<sa::RoundingMode>((pick >> 4) % 3), pick >> 5);
    request.choices.divisions = 8; // elliptical outlines cost time in proportion
    const bool drawn = sa::DrawInto(store, request);

    const std::vector<sa::Text> lines(store.t_Mem.begin(), store.t_Mem.begin() + store.t_MemN);
    if (!drawn) {
        Check(lines.size() == 1 && lines[0].rfind(u"he", 0) == 0);
        return 0;
    }
    std::int32_t texts = 0;
    for (const sa::Text& l : lines) {
        Check(l.rfind(u"he", 0) != 0 && l.rfind(u"hd", 0) != 0);
        if (l.rfind(u"ch ", 0) == 0) {
            Check(FiniteNumbers(l, 1, 4));
            ++texts;
        } else if (!l.empty() && (l[0] == u'-' || (l[0] >= u'0' && l[0] <= u'9'))) {
            Check(FiniteNumbers(l, 0, 4));
        }
    }
    Check(lines.back().rfind(u"h#", 0) == 0);
    sa::TJGdata again;
    again.OpenTempBytes(sa::EncodeTextLines(lines, store.MojiCode));
    Check(again.EntTextN == texts);
    return 0;
}
