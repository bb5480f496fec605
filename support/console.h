#pragma once
// What a console program gets from the system: its arguments and its
// standard output.

#include <string>
#include <vector>

namespace sa {

// The arguments after the program name, as UTF-8. On Windows they are read
// as UTF-16 from the system, so names the code page lacks arrive intact.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard output take bytes as they are: no CR added before LF on
// Windows, and a console shows UTF-8 there. Nothing to do on Linux.
void PrepareStandardOutput();

} // namespace sa
