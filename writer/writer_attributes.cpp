// Attribute commands with change suppression: each works out the value to
// send, writes its line only when its flag is set or the value differs from
// what the host was last told, and then remembers the value and clears its
// flag.

#include <cstdint>

#include "text_number.h"
#include "tjgwriter.h"

namespace sa {

namespace {

// Layer groups and layers go as upper-case hexadecimal without leading
// zeros; a negative number as its 32-bit two's complement.
std::u16string HexText(std::int32_t v) {
    static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
    auto u = static_cast<std::uint32_t>(v);
    std::u16string out;
    do {
        out.insert(out.begin(), kDigits[u & 0xFu]);
        u >>= 4;
    } while (u != 0);
    return out;
}

std::int32_t ClampOrZero(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return v < lo || v > hi ? 0 : v;
}

const std::u16string kNoFont = u"<>";

} // namespace

void TJGwriter::S_LGrp(std::int32_t lgrp) {
    if (!w_FlgLGrp && lgrp == w_LGrp)
        return;
    SendMem(u"lg" + HexText(lgrp));
    w_LGrp = lgrp;
    w_FlgLGrp = false;
    // The host forgets the layer when the group changes.
    w_FlgLay = true;
}

void TJGwriter::S_Lay(std::int32_t lay) {
    if (!w_FlgLay && lay == w_Lay)
        return;
    SendMem(u"ly" + HexText(lay));
    w_Lay = lay;
    w_FlgLay = false;
}

void TJGwriter::S_Col(std::int32_t col, std::int32_t mode) {
    if (mode == 1)
        col = GetColorItems(col);
    if (!w_FlgCol && col == w_Col)
        return;
    SendMem(u"lc" + IntToText(col));
    w_Col = col;
    w_FlgCol = false;
    w_FlgSCol = false;
}

void TJGwriter::S_Ltp(std::int32_t ltp, std::int32_t mode) {
    if (mode == 1)
        ltp = GetLtypeItems(ltp);
    if (!w_FlgLtp && ltp == w_Ltp)
        return;
    SendMem(u"lt" + IntToText(ltp));
    w_Ltp = ltp;
    w_FlgLtp = false;
}

void TJGwriter::S_Wid(std::int32_t wid) {
    // The host is told widths only when the selection itself carried one.
    if (!WidF)
        return;
    if (wid == -1)
        wid = CurWid;
    wid = ClampOrZero(wid, 0, 30000);
    if (!w_FlgWid && wid == w_Wid)
        return;
    SendMem(u"lw" + IntToText(wid));
    w_Wid = wid;
    w_FlgWid = false;
}

void TJGwriter::S_Mjs(std::int32_t mjs, double mw, double mh, double md, std::int32_t col,
                      std::int32_t mode) {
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
    // A kind 1..10 brings its own sizes and colour: only a free-size text
    // compares them.
    const bool freeSizeChanged =
        mjs == 0 && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
    if (!w_FlgMjs && mjs == w_Mjs && !freeSizeChanged)
        return;
    if (mjs == 0) {
        SendMem(u"cn0 " + FloatToText(mw) + u" " + FloatToText(mh) + u" " + FloatToText(md) + u" " +
                FloatToText(static_cast<double>(col)));
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    } else {
        SendMem(u"cn" + IntToText(mjs));
    }
    w_Mjs = mjs;
    w_FlgMjs = false;
}

void TJGwriter::S_Mbs(std::int32_t mbs) {
    mbs = ClampOrZero(mbs, 0, 8);
    if (!w_FlgMbs && mbs == w_Mbs)
        return;
    SendMem(u"cc" + IntToText(mbs));
    w_Mbs = mbs;
    w_FlgMbs = false;
}

void TJGwriter::S_Font(const std::u16string& fnt) {
    const std::u16string& font = fnt.empty() || fnt == kNoFont ? CurFont : fnt;
    if (!w_FlgFont && font == w_Font)
        return;
    // The quote switches the reader's field separators off, so a font name
    // with blanks stays whole.
    SendMem(u"cn\"$" + font);
    w_Font = font;
    w_FlgFont = false;
}

void TJGwriter::S_PCol(std::int32_t col, std::int32_t mode) {
    if (mode == 1)
        col = GetColorItems(col);
    if (!w_FlgPCol && col == w_PtCol)
        return;
    SendMem(u"pn" + IntToText(col));
    w_PtCol = col;
    w_FlgPCol = false;
}

void TJGwriter::S_SCol(std::int32_t col) {
    col = ClampOrZero(col, 0, 16777215);
    // A solid colour travels as line colour 10 with the RGB number, so the
    // line-colour state decides as well.
    if (!w_FlgCol && w_Col == 10 && !w_FlgSCol && col == w_SlCol)
        return;
    SendMem(u"lc10 " + IntToText(col));
    w_SlCol = col;
    w_FlgSCol = false;
    w_Col = 10;
    w_FlgCol = false;
}

void TJGwriter::S_SColRGB(std::int32_t r, std::int32_t g, std::int32_t b) {
    S_SCol(RGBValue(ClampOrZero(r, 0, 255), ClampOrZero(g, 0, 255), ClampOrZero(b, 0, 255)));
}

void TJGwriter::S_Attr(std::int32_t att) {
    const bool z5 = (att & 16) != 0;
    if (att & 1)
        SendMem(u"z1");
    if (att & 2)
        SendMem(u"z2");
    if (att & 4)
        SendMem(u"z3");
    // Bit 4 supersedes bit 3: z4 is not sent together with z5.
    if ((att & 8) && !z5)
        SendMem(u"z4");
    if (z5)
        SendMem(u"z5");
}

void TJGwriter::S_Attr(bool at1, bool at2, bool at3, bool at4, bool at5) {
    S_Attr((at1 ? 1 : 0) | (at2 ? 2 : 0) | (at3 ? 4 : 0) | (at4 ? 8 : 0) | (at5 ? 16 : 0));
}

void TJGwriter::S_Attr(std::int32_t at1, std::int32_t at2, std::int32_t at3, std::int32_t at4,
                       std::int32_t at5) {
    S_Attr(at1 != 0, at2 != 0, at3 != 0, at4 != 0, at5 != 0);
}

} // namespace sa
