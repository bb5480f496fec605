// The host's text files as lines, and what the platforms' file functions
// share.

#include "files.h"

#include <cerrno>
#include <system_error>

#include "codepage.h"

namespace sa {

namespace {

Text DecodeUtf16(std::string_view bytes, bool big_endian) {
    // An odd last byte cannot form a unit: it becomes U+FFFD. Unpaired
    // surrogates are kept as units, as a UTF-16 text can hold them.
    Text out(bytes.size() / 2 + (bytes.size() % 2), u'\0');
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t pairs = bytes.size() / 2;
    for (std::size_t i = 0; i < pairs; ++i) {
        const unsigned hi = big_endian ? p[2 * i] : p[2 * i + 1];
        const unsigned lo = big_endian ? p[2 * i + 1] : p[2 * i];
        out[i] = static_cast<char16_t>((hi << 8) | lo);
    }
    if (bytes.size() % 2 != 0) {
        out[pairs] = u'\uFFFD';
    }
    return out;
}

Text DecodeByMark(std::string_view bytes, TextEncoding& encoding) {
    const auto starts = [&](std::string_view mark) { return bytes.substr(0, mark.size()) == mark; };
    if (starts("\xEF\xBB\xBF")) {
        encoding = TextEncoding::Utf8;
        return DecodeUtf8(bytes.substr(3));
    }
    if (starts("\xFF\xFE")) {
        encoding = TextEncoding::Utf16LE;
        return DecodeUtf16(bytes.substr(2), false);
    }
    if (starts("\xFE\xFF")) {
        encoding = TextEncoding::Utf16BE;
        return DecodeUtf16(bytes.substr(2), true);
    }
    encoding = TextEncoding::Cp932;
    return DecodeCp932(bytes);
}

} // namespace

bool UsableFileName(const Text& name) {
    // A NUL would cut the name short and make the call act on another file.
    return !name.empty() && name.find(u'\0') == Text::npos;
}

std::string ReasonForErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return reason::kNoSuchFile;
    case EISDIR:
        return reason::kIsAFolder;
    case EACCES:
    case EPERM:
        return reason::kPermissionDenied;
    case ENOMEM:
        return reason::kNoMemory;
    case ENOSPC:
    case EFBIG: // over the file-size limit
#ifdef EDQUOT
    case EDQUOT:
#endif
        return reason::kNoSpace;
    default:
        break;
    }
    // The C library's text, with a small first letter to read on after a colon.
    std::string text = std::generic_category().message(error);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && (text.size() < 2 || text[1] > 'Z')) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    return text;
}

std::vector<Text> SplitTextLines(std::string_view bytes, TextEncoding* used) {
    TextEncoding encoding = TextEncoding::Cp932;
    const Text text = DecodeByMark(bytes, encoding);
    if (used != nullptr) {
        *used = encoding;
    }
    std::vector<Text> lines;
    const std::size_t n = text.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char16_t c = text[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text, start, i - start);
        i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2u : 1u;
        start = i;
    }
    if (start < n) {
        lines.emplace_back(text, start, n - start);
    }
    return lines;
}

PathParts SplitPath(const Text& path) {
    const std::size_t sep = path.find_last_of(PathSeparators());
    if (sep == Text::npos)
        return {Text(), path};
    return {path.substr(0, sep + 1), path.substr(sep + 1)};
}

} // namespace sa
