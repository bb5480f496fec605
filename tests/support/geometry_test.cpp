#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "geometry.h"

namespace sa {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Rotate, TurnsCounterClockwiseAboutTheCentre) {
    EXPECT_NEAR(RotateX(1, 0, 0, 0, kPi / 2), 0, 1e-15);
    EXPECT_NEAR(RotateY(1, 0, 0, 0, kPi / 2), 1, 1e-15);
    EXPECT_EQ(RotateX(1, 1, 1, 1, 0.7), 1);
    EXPECT_EQ(RotateY(1, 1, 1, 1, 0.7), 1);
    double x = 0;
    double y = 0;
    RotatePoint(3, 1, 1, 1, kPi, x, y);
    EXPECT_NEAR(x, -1, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    RotatePoint(2, 5, -1, 4, 1.234, x, y);
    EXPECT_EQ(x, RotateX(2, 5, -1, 4, 1.234));
    EXPECT_EQ(y, RotateY(2, 5, -1, 4, 1.234));
}

TEST(PointDistance, IsEuclidean) {
    EXPECT_EQ(PointDistance(0, 0, 3, 4), 5);
    EXPECT_EQ(PointDistance(1, 1, 1, 1), 0);
    EXPECT_EQ(PointDistance(-1, -1, 2, 3), 5);
}

TEST(PolygonArea, IsTheShoelaceAreaOfTheFirstCountPoints) {
    const TVectors ccw{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const TVectors cw{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(PolygonArea(4, ccw), 1);
    EXPECT_EQ(PolygonArea(4, cw), 1);
    EXPECT_EQ(PolygonArea(10, ccw), 1);
    EXPECT_EQ(PolygonArea(2, ccw), 0);
    EXPECT_EQ(PolygonArea(1, ccw), 0);
    EXPECT_EQ(PolygonArea(3, ccw), 0.5);
    EXPECT_EQ(PolygonArea(0, ccw), 0);
    EXPECT_EQ(PolygonArea(3, TVectors{}), 0);
    // A closing point equal to the first changes nothing.
    const TVectors closed{{0, 0}, {2, 0}, {2, 3}, {0, 0}};
    EXPECT_EQ(PolygonArea(4, closed), 3);
    // A figure eight: the two loops of opposite direction cancel.
    const TVectors bow{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    EXPECT_EQ(PolygonArea(4, bow), 0);
}

TEST(EllipsePoint, FollowsRadiusFlatteningAndTilt) {
    double x = 0;
    double y = 0;
    EllipsePoint(0, 0, 2, 0.5, 0, kPi / 2, x, y);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 1, 1e-15);
    EllipsePoint(0, 0, 2, 0.5, kPi / 2, 0, x, y);
    EXPECT_NEAR(x, 0, 1e-15);
    EXPECT_NEAR(y, 2, 1e-15);
    EllipsePoint(10, -5, 3, 1, 0, kPi, x, y);
    EXPECT_NEAR(x, 7, 1e-14);
    EXPECT_NEAR(y, -5, 1e-14);
}

TEST(EllipseTangentPoint, MeetsTheTangentsOrGivesTheCentre) {
    double x = 0;
    double y = 0;
    EllipseTangentPoint(0, 0, 1, 1, 0, 0, kPi / 2, x, y);
    EXPECT_NEAR(x, 1, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
    EllipseTangentPoint(5, 6, 1, 1, 0, 0, kPi, x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
    // Flattened and tilted: the tangents at the ends of the first axis and
    // of the second meet at the corner of the bounding box, turned by ka.
    EllipseTangentPoint(1, 2, 2, 0.5, kPi / 2, 0, kPi / 2, x, y);
    EXPECT_NEAR(x, 1 - 1, 1e-12);
    EXPECT_NEAR(y, 2 + 2, 1e-12);
    // Far outside the construction segments the meeting point still counts.
    EllipseTangentPoint(0, 0, 100, 1, 0, -0.1, 0.2, x, y);
    EXPECT_NEAR(x, 100 / std::cos(0.1), 1e-9);
    EXPECT_NEAR(y, 0, 1e-9);
}

TEST(SameWithin, ComparesAtTheDecimalTolerance) {
    EXPECT_TRUE(SameWithin(8, 1, 1 + 5e-9));
    EXPECT_FALSE(SameWithin(8, 1, 1 + 2e-8));
    EXPECT_TRUE(SameWithin(0, 1, 2));
    EXPECT_FALSE(SameWithin(0, 1, 2.0000001));
    EXPECT_TRUE(SameWithin(1, 0.5, 0.6)); // |a - b| rounds below the double 0.1
    EXPECT_TRUE(SameWithin(14, 0, 1e-14));
    EXPECT_FALSE(SameWithin(14, 0, 2e-14));
    // Outside 0..14 the tolerance is 1e-10.
    EXPECT_TRUE(SameWithin(15, 0, 1e-10));
    EXPECT_FALSE(SameWithin(15, 0, 2e-10));
    EXPECT_TRUE(SameWithin(-1, 0, 1e-10));
    EXPECT_FALSE(SameWithin(-1, 0, 0.5));
    EXPECT_TRUE(SameWithin(14, 123.456, 123.456));
    EXPECT_TRUE(SameWithin(3, -2, -2.0005));
}

TEST(LineIntersection, FindsCrossingsOnAndOffTheSegments) {
    double x = -99;
    double y = -99;
    EXPECT_EQ(LineIntersection(0, 0, 2, 2, 0, 2, 2, 0, x, y), 1);
    EXPECT_DOUBLE_EQ(x, 1);
    EXPECT_DOUBLE_EQ(y, 1);
    EXPECT_EQ(LineIntersection(0, 0, 1, 1, 3, 0, 3, 5, x, y), 2);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 3);
    // Line A vertical.
    EXPECT_EQ(LineIntersection(1, -1, 1, 1, 0, 0, 2, 0, x, y), 1);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    // The crossing lies on line B's segment but beyond line A's end.
    EXPECT_EQ(LineIntersection(0, 0, 1, 0, 2, -1, 2, 1, x, y), 2);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 0);
    // Touching a segment's end within 1e-8 still counts as on it.
    EXPECT_EQ(LineIntersection(0, 0, 1, 0, 1 + 5e-9, -1, 1 + 5e-9, 1, x, y), 1);
    EXPECT_EQ(LineIntersection(0, 0, 1, 0, 1 + 5e-8, -1, 1 + 5e-8, 1, x, y), 2);
}

TEST(LineIntersection, ParallelLinesLeaveTheOutputsAlone) {
    double x = -99;
    double y = -77;
    EXPECT_EQ(LineIntersection(0, 0, 1, 1, 0, 1, 1, 2, x, y), 0);
    EXPECT_EQ(LineIntersection(0, 0, 1, 1, 2, 2, 3, 3, x, y), 0); // coincident
    EXPECT_EQ(LineIntersection(0, 0, 0, 1, 3, 0, 3, 1, x, y), 0); // both vertical
    EXPECT_EQ(x, -99);
    EXPECT_EQ(y, -77);
}

TEST(LineIntersection, SnapsDifferencesToAnAsymmetricBand) {
    // x1 - x2 = -1e-8 makes line A vertical: the crossing with the
    // horizontal line B is at x1 exactly.
    double x = 0;
    double y = 0;
    EXPECT_EQ(LineIntersection(0, 0, 1e-8, 1, -1, 0.5, 1, 0.5, x, y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0.5);
    // x1 - x2 = +1e-8 does not: the slope is used and the crossing lies
    // between the ends.
    EXPECT_EQ(LineIntersection(1e-8, 0, 0, 1, -1, 0.5, 1, 0.5, x, y), 1);
    EXPECT_NE(x, 1e-8);
    EXPECT_NEAR(x, 0.5e-8, 1e-15);
    // -1.4e-8 is still vertical, -1.6e-8 is not.
    EXPECT_EQ(LineIntersection(0, 0, 1.4e-8, 1, -1, 0.5, 1, 0.5, x, y), 1);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(LineIntersection(0, 0, 1.6e-8, 1, -1, 0.5, 1, 0.5, x, y), 1);
    EXPECT_NEAR(x, 0.8e-8, 1e-15);
    // The same band decides whether slopes are parallel.
    // mA - mB = -1e-8 counts as parallel, +1e-8 does not.
    EXPECT_EQ(LineIntersection(0, 0, 1, 1, 0, 1, 1, 2 + 1e-8, x, y), 0);
    EXPECT_EQ(LineIntersection(0, 0, 1, 1, 0, 1, 1, 2 - 1e-8, x, y), 2);
}

} // namespace
} // namespace sa
