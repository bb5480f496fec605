// Shape emitters: one figure as the command line(s) of its kind, after the
// degenerate cases are dropped. Geometry only; the attributes are whatever
// was sent before.

#include <cmath>
#include <string_view>

#include "geometry.h"
#include "text_number.h"
#include "tjgwriter.h"
#include "writer_tolerance.h"

namespace sa {

namespace writer {

double RoundedDimLength(double x1, double y1, double x2, double y2) {
    const long double d = PointDistance(x1, y1, x2, y2);
    return static_cast<double>(std::trunc(d / 1e-10L + 0.5L) * 1e-10L);
}

} // namespace writer

namespace {

// The keyword followed by the values, all separated by single blanks, and
// then the tail as it is; an empty keyword gives the values alone. Built in
// a buffer kept for the thread and handed back as that buffer, which the
// command buffer copies into a line of its own (SendLine).
template <class... Tail>
const std::u16string& Fields(std::u16string_view head, std::initializer_list<double> values,
                             const Tail&... tail) {
    thread_local std::u16string line;
    line.assign(head);
    // The blanks and numbers written side by side, a few numbers at a time,
    // and appended together.
    constexpr std::size_t kChunk = 8;
    char16_t buf[kChunk * (1 + kFloatTextMost) + kFloatTextRoom];
    char16_t* at = buf;
    std::size_t inChunk = 0;
    bool blank = !head.empty(); // a blank before every value but a first one alone
    for (double v : values) {
        if (blank)
            *at++ = u' ';
        blank = true;
        at = WriteFloatText(at, v);
        if (++inChunk == kChunk) {
            line.append(buf, static_cast<std::size_t>(at - buf));
            at = buf;
            inChunk = 0;
        }
    }
    line.append(buf, static_cast<std::size_t>(at - buf));
    (line.append(tail), ...);
    return line;
}

const char16_t* TextKeyword(std::int32_t no) {
    switch (no) {
    case 1:
        return u"cv";
    case 2:
        return u"cs";
    case 3:
        return u"cr";
    case 4:
        return u"co";
    case 5:
        return u"cp";
    case 6:
        return u"ct";
    case 7:
        return u"ck";
    case 8:
        return u"cz";
    case 9:
        return u"c2";
    default:
        return u"ch";
    }
}

} // namespace

using writer::Coincide;
using writer::IsPositive;
using writer::IsValidRing;
using writer::IsZero;
using writer::IsZeroVector;

void TJGwriter::S_Line(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2))
        return;
    // A line has no keyword: four numbers alone are a segment to the reader.
    SendLine(Fields(u"", {x1, y1, x2, y2}));
}

void TJGwriter::S_PLineStart() {
    SendMem(u"pl");
}

void TJGwriter::S_PLineEnd() {
    SendMem(u"#");
}

void TJGwriter::S_PLineReset() {
    t_PLineN = 0;
    t_PLine.clear();
}

void TJGwriter::S_PLineSet(double px1, double py1, double px2, double py2) {
    ++t_PLineN;
    t_PLine.resize(static_cast<std::size_t>(t_PLineN));
    t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
}

void TJGwriter::S_PLine() {
    if (t_PLineN <= 0)
        return;
    if (t_PLineN == 1) {
        const TJwwPLine& p = t_PLine[0];
        S_Line(p.x1, p.y1, p.x2, p.y2);
        return;
    }
    S_PLineStart();
    for (std::int32_t k = 0; k < t_PLineN; ++k) {
        const TJwwPLine& p = t_PLine[static_cast<std::size_t>(k)];
        S_Line(p.x1, p.y1, p.x2, p.y2);
    }
    S_PLineEnd();
}

void TJGwriter::S_Ten(double x, double y) {
    SendLine(Fields(u"pt", {x, y}));
}

void TJGwriter::S_Mark(double x, double y, double bai, double ang, std::int32_t cod) {
    if (cod < -7 || cod > 11)
        cod = -3;
    if (IsZero(bai))
        bai = 1;
    SendMem(Fields(u"pt", {x, y, bai, ang}) + u" " + IntToText(cod));
}

void TJGwriter::S_Circle(double x, double y, double r) {
    if (!IsPositive(r))
        return;
    SendLine(Fields(u"ci", {x, y, r}));
}

void TJGwriter::S_Arc(double x, double y, double r, double sa, double ea, double h, double ka) {
    if (!IsPositive(r) || IsZero(h))
        return;
    SendLine(Fields(u"ci", {x, y, r, sa, ea, h, ka}));
}

void TJGwriter::S_Text(std::int32_t no, double x1, double y1, double x2, double y2,
                       const std::u16string& m) {
    if (IsZeroVector(x2, y2) || OnlySpaces(m))
        return;
    // The opening quote makes the rest of the line one field, blanks and all;
    // no closing quote, which the reader would keep.
    SendLine(Fields(TextKeyword(no), {x1, y1, x2, y2}, std::u16string_view(u" \""), m));
}

void TJGwriter::S_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                      double tx2, double ty2, const std::u16string& m) {
    if (Coincide(lx1, ly1, lx2, ly2) || IsZeroVector(tx2, ty2))
        return;
    const std::u16string text =
        OnlySpaces(m) ? FloatToText(writer::RoundedDimLength(lx1, ly1, lx2, ly2)) : m;
    SendMem(u"msg");
    SendLine(Fields(u"", {lx1, ly1, lx2, ly2}));
    SendMem(Fields(u"cs", {tx1, ty1, tx2, ty2}) + u" \"" + text);
}

void TJGwriter::S_Solid2(double x1, double y1, double x2, double y2) {
    if (Coincide(x1, y1, x2, y2))
        return;
    SendLine(Fields(u"sl", {x1, y1, x2, y2}));
}

void TJGwriter::S_Solid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    if (Coincide(x1, y1, x2, y2) || Coincide(x2, y2, x3, y3) || Coincide(x3, y3, x1, y1))
        return;
    SendLine(Fields(u"sl", {x1, y1, x2, y2, x3, y3}));
}

void TJGwriter::S_Solid4(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    // The first coincidence decides; a diagonal collapse leaves no area.
    if (Coincide(x2, y2, x1, y1))
        S_Solid3(x1, y1, x3, y3, x4, y4);
    else if (Coincide(x3, y3, x1, y1))
        return;
    else if (Coincide(x4, y4, x1, y1))
        S_Solid3(x1, y1, x2, y2, x3, y3);
    else if (Coincide(x3, y3, x2, y2))
        S_Solid3(x1, y1, x2, y2, x4, y4);
    else if (Coincide(x4, y4, x2, y2))
        return;
    else if (Coincide(x4, y4, x3, y3))
        S_Solid3(x1, y1, x2, y2, x3, y3);
    else
        SendLine(Fields(u"sl", {x1, y1, x2, y2, x3, y3, x4, y4}));
}

void TJGwriter::S_SolidC(double x, double y, double r, double h, double ka, double sa, double da,
                         std::int32_t cod) {
    const bool known = cod == 0 || cod == 5 || cod == 100 || cod == -1;
    if (!IsPositive(r) || IsZero(h) || !known)
        return;
    SendMem(Fields(u"sc", {x, y, r, h, ka, sa, da}) + u" " + IntToText(cod));
}

void TJGwriter::S_SolidD(double x, double y, double r, double h, double ka, double sa, double da,
                         std::int32_t cod) {
    const bool known = cod == 0 || cod == 100;
    if (!IsPositive(r) || IsZero(h) || !known)
        return;
    SendMem(Fields(u"se", {x, y, r, h, ka, sa, da}) + u" " + IntToText(cod));
}

void TJGwriter::S_SolidO(double x, double y, double r, double h, double ka, double sa, double da,
                         double ri) {
    if (!IsValidRing(r, h, ri))
        return;
    SendLine(Fields(u"so", {x, y, r, h, ka, sa, da, ri}));
}

void TJGwriter::S_SolidG(double x, double y, double r, double h, double ka, double sa, double da,
                         double ri) {
    if (!IsValidRing(r, h, ri))
        return;
    SendLine(Fields(u"sg", {x, y, r, h, ka, sa, da, ri}));
}

} // namespace sa
