#include "solid_labels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "counted_solid.h"
#include "sheet_scale.h"
#include "shown_number.h"
#include "solid_centre.h"
#include "solid_inside.h"
#include "text_places.h"
#include "tjgdata.h"

namespace sa {

namespace {

// Texts stacked over one another (a room's name on several lines) are
// passed this many times at most.
constexpr int kMostTextsPassed = 8;

// The box moved off every text it lands on, downwards (down true) or
// upwards, `gap` away from the last one passed; the box lands on texts
// from `lowest` to `highest` where it stands.
PaperBox PastTexts(const TextPlaces& places, PaperBox box, double gap, bool down, double lowest,
                   double highest) {
    const double height = box.top - box.bottom;
    for (int i = 0; i < kMostTextsPassed; ++i) {
        if (i > 0 && !places.Overlapping(box, lowest, highest))
            break;
        box.bottom = down ? lowest - gap - height : highest + gap;
        box.top = box.bottom + height;
    }
    return box;
}

bool OnSolid(const TJGdata& store, const TJwwEntNo& entry, const CountedSolid& solid,
             const PaperBox& box, double factor) {
    for (const double x : {box.left, box.right})
        for (const double y : {box.bottom, box.top})
            if (!InsideSolid(store, entry, solid, x * factor, y * factor))
                return false;
    return true;
}

PaperBox LabelPlace(const TJGdata& store, const TextPlaces& places, const TJwwEntNo& entry,
                    const CountedSolid& solid, const PaperBox& centred, double gap, double factor) {
    double lowest = 0, highest = 0;
    if (!places.Overlapping(centred, lowest, highest))
        return centred;
    const PaperBox below = PastTexts(places, centred, gap, true, lowest, highest);
    if (OnSolid(store, entry, solid, below, factor))
        return below;
    const PaperBox above = PastTexts(places, centred, gap, false, lowest, highest);
    return OnSolid(store, entry, solid, above, factor) ? above : below;
}

} // namespace

namespace {

// The area text of an entry FindCountedSolid accepted as `solid`, appended
// to out.
void AppendSolidAreaText(const TJGdata& store, const TJwwEntNo& entry, const CountedSolid& solid,
                         const AreaChoices& choices, Text& out) {
    const bool metres = choices.unit == AreaUnit::SquareMetres;
    double v = CountedSolidArea(store, entry, BoundedDivisions(choices.divisions),
                                CoordinateScale(store, solid.att->LGrp));
    if (metres)
        v = v / 1000000;
    choices.rounding.Round(v).AppendText(out);
    out += metres ? u"㎡" : u"mm²";
}

} // namespace

Text SolidAreaText(const TJGdata& store, const TJwwEntNo& entry, const AreaChoices& choices) {
    CountedSolid solid;
    Text text;
    if (FindCountedSolid(store, entry, solid))
        AppendSolidAreaText(store, entry, solid, choices, text);
    return text;
}

namespace {

// Places labels one by one as they come, each on its solid, so that no list
// of them is needed before the drawing.
class LabelLayout {
public:
    LabelLayout(const TJGdata& store, const TextSize& size)
        : store_(store), size_(size), gap_(size.spacing > 0 ? size.spacing : size.height / 2),
          places_(store, 4 * size.height) {}

    // The label of `out.text` for an entry FindCountedSolid accepted as
    // `solid`: its place and run into out; false when it is left out.
    bool Place(const TJwwEntNo& entry, const CountedSolid& solid, SheetText& out) const {
        double cx = 0, cy = 0;
        if (!SolidCentre(store_, entry, solid, cx, cy))
            return false;
        const std::int32_t group = solid.att->LGrp;
        const double factor = PaperToGroupUnits(store_, group);
        const double length = TextExtent(out.text, size_);
        const double x = cx / factor, y = cy / factor;
        const PaperBox centred{x - length / 2, y - size_.height / 2, x + length / 2,
                               y + size_.height / 2};
        const PaperBox box = LabelPlace(store_, places_, entry, solid, centred, gap_, factor);
        const double left = box.left * factor, bottom = box.bottom * factor;
        if (!std::isfinite(left) || !std::isfinite(bottom) || !std::isfinite(length * factor))
            return false;
        out.x = left;
        out.y = bottom;
        out.dx = length * factor;
        out.dy = 0;
        out.group = group;
        return true;
    }

private:
    const TJGdata& store_;
    const TextSize size_;
    const double gap_;
    const TextPlaces places_;
};

} // namespace

Drawing LayOutSolidLabels(const TJGdata& store, std::vector<SolidLabel> labels,
                          const TextSize& size) {
    Drawing drawing;
    drawing.texts.reserve(labels.size());
    const LabelLayout layout(store, size);
    SheetText placed;
    CountedSolid solid;
    for (SolidLabel& label : labels) {
        if (!FindCountedSolid(store, label.entry, solid))
            continue;
        placed.text = std::move(label.text);
        if (layout.Place(label.entry, solid, placed))
            drawing.texts.push_back(std::move(placed));
    }
    return drawing;
}

std::int32_t LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size,
                          const std::function<void(const SheetText&)>& put, std::int32_t* counted) {
    const LabelLayout layout(store, size);
    std::int32_t count = 0, solids = 0;
    // One label at a time in the same text: no new string for each.
    SheetText placed;
    CountedSolid solid;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        if (!FindCountedSolid(store, entry, solid))
            continue;
        ++solids;
        placed.text.clear();
        AppendSolidAreaText(store, entry, solid, choices, placed.text);
        if (layout.Place(entry, solid, placed)) {
            put(placed);
            ++count;
        }
    }
    if (counted != nullptr)
        *counted = solids;
    return count;
}

Drawing LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size) {
    Drawing drawing;
    LayOutLabels(store, choices, size,
                 [&drawing](const SheetText& t) { drawing.texts.push_back(t); });
    return drawing;
}

} // namespace sa
