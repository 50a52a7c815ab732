#include "ostrel/math/collection/PointArray.h"

#include "support/PointExpect.h"
#include "support/SpatialFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ostrel::Math {
namespace {

using Testing::Flags;
using Testing::In;
using Testing::OnEdge;
using Testing::OnLine;
using Testing::Out;

const PointArray Square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

TEST(PointArrayArea, ShoelaceAreaAndOrientation) {
    const PointArray unit{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_DOUBLE_EQ(unit.AreaXY(), 1.0);
    EXPECT_DOUBLE_EQ(unit.GetReverse().AreaXY(), 1.0);
    EXPECT_FALSE(unit.IsClockwiseXY());
    EXPECT_TRUE(unit.GetReverse().IsClockwiseXY());
    EXPECT_EQ(PointArray({{0, 0, 0}, {1, 0, 0}}).AreaXY(), 0.0);
    EXPECT_FALSE(PointArray({{0, 0, 0}, {0, 1, 0}}).IsClockwiseXY());
    // Z plays no part; far from the origin the sum keeps millimetres.
    PointArray far = Square + Point(1e6, -1e6, 3);
    far[1].Z = 500;
    EXPECT_NEAR(far.AreaXY(), 100.0, 1e-6);
}

TEST(PointArrayArea, ListsLargerThanTheCachesSumEveryTerm) {
    // A 1 × n strip whose bottom edge has a vertex at every unit: every term is
    // a small integer, so the area is exact, and lists this long take the
    // prefetching loop; its last points (the top edge) stand in the tail.
    for (const int n : {300000, 300001, 400095}) {
        PointArray strip(n + 3);
        for (int x = 0; x <= n; ++x) {
            strip.Add(Point(x, 0, 0));
        }
        strip.Add(Point(n, 1, 0));
        strip.Add(Point(0, 1, 0));
        EXPECT_EQ(strip.AreaXY(), static_cast<double>(n)) << n;
        EXPECT_FALSE(strip.IsClockwiseXY()) << n;
        strip.Reverse();
        EXPECT_EQ(strip.AreaXY(), static_cast<double>(n)) << n;
        EXPECT_TRUE(strip.IsClockwiseXY()) << n;
    }
}

TEST(PointArrayArea, CrossingOfNonAdjacentEdges) {
    struct Case {
        PointArray points;
        bool expected;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {1, 1, 0}, {1, 0, 0}, {0, 1, 0}}, true},
        {Square, false},
        {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, false},
        // Non-adjacent edges meeting at a repeated vertex count as crossing.
        {{{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, {10, 10, 0}, {0, 10, 0}, {5, 5, 0}}, true},
        // A thin bow tie whose edges cross at 0.046°, far from the origin too.
        {{{0, 0, 0}, {1000, 0.4, 0}, {1000, 0, 0}, {0, 0.4, 0}}, true},
        {PointArray{{0, 0, 0}, {1000, 0.4, 0}, {1000, 0, 0}, {0, 0.4, 0}} + Point(1e6, 1e6, 0), true},
        // Collinear pieces of one straight side neither cross nor overlap.
        {{{0, 0, 0}, {1, 0.3, 0}, {2, 0.6, 0}, {3, 0.9, 0}, {0, 5, 0}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points.IsCrossAreaXY(), c.expected);
    }
}

TEST(PointArraySpatial, SquareInsideOutsideAndBoundary) {
    struct Case {
        Point p;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {{5, 5, 0}, In},
        {{0, 5, 0}, OnLine | In},
        {{10, 5, 0}, OnLine | Out},
        {{5, 10, 0}, OnLine | In}, // the ray runs along the top edge, which it never crosses
        {{10, 10, 0}, OnLine | OnEdge | Out},
        {{0, 0, 0}, OnLine | OnEdge | Out},
        {{10.0009, 5, 0}, OnLine | Out},
        {{10.0011, 5, 0}, Out},
        {{20, 5, 0}, Out},
        {{5, 5, 1e9}, In},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Square.SpatialXY(c.p), Flags(c.expected)) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(Square.GetReverse().SpatialXY(c.p), Flags(c.expected))
            << "reversed " << c.p.X << "," << c.p.Y;
    }
    EXPECT_EQ(PointArray().SpatialXY(Point()), SpatialResult::None);
}

TEST(PointArraySpatial, RayThroughVerticesCountsOncePerPassage) {
    const PointArray diamond{{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    EXPECT_EQ(diamond.SpatialXY(Point(-0.5, 0, 0)), Flags(In));  // passes through vertex (1, 0)
    EXPECT_EQ(diamond.SpatialXY(Point(-0.5, 1, 0)), Flags(Out)); // touches the peak (0, 1)
    // A notch whose ray grazes a valley vertex from above.
    const PointArray notch{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {5, 5, 0}, {0, 10, 0}};
    EXPECT_EQ(notch.SpatialXY(Point(2, 5, 0)), Flags(In));
    EXPECT_EQ(notch.SpatialXY(Point(5, 8, 0)), Flags(Out));
}

TEST(PointArraySpatial, VeryFlatEdgesAreCrossed) {
    // Both long edges rise by 0.5 over 1000 (0.029°): the ray from inside crosses
    // the lower one at X = 600.
    for (const Point shift : {Point(0, 0, 0), Point(1e6, 1e6, 0)}) {
        const PointArray sliver = PointArray{{0, 0, 0}, {1000, 0.5, 0}, {0, 1, 0}} + shift;
        EXPECT_EQ(sliver.SpatialXY(Point(500, 0.3, 0) + shift), Flags(In));
        EXPECT_EQ(sliver.SpatialXY(Point(500, 0.8, 0) + shift), Flags(Out));
        EXPECT_EQ(sliver.SpatialXY(Point(500, 0.2, 0) + shift), Flags(Out));
    }
}

TEST(PointArraySpatial, OwnVerticesAreOnTheBoundaryAtAnyMagnitude) {
    for (const double base : {0.0, 1e6, 1e14}) {
        const PointArray far = Square + Point(base, base, 0);
        for (const Point& v : far) {
            const auto bits = static_cast<std::uint16_t>(far.SpatialXY(v));
            EXPECT_EQ(bits & (OnLine | OnEdge), OnLine | OnEdge) << base;
        }
    }
}

TEST(PointArraySpatial, NonFiniteInputNeverInside) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto bits = static_cast<std::uint16_t>(Square.SpatialXY(Point(nan, 5, 0)));
    EXPECT_EQ(bits & In, 0);
    const PointArray broken{{0, 0, 0}, {nan, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    (void)broken.SpatialXY(Point(5, 5, 0)); // answers without crashing
}

TEST(PointArrayCoplanar, PlanesLinesAndLiftedCorners) {
    const double c = std::cos(30.0 / 180.0 * 3.141592653589793);
    const double s = 0.5;
    const PointArray tilted{{0, 0, 0}, {10, 0, 0}, {10, 10 * c, 10 * s}, {0, 10 * c, 10 * s}};
    bool lineOrPoint = true;
    Point normal;
    EXPECT_TRUE(tilted.IsCoplanar(lineOrPoint, normal));
    EXPECT_FALSE(lineOrPoint);
    EXPECT_NEAR(std::abs(Point::Dot(normal, Point(0, -s, c))), 1.0, 1e-12);

    PointArray lifted = tilted;
    lifted[3].Z += 0.01;
    EXPECT_FALSE(lifted.IsCoplanar());

    struct Case {
        PointArray points;
    };
    const Case lines[] = {
        {{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}},
        {{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 5, 5.0005}}},
        {{{0, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& line : lines) {
        const Point untouched(7, 7, 7);
        Point n = untouched;
        lineOrPoint = false;
        EXPECT_TRUE(line.points.IsCoplanar(lineOrPoint, n));
        EXPECT_TRUE(lineOrPoint);
        EXPECT_EQ(n, untouched);
    }
}

TEST(PointArrayCoplanar, SecondPointWithinToleranceDoesNotTiltThePlane) {
    const PointArray square{{0, 0, 0}, {0, 0, 0.0009}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    bool lineOrPoint = true;
    Point normal;
    EXPECT_TRUE(square.IsCoplanar(lineOrPoint, normal));
    EXPECT_FALSE(lineOrPoint);
    EXPECT_NEAR(std::abs(normal.Z), 1.0, 1e-12);
    // At 10^6 from the origin a flat outline is still flat, a lifted one is not.
    PointArray far = square + Point(1e6, 1e6, 1e6);
    EXPECT_TRUE(far.IsCoplanar());
    far[4].Z += 0.002;
    EXPECT_FALSE(far.IsCoplanar());
}

} // namespace
} // namespace Ostrel::Math
