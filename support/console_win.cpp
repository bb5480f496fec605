// Windows: the wide command line, standard output in binary mode, text
// written to a console window in UTF-16 and to a file or a pipe in the
// system's code page (or UTF-8 when asked).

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

namespace {

bool redirectedUtf8 = false;

// The text in the system's code page: code page 932 by the rules of the
// Linux build, any other through the system, "?" for what it lacks.
std::string InSystemCodePage(std::string_view utf8) {
    const UINT codePage = ::GetACP();
    if (codePage == CP_UTF8)
        return std::string(utf8);
    const Text text = DecodeUtf8(utf8);
    if (codePage == 932)
        return EncodeCp932(text);
    const std::wstring wide(text.begin(), text.end());
    if (wide.empty())
        return {};
    const int size = static_cast<int>(wide.size());
    const int n = ::WideCharToMultiByte(codePage, 0, wide.data(), size, nullptr, 0, "?", nullptr);
    std::string bytes(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
    if (n > 0)
        ::WideCharToMultiByte(codePage, 0, wide.data(), size, bytes.data(), n, "?", nullptr);
    return bytes;
}

} // namespace

void PrepareStandardOutput() {
    // No CR is added before LF: the line ends are those of Linux.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}

void WriteRedirectedTextAsUtf8() {
    redirectedUtf8 = true;
}

bool WriteText(std::FILE* stream, std::string_view utf8) {
    const HANDLE handle = ::GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !::GetConsoleMode(handle, &mode)) {
        const std::string bytes = redirectedUtf8 ? std::string(utf8) : InSystemCodePage(utf8);
        const bool whole = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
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
