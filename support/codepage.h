#pragma once
// Conversions between UTF-16 and the host's legacy code page 932 (Windows-31J)
// and UTF-8: through ICU on Linux, through the system on Windows, with the
// same results on both.

#include <string>
#include <string_view>

#include "text_number.h"

namespace sa {

// Bytes not valid in the source encoding become U+FFFD.
Text DecodeCp932(std::string_view bytes);
Text DecodeUtf8(std::string_view bytes);
// Characters that code page 932 lacks become "?", one per character; the JIS
// forms of wave dash, minus, double bar, em dash, cent, pound, not and broken
// bar become their look-alikes of Microsoft's table.
std::string EncodeCp932(const Text& s);
std::string EncodeUtf8(const Text& s);

// The same conversions appended to out, byte for byte what the functions
// above give for s. Runs of tabs, line breaks and printable ASCII, which
// every code page here keeps as they are, are copied without a converter:
// the command language of the host's files is mostly such text.
void AppendCp932(std::string& out, std::u16string_view s);
void AppendUtf8(std::string& out, std::u16string_view s);

} // namespace sa
