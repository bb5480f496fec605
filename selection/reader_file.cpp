// Loading the temp file: the encoding is taken from the byte-order mark (UTF-8,
// UTF-16 LE or BE), else code page 932, and every line goes through
// ParseTempLine in file order.
//
// The file is read in blocks of a megabyte and cut into lines as bytes: a line
// break byte is never part of a multi-byte character in code page 932 or
// UTF-8 (the decoders end a broken character before it), so the lines are the
// same as those of the decoded text. A line of printable ASCII and tabs, which
// both encodings decode to the same code units, is widened directly; any
// other line goes through the decoder. Neither the whole file nor a wide copy
// of it is ever held.

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "codepage.h"
#include "field_float.h"
#include "files.h"
#include "temp_fields.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr std::size_t kBlockBytes = 1 << 20;

bool PlainByte(unsigned char b) {
    return (b >= 0x20 && b <= 0x7E) || b == '\t';
}

// Whether both decoders give every plain byte back as the same code unit
// (checked once; a decoder that does not would make every line take it).
bool PlainBytesDecodeAsThemselves() {
    static const bool same = [] {
        std::string plain;
        for (int b = 0; b < 0x80; ++b)
            if (PlainByte(static_cast<unsigned char>(b)))
                plain.push_back(static_cast<char>(b));
        const std::u16string expected(plain.begin(), plain.end());
        return DecodeCp932(plain) == expected && DecodeUtf8(plain) == expected;
    }();
    return same;
}

struct LineScan {
    std::size_t length; // bytes before the first CR or LF, or to the end
    bool plain;         // every one of them is a plain byte
};

LineScan ScanLine(const char* p, const char* end) {
    const char* q = p;
    bool plain = true;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i tab = _mm_set1_epi8('\t');
    const __m128i below = _mm_set1_epi8(0x1F);
    const __m128i above = _mm_set1_epi8(0x7F);
    while (end - q >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const int breaks =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, cr), _mm_cmpeq_epi8(v, lf)));
        // Signed compares: bytes from 0x80 up are negative, so not above 0x1F.
        const __m128i printable = _mm_and_si128(_mm_cmpgt_epi8(v, below), _mm_cmplt_epi8(v, above));
        const int good = _mm_movemask_epi8(_mm_or_si128(printable, _mm_cmpeq_epi8(v, tab)));
        if (breaks != 0) {
            const unsigned before = (1u << __builtin_ctz(static_cast<unsigned>(breaks))) - 1;
            if ((static_cast<unsigned>(good) & before) != before)
                plain = false;
            return {static_cast<std::size_t>(q - p) +
                        static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(breaks))),
                    plain};
        }
        if (good != 0xFFFF)
            plain = false;
        q += 16;
    }
#endif
    for (; q < end; ++q) {
        const auto b = static_cast<unsigned char>(*q);
        if (b == '\r' || b == '\n')
            break;
        if (!PlainByte(b))
            plain = false;
    }
    return {static_cast<std::size_t>(q - p), plain};
}

// Plain bytes to UTF-16 code units of the same values, after the first
// `room` code units of out (left as they are).
void Widen(std::string_view bytes, std::size_t room, std::u16string& out) {
    out.resize(room + bytes.size());
    const char* p = bytes.data();
    char16_t* d = out.data() + room;
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= bytes.size(); i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < bytes.size(); ++i)
        d[i] = static_cast<unsigned char>(p[i]);
}

// Cuts bytes into lines (CR LF, LF and CR each end one) and hands every
// line, decoded, to parse.
template <class Parse> class LineCutter {
public:
    LineCutter(Parse parse, bool utf8)
        : parse_(parse), utf8_(utf8), direct_(PlainBytesDecodeAsThemselves()) {}

    // Parses every line of bytes that is known to be complete: one followed
    // by a line break that is not a CR at the very end (an LF may follow in
    // the next bytes), or, when last is set, the rest as well. Returns the
    // number of bytes used.
    std::size_t Lines(std::string_view bytes, bool last) {
        const char* begin = bytes.data();
        const char* p = begin;
        const char* end = p + bytes.size();
        while (p < end) {
            const LineScan scan = ScanLine(p, end);
            const char* brk = p + scan.length;
            if (brk == end) {
                if (!last)
                    break;
                Line(std::string_view(p, scan.length), scan.plain);
                p = end;
                break;
            }
            if (*brk == '\r' && brk + 1 == end && !last)
                break; // an LF may follow: the break is not known yet
            Line(std::string_view(p, scan.length), scan.plain);
            p = brk + 1;
            if (*brk == '\r' && p < end && *p == '\n')
                ++p;
        }
        return static_cast<std::size_t>(p - begin);
    }

private:
    // Every line is handed on with kFieldFloatReach code units of room
    // before it, which the fields' number reading may read.
    void Line(std::string_view bytes, bool plain) {
        if (plain && direct_) {
            Widen(bytes, kFieldFloatReach, wide_);
        } else {
            wide_.resize(kFieldFloatReach);
            wide_ += utf8_ ? DecodeUtf8(bytes) : DecodeCp932(bytes);
        }
        parse_(std::u16string_view(wide_).substr(kFieldFloatReach));
    }

    Parse parse_;
    bool utf8_;
    bool direct_;
    std::u16string wide_;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

// The bytes read and not yet parsed. Unlike a string it does not zero the
// room that the next read fills (a megabyte a block).
class ByteBuffer {
public:
    std::string_view View() const { return {data_.get(), size_}; }
    // The first n bytes are used: the rest moves to the front.
    void Drop(std::size_t n) {
        std::memmove(data_.get(), data_.get() + n, size_ - n);
        size_ -= n;
    }
    // Room for n more bytes after the held ones.
    char* Room(std::size_t n) {
        if (capacity_ - size_ < n) {
            const std::size_t capacity = std::max(size_ + n, 2 * capacity_);
            std::unique_ptr<char[]> bigger(new char[capacity]);
            if (size_ != 0)
                std::memcpy(bigger.get(), data_.get(), size_);
            data_ = std::move(bigger);
            capacity_ = capacity;
        }
        return data_.get() + size_;
    }
    void Added(std::size_t n) { size_ += n; }

private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Appends up to n bytes; false on a read error, saying why.
bool ReadMore(std::FILE* f, ByteBuffer& buffer, std::size_t n, bool& atEnd, std::string* why) {
    char* const room = buffer.Room(n);
    errno = 0;
    const std::size_t got = std::fread(room, 1, n, f);
    buffer.Added(got);
    atEnd = got < n;
    if (std::ferror(f) == 0)
        return true;
    if (why != nullptr)
        *why = ReasonForErrno(errno != 0 ? errno : EIO);
    return false;
}

bool StartsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

} // namespace

bool TJGdata::OpenTempFile(const std::u16string& fn) {
    return OpenTempFile(fn, nullptr);
}

bool TJGdata::OpenTempFile(const std::u16string& fn, std::string* why) {
    MojiCode = false;
    // Only a regular file is opened (links followed), as FileExistsText
    // would allow: a folder, a pipe or a device leaves the store unchanged.
    FilePtr f(OpenFileForReading(fn, why));
    if (!f)
        return false;
    // Lines are parsed while the file is read; a read error puts the store
    // back as it was.
    std::optional<TJGdata> before;
    try {
        before.emplace(*this);
        ByteBuffer buffer;
        bool atEnd = false;
        if (!ReadMore(f.get(), buffer, kBlockBytes, atEnd, why)) {
            *this = std::move(*before);
            return false;
        }
        if (StartsUtf16(buffer.View())) {
            // The host does not write UTF-16; such a file is read whole.
            while (!atEnd)
                if (!ReadMore(f.get(), buffer, kBlockBytes, atEnd, why)) {
                    *this = std::move(*before);
                    return false;
                }
            OpenTempBytes(buffer.View());
            return true;
        }
        std::size_t from = 0;
        if (buffer.View().starts_with("\xEF\xBB\xBF")) {
            MojiCode = true;
            from = 3;
        }
        TTempFields fields;
        fields.SetRoomBeforeLines(true);
        auto parse = [this, &fields](std::u16string_view line) { ParseTempLine(line, fields); };
        LineCutter<decltype(parse)> cutter(parse, MojiCode);
        for (;;) {
            from += cutter.Lines(buffer.View().substr(from), atEnd);
            if (atEnd)
                break;
            buffer.Drop(from); // the unfinished line moves to the front
            from = 0;
            if (!ReadMore(f.get(), buffer, kBlockBytes, atEnd, why)) {
                *this = std::move(*before);
                return false;
            }
        }
        return true;
    } catch (const std::bad_alloc&) {
        if (before)
            *this = std::move(*before);
        if (why != nullptr)
            *why = reason::kNoMemory;
        return false; // no memory for the file
    }
}

void TJGdata::OpenTempBytes(std::string_view bytes) {
    MojiCode = false;
    TTempFields fields;
    auto parse = [this, &fields](std::u16string_view line) { ParseTempLine(line, fields); };
    if (StartsUtf16(bytes)) {
        // The host does not write UTF-16; such a file is decoded whole.
        for (const std::u16string& line : SplitTextLines(bytes))
            parse(line);
        return;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        MojiCode = true;
        bytes.remove_prefix(3);
    }
    fields.SetRoomBeforeLines(true);
    LineCutter<decltype(parse)> cutter(parse, MojiCode);
    cutter.Lines(bytes, true);
}

} // namespace sa
