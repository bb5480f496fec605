// Encoding the host's text files: CR LF line ends, UTF-8 with a byte-order
// mark or code page 932.

#include "files.h"

#include "codepage.h"

namespace sa {

std::string EncodeTextLines(const std::vector<Text>& lines, bool utf8) {
    // Each line is appended to the one buffer as it is encoded; no joined
    // copy of the whole file is made in UTF-16.
    std::size_t total = utf8 ? 3 : 0;
    for (const Text& line : lines)
        total += line.size() + 2;
    std::string out;
    out.reserve(total);
    if (utf8)
        out += "\xEF\xBB\xBF";
    for (const Text& line : lines) {
        if (utf8)
            AppendUtf8(out, line);
        else
            AppendCp932(out, line);
        out += "\r\n";
    }
    return out;
}

} // namespace sa
