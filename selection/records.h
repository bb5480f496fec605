#pragma once
// Records of the selection store: one per entity kind, plus the indexed point,
// the order-list entry and the writer's buffered polyline segment. Coordinates
// and lengths are kept as the host wrote them (unscaled).

#include <cstdint>
#include <string>

#include "block_array.h"

namespace sa {

// Entity kind codes of the order list.
enum TJwwKind : std::int32_t {
    kKindLine = 1,
    kKindCircle = 2,
    kKindArc = 3,
    kKindText = 4,
    kKindPoint = 5,
    kKindMark = 6,
    kKindDim = 7,
    kKindBlock = 8,
    kKindSolid2 = 9,
    kKindSolid3 = 10,
    kKindSolid4 = 11,
    kKindSolidC = 12,
    kKindSolidE = 13,
    kKindSolidO = 14,
    kKindSolidG = 15,
};

struct TJwwIndPoint {
    bool flg = false; // defined
    double x = 0;
    double y = 0;
    std::int32_t sta = 0; // suffix of its "hp" line: 0 none, 1 "-", 2 "ln", 3 "ci", 4 "ch"
};

struct TJwwEntNo {
    std::int32_t yn = 0; // kind code
    std::int32_t no = 0; // index into that kind's array

    bool operator==(const TJwwEntNo&) const = default;
};

struct TJwwEntAttr {
    std::int32_t IPNo = 0;
    std::int32_t LGrp = 0;
    std::int32_t Lay = 0;
    std::int32_t Col = 0;
    std::int32_t Ltp = 0;
    std::int32_t Wid = 0;
    std::int32_t Attr = 0; // bits 1, 2, 4, 8, 16 from "z1" .. "z5"

    bool operator==(const TJwwEntAttr&) const = default;
};

struct TJwwEntLine {
    TJwwEntAttr att;
    std::int32_t CrvNo = 0; // polyline number, 0 for none
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const TJwwEntLine&) const = default;
};

struct TJwwEntCircle {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0;

    bool operator==(const TJwwEntCircle&) const = default;
};

struct TJwwEntArc {
    TJwwEntAttr att;
    double cx = 0, cy = 0, cr = 0, sa = 0, ea = 0, he = 0, ka = 0;

    bool operator==(const TJwwEntArc&) const = default;
};

struct TJwwEntText {
    TJwwEntAttr att;
    std::int32_t no = 0; // text command code 0..9
    std::int32_t cc = 0; // last "cc" value
    std::int32_t cn = 0; // text kind: 0 free size, 1..10 an entry of Mojisyu
    double mw = 0, mh = 0, md = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::u16string fo; // font name
    std::u16string st; // the string
};

struct TJwwEntPnt {
    TJwwEntAttr att;
    double px = 0, py = 0;

    bool operator==(const TJwwEntPnt&) const = default;
};

struct TJwwEntMark {
    TJwwEntAttr att;
    double px = 0, py = 0, bai = 0, ang = 0;
    std::int32_t cod = 0;

    bool operator==(const TJwwEntMark&) const = default;
};

struct TJwwEntDim {
    TJwwEntAttr att;
    TJwwEntLine lin;
    TJwwEntText txt;
};

struct TJwwEntBlk {
    TJwwEntAttr att;
    double px = 0, py = 0;
    std::u16string nam;
};

struct TJwwEntSld2 {
    TJwwEntAttr att;
    std::int32_t Color = 0; // RGB, meaningful when att.Col is 10
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const TJwwEntSld2&) const = default;
};

struct TJwwEntSld3 {
    TJwwEntAttr att;
    std::int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;

    bool operator==(const TJwwEntSld3&) const = default;
};

struct TJwwEntSld4 {
    TJwwEntAttr att;
    std::int32_t Color = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;

    bool operator==(const TJwwEntSld4&) const = default;
};

// Circle solids "sc" and "se". fl: 100 full circle, 0 sector, 5 segment,
// -1 outside of the circle.
struct TJwwEntSldC {
    TJwwEntAttr att;
    std::int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
    std::int32_t fl = 0;

    bool operator==(const TJwwEntSldC&) const = default;
};

// Ring solids "so" and "sg"; ri is the inner radius.
struct TJwwEntSldD {
    TJwwEntAttr att;
    std::int32_t Color = 0;
    double cx = 0, cy = 0, cr = 0, he = 0, ka = 0, sa = 0, da = 0;
    double ri = 0;

    bool operator==(const TJwwEntSldD&) const = default;
};

// One buffered polyline segment of the writer.
struct TJwwPLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;

    bool operator==(const TJwwPLine&) const = default;
};

struct TMojisyu {
    double MjsW = 3.0;
    double MjsH = 3.0;
    double MjsD = 0;
    std::int32_t MjsC = 2;
};

// Records of plain numbers, every one zero in T{}: their blocks come zeroed.
template <> inline constexpr bool kZeroBitsRecord<TJwwEntNo> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntLine> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntCircle> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntArc> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntPnt> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntMark> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntSld2> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntSld3> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntSld4> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntSldC> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwEntSldD> = true;
template <> inline constexpr bool kZeroBitsRecord<TJwwPLine> = true;

} // namespace sa
