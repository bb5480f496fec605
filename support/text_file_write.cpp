// Encoding the host's text files: CR LF line ends, UTF-8 with a byte-order
// mark or code page 932.

#include "files.h"

#include "codepage.h"

namespace sa {

std::string EncodeTextLines(const std::vector<Text>& lines, bool utf8) {
    Text joined;
    std::size_t total = 0;
    for (const Text& line : lines) {
        total += line.size() + 2;
    }
    joined.reserve(total);
    for (const Text& line : lines) {
        joined += line;
        joined += u"\r\n";
    }
    if (utf8) {
        return "\xEF\xBB\xBF" + EncodeUtf8(joined);
    }
    return EncodeCp932(joined);
}

} // namespace sa
