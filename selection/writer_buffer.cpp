// The command buffer: appending lines, the two header-like lines, saving the
// buffer as a temp file and discarding it; and the reset of the writer state.

#include <utility>
#include <vector>

#include "files.h"
#include "text_number.h"
#include "tjgdata.h"

namespace sa {

namespace {
// The host's default font; the angle brackets belong to the name and a
// half-width blank stands between ＭＳ and ゴシック.
const std::u16string kDefaultFont = u"<ＭＳ ゴシック>";
} // namespace

void TJGdata::S_Init() {
    w_FlgLGrp = w_FlgLay = w_FlgCol = w_FlgLtp = w_FlgWid = true;
    w_FlgMjs = w_FlgMbs = w_FlgFont = w_FlgPCol = w_FlgSCol = true;
    w_LGrp = 0;
    w_Lay = 0;
    w_Col = 1;
    w_Ltp = 1;
    w_Wid = 0;
    w_Mjs = 1;
    w_MjsW = 2.0;
    w_MjsH = 2.0;
    w_MjsD = 0.0;
    w_MjsC = 1;
    w_Mbs = 0;
    w_Font = kDefaultFont;
    w_PtCol = 1;
    w_SlCol = 0;
}

void TJGdata::SendMem(std::u16string s) {
    ++t_MemN;
    GrowForCount(t_Mem, t_MemN);
    t_Mem[static_cast<std::size_t>(t_MemN) - 1] = std::move(s);
}

void TJGdata::S_Comment(const std::u16string& s) {
    SendMem(u"h#" + s);
}

void TJGdata::S_Area() {
    SendMem(u"hn " + FloatToText(AreaX1) + u" " + FloatToText(AreaY1) + u" " + FloatToText(AreaX2) +
            u" " + FloatToText(AreaY2));
}

bool TJGdata::SaveTempFile(const std::u16string& fn) {
    // The host needs at least one command to know the transformation ended.
    if (t_MemN == 0)
        return WriteTextFileLines(fn, {u"hq"}, MojiCode);
    // Entries past t_MemN are always empty, so the array is cut to the lines
    // in use for the write and lengthened again afterwards instead of copying
    // a buffer of millions of lines.
    struct RestoreLength {
        std::vector<std::u16string>& mem;
        std::size_t length;
        ~RestoreLength() { mem.resize(length); }
    } restore{t_Mem, t_Mem.size()};
    t_Mem.resize(static_cast<std::size_t>(t_MemN));
    // Written through a temporary file: a failure leaves no half file and
    // keeps an earlier file of that name intact.
    return WriteTextFileLines(fn, t_Mem, MojiCode);
}

void TJGdata::StopJwwGaibu() {
    t_MemN = 0;
    t_Mem.clear();
}

} // namespace sa
