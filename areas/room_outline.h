#pragma once
// What a room name is tested against: a solid's box and its outline as closed
// loops in file coordinates. A text names the solid when its base point lies
// in the box and inside the outline (even-odd).
//
// Curved outlines are followed by 64 straight steps per whole turn; a text
// standing within that much of a curved edge may be taken as in or out.

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "records.h"

namespace sa {

class TJGdata;

struct RoomPoint {
    double x = 0;
    double y = 0;
};
using RoomLoop = std::vector<RoomPoint>;

// A solid's outline: its loops are the first count. The loops past them keep
// their room for the next outline, so that outlining one solid after
// another allocates nothing once the loops have grown.
struct RoomLoops {
    std::vector<RoomLoop> loops;
    std::size_t count = 0;

    // The next loop, empty.
    RoomLoop& Next() {
        if (count == loops.size())
            loops.emplace_back();
        RoomLoop& loop = loops[count++];
        loop.clear();
        return loop;
    }
};

struct RoomBox {
    double x1 = std::numeric_limits<double>::infinity();
    double y1 = std::numeric_limits<double>::infinity();
    double x2 = -std::numeric_limits<double>::infinity();
    double y2 = -std::numeric_limits<double>::infinity();

    void Add(double x, double y) {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
    bool Holds(double x, double y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    // Whether the two share a point (false where either is empty or not a number).
    bool Meets(const RoomBox& b) const {
        return x1 <= b.x2 && x2 >= b.x1 && y1 <= b.y2 && y2 >= b.y1;
    }
};

// A box around the solid, from its corners or its centre and largest radius,
// without working out its outline.
RoomBox RoomBounds(const TJGdata& store, const TJwwEntNo& entry);

// The counted solid's outline into loops (emptied first; none for a solid
// not counted).
void RoomOutline(const TJGdata& store, const TJwwEntNo& entry, RoomLoops& loops);

bool InsideLoops(const RoomLoops& loops, double x, double y);

// Where a point stands against a solid whose outline is whole ellipses (a
// whole "sc" circle or ellipse, a whole ring): told from the ellipses alone,
// without the outline's points, where it stands clearly inside or outside
// the outline; Unsure within a margin of its edges (the 64 steps and the
// rounding of the points), and for every other solid.
enum class RoomSide { Outside, Inside, Unsure };

class RoomQuickSide {
public:
    RoomQuickSide(const TJGdata& store, const TJwwEntNo& entry);
    RoomSide Of(double x, double y) const;

private:
    struct Ellipse {
        double cx, cy, ck, sk, a, b;
    };
    static RoomSide Against(const Ellipse& e, double x, double y);

    int count_ = 0; // ellipses: 0 (never sure), 1, or 2 (the outline even-odd)
    Ellipse ellipses_[2] = {};
};

} // namespace sa
