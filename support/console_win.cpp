// Windows: the wide command line, standard output in binary mode, and text
// written to a console window in UTF-16.

#include "console.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "codepage.h"

namespace sa {

std::vector<std::string> ProgramArguments(int, char**) {
    std::vector<std::string> args;
    int n = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &n);
    if (wide == nullptr) {
        return args;
    }
    for (int i = 1; i < n; ++i) {
        const std::wstring arg(wide[i]);
        args.push_back(EncodeUtf8(Text(arg.begin(), arg.end())));
    }
    ::LocalFree(wide);
    return args;
}

void PrepareStandardOutput() {
    // The printed pages are the same bytes as on Linux: UTF-8 with LF.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

bool WriteText(std::FILE* stream, std::string_view utf8) {
    const HANDLE handle = ::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
        const bool whole = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
        return std::fflush(stream) == 0 && whole;
    }
    // A console: what the C library holds goes first, then the text as
    // UTF-16 in pieces the console takes at once. Line ends stay LF, which a
    // console shows as a new line.
    std::fflush(stream);
    const Text text = DecodeUtf8(std::string(utf8));
    constexpr std::size_t kPiece = 8192;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t n = std::min(kPiece, text.size() - at);
        if (at + n < text.size() && text[at + n - 1] >= 0xD800 && text[at + n - 1] <= 0xDBFF)
            --n; // keep a surrogate pair together
        DWORD written = 0;
        if (!::WriteConsoleW(handle, text.data() + at, static_cast<DWORD>(n), &written, nullptr) ||
            written == 0)
            return false;
        at += written;
    }
    return true;
}

} // namespace sa
