// Linux: arguments are bytes, taken to be UTF-8 as the locale's are.

#include "console.h"

namespace sa {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareStandardOutput() {}

} // namespace sa
