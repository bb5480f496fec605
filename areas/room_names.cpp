#include "room_names.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tjgdata.h"

namespace sa {

namespace {

constexpr std::uint32_t kLeafPoints = 8;

// Each level of the tree leaves at most one node waiting: the halving
// keeps the levels below 64 for any count of texts.
constexpr std::int32_t kMostDepth = 2 * 64;

} // namespace

RoomNameFinder::RoomNameFinder(const TJGdata& store) : store_(store) {
    for (std::int32_t i = 0;
         i < store.EntTextN && static_cast<std::size_t>(i) < store.EntText.size(); ++i) {
        const TJwwEntText& t = store.EntText[static_cast<std::size_t>(i)];
        if (!std::isfinite(t.x1) || !std::isfinite(t.y1))
            continue;
        Text name = TrimBlanks(t.st);
        if (name.empty())
            continue;
        points_.push_back({t.x1, t.y1, i, static_cast<std::uint32_t>(names_.size())});
        names_.push_back(std::move(name));
    }
    if (!points_.empty()) {
        nodes_.reserve(2 * (points_.size() / kLeafPoints + 1));
        Build(0, static_cast<std::uint32_t>(points_.size()));
    }
}

std::int32_t RoomNameFinder::Build(std::uint32_t begin, std::uint32_t end) {
    const auto at = static_cast<std::int32_t>(nodes_.size());
    Node node;
    node.begin = begin;
    node.end = end;
    node.least = points_[begin].text;
    for (std::uint32_t k = begin; k < end; ++k) {
        node.box.Add(points_[k].x, points_[k].y);
        node.least = std::min(node.least, points_[k].text);
    }
    nodes_.push_back(node);
    const auto first = points_.begin() + begin;
    const auto last = points_.begin() + end;
    if (end - begin <= kLeafPoints) {
        std::sort(first, last, [](const Point& a, const Point& b) { return a.text < b.text; });
        return at;
    }
    // Halves across the box's longer side.
    const bool alongX = node.box.x2 - node.box.x1 >= node.box.y2 - node.box.y1;
    const std::uint32_t mid = begin + (end - begin) / 2;
    std::nth_element(first, points_.begin() + mid, last, [alongX](const Point& a, const Point& b) {
        return alongX ? a.x < b.x : a.y < b.y;
    });
    const std::int32_t left = Build(begin, mid);
    const std::int32_t right = Build(mid, end);
    nodes_[static_cast<std::size_t>(at)].left = left;
    nodes_[static_cast<std::size_t>(at)].right = right;
    return at;
}

Text RoomNameFinder::Name(const TJwwEntNo& entry, Scratch& scratch) const {
    const std::int32_t k = FirstPoint(entry, scratch);
    return k < 0 ? Text() : names_[points_[static_cast<std::size_t>(k)].name];
}

std::int32_t RoomNameFinder::FirstPoint(const TJwwEntNo& entry, Scratch& scratch) const {
    if (nodes_.empty())
        return -1;
    const RoomBox box = RoomBounds(store_, entry);
    if (!nodes_[0].box.Meets(box))
        return -1;
    // Depth first, the earlier half first, leaving every node whose first
    // text comes no earlier than the best found: what is left behind can
    // only be later in the file. A solid over all the texts goes straight to
    // the first of them.
    std::int32_t best = -1; // a text
    std::int32_t at = -1;   // its point
    bool outlined = false;
    std::optional<RoomQuickSide> quick; // both worked out at the first text in the box
    std::int32_t stack[kMostDepth];
    std::int32_t depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const Node& node = nodes_[static_cast<std::size_t>(stack[--depth])];
        if (best >= 0 && node.least >= best)
            continue;
        if (node.left < 0) {
            for (std::uint32_t k = node.begin; k < node.end; ++k) {
                const Point& p = points_[k];
                if (best >= 0 && p.text >= best)
                    break; // the rest of the leaf comes later in the file
                if (!box.Holds(p.x, p.y))
                    continue;
                if (!quick)
                    quick.emplace(store_, entry);
                RoomSide side = quick->Of(p.x, p.y);
                if (side == RoomSide::Unsure) {
                    if (!outlined) {
                        RoomOutline(store_, entry, scratch.loops);
                        outlined = true;
                    }
                    side =
                        InsideLoops(scratch.loops, p.x, p.y) ? RoomSide::Inside : RoomSide::Outside;
                }
                if (side == RoomSide::Inside) {
                    best = p.text;
                    at = static_cast<std::int32_t>(k);
                    break;
                }
            }
            continue;
        }
        const Node& l = nodes_[static_cast<std::size_t>(node.left)];
        const Node& r = nodes_[static_cast<std::size_t>(node.right)];
        const bool leftFirst = l.least < r.least;
        const Node& first = leftFirst ? l : r;
        const Node& second = leftFirst ? r : l;
        // Pushed so that the first comes off first.
        if (second.box.Meets(box))
            stack[depth++] = leftFirst ? node.right : node.left;
        if (first.box.Meets(box))
            stack[depth++] = leftFirst ? node.left : node.right;
    }
    return at;
}

std::vector<Text> RoomNames(const TJGdata& store, const std::vector<TJwwEntNo>& solids) {
    std::vector<Text> names(solids.size());
    const RoomNameFinder finder(store);
    RoomNameFinder::Scratch scratch;
    for (std::size_t k = 0; k < solids.size(); ++k)
        names[k] = finder.Name(solids[k], scratch);
    return names;
}

} // namespace sa
