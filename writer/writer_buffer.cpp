// The command buffer: appending lines, the two header-like lines, saving the
// buffer as a temp file and discarding it.

#include <utility>
#include <vector>

#include "files.h"
#include "text_number.h"
#include "tjgwriter.h"

namespace sa {

void TJGwriter::SendMem(std::u16string s) {
    ++t_MemN;
    GrowForCount(t_Mem, t_MemN);
    t_Mem[static_cast<std::size_t>(t_MemN) - 1] = std::move(s);
}

void TJGwriter::S_Comment(const std::u16string& s) {
    SendMem(u"h#" + s);
}

void TJGwriter::S_Area() {
    SendMem(u"hn " + FloatToText(AreaX1) + u" " + FloatToText(AreaY1) + u" " + FloatToText(AreaX2) +
            u" " + FloatToText(AreaY2));
}

bool TJGwriter::SaveTempFile(const std::u16string& fn, std::string* why) {
    // The host needs at least one command to know the transformation ended.
    if (t_MemN == 0 && t_MemBytes.empty())
        return WriteTextFileLines(fn, {u"hq"}, MojiCode, why);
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
    return WriteTextFileLines(fn, t_MemBytes, t_Mem, MojiCode, why);
}

void TJGwriter::StopJwwGaibu() {
    t_MemN = 0;
    t_Mem.clear();
    t_MemBytes.clear();
}

void TJGwriter::EncodeBufferedLines() {
    for (std::int32_t i = 0; i < t_MemN; ++i) {
        std::u16string& line = t_Mem[static_cast<std::size_t>(i)];
        AppendTextLine(t_MemBytes, line, MojiCode);
        line.clear(); // entries past t_MemN stay empty
    }
    t_MemN = 0;
}

} // namespace sa
