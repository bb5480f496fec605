// Windows: the wide command line, and standard output in binary mode.

#include "console.h"

#include <cstdio>
#include <cstdlib>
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
    // A console shows them as UTF-8 while the program runs, and then as before.
    static UINT console_cp = 0;
    if (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR && console_cp == 0) {
        console_cp = ::GetConsoleOutputCP();
        ::SetConsoleOutputCP(CP_UTF8);
        std::atexit([] { ::SetConsoleOutputCP(console_cp); });
    }
}

} // namespace sa
