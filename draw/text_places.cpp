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
    : cell_(std::isfinite(cell) && cell > 0 ? cell : 10), perCell_(1 / cell_) {
    // Every (cell, box) pair first, then the pairs sorted by cell: each
    // cell's boxes side by side, in the order of the texts.
    struct Entry {
        std::int64_t key;
        std::int32_t box;
    };
    std::vector<Entry> entries;
    for (std::int32_t i = 0; i < store.EntTextN; ++i) {
        const TJwwEntText& t = store.EntText[static_cast<std::size_t>(i)];
        PaperBox box;
        if (!TextBox(t, PaperToGroupUnits(store, t.att.LGrp), box))
            continue;
        const auto n = static_cast<std::int32_t>(boxes_.size());
        boxes_.push_back(box);
        std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (!CellRange(box, x0, y0, x1, y1)) {
            wide_.push_back(box);
            continue;
        }
        for (std::int64_t cx = x0; cx <= x1; ++cx)
            for (std::int64_t cy = y0; cy <= y1; ++cy) {
                const std::int64_t key = Key(cx, cy);
                entries.push_back({key, n});
                const std::size_t bit = FilterBit(key);
                filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
            }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::size_t cells = 0;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (i == 0 || entries[i].key != entries[i - 1].key)
            ++cells;
    // At most half the slots in use, so that a probe ends soon.
    std::size_t size = 1;
    slotShift_ = 64;
    while (size < 2 * cells) {
        size *= 2;
        --slotShift_;
    }
    slots_.assign(size, Slot{});
    cellBoxes_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size();) {
        const std::int64_t key = entries[i].key;
        const auto begin = static_cast<std::uint32_t>(cellBoxes_.size());
        for (; i < entries.size() && entries[i].key == key; ++i)
            cellBoxes_.push_back(boxes_[static_cast<std::size_t>(entries[i].box)]);
        std::size_t at = slotShift_ >= 64 ? 0 : static_cast<std::size_t>(Hash(key) >> slotShift_);
        while (slots_[at].key != kNoKey)
            at = (at + 1) & (size - 1);
        slots_[at] = {key, begin, static_cast<std::uint32_t>(cellBoxes_.size())};
    }
}

const TextPlaces::Slot* TextPlaces::Find(std::int64_t key) const {
    if (slots_.empty())
        return nullptr;
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = slotShift_ >= 64 ? 0 : static_cast<std::size_t>(Hash(key) >> slotShift_);
    for (;;) {
        const Slot& slot = slots_[at];
        if (slot.key == key)
            return &slot;
        if (slot.key == kNoKey)
            return nullptr;
        at = (at + 1) & mask;
    }
}

namespace {

// floor(v * perCell) as a cell index; false when it lies beyond
// kFarthestCell (or is no number). The truncation corrected downwards is the
// floor of a value so small.
bool CellOf(double v, double perCell, std::int64_t& cell) {
    const double scaled = v * perCell;
    if (!(std::fabs(scaled) < kFarthestCell))
        return false;
    auto whole = static_cast<std::int64_t>(scaled);
    if (static_cast<double>(whole) > scaled)
        --whole;
    cell = whole;
    return true;
}

} // namespace

bool TextPlaces::CellRange(const PaperBox& box, std::int64_t& x0, std::int64_t& y0,
                           std::int64_t& x1, std::int64_t& y1) const {
    // Any rule that keeps the order of the coordinates puts two overlapping
    // boxes in a common cell; the product keeps it as the quotient does.
    return CellOf(box.left, perCell_, x0) && CellOf(box.right, perCell_, x1) &&
           CellOf(box.bottom, perCell_, y0) && CellOf(box.top, perCell_, y1) &&
           x1 - x0 < kWidestSpan && y1 - y0 < kWidestSpan;
}

bool TextPlaces::Overlapping(const PaperBox& box, double& lowest, double& highest) const {
    bool any = false;
    const auto take = [&](const PaperBox& b) {
        if (!Overlap(b, box))
            return;
        lowest = any ? std::min(lowest, b.bottom) : b.bottom;
        highest = any ? std::max(highest, b.top) : b.top;
        any = true;
    };
    for (const PaperBox& b : wide_)
        take(b);
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!CellRange(box, x0, y0, x1, y1)) {
        for (const PaperBox& b : boxes_)
            take(b);
        return any;
    }
    for (std::int64_t cx = x0; cx <= x1; ++cx)
        for (std::int64_t cy = y0; cy <= y1; ++cy) {
            const std::int64_t key = Key(cx, cy);
            if (!MayHold(key))
                continue;
            if (const Slot* slot = Find(key))
                for (std::uint32_t n = slot->begin; n < slot->end; ++n)
                    take(cellBoxes_[n]);
        }
    return any;
}

} // namespace sa
