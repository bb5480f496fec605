#pragma once
// What a console program gets from the system: its arguments and its
// standard output.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace sa {

// The arguments after the program name, as UTF-8. On Windows they are read
// as UTF-16 from the system, so names the code page lacks arrive intact.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// Makes standard output take bytes as they are: no CR added before LF on
// Windows. Nothing to do on Linux.
void PrepareStandardOutput();

// Writes UTF-8 text to stdout or stderr and flushes it. Where the stream is a
// console window (Windows), the text goes through the console's own UTF-16
// call, so Japanese reads right whatever the console's code page; a file, a
// pipe and every stream on Linux get the UTF-8 bytes themselves. False when
// the text could not be written whole.
bool WriteText(std::FILE* stream, std::string_view utf8);

} // namespace sa
