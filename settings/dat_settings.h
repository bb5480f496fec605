#pragma once
// The settings file beside the executable: thirteen lines, one value each,
// no keys. The window's size came last, as lines 12 and 13: a file of eleven
// lines written before still reads (the size keeps its default), and a
// program that reads only eleven lines ignores the two. Kept apart from the window so that it can
// be read and written (and tested) without a display: the window copies these values to and from
// its controls.

#include <cstdint>
#include <string>
#include <vector>

#include "connect_mode.h"
#include "text_number.h"

namespace sa {

// The division counts (segments of an ellipse) the setting takes.
inline constexpr std::int32_t kMinDivisions = 8;
inline constexpr std::int32_t kMaxDivisions = 999999;

// The workbook line while no workbook file has been chosen (the window's
// caption for that).
inline constexpr char16_t kNoWorkbookLine[] = u"ファイル名：";

// The window's client size in layout pixels (96 dpi): the designed size is
// the default and the least, and a side beyond kMaxWindowSide is no size any
// screen shows.
inline constexpr std::int32_t kMinWindowWidth = 500;
inline constexpr std::int32_t kMinWindowHeight = 513;
inline constexpr std::int32_t kMaxWindowSide = 16384;

// The remembered values, in file order.
struct DatSettings {
    std::int32_t Fmx = 50; // window left
    std::int32_t Fmy = 50; // window top
    // The way of connecting to the spreadsheet, kept as three flags (lines 3
    // to 5, one per way in ConnectMode's order).
    ConnectMode connectMode = ConnectMode::NewWorkbook;
    Text fileName = kNoWorkbookLine; // the last workbook file chosen, if any
    // The item chosen in each list of choice_lists.h, -1 for none.
    std::int32_t roundingPolicy = 0;     // kRoundingPolicyItems
    std::int32_t unit = 0;               // kAreaUnitItems
    std::int32_t roundingMode = 2;       // kRoundingModeItems
    std::int32_t decimals = 3;           // kDecimalsItems
    Text divisions = u"3600";            // the division count as typed
    std::int32_t Fmw = kMinWindowWidth;  // window client width
    std::int32_t Fmh = kMinWindowHeight; // window client height
};

// The settings path of an executable: its path with the extension of the
// file name (if any) replaced by ".dat"; "/x/solid-area" -> "/x/solid-area.dat".
Text DatPathFor(const Text& exePath);

// Applies the lines of a settings file on top of s: line n sets value n, lines
// after the thirteenth are ignored, missing lines keep what s holds. A line that
// does not read as a value its control can hold gives that control's default
// instead, so a damaged file never half-sets the window: positions must be
// integers, flags one of the flag spellings, list indices inside their list,
// the segment count an integer in kMinDivisions..kMaxDivisions (kept in its
// plain form), the window's sides integers from their least to
// kMaxWindowSide, and the workbook line the path of an existing file (else no
// file is chosen). The three flags of the way of connecting are applied one
// after another like the window's radio buttons: a true line chooses its way,
// a false line drops its own way only; when none is left the first is chosen.
void ApplyDatLines(const std::vector<Text>& lines, DatSettings& s);

// The text is a whole decimal or hexadecimal integer as TextToInt reads it
// (not the 0 that TextToInt gives for anything else).
bool ReadsAsInt(const Text& text);
// The text is one of the spellings TextToFlag reads as true, or "0", "０",
// "F".."FALSE", "OFF", "×", "偽" (any case).
bool ReadsAsFlag(const Text& text);

// The thirteen lines that SaveDatFile writes for s.
std::vector<Text> DatLines(const DatSettings& s);

// Reads the file into s on top of its current values. False, with s
// untouched, when the file is missing or cannot be read.
bool ReadDatFile(const Text& path, DatSettings& s);

// Writes the thirteen lines as UTF-8 with a byte-order mark and CR LF. The file
// is replaced only when the new content is complete: on failure the previous
// file stays as it was (the user keeps the settings saved last time), and why
// goes to `why` when given.
bool WriteDatFile(const Text& path, const DatSettings& s, std::string* why = nullptr);

} // namespace sa
