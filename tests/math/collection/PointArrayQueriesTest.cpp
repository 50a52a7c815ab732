#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Matrix.h"

#include "PointArrayExpect.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;
using Testing::ExpectPointsNear;

const PointArray Square{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

TEST(PointArraySearch, NearTestsAreIndexByIndex) {
    const PointArray shifted{{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    EXPECT_FALSE(Square.IsNear(shifted));
    PointArray close = Square;
    close[2].Z = 0.0009;
    EXPECT_TRUE(Square.IsNear(close));
    EXPECT_FALSE(Square.IsNear(close, 0.0005));
    EXPECT_FALSE(Square.IsEqual(close));
    EXPECT_FALSE(Square.IsNear(PointArray{{0, 0, 0}}));
    EXPECT_TRUE(Square.Contains(Point(10, 10, 0.0009)));
    EXPECT_FALSE(Square.Contains(Point(10, 10, 5)));
    EXPECT_TRUE(Square.ContainsXY(Point(10, 10, 5)));
    EXPECT_EQ(Square.IndexOf(Point(0, 10.0009, 0)), 3);
    EXPECT_EQ(Square.IndexOf(Point(5, 5, 0)), -1);
    EXPECT_EQ(Square.NearPointIndex(Point(5, 5, 0)), 0); // four-way tie: the first
    EXPECT_EQ(Square.NearPointIndex(Point(9, 6, 0)), 2);
    EXPECT_EQ(PointArray().NearPointIndex(Point()), -1);
}

TEST(PointArraySearch, IsOnLineOpenAndClosed) {
    struct Case {
        Point p;
        bool closed;
        bool expected;
    };
    const Case cases[] = {
        {{5, 0.0009, 0}, false, true},  {{10, 5, 0}, false, true},      {{0, 5, 0}, false, false},
        {{0, 5, 0}, true, true},        {{0, 10.0005, 0}, false, true}, {{5, 5, 0}, true, false},
        {{0, 10.002, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Square.IsOnLine(c.p, c.closed), c.expected) << c.p.X << "," << c.p.Y;
    }
    EXPECT_FALSE(PointArray().IsOnLine(Point(), true));
    const PointArray probes{{5, 0, 0}, {5, 5, 0}, {0, 5, 0}};
    ExpectPointsNear(Square.GetOnLinePoint(probes, true), {{5, 0, 0}, {0, 5, 0}});
    ExpectPointsNear(Square.GetOnLinePoints(Point(-1, 0, 0), Point(10, 0, 0)), {{0, 0, 0}, {10, 0, 0}});
}

TEST(PointArraySearch, OnLineXYPointsThroughAView) {
    const PointArray a{{2, 3, 7}, {5, -1, 1}, {20, 0, 0}};
    // Seen from the top (identity), every point drops onto the X axis segment 0–10.
    const Matrix top = Matrix::Identity;
    ExpectPointsNear(a.GetOnLineXYPoints(Point(0, 0, 0), Point(10, 0, 0), top), {{2, 0, 0}, {5, 0, 0}});
    // Through a rotation the result is in view coordinates; the project form maps it back.
    const Matrix turn = Matrix::RotationZ(90);
    const PointArray viewed = a.GetOnLineXYPoints(Point(0, 0, 0), Point(10, 0, 0), turn);
    ExpectPointsNear(viewed, {{0, 2, 0}, {0, 5, 0}});
    ExpectPointsNear(a.GetOnLineXYProjectPoints(Point(0, 0, 0), Point(10, 0, 0), turn),
                     {{2, 0, 0}, {5, 0, 0}});
    EXPECT_EQ(a.GetOnLineXYPoints(Point(0, 0, 0), Point(0, 0, 10), top).Count(), 0);
}

TEST(PointArraySearch, ThinnedOutKeepsTheLastPointOfEachParallelLine) {
    // (1000, 1.2, 0) is 1.2 off the X axis: a line of its own, however long the run.
    const PointArray a{{0, 0, 0}, {1000, 1.2, 0}, {0, 5, 0}, {3, 5, 0.0005}};
    ExpectPointsNear(a.GetThinnedOutSameOnLine(Point::XVector), {{0, 0, 0}, {1000, 1.2, 0}, {3, 5, 0.0005}});
    // At 10^6 from the origin the sideways test still resolves 0.01.
    const PointArray far{{1e6, 1e6, 0}, {1e6 + 500, 1e6 + 0.01, 0}, {1e6 + 900, 1e6, 0}};
    EXPECT_EQ(far.GetThinnedOutSameOnLine(Point::XVector).Count(), 2);
}

TEST(PointArrayMeasure, EdgePointsSharperThanAngle) {
    ExpectPointsNear(Square.GetEdgePoint(100), {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    EXPECT_EQ(Square.GetEdgePoint(80).Count(), 0);
    const PointArray straight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0.5, 0}};
    const PointArray corners = straight.GetEdgePoint(179);
    EXPECT_FALSE(corners.Contains(Point(1, 0, 0)));
    EXPECT_EQ((PointArray{{4, 4, 4}}.GetEdgePoint(10).Count()), 1);
}

TEST(PointArrayMeasure, LongestSegmentDirection) {
    const PointArray a{{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {-5, 2, 0}};
    ExpectPointNear(a.GetMaxLengthPointsVector(), Point(1, 0, 0)); // points[i] − points[i + 1]
    const PointArray b{{0, 0, 0}, {3, 0, 0}, {3, 9, 0}, {-20, 9, 0}};
    ExpectPointNear(b.GetMaxLengthPointsVector(true), Point(1, 0, 0));
    const PointArray c{{0, 0, 0}, {1, 0, 0}, {1, 30, 0}};
    ExpectPointNear(c.GetMaxLengthPointsVector(true), Point(1, 30, 0).UnitVector()); // the closing one
    EXPECT_EQ((PointArray{{1, 1, 1}}.GetMaxLengthPointsVector()), Point::XVector);
}

TEST(PointArrayMeasure, LengthsAndPointsAlongThePolyline) {
    const PointArray a{{0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 10}};
    EXPECT_DOUBLE_EQ(a.GetTotalLength(), 15.0);
    EXPECT_EQ(a.GetTotalPoint(), Point(9, 12, 10));
    EXPECT_DOUBLE_EQ(a.GetRightAngleTotalLengthXY(), 7.0);
    EXPECT_DOUBLE_EQ(a.GetShortestLengthXY(), 5.0);
    struct Case {
        double length;
        Point expected;
    };
    const Case cases[] = {
        {0, {0, 0, 0}},  {2.5, {1.5, 2, 0}}, {5.0005, {3, 4, 0}},
        {10, {3, 4, 5}}, {99, {3, 4, 10}},   {-5, {-3, -4, 0}},
    };
    for (const Case& c : cases) {
        ExpectPointNear(a.GetLengthPoint(c.length), c.expected);
    }
    // A zero-length first segment has no direction; extrapolation uses the next one.
    const PointArray b{{1, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    ExpectPointNear(b.GetLengthPoint(-1), Point(0, 0, 0));
    EXPECT_EQ(PointArray().GetLengthPoint(3), Point::Empty);
    EXPECT_EQ(PointArray().GetShortestLengthXY(), 0.0);
}

TEST(PointArrayBounds, ExtremesAndPlanRange) {
    const PointArray a{{0, 0, 1}, {2, 4, 3}, {-1, 1, 2}};
    EXPECT_EQ(a.Maximum(), Point(2, 4, 3));
    EXPECT_EQ(a.Minimum(), Point(-1, 0, 1));
    EXPECT_EQ(a.Middle(), Point(0.5, 2, 2));
    const auto range = a.GetRangeOnXY();
    EXPECT_EQ(range.X, -1.0f);
    EXPECT_EQ(range.Y, 0.0f);
    EXPECT_EQ(range.Width, 3.0f);
    EXPECT_EQ(range.Height, 4.0f);
    EXPECT_EQ(PointArray().Maximum(), Point::Empty);
    EXPECT_EQ(PointArray().Middle(), Point::Empty);
    const auto empty = PointArray().GetRangeOnXY();
    EXPECT_EQ(empty.Width, 0.0f);
    const auto huge = PointArray{{-1e300, 0, 0}, {1e300, 0, 0}}.GetRangeOnXY();
    EXPECT_EQ(huge.Width, std::numeric_limits<float>::infinity());
}

} // namespace
} // namespace Ostrel::Math
