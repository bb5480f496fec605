// The centroids of arc shapes from closed forms against the outline they
// stand for: the same points within 1e-9 of the shape's size and distance
// from the origin, over a table of arcs and random ones, for each closing.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "arc_centroid.h"

namespace sa {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr ArcClosing kClosings[] = {ArcClosing::Centre, ArcClosing::Chord,
                                    ArcClosing::TangentCorner};

// Whether the closed form agrees with the outline; counts the arcs it took.
void ExpectSameCentre(const EllipseArc& arc, ArcClosing closing, int& closedForms) {
    double ox = 0, oy = 0;
    ArcCentroidByOutline(arc, closing, ox, oy);
    double x = 0, y = 0;
    if (ArcCentroidClosedForm(arc, closing, x, y))
        ++closedForms;
    else
        ArcCentroidByOutline(arc, closing, x, y); // what ArcCentroid gives then
    double ax = 0, ay = 0;
    ArcCentroid(arc, closing, ax, ay);
    EXPECT_EQ(ax, x);
    EXPECT_EQ(ay, y);
    const double size = std::fabs(arc.r) * (1 + std::fabs(arc.he));
    const double scale = size + std::fabs(arc.cx) + std::fabs(arc.cy);
    EXPECT_NEAR(x, ox, 1e-9 * scale)
        << arc.cx << ' ' << arc.cy << " r " << arc.r << " he " << arc.he << " ka " << arc.ka
        << " sa " << arc.sa << " da " << arc.da << " closing " << static_cast<int>(closing);
    EXPECT_NEAR(y, oy, 1e-9 * scale)
        << arc.cx << ' ' << arc.cy << " r " << arc.r << " he " << arc.he << " ka " << arc.ka
        << " sa " << arc.sa << " da " << arc.da << " closing " << static_cast<int>(closing);
}

TEST(ArcCentroid, TableOfArcs) {
    const EllipseArc arcs[] = {
        {0, 0, 1, 1, 0, 0, kPi / 2},           // a quarter of the unit circle
        {0, 0, 1, 1, 0, 0, kPi},               // a half
        {0, 0, 1, 1, 0, 0, 3 * kPi / 2},       // three quarters
        {0, 0, 1, 1, 0, 0, 2 * kPi - 0.01},    // nearly whole
        {100, -50, 30, 0.5, 0.3, 1, 2},        // tilted ellipse
        {100, -50, 30, 0.5, 0.3, 1, -2},       // swept backwards
        {0, 0, 1, 2, 0, -kPi, 0.7},            // taller than wide
        {0, 0, 5, 1, 0, 5.5, 1.5},             // through the start angle 0
        {1e6, 2e6, 10, 1, 0, 0.2, 0.9},        // far from the origin
        {-3e4, 7e3, 2500, 0.25, -1.2, 4, 2.5}, // in millimetres of a big sheet
        {0, 0, 1e-3, 1, 0, 0, 1},              // tiny
        {0, 0, 1, 1, 0, 0, 1e-3},              // narrow: the outline's turn
        {0, 0, 1, 1, 0, 0, 0.05},              // a thin segment
        {0, 0, 1, 1, 0, 0, kPi - 0.02},        // tangents nearly parallel
        {0, 0, 1, 1, 0, 0, kPi},               // tangents parallel
        {0, 0, 1, 1, 0, 0, 7},                 // more than a turn
        {0, 0, 1, 0, 0, 0, 1},                 // flat ellipse: no area
        {0, 0, 0, 1, 0, 0, 1},                 // no radius
        {5, 5, 2, 1e-12, 0.4, 0.1, 1},         // nearly flat
        {0, 0, -2, 1, 0, 0.5, 1},              // negative radius
        {0, 0, 2, -0.5, 0, 0.5, 1},            // negative flattening
    };
    int closedForms = 0;
    for (const EllipseArc& arc : arcs)
        for (ArcClosing closing : kClosings)
            ExpectSameCentre(arc, closing, closedForms);
    EXPECT_GE(closedForms, 40); // the closed forms serve the ordinary arcs
}

TEST(ArcCentroid, RandomArcs) {
    std::mt19937_64 rng(28);
    std::uniform_real_distribution<double> unit(0, 1);
    int closedForms = 0;
    for (int i = 0; i < 3000; ++i) {
        EllipseArc arc{};
        arc.cx = (unit(rng) - 0.5) * std::pow(10.0, 6 * unit(rng));
        arc.cy = (unit(rng) - 0.5) * std::pow(10.0, 6 * unit(rng));
        arc.r = std::pow(10.0, 8 * unit(rng) - 3);
        arc.he = std::pow(10.0, 2 * unit(rng) - 1);
        arc.ka = (unit(rng) - 0.5) * 4 * kPi;
        arc.sa = (unit(rng) - 0.5) * 4 * kPi;
        arc.da = (unit(rng) - 0.5) * 4.2 * kPi;
        for (ArcClosing closing : kClosings)
            ExpectSameCentre(arc, closing, closedForms);
    }
    EXPECT_GE(closedForms, 8000);
}

} // namespace
} // namespace sa
