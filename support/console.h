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
// call, so Japanese reads right whatever the console's code page. A file or a
// pipe on Windows gets the text in the system's code page (932 on a Japanese
// Windows), as cmd's own commands write it and `type`, `more` and `find`
// read it, unless UTF-8 was asked for below; every stream on Linux gets the
// UTF-8 bytes themselves. False when the text could not be written whole.
bool WriteText(std::FILE* stream, std::string_view utf8);

// From now on a file or a pipe gets the UTF-8 bytes on Windows too.
void WriteRedirectedTextAsUtf8();

} // namespace sa
