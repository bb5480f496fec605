// Linux: arguments are bytes, taken to be UTF-8 as the locale's are.

#include "console.h"

namespace sa {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareStandardOutput() {}

void WriteRedirectedTextAsUtf8() {}

bool WriteText(std::FILE* stream, std::string_view utf8) {
    const bool whole = std::fwrite(utf8.data(), 1, utf8.size(), stream) == utf8.size();
    return std::fflush(stream) == 0 && whole;
}

} // namespace sa
