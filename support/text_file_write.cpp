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

bool EncodeTextLinesInPieces(const std::vector<Text>& lines, bool utf8, const PutBytes& put) {
    // Each line is appended to the piece as it is encoded; no joined copy of
    // the file is made, in UTF-16 or encoded.
    std::string piece;
    piece.reserve(kPieceBytes + 1024);
    if (utf8)
        piece += "\xEF\xBB\xBF";
    for (const Text& line : lines) {
        if (utf8)
            AppendUtf8(piece, line);
        else
            AppendCp932(piece, line);
        piece += "\r\n";
        if (piece.size() >= kPieceBytes) {
            if (!put(piece))
                return false;
            piece.clear();
        }
    }
    return piece.empty() || put(piece);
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
