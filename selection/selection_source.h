#pragma once
// Where the window's selection comes from, and reading it.
//
// The host writes the selection as JWC_TEMP.TXT beside the batch file and
// takes that file back when the batch file ends. The batch files therefore
// hand the tool a copy of its own ("--own-copy FILE"), which the tool removes
// once it has read it; without arguments the tool reads JWC_TEMP.TXT beside
// the executable, and a plain FILE is read and kept.

#include <string>
#include <vector>

#include "text_number.h"

namespace sa {

class TJGdata;

// The option that names the tool's own copy of the selection.
inline constexpr char16_t kOwnCopyOption[] = u"--own-copy";
// The start of every copy's file name; the tool removes no other file.
inline constexpr char16_t kOwnCopyPrefix[] = u"solid-area-selection-";

struct SelectionSource {
    Text file;            // empty: JWC_TEMP.TXT beside the executable
    bool ownCopy = false; // remove it once read
    Text argumentError;   // the arguments made no sense: nothing is read
};

// The window's arguments (without the program's name): none, "FILE" or
// "--own-copy FILE".
SelectionSource SelectionSourceFromArguments(const std::vector<Text>& args);

// Whether a path names a copy that the batch files make:
// solid-area-selection-*.txt, in any case.
bool IsOwnCopyName(const Text& path);

// What reading the selection came to.
struct SelectionLoad {
    enum class State { Read, Missing, Unreadable, Empty, ArgumentError };
    State state = State::Read;
    Text file;            // the file that was meant
    bool ownCopy = false; // file is a copy the batch files made (or should have)
    std::string why;      // Unreadable: the reason (files.h); ArgumentError: the text
};

// Reads the selection into the store (left as it was when the file cannot be
// read); an own copy that was read is removed afterwards.
SelectionLoad LoadSelection(TJGdata& store, const SelectionSource& source, const Text& exeDir);

} // namespace sa
