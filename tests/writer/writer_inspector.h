#pragma once
// Test-side access to the writer state of the store, and small helpers that
// show the command buffer as UTF-8 lines.

#include <string>
#include <vector>

#include "codepage.h"
#include "tjgwriter.h"

namespace sa {

struct TJGdataInspector {
    static bool& FlgLGrp(TJGdata& g) { return g.w_FlgLGrp; }
    static bool& FlgCol(TJGdata& g) { return g.w_FlgCol; }
    static bool& FlgSCol(TJGdata& g) { return g.w_FlgSCol; }
    static std::int32_t& LGrp(TJGdata& g) { return g.w_LGrp; }
    static std::int32_t& Lay(TJGdata& g) { return g.w_Lay; }
    static std::int32_t& Col(TJGdata& g) { return g.w_Col; }
    static std::int32_t& Ltp(TJGdata& g) { return g.w_Ltp; }
    static std::int32_t& Wid(TJGdata& g) { return g.w_Wid; }
    static std::int32_t& Mjs(TJGdata& g) { return g.w_Mjs; }
    static double& MjsW(TJGdata& g) { return g.w_MjsW; }
    static double& MjsH(TJGdata& g) { return g.w_MjsH; }
    static double& MjsD(TJGdata& g) { return g.w_MjsD; }
    static std::int32_t& MjsC(TJGdata& g) { return g.w_MjsC; }
    static std::int32_t& Mbs(TJGdata& g) { return g.w_Mbs; }
    static std::u16string& Font(TJGdata& g) { return g.w_Font; }
    static std::int32_t& Attr(TJGdata& g) { return g.w_Attr; }
    static std::int32_t& IPNo(TJGdata& g) { return g.w_IPNo; }
    static std::int32_t& PtCol(TJGdata& g) { return g.w_PtCol; }
    static std::int32_t& SlCol(TJGdata& g) { return g.w_SlCol; }
};

using Lines = std::vector<std::string>;

// The buffered lines, in order, as UTF-8.
inline Lines BufferLines(const TJGdata& g) {
    Lines out;
    for (std::int32_t i = 0; i < g.t_MemN; ++i)
        out.push_back(EncodeUtf8(g.t_Mem[static_cast<std::size_t>(i)]));
    return out;
}

// The lines written since the last call, emptying the buffer.
inline Lines TakeLines(TJGwriter& g) {
    Lines out = BufferLines(g);
    g.StopJwwGaibu();
    return out;
}

} // namespace sa
