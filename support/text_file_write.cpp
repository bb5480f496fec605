// Encoding the host's text files: CR LF line ends, UTF-8 with a byte-order
// mark or code page 932.

#include "files.h"

#include "codepage.h"

namespace sa {

namespace {

// Large enough that a write costs little beside the encoding, small enough
// to stay in the cache and to be reused for every piece.
constexpr std::size_t kPieceBytes = 256 * 1024;

} // namespace

void AppendTextLine(std::string& out, std::u16string_view line, bool utf8) {
    if (utf8)
        AppendUtf8(out, line);
    else
        AppendCp932(out, line);
    out += "\r\n";
}

bool EncodeTextLinesInPieces(const std::vector<Text>& lines, bool utf8, const PutBytes& put) {
    return EncodeTextLinesInPieces(std::string(), lines, utf8, put);
}

bool EncodeTextLinesInPieces(const std::string& encoded, const std::vector<Text>& lines, bool utf8,
                             const PutBytes& put) {
    // Each line is appended to the piece as it is encoded; no joined copy of
    // the file is made, in UTF-16 or encoded.
    std::string piece;
    piece.reserve(kPieceBytes + 1024);
    if (utf8)
        piece += "\xEF\xBB\xBF";
    if (!encoded.empty()) {
        if (!piece.empty() && !put(piece))
            return false;
        piece.clear();
        if (!put(encoded))
            return false;
    }
    for (const Text& line : lines) {
        AppendTextLine(piece, line, utf8);
        if (piece.size() >= kPieceBytes) {
            if (!put(piece))
                return false;
            piece.clear();
        }
    }
    return piece.empty() || put(piece);
}

bool WriteTextFileLines(const Text& name, const std::vector<Text>& lines, bool utf8,
                        std::string* why) {
    return WriteTextFileLines(name, std::string(), lines, utf8, why);
}

std::string EncodeTextLines(const std::vector<Text>& lines, bool utf8) {
    std::string out;
    EncodeTextLinesInPieces(lines, utf8, [&out](const std::string& piece) {
        out += piece;
        return true;
    });
    return out;
}

} // namespace sa
