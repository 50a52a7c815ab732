#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/collection/PointComparer.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "PointArrayExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointsNear;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

TEST(PointArrayList, CopiesAreDeepAndMovesCheap) {
    PointArray a{{1, 2, 3}, {4, 5, 6}};
    PointArray b = a;
    b[0].X = 99;
    EXPECT_EQ(a[0].X, 1.0);
    PointArray c = a.Clone();
    c.Add(Point(7, 8, 9));
    EXPECT_EQ(a.Count(), 2);
    PointArray d = std::move(c);
    EXPECT_EQ(d.Count(), 3);
    a.Copy(a);
    EXPECT_TRUE(a.IsEqual(PointArray{{1, 2, 3}, {4, 5, 6}}));
    a.Copy(d);
    EXPECT_TRUE(a == d);
    static_assert(std::is_nothrow_move_constructible_v<PointArray>);
}

TEST(PointArrayList, IndexChecksRaise) {
    PointArray a{{1, 0, 0}};
    EXPECT_THROW((void)a[1], System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)a[-1], System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(2, Point()), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveAt(1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveRange(0, 2), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveRange(-1, 0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.SetCapacity(0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(PointArray(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)PointArray().GetEdgePoint(90), System::ArgumentOutOfRangeException);
    a.Insert(1, Point(2, 0, 0));
    a.RemoveRange(1, 1);
    EXPECT_EQ(a.Count(), 1);
}

TEST(PointArrayList, CapacityLastAndCentre) {
    PointArray a(10);
    EXPECT_GE(a.Capacity(), 10);
    EXPECT_EQ(a.CenterPoint(), Point::Empty);
    EXPECT_EQ(a.LastPoint(), Point::Empty);
    a.SetLastPoint(Point(1, 1, 1)); // appends on an empty list
    a.SetLastPoint(Point(2, 4, 6)); // replaces afterwards
    a.Add(Point(0, 0, 0));
    EXPECT_EQ(a.Count(), 2);
    EXPECT_EQ(a.LastPoint(), Point(0, 0, 0));
    EXPECT_EQ(a.CenterPoint(), Point(1, 2, 3));
    a.SetCapacity(2);
    EXPECT_EQ(a.Capacity(), 2);
    a.TrimExcess();
    EXPECT_EQ(a.Count(), 2);
}

TEST(PointArrayList, SortedAddsPlaceNewPointBeforeEqualOnes) {
    struct Case {
        void (PointArray::*add)(Point);
        Point p;
    };
    const Case cases[] = {
        {&PointArray::AddXSort, Point(2, 9, 9)},
        {&PointArray::AddYSort, Point(9, 2, 9)},
        {&PointArray::AddZSort, Point(9, 9, 2)},
    };
    for (const Case& c : cases) {
        PointArray a{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
        (a.*c.add)(c.p);
        EXPECT_EQ(a[1], c.p);
        (a.*c.add)(Point(5, 5, 5));
        EXPECT_EQ(a.LastPoint(), Point(5, 5, 5));
    }
}

TEST(PointArrayList, AddAndInsertKeepOrderAndAcceptThemselves) {
    PointArray a{{1, 0, 0}, {2, 0, 0}};
    a.Add(a);
    ExpectPointsNear(a, {{1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    PointArray b{{1, 0, 0}, {2, 0, 0}};
    b.Insert(1, b);
    ExpectPointsNear(b, {{1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}});
    const std::vector<Point> more{{7, 0, 0}, {8, 0, 0}};
    b.Insert(4, more);
    b.Add(std::span<const Point>(more));
    EXPECT_EQ(b.Count(), 8);
    EXPECT_EQ(b[4], Point(7, 0, 0));
    EXPECT_EQ(b.ToArray().back(), Point(8, 0, 0));
    // A view into the list's own storage is read before the list moves it.
    PointArray c{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    c.Insert(0, std::span<const Point>(&c[1], 2));
    c.Add(std::span<const Point>(&c[0], 1));
    ExpectPointsNear(c, {{2, 0, 0}, {3, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {2, 0, 0}});
}

TEST(PointArrayConvert, PlanPointsNarrowAndSaturate) {
    const PointArray a{{1.5, -2.25, 9}, {1e300, -1e300, 0}};
    const auto plan = a.ToArray2D();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[0].X, 1.5f);
    EXPECT_EQ(plan[0].Y, -2.25f);
    EXPECT_EQ(plan[1].X, std::numeric_limits<float>::infinity());
    EXPECT_EQ(plan[1].Y, -std::numeric_limits<float>::infinity());
}

TEST(PointArrayConvert, ToLinesClosesOnlyFromThreePoints) {
    struct Case {
        PointArray points;
        bool close;
        std::size_t lines;
    };
    const Case cases[] = {
        {{{0, 0, 0}}, true, 0},
        {{{0, 0, 0}, {1, 0, 0}}, true, 1},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, false, 2},
        {{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, true, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points.ToLines(c.close).size(), c.lines);
    }
    const auto lines = cases[3].points.ToLines(true);
    EXPECT_EQ(lines[2], Line(Point(1, 1, 0), Point(0, 0, 0)));
}

TEST(PointArrayTransform, MoveRotateScaleMirrorAndFlatten) {
    const PointArray a{{1, 2, 3}, {-1, 0, 5}};
    ExpectPointsNear(a + Point(1, 1, 1), {{2, 3, 4}, {0, 1, 6}});
    ExpectPointsNear(a - Point(1, 1, 1), {{0, 1, 2}, {-2, -1, 4}});
    PointArray b = a;
    b *= Matrix::RotationZ(90);
    ExpectPointsNear(b, {{-2, 1, 3}, {0, -1, 5}});
    b *= 2.0;
    b.Scale(1, 0.5, -1);
    ExpectPointsNear(b, {{-4, 1, -6}, {0, -1, -10}});
    b.Reverse(true, false, true);
    ExpectPointsNear(b, {{4, 1, 6}, {0, -1, 10}});
    ExpectPointsNear(b.GetZClear(7), {{4, 1, 7}, {0, -1, 7}});
    b.ZClear();
    ExpectPointsNear(b.GetReverse(), {{0, -1, 0}, {4, 1, 0}});
    b += Point(0, 0, 1);
    b.Reverse();
    ExpectPointsNear(b, {{0, -1, 1}, {4, 1, 1}});
}

TEST(PointArraySort, OrdersAlongVectorWithNaNLast) {
    PointArray a{{3, 0, 0}, {NaN, 0, 0}, {-1, 5, 0}, {2, -7, 0}};
    a.Sort(Point(-2, 0, 0));
    EXPECT_EQ(a[0], Point(3, 0, 0));
    EXPECT_EQ(a[1], Point(2, -7, 0));
    EXPECT_EQ(a[2], Point(-1, 5, 0));
    EXPECT_TRUE(a[3].IsNaN());
}

TEST(PointComparerCompare, SignOfPositionDifference) {
    struct Case {
        Point x;
        Point y;
        int expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {2, 0, 0}, -1},  {{2, 0, 0}, {1, 9, 9}, 1},   {{1, 5, 0}, {1, -5, 3}, 0},
        {{NaN, 0, 0}, {1, 0, 0}, 1}, {{1, 0, 0}, {NaN, 0, 0}, 1},
    };
    const PointComparer comparer(Point(3, 0, 0));
    for (const Case& c : cases) {
        EXPECT_EQ(comparer.Compare(c.x, c.y), c.expected);
    }
    EXPECT_EQ(PointComparer(Point::Empty).Compare(Point(1, 0, 0), Point(2, 0, 0)), 0);
}

} // namespace
} // namespace Ostrel::Math
