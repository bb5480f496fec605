/*
 * Finds, for each solid, the first text in file order that stands inside it. RoomNames builds one
 * TextBuckets index over the usable texts, then hands FirstInside a cheap box for each solid, so
 * that normally just the buckets under the box are searched. The detailed outline is built once a
 * text falls in the box, and Inside then decides by the even-odd rule. Points, boxes and outlines
 * are all in file coordinates, and the index keeps a reference to the store, which must outlive
 * it.
 */
#include "room_names.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "counted_solid.h"
#include "geometry.h"
#include "tjgdata.h"

namespace sa {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr int kStepsPerTurn = 64;

struct Pt {
    double x = 0;
    double y = 0;
};
using Loop = std::vector<Pt>;

// Starts inside out, so the first Add sets all four sides, and a box that received nothing holds
// no point.
struct Box {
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
};

// The points of an elliptical arc from t0 over the sweep dt, both ends
// included (in doubles: a room name needs no more).
void AddArc(Loop& loop, double cx, double cy, double r, double he, double ka, double t0,
            double dt) {
    // A quarter turn takes 0.25 × 64 = 16 steps. The clamp gives short arcs at least 2 steps and
    // stops long sweeps at 256.
    const int steps = std::clamp(
        static_cast<int>(std::ceil(std::fabs(dt) / kTwoPi * kStepsPerTurn)), 2, 4 * kStepsPerTurn);
    const double ck = std::cos(ka), sk = std::sin(ka);
    for (int i = 0; i <= steps; ++i) {
        const double t = t0 + dt * i / steps;
        // The point is first taken on an ellipse with semi-axes r and r × he along the axes, then
        // turned by ka and moved to the centre.
        const double u = r * std::cos(t), v = r * he * std::sin(t);
        loop.push_back({cx + u * ck - v * sk, cy + u * sk + v * ck});
    }
}

// A circular ring is whole only at a full turn, while for an elliptical one a sweep of zero counts
// as whole too.
bool WholeRing(double he, double da) {
    const double a = std::fabs(da);
    if (SameWithin(8, he, 1))
        return SameWithin(10, a, kTwoPi);
    return SameWithin(10, a, 0) || SameWithin(10, a, kTwoPi);
}

void RingOutline(const TJwwEntSldD& d, bool sameWidth, std::vector<Loop>& loops) {
    // For sameWidth the inner ratio is chosen so that the ring is equally wide on both axes. With
    // cr 10, he 0.5 and ri 6 it is (5 - 10) / 6 + 1 = 1/6, so the inner semi-axes are 6 and 1 and
    // the width is 4 on each. The test for ri avoids a division by zero.
    const double hi = sameWidth && d.ri != 0 ? (d.cr * d.he - d.cr) / d.ri + 1 : d.he;
    // A whole ring needs two separate loops: under the even-odd rule a point in the hole is inside
    // both and so counts as outside.
    if (WholeRing(d.he, d.da)) {
        loops.emplace_back();
        AddArc(loops.back(), d.cx, d.cy, d.cr, d.he, d.ka, 0, kTwoPi);
        loops.emplace_back();
        AddArc(loops.back(), d.cx, d.cy, d.ri, hi, d.ka, 0, kTwoPi);
        return;
    }
    Loop loop;
    AddArc(loop, d.cx, d.cy, d.cr, d.he, d.ka, d.sa, d.da);
    // The inner arc runs backwards from the end of the outer one, so the two join into one loop
    // with straight ends that do not cross.
    AddArc(loop, d.cx, d.cy, d.ri, hi, d.ka, d.sa + d.da, -d.da);
    loops.push_back(std::move(loop));
}

// The solid's outline in file coordinates, as closed loops (even-odd).
std::vector<Loop> Outline(const TJGdata& store, const TJwwEntNo& entry) {
    std::vector<Loop> loops;
    CountedSolid solid;
    // An entry that is not a counted solid gets no loops, and Inside then answers false for every
    // point.
    if (!FindCountedSolid(store, entry, solid))
        return loops;
    const auto no = static_cast<std::size_t>(entry.no);
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        loops.push_back({{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}});
        break;
    }
    case kKindSolid4: {
        const TJwwEntSld4& t = store.EntSld4[no];
        loops.push_back({{t.x1, t.y1}, {t.x2, t.y2}, {t.x3, t.y3}, {t.x4, t.y4}});
        break;
    }
    case kKindSolidC: {
        const TJwwEntSldC& c = store.EntSldC[no];
        Loop loop;
        // Column 3 takes a full turn whatever sa and da hold. Column 4 starts at the centre,
        // column 6 adds the tangent corner after the arc, and column 5 adds nothing, so its chord
        // is the closing edge.
        if (solid.column == 3) {
            AddArc(loop, c.cx, c.cy, c.cr, c.he, c.ka, 0, kTwoPi);
        } else {
            if (solid.column == 4)
                loop.push_back({c.cx, c.cy});
            AddArc(loop, c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da);
            if (solid.column == 6) {
                Pt corner;
                EllipseTangentPoint(c.cx, c.cy, c.cr, c.he, c.ka, c.sa, c.da, corner.x, corner.y);
                loop.push_back(corner);
            }
        }
        loops.push_back(std::move(loop));
        break;
    }
    case kKindSolidO:
        RingOutline(store.EntSldO[no], false, loops);
        break;
    case kKindSolidG:
        RingOutline(store.EntSldG[no], true, loops);
        break;
    default:
        break;
    }
    return loops;
}

// A box around the solid, from its corners or its centre and largest radius,
// without working out its outline.
Box Bounds(const TJGdata& store, const TJwwEntNo& entry) {
    // For a kind not listed below the box stays inside out, and FirstInside rejects it in its
    // overlap test.
    Box box;
    const auto no = static_cast<std::size_t>(entry.no);
    auto around = [&box](double cx, double cy, double r) {
        box.Add(cx - r, cy - r);
        box.Add(cx + r, cy + r);
    };
    switch (entry.yn) {
    case kKindSolid3: {
        const TJwwEntSld3& t = store.EntSld3[no];
        box.Add(t.x1, t.y1), box.Add(t.x2, t.y2), box.Add(t.x3, t.y3);
        break;
    }
    case kKindSolid4: {
        const TJwwEntSld4& t = store.EntSld4[no];
        box.Add(t.x1, t.y1), box.Add(t.x2, t.y2), box.Add(t.x3, t.y3), box.Add(t.x4, t.y4);
        break;
    }
    case kKindSolidC: {
        const TJwwEntSldC& c = store.EntSldC[no];
        around(c.cx, c.cy, std::fabs(c.cr) * std::max(1.0, std::fabs(c.he)));
        break;
    }
    case kKindSolidO:
    case kKindSolidG: {
        const TJwwEntSldD& d = entry.yn == kKindSolidO ? store.EntSldO[no] : store.EntSldG[no];
        // The inner outline of an "sg" ring keeps the width: it lies inside
        // the outer one's box grown by the width, whatever its flattening.
        around(d.cx, d.cy,
               std::fabs(d.cr) * std::max(1.0, std::fabs(d.he)) + std::fabs(d.ri) +
                   std::fabs(d.cr));
        break;
    }
    default:
        break;
    }
    return box;
}

bool Inside(const std::vector<Loop>& loops, double x, double y) {
    // Each edge that crosses the horizontal ray to the right of the point flips the answer. An
    // edge counts when its ends differ in being above y, so a corner on the ray is not counted
    // twice, and a level edge is skipped before its zero height could be divided by.
    bool in = false;
    for (const Loop& loop : loops) {
        const std::size_t n = loop.size();
        // j trails i and starts at the last point, which brings in the closing edge without the
        // first point being stored twice.
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Pt& a = loop[i];
            const Pt& b = loop[j];
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
                in = !in;
        }
    }
    return in;
}

// The texts that can name a room, in buckets of a grid over their base points.
class TextBuckets {
public:
    explicit TextBuckets(const TJGdata& store) : store_(store) {
        for (std::int32_t i = 0;
             i < store.EntTextN && static_cast<std::size_t>(i) < store.EntText.size(); ++i) {
            const TJwwEntText& t = store.EntText[static_cast<std::size_t>(i)];
            // One point that is not finite would spoil the bounds and with them the bucket sizes,
            // and a blank text could give no name.
            if (std::isfinite(t.x1) && std::isfinite(t.y1) && !TrimBlanks(t.st).empty()) {
                texts_.push_back(i);
                bounds_.Add(t.x1, t.y1);
            }
        }
        if (texts_.empty())
            return;
        // The square root gives about one bucket per text: 10,000 texts make a grid of 100 by 100.
        // The upper limit keeps start_ from growing without end.
        side_ =
            std::clamp(static_cast<int>(std::sqrt(static_cast<double>(texts_.size()))), 1, 2048);
        cellW_ = (bounds_.x2 - bounds_.x1) / side_;
        cellH_ = (bounds_.y2 - bounds_.y1) / side_;
        // The extra entry lets start_[c + 1] be read for the last bucket too.
        start_.assign(static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_) + 1, 0);
        for (const std::int32_t i : texts_)
            ++start_[Cell(Point(i)) + 1];
        // The counts were stored one place up, so a running sum turns them into starts: buckets of
        // 2, 0 and 3 texts give 0, 2, 2, 5.
        for (std::size_t c = 1; c < start_.size(); ++c)
            start_[c] += start_[c - 1];
        members_.resize(texts_.size());
        // A copy of the starts serves as the write positions, so start_ itself stays valid for the
        // searches.
        std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
        for (const std::int32_t i : texts_) // in file order, so each bucket is too
            members_[next[Cell(Point(i))]++] = i;
    }

    // The first text in file order standing inside the solid of that box;
    // its outline is worked out only when a text stands in the box.
    std::int32_t FirstInside(const Box& box, const TJGdata& store, const TJwwEntNo& entry) const {
        if (texts_.empty())
            return -1;
        std::vector<Loop> loops;
        bool outlined = false;
        if (!(box.x1 <= bounds_.x2 && box.x2 >= bounds_.x1 && box.y1 <= bounds_.y2 &&
              box.y2 >= bounds_.y1))
            return -1;
        const int cx1 = Column(box.x1), cx2 = Column(box.x2);
        const int cy1 = Row(box.y1), cy2 = Row(box.y2);
        std::int32_t best = -1;
        // Cheap tests come first: a text later in the file than the best so far is dropped before
        // the outline is needed. The flag, rather than an empty loops, records that the outline
        // was built, since an outline may have no loops.
        auto consider = [&](std::int32_t i) {
            const Pt p = Point(i);
            if ((best < 0 || i < best) && box.Holds(p.x, p.y)) {
                if (!outlined) {
                    loops = Outline(store, entry);
                    outlined = true;
                }
                if (Inside(loops, p.x, p.y))
                    best = i;
            }
        };
        const auto cells =
            static_cast<std::size_t>(cx2 - cx1 + 1) * static_cast<std::size_t>(cy2 - cy1 + 1);
        // Once the box covers at least as many buckets as there are texts, a plain walk costs no
        // more, and its first hit is the answer because texts_ is in file order.
        if (cells >= texts_.size()) {
            // A solid as large as the texts' spread: the texts in file order.
            for (const std::int32_t i : texts_) {
                consider(i);
                if (best >= 0)
                    break;
            }
            return best;
        }
        // Buckets are not in file order among themselves, so a hit does not end the search; the
        // remaining buckets may hold an earlier text.
        for (int row = cy1; row <= cy2; ++row)
            for (int col = cx1; col <= cx2; ++col) {
                const std::size_t c =
                    static_cast<std::size_t>(row) * static_cast<std::size_t>(side_) +
                    static_cast<std::size_t>(col);
                for (std::size_t k = start_[c]; k < start_[c + 1]; ++k) {
                    if (best >= 0 && members_[k] > best)
                        break; // the rest of the bucket comes later in the file
                    consider(members_[k]);
                }
            }
        return best;
    }

private:
    Pt Point(std::int32_t i) const {
        const TJwwEntText& t = store_.EntText[static_cast<std::size_t>(i)];
        return {t.x1, t.y1};
    }
    // The width is 0 when all texts share one x, and everything then falls in column 0. The clamp
    // puts a text on the right edge, whose quotient is side_, into the last column, and comes
    // before the cast so that a far box edge cannot overflow int.
    int Column(double x) const {
        if (!(cellW_ > 0))
            return 0;
        return static_cast<int>(
            std::clamp(std::floor((x - bounds_.x1) / cellW_), 0.0, static_cast<double>(side_ - 1)));
    }
    int Row(double y) const {
        if (!(cellH_ > 0))
            return 0;
        return static_cast<int>(
            std::clamp(std::floor((y - bounds_.y1) / cellH_), 0.0, static_cast<double>(side_ - 1)));
    }
    // FirstInside works out the same row-major number by itself, so the two must change together.
    std::size_t Cell(const Pt& p) const {
        return static_cast<std::size_t>(Row(p.y)) * static_cast<std::size_t>(side_) +
               static_cast<std::size_t>(Column(p.x));
    }

    const TJGdata& store_;
    std::vector<std::int32_t> texts_; // indices into EntText, in file order
    Box bounds_;
    int side_ = 1;
    double cellW_ = 0;
    double cellH_ = 0;
    std::vector<std::size_t> start_;    // bucket c holds members_[start_[c] .. start_[c + 1])
    std::vector<std::int32_t> members_; // text indices, bucket after bucket
};

} // namespace

std::vector<Text> RoomNames(const TJGdata& store, const std::vector<TJwwEntNo>& solids) {
    // One entry per solid in the same order, so callers can pair names and solids by index.
    std::vector<Text> names(solids.size());
    const TextBuckets buckets(store);
    for (std::size_t k = 0; k < solids.size(); ++k) {
        const std::int32_t i = buckets.FirstInside(Bounds(store, solids[k]), store, solids[k]);
        if (i >= 0)
            names[k] = TrimBlanks(store.EntText[static_cast<std::size_t>(i)].st);
    }
    return names;
}

} // namespace sa
