// Where a stored window position is used as it is and where it is moved.

#include <gtest/gtest.h>

#include "window_place.h"

namespace sa {
namespace {

TEST(KeepTitleBarOnScreen, MovesOnlyWhatCannotBeGrabbed) {
    const ScreenSize frame{502, 538};
    const std::vector<ScreenRect> one{{0, 0, 1280, 1000}};
    // Two screens side by side, the right one lower and with a task bar on
    // its left.
    const std::vector<ScreenRect> two{{0, 0, 1280, 1000}, {1340, 200, 964, 768}};
    const struct {
        const char* name;
        ScreenPoint stored;
        std::vector<ScreenRect> areas;
        ScreenPoint placed;
    } cases[] = {
        {"inside", {50, 50}, one, {50, 50}},
        {"partly off the right and bottom, bar reachable", {1000, 900}, one, {1000, 900}},
        {"48 pixels of the bar left on the right", {1232, 10}, one, {1232, 10}},
        {"47 pixels of the bar: moved in", {1233, 10}, one, {1280 - 502, 10}},
        {"bar above the top", {100, -13}, one, {100, 0}},
        {"half the bar above the top", {100, -12}, one, {100, -12}},
        {"bar below the bottom", {100, 989}, one, {100, 1000 - 538}},
        {"far left and up", {-5000, -5000}, one, {0, 0}},
        {"the creep of ten restarts", {40, -150}, one, {40, 0}},
        {"no screens known", {-5000, -5000}, {}, {-5000, -5000}},
        {"on the second screen", {1500, 300}, two, {1500, 300}},
        {"in the gap above the second screen", {1500, 20}, two, {1500, 200}},
        {"beyond the second screen", {2600, 500}, two, {2304 - 502, 968 - 538}},
        {"between the screens, nearer the first", {1285, 100}, two, {1280 - 502, 100}},
        {"a screen smaller than the window", {3000, 3000}, {{0, 0, 400, 300}}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeepTitleBarOnScreen(c.stored, frame, c.areas), c.placed) << c.name;
    }
}

} // namespace
} // namespace sa
