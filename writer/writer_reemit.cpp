// Re-emission of stored entities: each entity's attributes through the
// suppressing attribute commands, then its geometry through the emitters.
// Overrides of -1 (for layer group and layer anything outside 0..15) keep the
// entity's own value; override numbers are host numbers (mode 0).

#include <cstdint>
#include <vector>

#include "tjgwriter.h"

namespace sa {

namespace {

// Turns stored records back into command lines, taking for each property either the caller's
// override or the entity's own value. The small helpers send layer, pen, solid colour or text
// style; each S_Ent method picks those that suit its entity, then sends the attribute bits and
// last the geometry, which the host draws with the settings in force. State last sent is held in
// the writer, so a run of entities with equal attributes repeats few lines. Indexes are zero-based
// and have to refer to existing records.
constexpr std::int32_t kKeep = -1;

// Only -1 keeps the entity's value, so 0 is a real override: Pick(-1, 3) gives 3 and Pick(0, 3)
// gives 0.
std::int32_t Pick(std::int32_t override, std::int32_t own) {
    return override == kKeep ? own : override;
}

bool IsLayerNumber(std::int32_t v) {
    return v >= 0 && v <= 15;
}

template <class T> const T& At(const TBlockArray<T>& array, std::int32_t i) {
    return array[static_cast<std::size_t>(i)];
}

void SendLayer(TJGwriter& g, const TJwwEntAttr& att, std::int32_t a1, std::int32_t a2) {
    // The group has to go first. Sending it makes S_LGrp raise the layer flag, so the S_Lay that
    // follows writes its line even for an unchanged layer; in the reverse order the host would
    // forget the layer just sent.
    g.S_LGrp(IsLayerNumber(a1) ? a1 : att.LGrp);
    g.S_Lay(IsLayerNumber(a2) ? a2 : att.Lay);
}

// Colour, line type and width of a line-drawn entity.
void SendPen(TJGwriter& g, const TJwwEntAttr& att, std::int32_t a3, std::int32_t a4,
             std::int32_t a5) {
    g.S_Col(Pick(a3, att.Col));
    g.S_Ltp(Pick(a4, att.Ltp));
    // S_Wid writes nothing while WidF is off, so a width override has no effect then.
    g.S_Wid(Pick(a5, att.Wid));
}

// A solid keeps its own RGB colour only when it was drawn in line colour 10;
// a3 = 10 paints every solid in the RGB colour rgb, any other a3 in that line
// colour.
void SendSolidColour(TJGwriter& g, const TJwwEntAttr& att, std::int32_t color, std::int32_t a3,
                     std::int32_t rgb) {
    // A solid stored with Col 10 and Color 255 goes as "lc10 255"; one with Col 3 goes as "lc3"
    // and its stored RGB number is ignored.
    if (a3 == kKeep) {
        if (att.Col == 10)
            g.S_SCol(color);
        else
            g.S_Col(att.Col);
    } else if (a3 == 10) {
        g.S_SCol(rgb);
    } else {
        g.S_Col(a3);
    }
}

// Text kind, "cc" value and font of a text. A recoloured text goes as a
// free-size text with its own sizes, since a kind carries its own colour.
void SendTextStyle(TJGwriter& g, const TJwwEntText& t, std::int32_t colour, std::int32_t cc) {
    if (colour == kKeep)
        g.S_Mjs(t.cn, t.mw, t.mh, t.md, t.att.Col);
    else
        g.S_Mjs(0, t.mw, t.mh, t.md, colour);
    // The colour override does not affect this value, which has its own override with -1 for keep.
    g.S_Mbs(Pick(cc, t.cc));
    g.S_Font(t.fo);
}

} // namespace

void TJGwriter::S_EntLine(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a4, std::int32_t a5) {
    const TJwwEntLine& p = At(EntLine, i);
    SendLayer(*this, p.att, a1, a2);
    SendPen(*this, p.att, a3, a4, a5);
    S_Attr(p.att.Attr);
    S_Line(p.x1, p.y1, p.x2, p.y2);
}

// Emits a line as part of a possible polyline. Here i is the index in EntLine, j the position of
// the same entity in the order list, and cn the number of the open polyline, 0 for none. The
// caller keeps cn between calls, starts it at 0 and goes through the order list in sequence, since
// the look-ahead depends on it.
void TJGwriter::S_EntLine(std::int32_t i, std::int32_t j, std::int32_t& cn, std::int32_t a1,
                          std::int32_t a2, std::int32_t a3, std::int32_t a4, std::int32_t a5) {
    const TJwwEntLine& p = At(EntLine, i);
    SendLayer(*this, p.att, a1, a2);
    SendPen(*this, p.att, a3, a4, a5);
    // Attribute lines end an open polyline in the reader, so "pl" follows
    // them.
    if (p.CrvNo > 0 && p.CrvNo != cn) {
        // Skipped when cn already has this number, so later segments join the open polyline. For
        // two lines of CrvNo 4 followed by a circle, the first call opens it and leaves cn at 4,
        // and the second adds its segment and closes it.
        S_PLineStart();
        cn = p.CrvNo;
    }
    S_Attr(p.att.Attr);
    S_Line(p.x1, p.y1, p.x2, p.y2);
    // Widened to 64 bits so that j + 1 cannot overflow at the largest 32-bit value.
    const std::int64_t next = static_cast<std::int64_t>(j) + 1;
    if (cn > 0 && next >= 0 && next <= static_cast<std::int64_t>(EntN) - 1) {
        const TJwwEntNo& e = At(EntNo, static_cast<std::int32_t>(next));
        // The kind is tested first, because e.no is an index into EntLine only for a line entry.
        if (e.yn == kKindLine && At(EntLine, e.no).CrvNo == cn)
            return; // the polyline goes on
    }
    if (cn > 0)
        S_PLineEnd();
    // Tells the next call that nothing is open, so a following curve starts with its own "pl".
    cn = 0;
}

void TJGwriter::S_EntCircle(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4, std::int32_t a5) {
    const TJwwEntCircle& p = At(EntCirc, i);
    SendLayer(*this, p.att, a1, a2);
    SendPen(*this, p.att, a3, a4, a5);
    S_Attr(p.att.Attr);
    S_Circle(p.cx, p.cy, p.cr);
}

void TJGwriter::S_EntArc(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a4, std::int32_t a5) {
    const TJwwEntArc& p = At(EntArc, i);
    SendLayer(*this, p.att, a1, a2);
    SendPen(*this, p.att, a3, a4, a5);
    S_Attr(p.att.Attr);
    S_Arc(p.cx, p.cy, p.cr, p.sa, p.ea, p.he, p.ka);
}

void TJGwriter::S_EntTen(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a5) {
    const TJwwEntPnt& p = At(EntPnt, i);
    SendLayer(*this, p.att, a1, a2);
    // Points and marks use the point colour, which is remembered apart from the line colour. They
    // take no line-type override, hence the gap between a3 and a5.
    S_PCol(Pick(a3, p.att.Col));
    S_Wid(Pick(a5, p.att.Wid));
    S_Attr(p.att.Attr);
    S_Ten(p.px, p.py);
}

void TJGwriter::S_EntMark(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a5) {
    const TJwwEntMark& p = At(EntMark, i);
    SendLayer(*this, p.att, a1, a2);
    S_PCol(Pick(a3, p.att.Col));
    S_Wid(Pick(a5, p.att.Wid));
    S_Attr(p.att.Attr);
    S_Mark(p.px, p.py, p.bai, p.ang, p.cod);
}

// Here a3 overrides the text colour and a4 the "cc" value, not the line type.
void TJGwriter::S_EntText(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                          std::int32_t a4) {
    const TJwwEntText& p = At(EntText, i);
    SendLayer(*this, p.att, a1, a2);
    SendTextStyle(*this, p, a3, a4);
    S_Attr(p.att.Attr);
    S_Text(p.no, p.x1, p.y1, p.x2, p.y2, p.st);
}

// The pen comes from the line part and takes a3 to a5; the text part takes a6 as colour and a7 as
// "cc" value. Layer and attribute bits come from the dimension itself.
void TJGwriter::S_EntDim(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                         std::int32_t a4, std::int32_t a5, std::int32_t a6, std::int32_t a7) {
    const TJwwEntDim& p = At(EntDim, i);
    SendLayer(*this, p.att, a1, a2);
    SendPen(*this, p.lin.att, a3, a4, a5);
    SendTextStyle(*this, p.txt, a6, a7);
    S_Attr(p.att.Attr);
    S_Dim(p.lin.x1, p.lin.y1, p.lin.x2, p.lin.y2, p.txt.x1, p.txt.y1, p.txt.x2, p.txt.y2, p.txt.st);
}

// For solids a4 is the RGB number to paint with, and it counts only when a3 is 10.
void TJGwriter::S_EntSolid2(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4, std::int32_t a5) {
    const TJwwEntSld2& p = At(EntSld2, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Wid(Pick(a5, p.att.Wid));
    S_Attr(p.att.Attr);
    S_Solid2(p.x1, p.y1, p.x2, p.y2);
}

void TJGwriter::S_EntSolid3(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4) {
    const TJwwEntSld3& p = At(EntSld3, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Attr(p.att.Attr);
    S_Solid3(p.x1, p.y1, p.x2, p.y2, p.x3, p.y3);
}

void TJGwriter::S_EntSolid4(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4) {
    const TJwwEntSld4& p = At(EntSld4, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Attr(p.att.Attr);
    S_Solid4(p.x1, p.y1, p.x2, p.y2, p.x3, p.y3, p.x4, p.y4);
}

void TJGwriter::S_EntSolidC(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4) {
    const TJwwEntSldC& p = At(EntSldC, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Attr(p.att.Attr);
    S_SolidC(p.cx, p.cy, p.cr, p.he, p.ka, p.sa, p.da, p.fl);
}

void TJGwriter::S_EntSolidD(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4, std::int32_t a5) {
    // Reads EntSldE, the array that A_SolidD fills, not EntSldC, although both hold the same
    // record type. Like S_EntSolid2, and unlike the other solids, this one sends a width too.
    const TJwwEntSldC& p = At(EntSldE, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Wid(Pick(a5, p.att.Wid));
    S_Attr(p.att.Attr);
    S_SolidD(p.cx, p.cy, p.cr, p.he, p.ka, p.sa, p.da, p.fl);
}

void TJGwriter::S_EntSolidO(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4) {
    const TJwwEntSldD& p = At(EntSldO, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Attr(p.att.Attr);
    S_SolidO(p.cx, p.cy, p.cr, p.he, p.ka, p.sa, p.da, p.ri);
}

void TJGwriter::S_EntSolidG(std::int32_t i, std::int32_t a1, std::int32_t a2, std::int32_t a3,
                            std::int32_t a4) {
    // Differs from S_EntSolidO only in the array read and the emitter called, so an index from one
    // array must not be passed to the other method.
    const TJwwEntSldD& p = At(EntSldG, i);
    SendLayer(*this, p.att, a1, a2);
    SendSolidColour(*this, p.att, p.Color, a3, a4);
    S_Attr(p.att.Attr);
    S_SolidG(p.cx, p.cy, p.cr, p.he, p.ka, p.sa, p.da, p.ri);
}

} // namespace sa
