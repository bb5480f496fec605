// Shapes appended to the store as if they had been read: the degenerate
// figures that the emitters drop are dropped here too, and each record takes
// the current attributes. The forms with a leading `at` replace the
// attributes of the one new record.

#include <vector>

#include "text_number.h"
#include "tjgwriter.h"
#include "writer_tolerance.h"

namespace sa {

namespace {

using writer::Coincide;
using writer::IsPositive;
using writer::IsValidRing;
using writer::IsZero;
using writer::IsZeroVector;

// The common steps of every append: the order-list entry, the count, block
// growth, then a zeroed record with the current attributes.
template <class T>
T& AppendRecord(TJGwriter& g, std::int32_t kind, std::int32_t& count, TBlockArray<T>& array) {
    // The order list gets the count before it is raised, which is the zero-based index of the new
    // record. With four lines stored, the entry says 4, the count becomes 5 and the record is
    // array[4].
    g.SetEntNo(kind, count);
    ++count;
    GrowForCount(array, count);
    // Indexed only after the array has grown to the new count, since the slot may not exist before
    // that.
    T& rec = array[static_cast<std::size_t>(count) - 1];
    // Resets the whole slot, so a field the caller leaves alone, such as CrvNo of a plain line,
    // starts at its default. The attributes must therefore be set after this, not before.
    rec = T{};
    g.SetEntAttr(rec.att);
    return rec;
}

// After an explicit-attribute append: the record is replaced only when the
// figure was accepted.
template <class T>
bool ApplyAttr(std::int32_t before, std::int32_t count, TBlockArray<T>& array,
               const TJwwEntAttr& at) {
    // An unchanged count means the figure was dropped. The last record would then be an older one,
    // whose attributes must stay, or there would be none at all.
    if (count <= before)
        return false;
    array[static_cast<std::size_t>(count) - 1].att = at;
    return true;
}

// A code outside this set makes A_SolidC drop the figure; it is not replaced by a default, as
// A_Mark does with its codes.
bool IsSolidCCode(std::int32_t cod) {
    return cod == 0 || cod == 5 || cod == 100 || cod == -1;
}

// Narrower than the set for A_SolidC: 5 and -1 are refused here.
bool IsSolidDCode(std::int32_t cod) {
    return cod == 0 || cod == 100;
}

} // namespace

// Fills text for both A_Text and the text part of A_Dim. Of the attributes it changes only the
// colour, so the caller has to run SetEntAttr on the record first; the other way round, the colour
// of the text kind would be open to being overwritten.
void TJGwriter::FillNewText(TJwwEntText& t, std::int32_t no, double x1, double y1, double x2,
                            double y2, const std::u16string& st) const {
    t.no = no;
    t.cc = w_Mbs;
    t.cn = w_Mjs;
    // A kind 1..10 brings its own sizes and colour.
    if (w_Mjs >= 1 && w_Mjs <= 10) {
        // The table is indexed by the kind number itself, without subtracting one: kind 3 reads
        // Mojisyu[3].
        const TMojisyu& k = Mojisyu[static_cast<std::size_t>(w_Mjs)];
        t.mw = k.MjsW;
        t.mh = k.MjsH;
        t.md = k.MjsD;
        t.att.Col = k.MjsC;
    } else {
        // Free-size text, kind 0, uses the sizes and colour last stored by A_Mjs or sent by S_Mjs.
        t.mw = w_MjsW;
        t.mh = w_MjsH;
        t.md = w_MjsD;
        t.att.Col = w_MjsC;
    }
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    t.fo = w_Font;
    t.st = st;
}

// The check comes before AppendRecord, so a dropped line leaves the count, the order list and the
// array untouched. The other appenders keep to the same order.
void TJGwriter::A_Line(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2))
        return;
    TJwwEntLine& r = AppendRecord(*this, kKindLine, EntLineN, EntLine);
    r.x1 = ax1;
    r.y1 = ay1;
    r.x2 = ax2;
    r.y2 = ay2;
}

void TJGwriter::A_Line(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    // Taken before the append, because ApplyAttr can only tell an accepted figure from a dropped
    // one by comparing the two counts.
    const std::int32_t before = EntLineN;
    A_Line(ax1, ay1, ax2, ay2);
    ApplyAttr(before, EntLineN, EntLine, at);
}

void TJGwriter::A_Circle(double ax, double ay, double ar) {
    if (!IsPositive(ar))
        return;
    TJwwEntCircle& r = AppendRecord(*this, kKindCircle, EntCircN, EntCirc);
    r.cx = ax;
    r.cy = ay;
    r.cr = ar;
}

void TJGwriter::A_Circle(TJwwEntAttr at, double ax, double ay, double ar) {
    const std::int32_t before = EntCircN;
    A_Circle(ax, ay, ar);
    ApplyAttr(before, EntCircN, EntCirc, at);
}

void TJGwriter::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                      double aka) {
    if (!IsPositive(ar))
        return;
    TJwwEntArc& r = AppendRecord(*this, kKindArc, EntArcN, EntArc);
    r.cx = ax;
    r.cy = ay;
    r.cr = ar;
    r.sa = asa;
    r.ea = aea;
    // Kept as a circular arc, where the emitter would drop it.
    r.he = IsZero(ah) ? 1.0 : ah;
    r.ka = aka;
}

void TJGwriter::A_Arc(TJwwEntAttr at, double ax, double ay, double ar, double asa, double aea,
                      double ah, double aka) {
    const std::int32_t before = EntArcN;
    A_Arc(ax, ay, ar, asa, aea, ah, aka);
    ApplyAttr(before, EntArcN, EntArc, at);
}

void TJGwriter::A_Text(std::int32_t ano, double ax1, double ay1, double ax2, double ay2,
                       const std::u16string& am) {
    // An unknown number is replaced by 0 and the text is still appended; only a zero direction
    // vector or a text of nothing but spaces drops it.
    if (ano < 0 || ano > 9)
        ano = 0;
    if (IsZeroVector(ax2, ay2) || OnlySpaces(am))
        return;
    TJwwEntText& r = AppendRecord(*this, kKindText, EntTextN, EntText);
    FillNewText(r, ano, ax1, ay1, ax2, ay2, am);
}

void TJGwriter::A_Text(TJwwEntAttr at, std::int32_t ano, double ax1, double ay1, double ax2,
                       double ay2, const std::u16string& am) {
    const std::int32_t before = EntTextN;
    A_Text(ano, ax1, ay1, ax2, ay2, am);
    // Replaces the colour that FillNewText took from the text kind as well, so at.Col decides
    // here.
    ApplyAttr(before, EntTextN, EntText, at);
}

// Has no degenerate case, so each call adds a record.
void TJGwriter::A_Ten(double ax, double ay) {
    TJwwEntPnt& r = AppendRecord(*this, kKindPoint, EntPntN, EntPnt);
    // Points take their colour from w_PtCol. This has to follow AppendRecord, which has already
    // filled the attributes.
    r.att.Col = w_PtCol;
    r.px = ax;
    r.py = ay;
}

void TJGwriter::A_Ten(TJwwEntAttr at, double ax, double ay) {
    const std::int32_t before = EntPntN;
    A_Ten(ax, ay);
    ApplyAttr(before, EntPntN, EntPnt, at);
}

void TJGwriter::A_Mark(double ax, double ay, double abai, double aang, std::int32_t acod) {
    TJwwEntMark& r = AppendRecord(*this, kKindMark, EntMarkN, EntMark);
    r.att.Col = w_PtCol;
    r.px = ax;
    r.py = ay;
    // A zero scale would leave nothing to see, so it becomes 1.
    r.bai = IsZero(abai) ? 1.0 : abai;
    r.ang = aang;
    // Codes -7 to 11 pass unchanged; others become -3, so 12 and -8 are both stored as -3.
    r.cod = acod < -7 || acod > 11 ? -3 : acod;
}

void TJGwriter::A_Mark(TJwwEntAttr at, double ax, double ay, double abai, double aang,
                       std::int32_t acod) {
    const std::int32_t before = EntMarkN;
    A_Mark(ax, ay, abai, aang, acod);
    ApplyAttr(before, EntMarkN, EntMark, at);
}

void TJGwriter::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                      double tx2, double ty2, const std::u16string& m) {
    if (Coincide(lx1, ly1, lx2, ly2) || IsZeroVector(tx2, ty2))
        return;
    // A blank text is replaced by the rounded distance between the two ends of the line, so the
    // stored record holds the finished text and not a request to measure.
    const std::u16string text =
        OnlySpaces(m) ? FloatToText(writer::RoundedDimLength(lx1, ly1, lx2, ly2)) : m;
    TJwwEntDim& r = AppendRecord(*this, kKindDim, EntDimN, EntDim);
    // AppendRecord filled only the attributes of the dimension itself. Its line and its text carry
    // their own sets, which are filled separately here and below.
    SetEntAttr(r.lin.att);
    r.lin.CrvNo = 0;
    r.lin.x1 = lx1;
    r.lin.y1 = ly1;
    r.lin.x2 = lx2;
    r.lin.y2 = ly2;
    SetEntAttr(r.txt.att);
    // Runs after SetEntAttr on the text part, so that the colour of the text kind wins. The text
    // number is fixed at 2.
    FillNewText(r.txt, 2, tx1, ty1, tx2, ty2, text);
}

void TJGwriter::A_Dim(TJwwEntAttr at, double lx1, double ly1, double lx2, double ly2, double tx1,
                      double ty1, double tx2, double ty2, const std::u16string& m) {
    const std::int32_t before = EntDimN;
    A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m);
    // Without this return a dropped dimension would lead to the line and text parts of the
    // previous one being changed.
    if (!ApplyAttr(before, EntDimN, EntDim, at))
        return;
    TJwwEntDim& r = EntDim[static_cast<std::size_t>(EntDimN) - 1];
    r.lin.att = at;
    r.txt.att = at;
    // The text of a dimension keeps the colour of its text kind.
    if (r.txt.cn >= 1 && r.txt.cn <= 10)
        r.txt.att.Col = Mojisyu[static_cast<std::size_t>(r.txt.cn)].MjsC;
}

void TJGwriter::A_Solid2(double ax1, double ay1, double ax2, double ay2) {
    if (Coincide(ax1, ay1, ax2, ay2))
        return;
    TJwwEntSld2& r = AppendRecord(*this, kKindSolid2, EntSld2N, EntSld2);
    // The RGB number is stored beside the attributes. When the solid is emitted again with its own
    // colour, this number is used only if att.Col is 10.
    r.Color = w_SlCol;
    r.x1 = ax1;
    r.y1 = ay1;
    r.x2 = ax2;
    r.y2 = ay2;
}

void TJGwriter::A_Solid2(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2) {
    const std::int32_t before = EntSld2N;
    A_Solid2(ax1, ay1, ax2, ay2);
    ApplyAttr(before, EntSld2N, EntSld2, at);
}

void TJGwriter::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) {
    // The corners are compared pair by pair, so three different points on one straight line are
    // not caught by this check.
    if (Coincide(ax1, ay1, ax2, ay2) || Coincide(ax2, ay2, ax3, ay3) ||
        Coincide(ax3, ay3, ax1, ay1))
        return;
    TJwwEntSld3& r = AppendRecord(*this, kKindSolid3, EntSld3N, EntSld3);
    r.Color = w_SlCol;
    r.x1 = ax1;
    r.y1 = ay1;
    r.x2 = ax2;
    r.y2 = ay2;
    r.x3 = ax3;
    r.y3 = ay3;
}

void TJGwriter::A_Solid3(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                         double ay3) {
    const std::int32_t before = EntSld3N;
    A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    ApplyAttr(before, EntSld3N, EntSld3, at);
}

void TJGwriter::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                         double ax4, double ay4) {
    // The same fallbacks, in the same order, as the emitter.
    if (Coincide(ax2, ay2, ax1, ay1)) {
        // Corners 1 and 2 are neighbours, so one of them can go and a triangle remains: (0,0)
        // (0,0) (4,0) (4,3) becomes (0,0) (4,0) (4,3). A_Solid3 makes its own check and may still
        // drop the figure if two of the remaining corners coincide.
        A_Solid3(ax1, ay1, ax3, ay3, ax4, ay4);
    } else if (Coincide(ax3, ay3, ax1, ay1)) {
        // Corners 1 and 3 lie opposite each other; when they meet, the outline folds back on
        // itself and encloses no area, so nothing is appended.
        return;
    } else if (Coincide(ax4, ay4, ax1, ay1)) {
        A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    } else if (Coincide(ax3, ay3, ax2, ay2)) {
        // Corner 3 repeats corner 2, so 4 takes its place as the third point.
        A_Solid3(ax1, ay1, ax2, ay2, ax4, ay4);
    } else if (Coincide(ax4, ay4, ax2, ay2)) {
        // The other opposite pair, 2 and 4, with the same result as for 1 and 3.
        return;
    } else if (Coincide(ax4, ay4, ax3, ay3)) {
        A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3);
    } else {
        TJwwEntSld4& r = AppendRecord(*this, kKindSolid4, EntSld4N, EntSld4);
        r.Color = w_SlCol;
        r.x1 = ax1;
        r.y1 = ay1;
        r.x2 = ax2;
        r.y2 = ay2;
        r.x3 = ax3;
        r.y3 = ay3;
        r.x4 = ax4;
        r.y4 = ay4;
    }
}

void TJGwriter::A_Solid4(TJwwEntAttr at, double ax1, double ay1, double ax2, double ay2, double ax3,
                         double ay3, double ax4, double ay4) {
    // Either count may grow, depending on whether the figure stays a quadrilateral or falls back
    // to a triangle, so both are noted. If neither grows, no record is changed.
    const std::int32_t before4 = EntSld4N;
    const std::int32_t before3 = EntSld3N;
    A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4);
    // A fallback triangle is the same figure and gets the same attributes.
    if (!ApplyAttr(before4, EntSld4N, EntSld4, at))
        ApplyAttr(before3, EntSld3N, EntSld3, at);
}

void TJGwriter::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                         double ada, std::int32_t acod) {
    // A zero ah drops the solid, whereas A_Arc stores 1 in its place.
    if (!IsPositive(ar) || IsZero(ah) || !IsSolidCCode(acod))
        return;
    TJwwEntSldC& r = AppendRecord(*this, kKindSolidC, EntSldCN, EntSldC);
    // The right-hand side is built before the assignment, so r.att still holds the attributes set
    // by AppendRecord. The values go in by position and must keep the order of the record's
    // fields.
    r = TJwwEntSldC{r.att, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod};
}

void TJGwriter::A_SolidC(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                         double asa, double ada, std::int32_t acod) {
    const std::int32_t before = EntSldCN;
    A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod);
    ApplyAttr(before, EntSldCN, EntSldC, at);
}

void TJGwriter::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                         double ada, std::int32_t acod) {
    if (!IsPositive(ar) || IsZero(ah) || !IsSolidDCode(acod))
        return;
    // Shares the record type of A_SolidC but goes to its own array and kind, EntSldE and
    // kKindSolidE, which is where S_EntSolidD reads it back.
    TJwwEntSldC& r = AppendRecord(*this, kKindSolidE, EntSldEN, EntSldE);
    r = TJwwEntSldC{r.att, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod};
}

void TJGwriter::A_SolidD(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                         double asa, double ada, std::int32_t acod) {
    const std::int32_t before = EntSldEN;
    A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod);
    ApplyAttr(before, EntSldEN, EntSldE, at);
}

void TJGwriter::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                         double ada, double ari) {
    // The ring is judged by both radii and ah together, since the inner radius ari only makes
    // sense in relation to the outer one.
    if (!IsValidRing(ar, ah, ari))
        return;
    TJwwEntSldD& r = AppendRecord(*this, kKindSolidO, EntSldON, EntSldO);
    r = TJwwEntSldD{r.att, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari};
}

void TJGwriter::A_SolidO(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                         double asa, double ada, double ari) {
    const std::int32_t before = EntSldON;
    A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari);
    ApplyAttr(before, EntSldON, EntSldO, at);
}

void TJGwriter::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                         double ada, double ari) {
    if (!IsValidRing(ar, ah, ari))
        return;
    // Same check and record type as A_SolidO; the array and the kind alone tell the two figures
    // apart.
    TJwwEntSldD& r = AppendRecord(*this, kKindSolidG, EntSldGN, EntSldG);
    r = TJwwEntSldD{r.att, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari};
}

void TJGwriter::A_SolidG(TJwwEntAttr at, double ax, double ay, double ar, double ah, double aka,
                         double asa, double ada, double ari) {
    const std::int32_t before = EntSldGN;
    A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari);
    ApplyAttr(before, EntSldGN, EntSldG, at);
}

} // namespace sa
