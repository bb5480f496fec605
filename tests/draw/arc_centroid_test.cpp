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

namespace sa {
namespace {

// The centroid as OutlineCentroid computed it before it left out the edges
// from and back to the first point: every edge, fmax for the size.
void CentroidOfEveryEdge(const TVectors& p, double& x, double& y) {
    using Wide = long double;
    const Wide ox = p[0].X, oy = p[0].Y;
    Wide a = 0, sx = 0, sy = 0, mx = 0, my = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const std::size_t j = (i + 1) % p.size();
        const Wide x1 = p[i].X - ox, y1 = p[i].Y - oy;
        const Wide x2 = p[j].X - ox, y2 = p[j].Y - oy;
        const Wide cross = x1 * y2 - x2 * y1;
        a += cross;
        sx += (x1 + x2) * cross;
        sy += (y1 + y2) * cross;
        mx += x1;
        my += y1;
    }
    Wide scale = 0;
    for (const T2DVector& q : p)
        scale = std::fmax(scale, std::fabs(q.X - ox) + std::fabs(q.Y - oy));
    if (std::fabs(a) <= 1e-12L * scale * scale || !std::isfinite(static_cast<double>(a))) {
        x = static_cast<double>(ox + mx / static_cast<Wide>(p.size()));
        y = static_cast<double>(oy + my / static_cast<Wide>(p.size()));
        return;
    }
    x = static_cast<double>(ox + sx / (3 * a));
    y = static_cast<double>(oy + sy / (3 * a));
}

void ExpectSameBits(const TVectors& p) {
    double x = 0, y = 0, ex = 0, ey = 0;
    OutlineCentroid(p, x, y);
    CentroidOfEveryEdge(p, ex, ey);
    // Bit for bit, zeros' signs and NaNs alike.
    EXPECT_EQ(std::signbit(x), std::signbit(ex));
    EXPECT_EQ(std::signbit(y), std::signbit(ey));
    EXPECT_TRUE(x == ex || (std::isnan(x) && std::isnan(ex))) << x << " " << ex;
    EXPECT_TRUE(y == ey || (std::isnan(y) && std::isnan(ey))) << y << " " << ey;
}

TEST(OutlineCentroid, SameBitsAsEveryEdge) {
    const double inf = INFINITY, nan = NAN;
    const TVectors edge[] = {
        {{0, 0}},
        {{1, 2}},
        {{1, 2}, {3, 4}},
        {{0, 0}, {1, 0}, {0, 1}},
        {{-0.0, -0.0}, {-0.0, 0}, {0, -0.0}},
        {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}}, // no area: the mean
        {{5, 5}, {-5, -5}, {5, 5}, {-5, -5}},
        {{1e300, 1e300}, {-1e300, 1e300}, {0, -1e300}},
        {{1e-300, 0}, {0, 1e-300}, {-1e-300, 0}},
        {{918161.867944136, -3.5}, {918261.5, 2.25}, {918100.125, 77.75}, {918050, 10}},
        {{0, 0}, {inf, 0}, {0, 1}},
        {{inf, 0}, {1, 0}, {0, 1}},
        {{0, 0}, {1, nan}, {0, 1}},
        {{nan, nan}, {1, 0}, {0, 1}, {1, 1}},
        {{-inf, inf}, {inf, -inf}, {0, 1}},
    };
    for (const TVectors& p : edge)
        ExpectSameBits(p);

    std::mt19937_64 rng(20270105);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::uniform_int_distribution<int> points(3, 6), exponent(-30, 30), pick(0, 9);
    for (int n = 0; n < 100000; ++n) {
        TVectors p(static_cast<std::size_t>(points(rng)));
        const double far = std::ldexp(unit(rng), exponent(rng));
        const double size = std::ldexp(1.0, exponent(rng));
        for (T2DVector& q : p) {
            q.X = far + size * unit(rng);
            q.Y = far * 0.5 + size * unit(rng);
            switch (pick(rng)) { // repeated points, points on a line
            case 0:
                q = p[0];
                break;
            case 1:
                q.Y = q.X;
                break;
            default:
                break;
            }
        }
        ExpectSameBits(p);
    }
}

} // namespace
} // namespace sa
