#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/platform/Exceptions.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <climits>
#include <type_traits>
#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPoints2DNear;

TEST(Point2DArrayList, CopiesAreDeepAndSelfCopyIsANoOp) {
    Point2DArray a{{1, 2}, {3, 4}};
    Point2DArray b = a;
    b[0].X = 99;
    EXPECT_EQ(a[0].X, 1.0);
    Point2DArray c = a.Clone();
    c.Add(Point2D(5, 6));
    EXPECT_EQ(a.Count(), 2);
    a.Copy(a);
    EXPECT_EQ(a, (Point2DArray{{1, 2}, {3, 4}}));
    a.Copy(c);
    EXPECT_EQ(a, c);
    static_assert(std::is_nothrow_move_constructible_v<Point2DArray>);
}

TEST(Point2DArrayList, IndicesOutsideTheListRaise) {
    Point2DArray a{{1, 2}};
    EXPECT_THROW((void)a[1], System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)a[-1], System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(2, Point2D()), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveAt(1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveRange(0, 2), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.SetCapacity(0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(Point2DArray(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)a.IsLeft(1, Point2D()), System::ArgumentOutOfRangeException);
    a[0] = Point2D(7, 8);
    EXPECT_EQ(a[0], Point2D(7, 8));
}

TEST(Point2DArrayList, AddAndInsertKeepOrderAlsoFromItself) {
    Point2DArray a{{0, 0}, {1, 1}};
    a.Add(a);
    ExpectPoints2DNear(a, {{0, 0}, {1, 1}, {0, 0}, {1, 1}});
    a.Insert(1, a);
    EXPECT_EQ(a.Count(), 8);
    EXPECT_EQ(a[1], Point2D(0, 0));
    EXPECT_EQ(a[5], Point2D(1, 1));
    const std::vector<System::Drawing::PointF> floats{{0.5f, 1.5f}, {2.5f, 3.5f}};
    Point2DArray b;
    b.Add(floats);
    b.Add(System::Drawing::PointF{4.5f, 5.5f});
    b.Insert(0, std::vector<Point2D>{{9, 9}});
    ExpectPoints2DNear(b, {{9, 9}, {0.5, 1.5}, {2.5, 3.5}, {4.5, 5.5}});
    b.RemoveRange(1, 2);
    ExpectPoints2DNear(b, {{9, 9}, {4.5, 5.5}});
}

TEST(Point2DArrayList, ConversionsAndCapacity) {
    const Point2DArray fromPoints(PointArray{{1, 2, 3}, {4, 5, 6}});
    ExpectPoints2DNear(fromPoints, {{1, 2}, {4, 5}});
    const PointArray back = fromPoints.GetPointArray();
    EXPECT_EQ(back[1], Point(4, 5, 0));
    const std::vector<System::Drawing::PointF> floats = Point2DArray{{0.1, 1e300}}.ToPointFArray();
    EXPECT_EQ(floats[0].X, 0.1f);
    EXPECT_TRUE(floats[0].Y > 3e38f); // saturates to infinity
    Point2DArray a(10);
    EXPECT_GE(a.Capacity(), 10);
    a.Add(Point2D(1, 1));
    a.SetCapacity(1);
    EXPECT_EQ(a.Capacity(), 1);
    EXPECT_EQ(a.ToArray(), std::vector<Point2D>{Point2D(1, 1)});
    int visited = 0;
    for (const Point2D p : fromPoints) {
        visited += p.X > 0 ? 1 : 0;
    }
    EXPECT_EQ(visited, 2);
}

TEST(Point2DArrayList, CentreAndBoundsOfEmptyAndFilledLists) {
    const Point2DArray empty;
    EXPECT_EQ(empty.CenterPoint(), Point2D::Empty);
    EXPECT_EQ(empty.Maximum(), Point2D::Empty);
    EXPECT_EQ(empty.Minimum(), Point2D::Empty);
    const Point2DArray a{{-1, 5}, {3, -2}, {1, 0}};
    EXPECT_EQ(a.CenterPoint(), Point2D(1, 1));
    EXPECT_EQ(a.Maximum(), Point2D(3, 5));
    EXPECT_EQ(a.Minimum(), Point2D(-1, -2));
}

TEST(Point2DArrayList, ContainsAndExceptWithUseTheTolerance) {
    Point2DArray a{{0, 0}, {1, 0}, {2, 0}, {1.0009, 0.0009}};
    EXPECT_TRUE(a.Contains(Point2D(2.0009, 0)));
    EXPECT_FALSE(a.Contains(Point2D(2.0011, 0)));
    a.ExceptWith(Point2DArray{{1, 0}, {5, 5}});
    ExpectPoints2DNear(a, {{0, 0}, {2, 0}});
    a.ExceptWith(a);
    EXPECT_EQ(a.Count(), 0);
}

TEST(Point2DArrayList, Transformations) {
    Point2DArray a{{1, 2}, {3, 4}};
    a.Reverse();
    ExpectPoints2DNear(a, {{3, 4}, {1, 2}});
    a.Reverse(true, false);
    ExpectPoints2DNear(a, {{-3, 4}, {-1, 2}});
    a.Move(Point2D(3, -4));
    ExpectPoints2DNear(a, {{0, 0}, {2, -2}});
    a *= 2.0;
    ExpectPoints2DNear(a, {{0, 0}, {4, -4}});
    a.Rotate(90.0);
    ExpectPoints2DNear(a, {{0, 0}, {4, 4}}, 1e-12);
}

TEST(Point2DArrayList, CorrectIndexByLoopWrapsAnyIndexAndRefusesAnEmptyList) {
    const Point2DArray a{{0, 0}, {1, 0}, {2, 0}};
    struct Case {
        int index;
        int expected;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {3, 0}, {-1, 2}, {-3, 0}, {7, 1}, {INT_MAX, 1}, {INT_MIN, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(a.CorrectIndexByLoop(c.index), c.expected) << c.index;
    }
    EXPECT_THROW((void)Point2DArray().CorrectIndexByLoop(0), System::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Ostrel::Math
