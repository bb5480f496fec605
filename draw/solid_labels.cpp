/*
 * Places one text per counted solid, centred on it, and moves it when texts of the selection are
 * in the way. Positions are worked out on paper, where text sizes and the boxes of TextPlaces can
 * be compared, and turned back into the units of the solid's layer group for the solid test and
 * the drawing. The text boxes are gathered once and placed labels are not added to them, so labels
 * do not give way to each other.
 */
#include "solid_labels.h"

#include <cmath>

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
// upwards, `gap` away from the last one passed.
PaperBox PastTexts(const TextPlaces& places, PaperBox box, double gap, bool down) {
    const double height = box.top - box.bottom;
    for (int i = 0; i < kMostTextsPassed; ++i) {
        double lowest = 0, highest = 0;
        if (!places.Overlapping(box, lowest, highest))
            break;
        // With height 3, gap 1.5 and lowest 10 the box goes to bottom 5.5 and top 8.5. The new
        // place may hit a further text, hence the loop; after the last pass the box stays where it
        // is.
        box.bottom = down ? lowest - gap - height : highest + gap;
        box.top = box.bottom + height;
    }
    return box;
}

bool OnSolid(const TJGdata& store, const TJwwEntNo& entry, const PaperBox& box, double factor) {
    for (const double x : {box.left, box.right})
        for (const double y : {box.bottom, box.top})
            if (!InsideSolid(store, entry, x * factor, y * factor))
                return false;
    return true;
}

// The centred place is taken without asking whether it is on the solid. Below and above are tried
// only on an overlap, and below wins when neither fits.
PaperBox LabelPlace(const TJGdata& store, const TextPlaces& places, const TJwwEntNo& entry,
                    const PaperBox& centred, double gap, double factor) {
    double lowest = 0, highest = 0;
    if (!places.Overlapping(centred, lowest, highest))
        return centred;
    const PaperBox below = PastTexts(places, centred, gap, true);
    if (OnSolid(store, entry, below, factor))
        return below;
    const PaperBox above = PastTexts(places, centred, gap, false);
    return OnSolid(store, entry, above, factor) ? above : below;
}

} // namespace

Text SolidAreaText(const TJGdata& store, const TJwwEntNo& entry, const AreaChoices& choices) {
    CountedSolid solid;
    if (!FindCountedSolid(store, entry, solid))
        return {};
    const bool metres = choices.unit == AreaUnit::SquareMetres;
    double v = CountedSolidArea(store, entry, BoundedDivisions(choices.divisions),
                                CoordinateScale(store, solid.att->LGrp));
    // Converted before rounding, so that the decimals apply to the unit shown: 41404000 mm² is
    // rounded as 41.404.
    if (metres)
        v = v / 1000000;
    return choices.rounding.Round(v).ToText() + (metres ? u"㎡" : u"mm²");
}

Drawing LayOutSolidLabels(const TJGdata& store, const std::vector<SolidLabel>& labels,
                          const TextSize& size) {
    Drawing drawing;
    const double gap = size.spacing > 0 ? size.spacing : size.height / 2;
    const TextPlaces places(store, 4 * size.height);
    for (const SolidLabel& label : labels) {
        CountedSolid solid;
        double cx = 0, cy = 0;
        if (!FindCountedSolid(store, label.entry, solid) ||
            !SolidCentre(store, label.entry, cx, cy))
            continue;
        const std::int32_t group = solid.att->LGrp;
        const double factor = PaperToGroupUnits(store, group);
        const double length = TextExtent(label.text, size);
        // The factor is above zero, so it can be divided by: in a file of real millimetres, a
        // centre at 5000 in a group of scale 100 is at 50 on paper.
        const double x = cx / factor, y = cy / factor;
        const PaperBox centred{x - length / 2, y - size.height / 2, x + length / 2,
                               y + size.height / 2};
        const PaperBox box = LabelPlace(store, places, label.entry, centred, gap, factor);
        const double left = box.left * factor, bottom = box.bottom * factor;
        if (!std::isfinite(left) || !std::isfinite(bottom) || !std::isfinite(length * factor))
            continue;
        drawing.texts.push_back({left, bottom, length * factor, 0, label.text, group});
    }
    return drawing;
}

Drawing LayOutLabels(const TJGdata& store, const AreaChoices& choices, const TextSize& size) {
    std::vector<SolidLabel> labels;
    for (std::int32_t i = 0; i < store.EntN; ++i) {
        const TJwwEntNo& entry = store.EntNo[static_cast<std::size_t>(i)];
        Text text = SolidAreaText(store, entry, choices);
        // SolidAreaText gives an empty text for an entry that is no counted solid, which is what
        // filters the selection here.
        if (!text.empty())
            labels.push_back({entry, std::move(text)});
    }
    return LayOutSolidLabels(store, labels, size);
}

} // namespace sa
