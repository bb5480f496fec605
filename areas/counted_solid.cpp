/*
 * Sorts entries of the order list into the columns of the area tables and works out their areas.
 * FindCountedSolid is the gate: it checks index, layer group and layer, while CountedSolidArea and
 * HasEllipticalOutline index the store unchecked, so an entry has to pass it first. A circle
 * solid's shape code goes through one mapping for both its column and its area formula, so the two
 * cannot disagree.
 */
#include "counted_solid.h"

#include "geometry.h"
#include "solid_area.h"
#include "tjgdata.h"

namespace sa {

namespace {

// Column of an "sc" solid by its shape code.
std::int32_t CircleColumn(std::int32_t fl) {
    switch (fl) {
    case 0:
        return 4;
    case 5:
        return 5;
    case -1:
        return 6;
    default:
        return 3;
    }
}

// Shape code of an "sc" solid -> kind of CircleSolidArea, by its column.
std::int32_t CircleKind(std::int32_t fl) {
    // Switching on the column instead of on fl leaves one place that reads shape codes: -1 gives
    // column 6 and so the outside shape, while 100 falls to column 3 and the full circle.
    switch (CircleColumn(fl)) {
    case 4:
        return kCircleSector;
    case 5:
        return kCircleSegment;
    case 6:
        return kCircleOutside;
    default:
        return kCircleFull;
    }
}

template <class Record>
bool Take(const TBlockArray<Record>& array, std::int32_t count, std::int32_t no,
          std::int32_t column, CountedSolid& out) {
    // Both the count and the array's own size limit the index, so a count larger than the array
    // cannot lead to a read past its end.
    if (no < 0 || no >= count || static_cast<std::size_t>(no) >= array.size())
        return false;
    const Record& rec = array[static_cast<std::size_t>(no)];
    // Group 15 with layer 15 passes, 16 in either is refused. Up to here out is untouched, so a
    // refused entry leaves the caller's earlier values in it.
    if (rec.att.LGrp < 0 || rec.att.LGrp > 15 || rec.att.Lay < 0 || rec.att.Lay > 15)
        return false;
    // A pointer into the store's record, not a copy: it holds only while that record stays in
    // place.
    out.att = &rec.att;
    out.color = rec.Color;
    out.column = column;
    return true;
}

} // namespace

bool FindCountedSolid(const TJGdata& store, const TJwwEntNo& entry, CountedSolid& out) {
    switch (entry.yn) {
    case kKindSolid3:
        return Take(store.EntSld3, store.EntSld3N, entry.no, 1, out);
    case kKindSolid4:
        return Take(store.EntSld4, store.EntSld4N, entry.no, 2, out);
    case kKindSolidC:
        // The shape code below is read before Take runs its own checks, so the index has to be
        // tested here as well.
        if (entry.no < 0 || entry.no >= store.EntSldCN ||
            static_cast<std::size_t>(entry.no) >= store.EntSldC.size())
            return false;
        return Take(store.EntSldC, store.EntSldCN, entry.no,
                    CircleColumn(store.EntSldC[static_cast<std::size_t>(entry.no)].fl), out);
    case kKindSolidO:
        return Take(store.EntSldO, store.EntSldON, entry.no, 7, out);
    case kKindSolidG:
        return Take(store.EntSldG, store.EntSldGN, entry.no, 7, out);
    default:
        return false;
    }
}

double CountedSolidArea(const TJGdata& store, const TJwwEntNo& entry, std::int32_t N, double s) {
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        return TriangleArea(s, t.x1, t.y1, t.x2, t.y2, t.x3, t.y3);
    }
    case kKindSolid4: {
        const TJwwEntSld4& q = store.EntSld4[no];
        return QuadrilateralArea(s, q.x1, q.y1, q.x2, q.y2, q.x3, q.y3, q.x4, q.y4);
    }
    case kKindSolidC: {
        const TJwwEntSldC& c = store.EntSldC[no];
        return CircleSolidArea(CircleKind(c.fl), N, s, c.cx, c.cy, c.cr, c.he, c.sa, c.da);
    }
    case kKindSolidO:
    case kKindSolidG: {
        const TJwwEntSldD& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        // Both ring kinds share a record type and column 7; only the rule for the inner outline's
        // flattening differs.
        const std::int32_t kind = entry.yn == kKindSolidO ? kRingSameFlattening : kRingSameWidth;
        return RingSolidArea(kind, N, s, d.cx, d.cy, d.cr, d.he, d.sa, d.da, d.ri);
    }
    default:
        return 0;
    }
}

std::int32_t CountedSolids(const TJGdata& store) {
    std::int32_t n = 0;
    CountedSolid solid;
    // Goes by entries, not by records: a solid listed twice counts twice.
    for (std::int32_t i = 0; i < store.EntN; ++i)
        if (FindCountedSolid(store, store.EntNo[static_cast<std::size_t>(i)], solid))
            ++n;
    return n;
}

double CoordinateScale(const TJGdata& store, std::int32_t group) {
    return store.Zusun ? store.LGrpScale[static_cast<std::size_t>(group)] : 1.0;
}

bool HasEllipticalOutline(const TJGdata& store, const TJwwEntNo& entry) {
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolidC:
        return !SameWithin(8, store.EntSldC[no].he, 1);
    case kKindSolidO:
        return !SameWithin(8, store.EntSldO[no].he, 1);
    case kKindSolidG:
        return !SameWithin(8, store.EntSldG[no].he, 1);
    default:
        return false;
    }
}

bool CountedWithEllipticalOutline(const TJGdata& store, const TJwwEntNo& entry,
                                  std::int32_t& group) {
    if (entry.yn != kKindSolidC && entry.yn != kKindSolidO && entry.yn != kKindSolidG)
        return false;
    CountedSolid solid;
    // The order matters: HasEllipticalOutline reads the record by an index that only
    // FindCountedSolid has checked.
    if (!FindCountedSolid(store, entry, solid) || !HasEllipticalOutline(store, entry))
        return false;
    group = solid.att->LGrp;
    return true;
}

} // namespace sa
