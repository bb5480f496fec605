#pragma once
// Where the selection's texts lie on the sheet, so that a label can be kept
// off a room name. The texts' boxes are kept in a grid of square cells: a
// question looks only at the cells its box covers, not at every text.

#include <cstdint>
#include <vector>

namespace sa {

class TJGdata;

// A box on the sheet, paper millimetres, x to the right and y up.
struct PaperBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

class TextPlaces {
public:
    // The boxes of every text of the store (not the dimensions' figures),
    // each in its layer group's units taken to paper millimetres: its base
    // point, its run along (dx, dy) and its height across, turned as the
    // text is. `cell` is the side of a cell, paper millimetres; a few
    // label heights suit.
    TextPlaces(const TJGdata& store, double cell);

    // Whether a text's box overlaps `box` (boxes that only touch do not);
    // then `lowest` is the lowest bottom and `highest` the highest top of
    // those that do.
    bool Overlapping(const PaperBox& box, double& lowest, double& highest) const;

private:
    static std::uint64_t Hash(std::int64_t key) noexcept {
        return static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    }
    bool CellRange(const PaperBox& box, std::int64_t& x0, std::int64_t& y0, std::int64_t& x1,
                   std::int64_t& y1) const;
    static std::int64_t Key(std::int64_t x, std::int64_t y) { return x * 4294967296LL + y; }

    // One bit per hash of a cell that holds a text: most cells a label
    // covers hold none, and the bit answers that without the table.
    static constexpr std::size_t kFilterBits = 1 << 16;
    static std::size_t FilterBit(std::int64_t key) { return Hash(key) >> 48; }
    bool MayHold(std::int64_t key) const {
        const std::size_t bit = FilterBit(key);
        return (filter_[bit / 64] >> (bit % 64) & 1) != 0;
    }

    // The cells that hold texts, open addressed (a power of two of slots,
    // probed one after another), each naming its run of boxes in cellBoxes_:
    // a question reads one slot and the boxes of its cell side by side.
    struct Slot {
        std::int64_t key = kNoKey;
        std::uint32_t begin = 0, end = 0;
    };
    static constexpr std::int64_t kNoKey = INT64_MIN; // no cell has it
    const Slot* Find(std::int64_t key) const;

    double cell_;
    double perCell_; // 1 / cell_: the cells of a box by multiplying
    std::vector<std::uint64_t> filter_ = std::vector<std::uint64_t>(kFilterBits / 64);
    std::vector<PaperBox> boxes_;     // every text's box
    std::vector<PaperBox> cellBoxes_; // the boxes of each cell, cell after cell
    std::vector<Slot> slots_;
    std::size_t slotShift_ = 64; // a hash's top bits pick the first slot
    std::vector<PaperBox> wide_; // boxes over too many cells or far out: always asked
};

} // namespace sa
