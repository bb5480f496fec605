#pragma once
// Fills a store by hand, through its public arrays and counts, the way the
// reader appends entities: order-list entry, count, block growth, record.

#include <cstdint>
#include <vector>

#include "tjgdata.h"

namespace sa::test {

// Attributes of the next solids.
struct Where {
    std::int32_t group = 0;
    std::int32_t layer = 0;
    std::int32_t col = 1;
    std::int32_t color = 0; // solid colour (RGB), meaningful with col 10
};

template <class Record>
void Append(TJGdata& store, std::int32_t code, TBlockArray<Record>& array, std::int32_t& count,
            Record rec, const Where& at) {
    store.SetEntNo(code, count);
    ++count;
    GrowForCount(array, count);
    rec.att.LGrp = at.group;
    rec.att.Lay = at.layer;
    rec.att.Col = at.col;
    array[static_cast<std::size_t>(count - 1)] = rec;
}

inline void AddTriangle(TJGdata& store, const Where& at, double x1, double y1, double x2, double y2,
                        double x3, double y3) {
    TJwwEntSld3 t;
    t.Color = at.color;
    t.x1 = x1, t.y1 = y1, t.x2 = x2, t.y2 = y2, t.x3 = x3, t.y3 = y3;
    Append(store, kKindSolid3, store.EntSld3, store.EntSld3N, t, at);
}

// A right triangle of the given area at the origin (legs area and 2).
inline void AddTriangleOfArea(TJGdata& store, const Where& at, double area) {
    AddTriangle(store, at, 0, 0, area, 0, 0, 2);
}

inline void AddSquare(TJGdata& store, const Where& at, double side) {
    TJwwEntSld4 q;
    q.Color = at.color;
    q.x2 = side, q.x3 = side, q.y3 = side, q.y4 = side;
    Append(store, kKindSolid4, store.EntSld4, store.EntSld4N, q, at);
}

inline TJwwEntSldC CircleRecord(double r, double he, double sa, double da, std::int32_t fl) {
    TJwwEntSldC c;
    c.cr = r, c.he = he, c.sa = sa, c.da = da, c.fl = fl;
    return c;
}

// An "sc" solid (code 12) or, with se true, an "se" solid (code 13).
inline void AddCircleSolid(TJGdata& store, const Where& at, TJwwEntSldC c, bool se = false) {
    c.Color = at.color;
    if (se)
        Append(store, kKindSolidE, store.EntSldE, store.EntSldEN, c, at);
    else
        Append(store, kKindSolidC, store.EntSldC, store.EntSldCN, c, at);
}

// An "so" ring (code 14) or, with sg true, an "sg" ring (code 15).
inline void AddRing(TJGdata& store, const Where& at, double r, double he, double sa, double da,
                    double ri, bool sg = false) {
    TJwwEntSldD d;
    d.Color = at.color;
    d.cr = r, d.he = he, d.sa = sa, d.da = da, d.ri = ri;
    if (sg)
        Append(store, kKindSolidG, store.EntSldG, store.EntSldGN, d, at);
    else
        Append(store, kKindSolidO, store.EntSldO, store.EntSldON, d, at);
}

inline void AddTwoPointSolid(TJGdata& store, const Where& at) {
    TJwwEntSld2 s;
    s.Color = at.color;
    s.x2 = 10, s.y2 = 10;
    Append(store, kKindSolid2, store.EntSld2, store.EntSld2N, s, at);
}

inline void AddLine(TJGdata& store, const Where& at) {
    TJwwEntLine l;
    l.x2 = 100;
    Append(store, kKindLine, store.EntLine, store.EntLineN, l, at);
}

} // namespace sa::test
