#pragma once
// The area run: walks the store's order list, computes the area of every
// counted solid, scales, converts, rounds and sums it as chosen, and lays out
// the page-1 captions and the three result tables. The store is only read.
//
// Progress: ShowProgress(Started) at the start; before entries 0, 100, 200,
// ... ShowProgress(AtEntry) followed by StopRequested(), which, when true,
// ends the counting there (what was counted stays and the run finishes as
// usual); ShowProgress(Done) at the end. The caller words them.

#include <array>
#include <cstdint>
#include <string>

#include "area_choices.h"
#include "result_grid.h"

namespace sa {

class TJGdata;

// Where the run is.
struct AreaRunProgress {
    enum class Stage : std::int32_t {
        Started, // nothing counted yet
        AtEntry, // about to look at entry `entry` (0-based) of `total`
        Done,    // the results are laid out
    };
    Stage stage = Stage::Started;
    std::int32_t entry = 0;
    std::int32_t total = 0; // the entries of the selection
    friend bool operator==(const AreaRunProgress&, const AreaRunProgress&) = default;
};

// What the run tells its caller while it works.
class AreaRunObserver {
public:
    virtual ~AreaRunObserver() = default;
    // At the start, before entries 0, 100, 200, ..., and at the end.
    virtual void ShowProgress(const AreaRunProgress& progress) = 0;
    // Asked right after each AtEntry; true ends the counting pass there.
    virtual bool StopRequested() = 0;
};

struct AreaRunResult {
    std::int32_t divisions = 8;               // the bounded count, shown back to the user
    std::array<std::u16string, 7> kindTotals; // page 1: each kind's caption, total and unit
    ResultGrid byLayer{8, 290};               // page 2: per layer group and layer
    ResultGrid byGroup{8, 18};                // page 3: per layer group
    ResultGrid byColour{8, 268};              // page 4: per line colour
    // The solids the run counts in the selection, and how many of them it
    // added before it ended (fewer when it was stopped).
    std::int32_t solidsToCount = 0;
    std::int32_t solidsCounted = 0;
};

// The division count the run uses: the count given, raised to 8, lowered to
// 999999.
std::int32_t BoundedDivisions(std::int32_t count);

// Runs the whole computation over the store. Without an observer nothing is
// shown and the run never stops early.
//
// The areas of elliptical outlines are worked out ahead by `threads` threads
// (the calling one included; 0 means one per core). Every observer call stays
// on the calling thread, and the areas are added there in entry order, so the
// results are the same for any number of threads.
AreaRunResult RunAreas(const TJGdata& store, const AreaChoices& choices,
                       AreaRunObserver* observer = nullptr, std::int32_t threads = 0);

} // namespace sa
