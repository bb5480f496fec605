/*
 * Reads Linux's /proc afresh on each call, so a test can see whether a child was reaped without
 * calling a wait function, which would itself reap it.
 */
#include "zombies.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace sa::test {

bool IsProcess(pid_t pid) {
    return std::filesystem::exists("/proc/" + std::to_string(pid));
}

int ZombieChildren() {
    int zombies = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream in(entry.path() / "stat");
        std::string line;
        if (!in || !std::getline(in, line))
            continue;
        // pid (comm) state ppid ...; comm may hold blanks and parentheses.
        const std::size_t close = line.rfind(')');
        if (close == std::string::npos)
            continue;
        // Parsing resumes after the last parenthesis: "12 (a) b) Z 7" leaves " Z 7", so the
        // command name cannot shift the state and parent fields.
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t ppid = 0;
        rest >> state >> ppid;
        if (state == 'Z' && ppid == ::getpid())
            ++zombies;
    }
    return zombies;
}

} // namespace sa::test
