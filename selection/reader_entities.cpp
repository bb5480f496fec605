// The entity rules of the temp-file reader: each line appends one record with
// the current attributes and one entry to the order list. Polygon solids are
// first reduced when corners coincide.

#include <cmath>
#include <string_view>

#include "temp_fields.h"
#include "tjgdata.h"

namespace sa {

namespace {

using View = std::u16string_view;

struct Pt {
    double x;
    double y;
};

// Corners closer than this in both coordinates are one corner.
bool Same(const Pt& a, const Pt& b) {
    // The tolerance is absolute and tested per coordinate, so it does not scale with the drawing.
    // Matches need not chain: a may match b and b match c while a and c differ, which is why
    // callers test the pairs they rely on.
    return std::fabs(a.x - b.x) <= 1e-12 && std::fabs(a.y - b.y) <= 1e-12;
}

// Text code of a text keyword, -1 for any other field.
int TextCode(View f0) {
    // The position in this table is the text code, so the order must stay: "ch" gives 0 and "cs"
    // gives 2, the code that ReadText accepts for completing a dimension.
    static constexpr View kKeywords[] = {u"ch", u"cv", u"cs", u"cr", u"co",
                                         u"cp", u"ct", u"ck", u"cz", u"c2"};
    if (f0.size() != 2 || f0[0] != u'c')
        return -1;
    for (int k = 0; k < 10; ++k)
        if (f0 == kKeywords[k])
            return k;
    return -1;
}

} // namespace

// Appends one record and returns it for the caller to fill. The caller runs EndEntity afterwards,
// or clears w_Attr and w_IPNo itself as ReadLineSegment does, so that one-entity state does not
// reach the next record.
template <class T>
T& TJGdata::AppendEntity(std::int32_t code, std::int32_t& count, TBlockArray<T>& array) {
    // This takes count before it is raised, which is the zero-based index of the new record: with
    // three records held it gets 3, and rec below is array[3].
    SetEntNo(code, count);
    ++count;
    GrowForCount(array, count);
    T& rec = array[static_cast<std::size_t>(count) - 1];
    SetEntAttr(rec.att);
    return rec;
}

// Attribute bits and the indexed point apply to one entity; every entity but
// a line segment also ends an open polyline and a pending dimension.
void TJGdata::EndEntity() {
    // The lines "z1" to "z5" each OR a bit into w_Attr, so several of them add up until an entity
    // uses them and this reset starts afresh.
    w_Attr = 0;
    w_IPNo = 0;
    w_CrvFl = false;
    w_DimFl = false;
}

// Must run after SetEntAttr on the same record, because the text colour set here has to replace
// the general one. Sizes are copied at this moment, so a later header line that changes Mojisyu
// leaves texts already read as they are.
void TJGdata::FillText(TJwwEntText& t, const TTempFields& f) {
    t.cc = w_Mbs;
    t.cn = w_Mjs;
    // Numbers 1 to 10 index the table filled by the header lines; any other number, 0 included,
    // takes the sizes kept from the last "cn" line that carried them. The range test also keeps
    // the index within the entries those header lines fill.
    if (w_Mjs >= 1 && w_Mjs <= 10) {
        const TMojisyu& m = Mojisyu[static_cast<std::size_t>(w_Mjs)];
        t.mw = m.MjsW;
        t.mh = m.MjsH;
        t.md = m.MjsD;
        t.att.Col = m.MjsC;
    } else {
        t.mw = w_MjsW;
        t.mh = w_MjsH;
        t.md = w_MjsD;
        t.att.Col = w_MjsC;
    }
    t.x1 = f.Float(1);
    t.y1 = f.Float(2);
    t.x2 = f.Float(3);
    t.y2 = f.Float(4);
    t.fo = w_Font;
    t.st = f.View(5);
}

void TJGdata::ReadText(const TTempFields& f, std::int32_t code) {
    // A dimension arrives as "msg", a line segment held in EntSunLine, then a "cs" text that joins
    // both into one record. Any other text is stored as plain text, and EndEntity then drops the
    // pending dimension.
    if (w_DimFl && code == 2) {
        TJwwEntDim& d = AppendEntity(kKindDim, EntDimN, EntDim);
        d.lin = EntSunLine;
        d.lin.CrvNo = 0;
        // AppendEntity set the attributes of the dimension record itself; the text nested in it
        // has its own and needs this separate call before FillText.
        SetEntAttr(d.txt.att);
        d.txt.no = 2;
        FillText(d.txt, f);
    } else {
        TJwwEntText& t = AppendEntity(kKindText, EntTextN, EntText);
        t.no = code;
        FillText(t, f);
    }
    EndEntity();
}

// Needs 2 * corners + 1 fields, which ParseEntityLine has checked. Corner n lies in fields 2n - 1
// and 2n, so corner 3 is fields 5 and 6. Each path appends exactly one record, then the shared
// EndEntity closes it.
void TJGdata::ReadPolygonSolid(const TTempFields& f, int corners) {
    auto corner = [&f](int n) { return Pt{f.Float(2 * n - 1), f.Float(2 * n)}; };
    const Pt p1 = corner(1);
    const Pt p2 = corner(2);
    auto two = [this](const Pt& a, const Pt& b) {
        TJwwEntSld2& s = AppendEntity(kKindSolid2, EntSld2N, EntSld2);
        s.Color = w_SlCol;
        s.x1 = a.x;
        s.y1 = a.y;
        s.x2 = b.x;
        s.y2 = b.y;
    };
    auto three = [this](const Pt& a, const Pt& b, const Pt& c) {
        TJwwEntSld3& s = AppendEntity(kKindSolid3, EntSld3N, EntSld3);
        s.Color = w_SlCol;
        s.x1 = a.x;
        s.y1 = a.y;
        s.x2 = b.x;
        s.y2 = b.y;
        s.x3 = c.x;
        s.y3 = c.y;
    };
    if (corners == 2) {
        two(p1, p2);
    } else if (corners == 3) {
        const Pt p3 = corner(3);
        if (Same(p1, p2))
            two(p1, p3);
        else if (Same(p2, p3))
            two(p1, p2);
        else
            three(p1, p2, p3); // P1 equal to P3 stays a (flat) triangle
    } else {
        const Pt p3 = corner(3);
        const Pt p4 = corner(4);
        // The triple tests come before the pair tests, which would match too and yield a triangle
        // with a doubled corner. Corners (0,0) (0,0) (0,0) (5,0) become the two-point solid
        // (0,0)-(5,0).
        if (Same(p1, p2) && Same(p1, p3)) {
            two(p1, p4);
        } else if (Same(p2, p3) && Same(p2, p4)) {
            // Two pairs also have to be caught before the P4 test below, since P3 equal to P4
            // satisfies it: (0,0) (0,0) (3,4) (3,4) gives (0,0)-(3,4).
            two(p1, p2);
        } else if (Same(p1, p2) && Same(p3, p4)) {
            two(p1, p3);
        } else if (Same(p4, p1) || Same(p4, p2) || Same(p4, p3)) {
            // From here one corner is dropped and the other three keep their order, so the outline
            // runs the same way round.
            three(p1, p2, p3);
        } else if (Same(p3, p1) || Same(p3, p2)) {
            three(p1, p2, p4);
        } else if (Same(p2, p1)) {
            three(p1, p3, p4);
        } else {
            TJwwEntSld4& s = AppendEntity(kKindSolid4, EntSld4N, EntSld4);
            s.Color = w_SlCol;
            s.x1 = p1.x;
            s.y1 = p1.y;
            s.x2 = p2.x;
            s.y2 = p2.y;
            s.x3 = p3.x;
            s.y3 = p3.y;
            s.x4 = p4.x;
            s.y4 = p4.y;
        }
    }
    EndEntity();
}

// Four fields with no keyword of their own: a line segment, or the line of a
// pending dimension. Neither ends the polyline or the dimension.
void TJGdata::ReadLineSegment(const TTempFields& f) {
    TJwwEntLine* l = nullptr;
    // The segment of a pending dimension is not appended or counted; it waits in EntSunLine for
    // ReadText, and a second segment before the text overwrites it.
    if (w_DimFl) {
        l = &EntSunLine;
        SetEntAttr(l->att);
        l->CrvNo = 0;
    } else {
        l = &AppendEntity(kKindLine, EntLineN, EntLine);
        // Segments after one "pl" line share its number, and 0 marks a segment outside any
        // polyline.
        l->CrvNo = w_CrvFl ? w_CrvNo : 0;
    }
    l->x1 = f.Float(0);
    l->y1 = f.Float(1);
    l->x2 = f.Float(2);
    l->y2 = f.Float(3);
    // EndEntity would be wrong here: clearing w_CrvFl would cut a polyline after its first
    // segment, and clearing w_DimFl would lose the dimension before its text arrives.
    w_Attr = 0;
    w_IPNo = 0;
}

// Keyword rules must precede the bare four-field rule at the end, because "ci" and "BL" lines can
// also have four fields. Returns true when a rule took the line.
bool TJGdata::ParseEntityLine(const TTempFields& f) {
    const View f0 = f.View(0);
    const int count = f.Count();
    if (f0 == u"ci") {
        // The field count tells the two "ci" forms apart: exactly 4 is a circle, 8 or more an arc,
        // and 5 to 7 fit neither.
        if (count == 4) {
            TJwwEntCircle& c = AppendEntity(kKindCircle, EntCircN, EntCirc);
            c.cx = f.Float(1);
            c.cy = f.Float(2);
            c.cr = f.Float(3);
            EndEntity();
            return true;
        }
        if (count >= 8) {
            TJwwEntArc& a = AppendEntity(kKindArc, EntArcN, EntArc);
            a.cx = f.Float(1);
            a.cy = f.Float(2);
            a.cr = f.Float(3);
            a.sa = f.Float(4);
            a.ea = f.Float(5);
            a.he = f.Float(6);
            a.ka = f.Float(7);
            EndEntity();
            return true;
        }
    }
    if (const int code = TextCode(f0); code >= 0 && count >= 6) {
        ReadText(f, code);
        return true;
    }
    if (f0 == u"pt") {
        if (count == 3) {
            TJwwEntPnt& p = AppendEntity(kKindPoint, EntPntN, EntPnt);
            // Points and marks take the colour of the last "pn" line, so this has to follow
            // AppendEntity, which has already filled att.
            p.att.Col = w_PtCol;
            p.px = f.Float(1);
            p.py = f.Float(2);
            EndEntity();
            return true;
        }
        if (count >= 6) {
            TJwwEntMark& m = AppendEntity(kKindMark, EntMarkN, EntMark);
            m.att.Col = w_PtCol;
            m.px = f.Float(1);
            m.py = f.Float(2);
            m.bai = f.Float(3);
            m.ang = f.Float(4);
            m.cod = f.Int(5);
            EndEntity();
            return true;
        }
    }
    if (f0 == u"BL" && count >= 4) {
        TJwwEntBlk& b = AppendEntity(kKindBlock, EntBlkN, EntBlk);
        b.px = f.Float(1);
        b.py = f.Float(2);
        b.nam = f.View(3);
        EndEntity();
        return true;
    }
    if (f0 == u"sl") {
        // Counts include the keyword: 5, 7 and 9 fields are two, three and four corners. With 6 or
        // 8 the last coordinate pair is incomplete and the line is not taken; fields past the
        // ninth are ignored.
        if (count == 5 || count == 7 || count >= 9) {
            ReadPolygonSolid(f, count == 5 ? 2 : count == 7 ? 3 : 4);
            return true;
        }
    }
    if (count >= 9 && (f0 == u"sc" || f0 == u"se")) {
        // Both keywords share a record layout but keep separate arrays and counts, so the choice
        // is made once and the filling below serves either.
        TJwwEntSldC& s = f0 == u"sc" ? AppendEntity(kKindSolidC, EntSldCN, EntSldC)
                                     : AppendEntity(kKindSolidE, EntSldEN, EntSldE);
        s.Color = w_SlCol;
        s.cx = f.Float(1);
        s.cy = f.Float(2);
        s.cr = f.Float(3);
        s.he = f.Float(4);
        s.ka = f.Float(5);
        s.sa = f.Float(6);
        s.da = f.Float(7);
        s.fl = f.Int(8);
        EndEntity();
        return true;
    }
    if (count >= 9 && (f0 == u"so" || f0 == u"sg")) {
        TJwwEntSldD& s = f0 == u"so" ? AppendEntity(kKindSolidO, EntSldON, EntSldO)
                                     : AppendEntity(kKindSolidG, EntSldGN, EntSldG);
        s.Color = w_SlCol;
        s.cx = f.Float(1);
        s.cy = f.Float(2);
        s.cr = f.Float(3);
        s.he = f.Float(4);
        s.ka = f.Float(5);
        s.sa = f.Float(6);
        s.da = f.Float(7);
        s.ri = f.Float(8);
        EndEntity();
        return true;
    }
    if (count == 4) {
        ReadLineSegment(f);
        return true;
    }
    return false; // no rule for this line: ignored
}

} // namespace sa
