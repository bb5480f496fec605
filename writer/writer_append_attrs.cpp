// Setters of the current attributes for appended entities. They store into
// the same fields that the attribute commands remember as last sent, without
// writing a line or touching a flag.

#include "text_number.h"
#include "tjgwriter.h"

namespace sa {

namespace {

// Normalises attribute values and keeps them as the current ones, from which the append methods
// take text style, point colour and solid colour for new records. With mode 1 a colour or line
// type first goes through the gap-free mapping; other bad input falls back to zero or to a Cur
// value, depending on the setter. A_Col, A_Mjs and A_PCol share aCol, so it shows the display
// colour of whichever ran last.
std::int32_t ClampOrZero(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v < lo || v > hi ? 0 : v;
}

} // namespace

void TJGwriter::A_LGrp(std::int32_t lgrp) {
    w_LGrp = lgrp;
}

void TJGwriter::A_Lay(std::int32_t lay) {
    w_Lay = lay;
}

void TJGwriter::A_Col(std::int32_t col, std::int32_t mode) {
    if (mode == 1)
        col = GetColorItems(col);
    w_Col = col;
    aCol = GetColorDisp(col);
}

void TJGwriter::A_Ltp(std::int32_t ltp, std::int32_t mode) {
    if (mode == 1)
        ltp = GetLtypeItems(ltp);
    w_Ltp = ltp;
}

void TJGwriter::A_Wid(std::int32_t wid) {
    // Replaced before the range check, which would otherwise turn -1 into 0. Out of range means 0,
    // not the nearest limit: 30001 is stored as 0.
    if (wid == -1)
        wid = CurWid;
    w_Wid = ClampOrZero(wid, 0, 30000);
}

void TJGwriter::A_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col,
                      std::int32_t mode) {
    // Mapped before the fallback below, so that CurMjsC is stored as it stands; mapping it too
    // would turn a 10 into 101.
    if (mode == 1)
        col = GetColorItems(col);
    if (mjs < 0 || mjs > 10) {
        mjs = CurMjs;
        if (CurMjs == 0) {
            mw = CurMjsW;
            mh = CurMjsH;
            md = CurMjsD;
            col = CurMjsC;
        }
    }
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
    w_Mjs = mjs;
    aCol = GetColorDisp(col);
}

void TJGwriter::A_Mbs(std::int32_t mbs) {
    w_Mbs = ClampOrZero(mbs, 0, 8);
}

void TJGwriter::A_Font(const std::u16string& fnt) {
    w_Font = fnt.empty() || fnt == u"<>" ? CurFont : fnt;
}

void TJGwriter::A_PCol(std::int32_t col, std::int32_t mode) {
    if (mode == 1)
        col = GetColorItems(col);
    w_PtCol = col;
    aCol = GetColorDisp(col);
}

void TJGwriter::A_SCol(std::int32_t col) {
    col = ClampOrZero(col, 0, 16777215);
    w_SlCol = col;
    aSCol = col;
}

void TJGwriter::A_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b) {
    A_SCol(RGBValue(ClampOrZero(r, 0, 255), ClampOrZero(g, 0, 255), ClampOrZero(b, 0, 255)));
}

void TJGwriter::A_Attr(std::int32_t att) {
    std::int32_t bits = att & (1 | 2 | 4 | 8 | 16);
    if (bits & 16)
        bits &= ~8; // bit 4 supersedes bit 3, as in the "z" lines
    w_Attr = bits;
}

} // namespace sa
