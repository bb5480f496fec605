// The area of one solid of each kind against exact values.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "solid_area.h"

namespace sa {
namespace {

constexpr double kPi = std::numbers::pi;
const double kOctagon = 8 * std::sin(kPi / 4); // ellipse r 2, he 0.5 through 8 points

TEST(TriangleArea, ScaleSquaresTheAreaAndOrderKeepsTheSign) {
    EXPECT_DOUBLE_EQ(TriangleArea(1, 0, 0, 4, 0, 0, 3), 6);
    EXPECT_DOUBLE_EQ(TriangleArea(100, 0, 0, 4, 0, 0, 3), 60000);
    EXPECT_DOUBLE_EQ(TriangleArea(1, 0, 3, 4, 0, 0, 0), 6);
}

TEST(QuadrilateralArea, EitherDirectionAndBowTie) {
    EXPECT_DOUBLE_EQ(QuadrilateralArea(1, 0, 0, 2, 0, 2, 3, 0, 3), 6);
    EXPECT_DOUBLE_EQ(QuadrilateralArea(1, 0, 0, 0, 3, 2, 3, 2, 0), 6);
    EXPECT_DOUBLE_EQ(QuadrilateralArea(1, 0, 0, 1, 1, 1, 0, 0, 1), 0);
    EXPECT_DOUBLE_EQ(QuadrilateralArea(3, 0, 0, 2, 0, 2, 3, 0, 3), 54);
}

struct CircleCase {
    const char* name;
    std::int32_t kind;
    double sa, da;
    double expected;
};

class UnitCircle : public testing::TestWithParam<CircleCase> {};

TEST_P(UnitCircle, ExactValue) {
    const CircleCase& c = GetParam();
    EXPECT_NEAR(CircleSolidArea(c.kind, 3600, 1, 0, 0, 1, 1, c.sa, c.da), c.expected, 1e-12)
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    CircleSolidArea, UnitCircle,
    testing::Values(CircleCase{"full ignores the sweep", 1, 0.7, 0.3, kPi},
                    CircleCase{"sector", 2, 0, kPi / 2, kPi / 4},
                    CircleCase{"sector swept backwards", 2, 0, -kPi / 2, kPi / 4},
                    CircleCase{"segment, quarter", 3, 0, kPi / 2, kPi / 4 - 0.5},
                    CircleCase{"segment, three quarters", 3, 0, 3 * kPi / 2, 3 * kPi / 4 + 0.5},
                    CircleCase{"segment, whole turn", 3, 0, 2 * kPi, kPi},
                    CircleCase{"segment from another start", 3, 1, kPi / 2, kPi / 4 - 0.5},
                    CircleCase{"outside, quarter", 4, 0, kPi / 2, 1 - kPi / 4},
                    CircleCase{"outside, backwards quarter", 4, 2, -kPi / 2, 1 - kPi / 4},
                    // Parallel end tangents: the corner is the centre.
                    CircleCase{"outside, half", 4, 0, kPi, -kPi / 2},
                    CircleCase{"kind 0", 0, 0, kPi, 0}, CircleCase{"kind 5", 5, 0, kPi, 0}),
    [](const auto& param) { return std::to_string(param.index); });

TEST(CircleSolidArea, ScaleAndCentreOfTheExactBranch) {
    // Scale 2 multiplies by 4 whatever the centre.
    EXPECT_NEAR(CircleSolidArea(3, 8, 2, 10, 5, 1, 1, 0, kPi / 2), 4 * (kPi / 4 - 0.5), 1e-12);
    EXPECT_NEAR(CircleSolidArea(4, 8, 2, -3, 7, 1, 1, 0.5, kPi / 2), 4 * (1 - kPi / 4), 1e-12);
    EXPECT_NEAR(CircleSolidArea(1, 8, 10, 3, 4, 2, 1, 0, 0), 400 * kPi, 1e-9);
}

TEST(CircleSolidArea, FlatteningToleranceChoosesTheBranch) {
    EXPECT_DOUBLE_EQ(CircleSolidArea(1, 8, 1, 0, 0, 1, 1 + 5e-9, 0, 0), kPi);
    // Polygon branch: the octagon inscribed in the unit circle, 2 sqrt 2.
    EXPECT_NEAR(CircleSolidArea(1, 8, 1, 0, 0, 1, 1 + 2e-8, 0, 0), 2 * std::sqrt(2.0), 1e-7);
}

TEST(CircleSolidArea, FullEllipseIsItsInscribedPolygon) {
    EXPECT_NEAR(CircleSolidArea(1, 8, 1, 0, 0, 2, 0.5, 0, 0), kOctagon, 1e-12);
    EXPECT_NEAR(CircleSolidArea(1, 8, 1, 5, -5, 2, 0.5, 1, 1), kOctagon, 1e-12);
    EXPECT_NEAR(CircleSolidArea(1, 8, 10, 0, 0, 2, 0.5, 0, 0), 100 * kOctagon, 1e-10);
    // Eleven significant digits of 2 pi at the finest division.
    EXPECT_NEAR(CircleSolidArea(1, 999999, 1, 0, 0, 2, 0.5, 0, 0), 2 * kPi, 2 * kPi * 1e-11);
}

TEST(CircleSolidArea, EllipticalQuarterApproachesTheTrueAreas) {
    // Ellipse semi-axes 2 and 1, quarter from the first axis: sector pi/2,
    // segment pi/2 - 1, outside 2 - pi/2 (corner at (2, 1)).
    const int N = 999999;
    EXPECT_NEAR(CircleSolidArea(2, N, 1, 0, 0, 2, 0.5, 0, kPi / 2), kPi / 2, 1e-9);
    EXPECT_NEAR(CircleSolidArea(3, N, 1, 0, 0, 2, 0.5, 0, kPi / 2), kPi / 2 - 1, 1e-9);
    EXPECT_NEAR(CircleSolidArea(4, N, 1, 0, 0, 2, 0.5, 0, kPi / 2), 2 - kPi / 2, 1e-9);
    // With few divisions the polygon lies inside the curve (outside: larger).
    EXPECT_LT(CircleSolidArea(2, 8, 1, 0, 0, 2, 0.5, 0, kPi / 2), kPi / 2);
    EXPECT_GT(CircleSolidArea(4, 8, 1, 0, 0, 2, 0.5, 0, kPi / 2), 2 - kPi / 2);
    EXPECT_EQ(CircleSolidArea(0, 8, 1, 0, 0, 2, 0.5, 0, kPi / 2), 0);
    EXPECT_EQ(CircleSolidArea(5, 8, 1, 0, 0, 2, 0.5, 0, kPi / 2), 0);
}

TEST(RingSolidArea, CircularRings) {
    for (std::int32_t kind : {1, 2}) {
        EXPECT_NEAR(RingSolidArea(kind, 8, 1, 0, 0, 2, 1, 0, 2 * kPi, 1), 3 * kPi, 1e-12);
        EXPECT_EQ(RingSolidArea(kind, 8, 1, 0, 0, 2, 1, 0, 0, 1), 0);
        EXPECT_NEAR(RingSolidArea(kind, 8, 2, 0, 0, 2, 1, 1, -kPi / 2, 1), 3 * kPi, 1e-12);
    }
}

TEST(RingSolidArea, EllipticalFullRingsByKind) {
    // Outer octagon 8 sin(pi/4); kind 1 inner semi-axes 1 and 0.5 (a quarter
    // of it); kind 2 inner semi-axes 1 and 0, enclosing nothing.
    for (double da : {0.0, 2 * kPi, -2 * kPi}) {
        EXPECT_NEAR(RingSolidArea(1, 8, 1, 0, 0, 2, 0.5, 0.3, da, 1), kOctagon * 3 / 4, 1e-12);
        EXPECT_NEAR(RingSolidArea(2, 8, 1, 0, 0, 2, 0.5, 0.3, da, 1), kOctagon, 1e-12);
    }
}

// Shoelace area of a point list, computed here on its own.
double Shoelace(const std::vector<std::pair<double, double>>& p) {
    double s = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& [x1, y1] = p[i];
        const auto& [x2, y2] = p[(i + 1) % p.size()];
        s += x1 * y2 - x2 * y1;
    }
    return std::fabs(s) / 2;
}

TEST(RingSolidArea, PartialEllipticalRingIsTheDifferenceOfTwoSectors) {
    // Same flattening: every inner point lies on the ray of its outer point.
    const int N = 64;
    const double outer = CircleSolidArea(2, N, 3, 1, 2, 2, 0.5, 0.4, 2.0);
    const double inner = CircleSolidArea(2, N, 3, 1, 2, 1, 0.5, 0.4, 2.0);
    EXPECT_NEAR(RingSolidArea(1, N, 3, 1, 2, 2, 0.5, 0.4, 2.0, 1), outer - inner, 1e-10);
}

TEST(RingSolidArea, PartialSameWidthRingRunsOutAndBack) {
    // r 2, ri 1, he 0.5: inner flattening (2 * 0.5 - 2) / 1 + 1 = 0, so the
    // inner outline lies on the first axis. N = 8, scale 3, centre (1, 2).
    const int N = 8;
    const double sa = 0.4, da = 2.0, s = 3;
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i <= N; ++i) {
        const double t = sa + da * i / N;
        p.emplace_back(s * (1 + 2 * std::cos(t)), s * (2 + 2 * 0.5 * std::sin(t)));
    }
    for (int i = 0; i <= N; ++i) {
        const double t = sa + da - da * i / N;
        p.emplace_back(s * (1 + 1 * std::cos(t)), s * 2);
    }
    EXPECT_NEAR(RingSolidArea(2, N, s, 1, 2, 2, 0.5, sa, da, 1), Shoelace(p), 1e-10);
}

TEST(RingSolidArea, SameWidthRingWithoutInnerRadiusKeepsTheOuterArea) {
    // No inner flattening exists for ri = 0: the inner outline is the centre.
    const double full = RingSolidArea(2, 8, 1, 0, 0, 2, 0.5, 0, 0, 0);
    EXPECT_TRUE(std::isfinite(full));
    EXPECT_NEAR(full, kOctagon, 1e-12);
    const double partial = RingSolidArea(2, 64, 1, 0, 0, 2, 0.5, 0.2, 1.5, 0);
    EXPECT_TRUE(std::isfinite(partial));
    EXPECT_NEAR(partial, CircleSolidArea(2, 64, 1, 0, 0, 2, 0.5, 0.2, 1.5), 1e-12);
}

} // namespace
} // namespace sa
