/*
 * Lets tests drive TJGdata one line at a time and look at its private state in between. ParseLines
 * hands each line to Parse, which runs ParseTempLine on the same store, so what one line leaves
 * behind is what the next one meets.
 */
#pragma once
// Test access to the store's private parse state and line reader.

#include <initializer_list>
#include <string>

#include "tjgdata.h"

namespace sa {

struct TJGdataInspector {
    static void Parse(TJGdata& s, const std::u16string& line) { s.ParseTempLine(line); }

// Defines an accessor with the field's own name. It returns a reference, so a test can preset a
// field as well as read it, and it must not outlive the store.
#define SA_INSPECT(field)                                                                          \
    static auto& field(TJGdata& s) {                                                               \
        return s.field;                                                                            \
    }
    SA_INSPECT(w_FlgLGrp)
    SA_INSPECT(w_FlgLay)
    SA_INSPECT(w_FlgCol)
    SA_INSPECT(w_FlgLtp)
    SA_INSPECT(w_FlgWid)
    SA_INSPECT(w_FlgMjs)
    SA_INSPECT(w_FlgMbs)
    SA_INSPECT(w_FlgFont)
    SA_INSPECT(w_FlgPCol)
    SA_INSPECT(w_FlgSCol)
    SA_INSPECT(w_IPNo)
    SA_INSPECT(w_LGrp)
    SA_INSPECT(w_Lay)
    SA_INSPECT(w_Col)
    SA_INSPECT(w_Ltp)
    SA_INSPECT(w_Wid)
    SA_INSPECT(w_Mjs)
    SA_INSPECT(w_MjsW)
    SA_INSPECT(w_MjsH)
    SA_INSPECT(w_MjsD)
    SA_INSPECT(w_MjsC)
    SA_INSPECT(w_Mbs)
    SA_INSPECT(w_Font)
    SA_INSPECT(w_Attr)
    SA_INSPECT(w_CrvNo)
    SA_INSPECT(w_CrvFl)
    SA_INSPECT(w_DimFl)
    SA_INSPECT(w_PtCol)
    SA_INSPECT(w_SlCol)
#undef SA_INSPECT
};

// Applies each line in turn, as the file reader would.
inline void ParseLines(TJGdata& s, std::initializer_list<std::u16string> lines) {
    for (const auto& l : lines)
        TJGdataInspector::Parse(s, l);
}

} // namespace sa
