/*
 * Collects upright boxes around the selection's texts on paper and tells whether a given box
 * overlaps them and how far they reach. The constructor files each box's index under every grid
 * cell it touches and sets that cell's filter bit; Overlapping walks the cells of the asked box,
 * trying the bit before the map. Boxes that CellRange refuses go to a list asked on every call.
 */
#include "text_places.h"

#include <algorithm>
#include <cmath>

#include "sheet_scale.h"
#include "text_size.h"
#include "tjgdata.h"

namespace sa {

namespace {

// Cell indices stay well inside 32 bits, and a box over more cells than
// this along a side is asked every time instead of filling the grid.
constexpr double kFarthestCell = 1e9;
constexpr std::int64_t kWidestSpan = 64;

bool TextBox(const TJwwEntText& t, double factor, PaperBox& box) {
    if (t.st.empty() || !(t.mh > 0))
        return false;
    const double x = t.x1 / factor, y = t.y1 / factor;
    double dx = t.x2 / factor, dy = t.y2 / factor;
    if (dx == 0 && dy == 0) // no run given: as long as its characters
        dx = TextExtent(t.st, {t.mw, t.mh, t.md});
    const double run = std::hypot(dx, dy);
    if (!(run > 0) || !std::isfinite(run))
        return false;
    // The normal of the run, to its left and mh long: run (0, 10) and mh 3 give (-3, 0), so a text
    // turned upright reaches 3 to the left of its base. The height is used as paper millimetres,
    // without the factor.
    const double nx = -dy / run * t.mh, ny = dx / run * t.mh;
    box.left = x + std::min({0.0, dx, nx, dx + nx});
    box.right = x + std::max({0.0, dx, nx, dx + nx});
    box.bottom = y + std::min({0.0, dy, ny, dy + ny});
    box.top = y + std::max({0.0, dy, ny, dy + ny});
    return std::isfinite(box.left) && std::isfinite(box.right) && std::isfinite(box.bottom) &&
           std::isfinite(box.top);
}

bool Overlap(const PaperBox& a, const PaperBox& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

} // namespace

TextPlaces::TextPlaces(const TJGdata& store, double cell)
    : cell_(std::isfinite(cell) && cell > 0 ? cell : 10) {
    for (std::int32_t i = 0; i < store.EntTextN; ++i) {
        const TJwwEntText& t = store.EntText[static_cast<std::size_t>(i)];
        PaperBox box;
        if (!TextBox(t, PaperToGroupUnits(store, t.att.LGrp), box))
            continue;
        const auto n = static_cast<std::int32_t>(boxes_.size());
        boxes_.push_back(box);
        std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CellRange(box, x0, y0, x1, y1)) {
            wide_.push_back(n);
            continue;
        }
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cy = y0; cy <= y1; ++cy) {
                const std::int64_t key = Key(cx, cy);
                cells_[key].push_back(n);
                // Without this bit MayHold would deny the cell and its texts would be missed.
                // Cells that share a bit only cost a lookup in the map.
                const std::size_t bit = FilterBit(key);
                filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
    }
}

bool TextPlaces::CellRange(const PaperBox& box, std::int64_t& x0, std::int64_t& y0,
                           std::int64_t& x1, std::int64_t& y1) const {
    const double l = std::floor(box.left / cell_), r = std::floor(box.right / cell_);
    const double b = std::floor(box.bottom / cell_), t = std::floor(box.top / cell_);
    // The negated < refuses NaN too. The limit keeps the casts below valid and y within 32 signed
    // bits, so no two cells share a key.
    for (const double v : {l, r, b, t})
        if (!(std::fabs(v) < kFarthestCell))
            return false;
    x0 = static_cast<std::int64_t>(l);
    x1 = static_cast<std::int64_t>(r);
    y0 = static_cast<std::int64_t>(b);
    y1 = static_cast<std::int64_t>(t);
    // At most 64 cells a side, so one text adds at most 4096 entries to the grid.
    return x1 - x0 < kWidestSpan && y1 - y0 < kWidestSpan;
}

bool TextPlaces::Overlapping(const PaperBox& box, double& lowest, double& highest) const {
    bool any = false;
    // A text filed under several cells comes here more than once, which changes neither the
    // minimum nor the maximum.
    const auto take = [&](std::int32_t n) {
        const PaperBox& b = boxes_[static_cast<std::size_t>(n)];
        if (!Overlap(b, box))
            return;
        lowest = any ? std::min(lowest, b.bottom) : b.bottom;
        highest = any ? std::max(highest, b.top) : b.top;
        any = true;
    };
    for (const std::int32_t n : wide_)
        take(n);
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(box, x0, y0, x1, y1)) {
        for (std::size_t n = 0; n < boxes_.size(); ++n)
            take(static_cast<std::int32_t>(n));
        return any;
    }
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            const std::int64_t key = Key(cx, cy);
            if (!MayHold(key))
                continue;
            const auto at = cells_.find(key);
            if (at != cells_.end())
                for (const std::int32_t n : at->second)
                    take(n);
        }
    return any;
}

} // namespace sa
