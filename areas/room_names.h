#pragma once
// The room name (室名) of each solid of the area sheet: the first text, in
// file order, whose base point lies inside the solid (room_outline.h: its box
// and outline). The texts are kept in a tree over their base points whose
// every node knows the first text under it; a solid's search follows the
// nodes that meet its box, the earlier first, leaves those whose first text
// is no earlier than one found, and works out the outline only for a text
// standing in the box. So a selection of a million solids and
// tens of thousands of texts takes a moment, small solids or large.

#include <cstdint>
#include <vector>

#include "records.h"
#include "room_outline.h"
#include "text_number.h"

namespace sa {

class TJGdata;

class RoomNameFinder {
public:
    // What one search needs; one per thread, kept between searches so that
    // they allocate nothing once it has grown.
    struct Scratch {
        RoomLoops loops;
    };

    explicit RoomNameFinder(const TJGdata& store);

    // The text of the first text standing inside the solid, without the
    // blanks around it; empty where none. Only reads: threads may search at
    // once, each with its own scratch.
    Text Name(const TJwwEntNo& entry, Scratch& scratch) const;

private:
    struct Point {
        double x;
        double y;
        std::int32_t text;
        std::uint32_t name; // into names_
    };
    struct Node {
        RoomBox box;         // the points under it, tight
        std::int32_t least;  // the first text under it
        std::uint32_t begin; // a leaf's points: points_[begin, end)
        std::uint32_t end;
        std::int32_t left = -1; // none for a leaf
        std::int32_t right = -1;
    };
    std::int32_t Build(std::uint32_t begin, std::uint32_t end);
    // The point of the first text inside, -1 where none.
    std::int32_t FirstPoint(const TJwwEntNo& entry, Scratch& scratch) const;

    const TJGdata& store_;
    std::vector<Point> points_; // a leaf's in file order
    std::vector<Text> names_;   // the texts trimmed
    std::vector<Node> nodes_;   // nodes_[0] the root
};

// For each entry (a counted solid), its room name without the blanks around
// it; empty where no text stands inside it.
std::vector<Text> RoomNames(const TJGdata& store, const std::vector<TJwwEntNo>& solids);

} // namespace sa
