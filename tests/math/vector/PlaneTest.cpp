#include "ostrel/math/vector/Plane.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/PointF.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace Ostrel::Math {
namespace {

constexpr double Tight = 1e-12;

using Testing::ExpectPointNear;

// The plane z = 0 and a plane through (0, 0, 2) tilted 45° about the X axis.
const Plane Ground({0, 0, 0}, {0, 0, 1});
const Plane Tilted({0, 0, 2}, Point(0, -1, 1).UnitVector());

TEST(PlaneProject, PerpendicularFoot) {
    ExpectPointNear(Plane::Project({0, 0, 0}, {0, 0, 1}, {1, 2, 3}), {1, 2, 0});
    ExpectPointNear(Ground.Project({1, 2, -3}), {1, 2, 0});
    // On the tilted plane z = y + 2: (0, 0, 0) drops onto (0, −1, 1).
    ExpectPointNear(Tilted.Project({0, 0, 0}), {0, -1, 1});
}

TEST(PlaneProject, ListsAndSegmentsProjectEachPointInOrder) {
    const PointArray points{{1, 2, 3}, {-4, 0, 7}, {0, 0, 0}};
    const PointArray feet = Tilted.Project(points);
    const PointArray along = Plane::Project({0, 0, 0}, {0, 0, 1}, points, Point(1, 0, 1));
    ASSERT_EQ(feet.Count(), 3);
    ASSERT_EQ(along.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        ExpectPointNear(feet[i], Tilted.Project(points[i]));
        ExpectPointNear(along[i], Ground.Project(points[i], Point(1, 0, 1)));
    }
    ExpectPointNear(along[0], {-2, 2, 0});
    EXPECT_EQ(Ground.Project(PointArray()).Count(), 0);

    const Line line = Ground.Project(Line({0, 0, 5}, {10, 0, 5}), Point(0, 1, 1));
    ExpectPointNear(line.S, {0, -5, 0});
    ExpectPointNear(line.E, {10, -5, 0});
}

TEST(PlaneProject, AlongADirection) {
    struct Case {
        Point point, vector, expected;
    };
    const Case cases[] = {
        {{1, 2, 3}, {1, 0, -1}, {4, 2, 0}},
        {{1, 2, 3}, {0, 0, 10}, {1, 2, 0}},
        // Along the plane, or no direction at all: the point is returned.
        {{1, 2, 3}, {1, 0, 0}, {1, 2, 3}},
        {{1, 2, 3}, {1, 1, 0.0009}, {1, 2, 3}},
        {{1, 2, 3}, {0, 0, 0}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        ExpectPointNear(Plane::Project({0, 0, 0}, {0, 0, 1}, c.point, c.vector), c.expected);
        ExpectPointNear(Ground.Project(c.point, c.vector), c.expected);
    }
    // Vertically onto the tilted plane z = y + 2.
    ExpectPointNear(Tilted.Project({5, 3, -1}, {0, 0, 1}), {5, 3, 5});
}

// The circle projection built with the plan perpendicular of the hinge as the diameter across it,
// which lies in the circle's plane only for a circle facing up or down.
Ellipse ProjectByPlanPerpendicular(const Plane& plane, const Circle& circle, Point vector) {
    const Point k = Point::Cross(circle.Normal, plane.Normal).UnitVector();
    const Point w = k.Vertical();
    const Point p1 = plane.Project(circle.Center + w * circle.Radius, vector);
    const Point p2 = plane.Project(circle.Center - w * circle.Radius, vector);
    return {plane.Project(circle.Center, vector), plane.Normal,
            Matrix::RotationV(k, Point::Angle(circle.Normal, plane.Normal)).MultiplyTo(w),
            p1.Distance(p2) / 2.0, circle.Radius};
}

TEST(PlaneProjectCircle, LevelCircleOntoATiltedPlane) {
    const Plane tilted60({0, 0, 0},
                         Point(0, -std::sin(std::numbers::pi / 3), std::cos(std::numbers::pi / 3)));
    const Circle unit({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 1);
    const Ellipse e = Plane::Project(tilted60.Point, tilted60.Normal, unit, {0, 0, 1});
    EXPECT_NEAR(e.XRadius, 2, 1e-12);
    EXPECT_NEAR(e.YRadius, 1, 1e-12);
    ExpectPointNear(e.Normal, tilted60.Normal, 0);
    EXPECT_NEAR(Point::Dot(e.Vector, tilted60.Normal), 0, 1e-12);
    const Ellipse instance = tilted60.Project(unit, {0, 0, 1});
    EXPECT_EQ(instance.Vector, e.Vector);
    EXPECT_EQ(instance.XRadius, e.XRadius);
}

TEST(PlaneProjectCircle, ParallelPlanesKeepTheCircleShape) {
    const Circle circle({1, 2, 3}, {0, 0, 1}, Point(1, 1, 0).UnitVector(), 4);
    for (const Point normal : {Point(0, 0, 1), Point(0, 0, -1)}) {
        const Ellipse e = Plane::Project({0, 0, -5}, normal, circle, Point(1, 0, -1));
        ExpectPointNear(e.Center, {9, 2, -5});
        EXPECT_EQ(e.Normal, normal);
        EXPECT_EQ(e.Vector, circle.Vector);
        EXPECT_EQ(e.XRadius, 4);
        EXPECT_EQ(e.YRadius, 4);
    }
}

TEST(PlaneProjectCircle, CircleFacingUpOrDownMatchesThePlanPerpendicularExactly) {
    const Circle up({1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 5);
    const Circle down({1, 2, 3}, {0, 0, -1}, {0, 1, 0}, 5);
    for (const Circle& circle : {up, down}) {
        for (const Plane& plane : {Tilted, Plane({4, 0, 0}, Point(1, 2, 3).UnitVector()),
                                   Plane({0, 0, 0}, Point(-3, 1, -2).UnitVector())}) {
            for (const Point vector : {Point(0, 0, 1), plane.Normal, Point(1, -1, 2)}) {
                const Ellipse expected = ProjectByPlanPerpendicular(plane, circle, vector);
                const Ellipse e = plane.Project(circle, vector);
                EXPECT_EQ(e.Center, expected.Center);
                EXPECT_EQ(e.Vector, expected.Vector);
                EXPECT_EQ(e.XRadius, expected.XRadius);
                EXPECT_EQ(e.YRadius, expected.YRadius);
            }
        }
    }
}

TEST(PlaneProjectCircle, TiltedCircleBecomesTheEllipseOfItsProjectedPoints) {
    const Circle circle({1, 2, 3}, Point(1, 1, 2).UnitVector(), Point(1, -1, 0).UnitVector(), 5);
    // Directions across the hinge of the two planes project the circle onto an ellipse with these axes.
    for (const Point vector : {Tilted.Normal, circle.Normal, (Tilted.Normal * 2 - circle.Normal)}) {
        const Ellipse e = Tilted.Project(circle, vector);
        EXPECT_NEAR(Point::Dot(e.Vector, Tilted.Normal), 0, 1e-12);
        EXPECT_NEAR(e.Vector.Length(), 1, 1e-12);
        // Each division point of the ellipse is the projection of a circle point, and the other way round.
        for (const Point p : e.Divide(48)) {
            const Point back = Plane::Project(circle.Center, circle.Normal, p, vector);
            EXPECT_NEAR(back.Distance(circle.Center), circle.Radius, 1e-9);
            EXPECT_NEAR(Tilted.GetDistance(p), 0, 1e-9);
        }
        for (const Point p : circle.Divide(48)) {
            const Point projected = Tilted.Project(p, vector);
            ExpectPointNear(e.Project(projected), projected, 1e-9);
        }
    }
    // The plan perpendicular of the hinge leaves the circle's plane here: its axis is off the plane.
    const Ellipse planPerpendicular = ProjectByPlanPerpendicular(Tilted, circle, Tilted.Normal);
    EXPECT_GT(std::abs(Point::Dot(planPerpendicular.Vector, Tilted.Normal)), 0.1);
}

TEST(PlaneMeasure, AnglesAboutTheNormal) {
    EXPECT_DOUBLE_EQ(Plane::GetAngle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}), 90.0);
    EXPECT_DOUBLE_EQ(Plane::GetAngle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, -1, 5}), -90.0);
    EXPECT_DOUBLE_EQ(Plane::GetAngle({0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}), 180.0);
    EXPECT_DOUBLE_EQ(Plane({10, 10, 0}, {0, 0, -1}).GetAngle({1, 0, 0}, {10, 11, 0}), -90.0);
}

TEST(PlaneMeasure, RotateAngleIsSignedAboutTheNormal) {
    struct Case {
        Point normal, vector1, vector2;
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 90},     {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, -90},
        {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, -90},   {{0, 0, 1}, {1, 0, 0}, {3, 0, 0}, 0},
        {{0, 0, 1}, {1, 0, 0}, {-1, -1, 0}, -135}, {{1, 0, 0}, {0, 1, 0}, {0, 0, 2}, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Plane::GetRotateAngle(c.normal, c.vector1, c.vector2), c.expected, 1e-9);
    }
}

TEST(PlaneMeasure, PlaneByThreePointsAndDistances) {
    const Plane p = Plane::MakePlaneBy3Point({1, 1, 1}, {2, 1, 1}, {1, 3, 1});
    EXPECT_EQ(p.Point, Point(1, 1, 1));
    EXPECT_EQ(p.Normal, Point(0, 0, 1));
    EXPECT_EQ(Plane::MakePlaneBy3Point({0, 0, 0}, {1, 1, 1}, {3, 3, 3}).Normal, Point::Empty);

    EXPECT_DOUBLE_EQ(Plane::GetDistance({0, 0, 5}, {0, 0, 1}, {9, 9, 2}), 3.0);
    EXPECT_DOUBLE_EQ(Ground.GetDistance({9, 9, -2}), 2.0);
    EXPECT_NEAR(Tilted.GetDistance({0, 0, 0}), std::sqrt(2.0), Tight);
    EXPECT_EQ(Plane::GetDistanceF({0, 0, 5}, {0, 0, 1}, {9, 9, 2}), 3.0f);
}

TEST(PlaneMeasure, ContainsPoints) {
    EXPECT_TRUE(Ground.Contains({100, -50, 0.0009}));
    EXPECT_FALSE(Ground.Contains({100, -50, 0.001}));
    EXPECT_TRUE(Plane::Contains({0, 0, 2}, {0, 0, 1}, {3, 4, 2}));
    EXPECT_TRUE(Plane::ContainsF({0, 0, 2}, {0, 0, 1}, {3, 4, 2.0009f}));
    EXPECT_FALSE(Plane::ContainsF({0, 0, 2}, {0, 0, 1}, {3, 4, 2.0011f}));
    // A zero normal measures every distance as 0.
    EXPECT_TRUE(Plane({0, 0, 0}, {0, 0, 0}).Contains({5, 6, 7}));
}

TEST(PlaneIntersect, CrossLineOfTwoPlanes) {
    Point crossPoint;
    Point crossVector;
    ASSERT_TRUE(Plane::GetCrossLine({0, 0, 0}, {0, 0, 1}, {5, 0, 0}, {1, 0, 0}, crossPoint, crossVector));
    ExpectPointNear(crossPoint, {5, 0, 0});
    ExpectPointNear(crossVector, {0, 1, 0});

    // Parallel planes: no line, the point untouched, the small cross product kept.
    crossPoint = {-9, -9, -9};
    EXPECT_FALSE(Ground.GetCrossLine({0, 0, 3}, {0.0005, 0, 1}, crossPoint, crossVector));
    EXPECT_EQ(crossPoint, Point(-9, -9, -9));
    ExpectPointNear(crossVector, {0, 0.0005, 0});
}

TEST(PlaneIntersect, CrossLinePointLiesOnBothPlanes) {
    // Lines running mainly along Z, Y and X: the point is taken in a different
    // coordinate plane each time.
    struct Case {
        Plane p1, p2;
    };
    const Case cases[] = {
        {{{1, 2, 3}, Point(1, 0.2, 0.1).UnitVector()}, {{-4, 0, 7}, Point(0.3, 1, -0.2).UnitVector()}},
        {{{1, 2, 3}, Point(1, 0.1, 0.2).UnitVector()}, {{-4, 0, 7}, Point(0.3, -0.2, 1).UnitVector()}},
        {{{1, 2, 3}, Point(0.1, 1, 0.2).UnitVector()}, {{-4, 0, 7}, Point(-0.2, 0.3, 1).UnitVector()}},
    };
    for (const Case& c : cases) {
        Point crossPoint;
        Point crossVector;
        ASSERT_TRUE(c.p1.GetCrossLine(c.p2.Point, c.p2.Normal, crossPoint, crossVector));
        EXPECT_NEAR(c.p1.GetDistance(crossPoint), 0.0, 1e-9);
        EXPECT_NEAR(c.p2.GetDistance(crossPoint), 0.0, 1e-9);
        EXPECT_NEAR(crossVector.Length(), 1.0, 1e-12);
        EXPECT_NEAR(Point::Dot(crossVector, c.p1.Normal), 0.0, 1e-12);
        EXPECT_NEAR(Point::Dot(crossVector, c.p2.Normal), 0.0, 1e-12);
    }
}

TEST(PlaneIntersect, CoincidentPlanes) {
    const Plane reversed({7, -3, 0}, {0, 0, -1});
    EXPECT_TRUE(Plane::Contains(Ground, Plane({7, -3, 0.0009}, {0, 0, 1}), false));
    EXPECT_FALSE(Plane::Contains(Ground, reversed, false));
    EXPECT_TRUE(Plane::Contains(Ground, reversed, true));
    EXPECT_TRUE(Ground.Contains(reversed, true));
    EXPECT_FALSE(Ground.Contains(Plane({0, 0, 0.5}, {0, 0, 1}), true));
    EXPECT_FALSE(Ground.Contains(Plane({0, 0, 0}, Point(0, 0.01, 1).UnitVector()), true));
}

TEST(PlaneIntersect, VectorsAlongThePlane) {
    EXPECT_TRUE(Plane::IsParallel({0, 0, 1}, {3, 4, 0}));
    EXPECT_TRUE(Ground.IsParallel({1, 0, 0.0005}));
    EXPECT_FALSE(Ground.IsParallel({1, 0, 0.002}));
    EXPECT_TRUE(Ground.IsParallel({0, 0, 0}));
    EXPECT_FALSE(Ground.IsParallel({0, 0, 1}));
}

TEST(PlaneChange, MoveRotateScaleReverse) {
    Plane p({1, 2, 3}, {0, 0, 1});
    p.Move({1, 1, 1});
    EXPECT_EQ(p, Plane({2, 3, 4}, {0, 0, 1}));
    p.Scale(2);
    EXPECT_EQ(p, Plane({4, 6, 8}, {0, 0, 1}));
    p.Reverse(true, false, true);
    EXPECT_EQ(p, Plane({-4, 6, -8}, {0, 0, -1}));
    EXPECT_TRUE(p != Ground);

    Plane r({1, 0, 0}, {1, 0, 0});
    r.Rotate(Matrix::RotationZ(90));
    ExpectPointNear(r.Point, {0, 1, 0});
    ExpectPointNear(r.Normal, {0, 1, 0});
}

} // namespace
} // namespace Ostrel::Math
