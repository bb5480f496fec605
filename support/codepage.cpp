// Code page 932 and UTF-8 through ICU converters. One converter per encoding
// and thread, kept for the thread's life: opening one costs more than a short
// conversion, and a converter must not be shared between threads.

#include "codepage.h"

#include <algorithm>
#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

#include "codepage_map.h"

namespace sa {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Every byte sequence that cannot be decoded becomes one U+FFFD. ICU's own
// substitute would give U+001A for some single bytes of code page 932.
void ReplacementCallback(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                         UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) {
        return; // reset, close, clone: nothing to write
    }
    static const UChar kReplacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, err);
}

// Every character that cannot be encoded becomes one "?". ICU's own
// substitution would drop the default-ignorable ones (U+00AD, U+200B, U+FEFF,
// ...), where the system's conversion on Windows writes "?".
void QuestionMarkCallback(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                          UChar32, UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) {
        return;
    }
    *err = U_ZERO_ERROR;
    ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

ConverterPtr OpenConverter(const char* name, bool question_mark) {
    UErrorCode err = U_ZERO_ERROR;
    ConverterPtr cnv(ucnv_open(name, &err));
    if (U_FAILURE(err)) {
        return nullptr;
    }
    ucnv_setToUCallBack(cnv.get(), ReplacementCallback, nullptr, nullptr, nullptr, &err);
    // Characters that code page 932 lacks become "?", as in the system's own
    // conversion; in UTF-8 only a lone surrogate can fail and becomes U+FFFD.
    err = U_ZERO_ERROR;
    if (question_mark) {
        ucnv_setFromUCallBack(cnv.get(), QuestionMarkCallback, nullptr, nullptr, nullptr, &err);
    } else {
        static const UChar kReplacement = 0xFFFD;
        ucnv_setSubstString(cnv.get(), &kReplacement, 1, &err);
    }
    return cnv;
}

// Microsoft's code page 932 ("windows-31j" is ICU's ibm-943_P15A-2003: 0x8160
// is U+FF5E, 0x817C is U+FF0D, 0x5C is the backslash).
UConverter* Cp932() {
    thread_local ConverterPtr cnv = OpenConverter("windows-31j", true);
    ucnv_reset(cnv.get());
    return cnv.get();
}

UConverter* Utf8() {
    thread_local ConverterPtr cnv = OpenConverter("UTF-8", false);
    ucnv_reset(cnv.get());
    return cnv.get();
}

Text Decode(UConverter* cnv, std::string_view bytes) {
    if (cnv == nullptr || bytes.empty()) {
        return Text();
    }
    // Neither encoding yields more UTF-16 units than bytes, so one pass over
    // the whole input normally fills the buffer once.
    Text out(bytes.size() + 16, u'\0');
    const char* src = bytes.data();
    const char* src_end = src + bytes.size();
    std::size_t used = 0;
    for (;;) {
        UChar* dst = reinterpret_cast<UChar*>(out.data()) + used;
        UChar* dst_begin = dst;
        UChar* dst_end = reinterpret_cast<UChar*>(out.data()) + out.size();
        UErrorCode err = U_ZERO_ERROR;
        ucnv_toUnicode(cnv, &dst, dst_end, &src, src_end, nullptr, true, &err);
        used += static_cast<std::size_t>(dst - dst_begin);
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2);
            continue;
        }
        break;
    }
    out.resize(used);
    return out;
}

std::string Encode(UConverter* cnv, const Text& s, std::size_t max_bytes_per_unit) {
    if (cnv == nullptr || s.empty()) {
        return std::string();
    }
    std::string out(s.size() * max_bytes_per_unit + 16, '\0');
    const UChar* src = reinterpret_cast<const UChar*>(s.data());
    const UChar* src_end = src + s.size();
    std::size_t used = 0;
    for (;;) {
        char* dst = out.data() + used;
        char* dst_begin = dst;
        char* dst_end = out.data() + out.size();
        UErrorCode err = U_ZERO_ERROR;
        ucnv_fromUnicode(cnv, &dst, dst_end, &src, src_end, nullptr, true, &err);
        used += static_cast<std::size_t>(dst - dst_begin);
        if (err == U_BUFFER_OVERFLOW_ERROR) {
            out.resize(out.size() * 2);
            continue;
        }
        break;
    }
    out.resize(used);
    return out;
}

// ICU's table of code page 932 comes from IBM's, which swaps three control
// codes (0x1A, 0x1C and 0x7F); Microsoft's table, the host's, keeps every
// control code as it is. These undo the swap on the way in and out.
bool IsSwappedControlByte(char b) {
    return b == '\x1A' || b == '\x1C' || b == '\x7F';
}

char16_t ControlFromIcu(char16_t c) {
    switch (c) {
    case 0x1C:
        return 0x1A;
    case 0x7F:
        return 0x1C;
    case 0x1A:
        return 0x7F;
    default:
        return c;
    }
}

char16_t ControlToIcu(char16_t c) {
    switch (c) {
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    case 0x7F:
        return 0x1A;
    default:
        return c;
    }
}

bool NeedsPreparing(char16_t c) {
    // U+F86F: IBM's private-use form of 0x8782, which Windows does not write.
    return c == 0x1A || c == 0x1C || c == 0x7F || c == 0xF86F || cp932::HasCounterpart(c);
}

} // namespace

Text DecodeCp932(std::string_view bytes) {
    Text out = Decode(Cp932(), bytes);
    // Only the swapped bytes decode to these codes: no pair gives a control.
    if (std::any_of(bytes.begin(), bytes.end(), IsSwappedControlByte)) {
        for (char16_t& c : out) {
            c = ControlFromIcu(c);
        }
    }
    return out;
}

Text DecodeUtf8(std::string_view bytes) {
    return Decode(Utf8(), bytes);
}

std::string EncodeCp932(const Text& s) {
    if (std::none_of(s.begin(), s.end(), NeedsPreparing)) {
        return Encode(Cp932(), s, 2);
    }
    Text prepared(s);
    for (char16_t& c : prepared) {
        c = c == 0xF86F ? char16_t(0xFFFF) : ControlToIcu(cp932::MicrosoftCounterpart(c));
    }
    return Encode(Cp932(), prepared, 2);
}

std::string EncodeUtf8(const Text& s) {
    return Encode(Utf8(), s, 3);
}

} // namespace sa
