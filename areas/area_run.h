#pragma once
// The area run: walks the store's order list, computes the area of every
// counted solid, scales, converts, rounds and sums it as chosen, and lays out
// the page-1 captions and the three result tables. The store is only read.
//
// Progress: ShowStatus("面積集計を実行します") at the start; before entries 0,
// 100, 200, ... the text "面積集計実行中(ESC:中断)：<i+1>／<EntN>" followed by
// StopRequested(), which, when true, ends the counting there (what was counted
// stays and the run finishes as usual); "面積集計を実行しました" at the end.

#include <array>
#include <cstdint>
#include <string>

#include "area_choices.h"
#include "result_grid.h"

namespace sa {

class TJGdata;

// What the run tells its caller while it works.
class AreaRunObserver {
public:
    virtual ~AreaRunObserver() = default;
    // A new status-line text ("面積集計を実行します", the progress text before
    // entries 0, 100, 200, ..., "面積集計を実行しました").
    virtual void ShowStatus(const std::u16string& text) = 0;
    // Asked right after each progress text; true ends the counting pass there.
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

// The division count of the typed text: TextToInt, raised to 8, lowered to
// 999999 (so "abc", "5" and "" give 8).
std::int32_t BoundedDivisions(const std::u16string& text);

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
