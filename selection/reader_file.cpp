// Loading the temp file: the encoding is taken from the byte-order mark (UTF-8,
// UTF-16 LE or BE), else code page 932, and every line goes through
// ParseTempLine in file order.
//
// UTF-8 and code page 932 content is decoded in blocks of about a megabyte cut
// just after a line break, so a file of a hundred megabytes never exists as
// one wide copy beside its bytes. A line break byte is never part of a
// multi-byte character in either encoding, so the blocks decode exactly as the
// whole file would.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "codepage.h"
#include "files.h"
#include "temp_fields.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

// End of the block that begins at `from`: just after the last line break of
// the next kBlockBytes bytes (a CR LF pair kept whole); a longer line makes the
// block run to that line's end.
std::size_t BlockEnd(std::string_view b, std::size_t from) {
    if (b.size() - from <= kBlockBytes)
        return b.size();
    std::size_t p = b.substr(from, kBlockBytes).find_last_of("\r\n");
    if (p != std::string_view::npos) {
        p += from;
    } else {
        p = b.find_first_of("\r\n", from + kBlockBytes);
        if (p == std::string_view::npos)
            return b.size();
    }
    if (b[p] == '\r' && p + 1 < b.size() && b[p + 1] == '\n')
        ++p;
    return p + 1;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The whole file as bytes; false when it cannot be opened or read.
bool ReadFileBytes(const std::u16string& name, std::string& bytes) {
    try {
        const std::filesystem::path path = TextToPath(name);
        std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
        if (!f)
            return false;
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        if (!ec)
            bytes.reserve(static_cast<std::size_t>(size));
        char buffer[1 << 16];
        for (;;) {
            const std::size_t got = std::fread(buffer, 1, sizeof buffer, f.get());
            bytes.append(buffer, got);
            if (got < sizeof buffer)
                break;
        }
        return std::ferror(f.get()) == 0;
    } catch (...) {
        return false; // out of memory for the file, or a name the system rejects
    }
}

// Calls fn for every line of decoded text: CR LF, LF and CR end a line.
template <class Fn> void ForEachLine(std::u16string_view text, Fn&& fn) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        fn(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == u'\r' && start < text.size() && text[start] == u'\n')
            ++start;
    }
}

} // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    MojiCode = false;
    if (!FileExistsText(fn))
        return false;
    std::string bytes;
    if (!ReadFileBytes(fn, bytes))
        return false;
    OpenTempBytes(bytes);
    return true;
}

void TJGdata::OpenTempBytes(std::string_view bytes) {
    MojiCode = false;
    TTempFields fields;
    auto parse = [this, &fields](std::u16string_view line) { ParseTempLine(line, fields); };

    const bool utf16 = bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
    if (utf16) {
        // The host does not write UTF-16; such a file is decoded whole.
        for (const std::u16string& line : SplitTextLines(bytes))
            parse(line);
        return;
    }
    const bool utf8 = bytes.starts_with("\xEF\xBB\xBF");
    if (utf8) {
        MojiCode = true;
        bytes.remove_prefix(3);
    }
    for (std::size_t from = 0; from < bytes.size();) {
        const std::size_t end = BlockEnd(bytes, from);
        const std::string_view block = bytes.substr(from, end - from);
        const std::u16string text = utf8 ? DecodeUtf8(block) : DecodeCp932(block);
        ForEachLine(text, parse);
        from = end;
    }
}

} // namespace sa
