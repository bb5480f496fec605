// File queries and whole-file reading of the host's text files.

#include "files.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "codepage.h"

namespace sa {

namespace {

// Closes a descriptor on every path out of a function.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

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

std::filesystem::path TextToPath(const Text& name) {
    const std::string utf8 = EncodeUtf8(name);
    return std::filesystem::path(utf8);
}

Text PathToText(const std::filesystem::path& p) {
    return DecodeUtf8(p.native());
}

bool FileExistsText(const Text& name) {
    if (!UsableFileName(name)) {
        return false;
    }
    struct stat st {};
    // stat follows symbolic links to their target.
    return ::stat(TextToPath(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFileQuiet(const Text& name) {
    if (!UsableFileName(name)) {
        return false;
    }
    return ::unlink(TextToPath(name).c_str()) == 0;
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
        i += (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    if (start < n) {
        lines.emplace_back(text, start, n - start);
    }
    return lines;
}

bool ReadTextFileLines(const Text& name, std::vector<Text>& lines, TextEncoding* used) {
    lines.clear();
    if (!UsableFileName(name)) {
        return false;
    }
    FileDescriptor fd(::open(TextToPath(name).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || S_ISDIR(st.st_mode)) {
        return false;
    }
    // One read of the announced size; special files without a size are read
    // until their end.
    std::string bytes;
    std::size_t filled = 0;
    bytes.resize(S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) + 1 : 65536);
    for (;;) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t got = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    lines = SplitTextLines(bytes, used);
    return true;
}

} // namespace sa
