#include "ostrel/math/collection/PointFArray.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace Ostrel::Math {
namespace {

TEST(PointFArrayList, CopiesAreDeep) {
    PointFArray a{{1, 2, 3}, {4, 5, 6}};
    PointFArray b = a.Clone();
    b[0].X = 99;
    EXPECT_EQ(a[0].X, 1.0f);
    a.Copy(a);
    EXPECT_EQ(a, (PointFArray{{1, 2, 3}, {4, 5, 6}}));
    a.Copy(b);
    EXPECT_TRUE(a.IsEqual(b));
}

TEST(PointFArrayList, IsEqualIsExactIndexByIndex) {
    const PointFArray a{{1, 2, 3}, {4, 5, 6}};
    const float nextAfterOne = std::nextafter(1.0f, 2.0f);
    EXPECT_TRUE(a.IsEqual(PointFArray{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_FALSE(a.IsEqual(PointFArray{{nextAfterOne, 2, 3}, {4, 5, 6}}));
    EXPECT_FALSE(a.IsEqual(PointFArray{{4, 5, 6}, {1, 2, 3}}));
    EXPECT_FALSE(a.IsEqual(PointFArray{{1, 2, 3}}));
}

TEST(PointFArrayList, AddAndInsertKeepOrderAndAcceptThemselves) {
    PointFArray a{{1, 0, 0}, {2, 0, 0}};
    a.Insert(1, a);
    a.Add(a);
    EXPECT_EQ(a,
              (PointFArray{
                  {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}}));
    PointFArray b(4);
    const std::vector<PointF> more{{7, 0, 0}, {8, 0, 0}};
    b.Add(PointF(1, 0, 0));
    b.Insert(0, std::span<const PointF>(more));
    b.Add(std::span<const PointF>(more));
    b.Insert(5, PointF(9, 0, 0));
    b.RemoveAt(2);
    EXPECT_EQ(b.ToArray(), (std::vector<PointF>{{7, 0, 0}, {8, 0, 0}, {7, 0, 0}, {8, 0, 0}, {9, 0, 0}}));
    b.Clear();
    EXPECT_EQ(b.Count(), 0);
}

TEST(PointFArrayList, BadIndicesRaise) {
    PointFArray a{{1, 0, 0}};
    EXPECT_THROW((void)a[1], System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)a[-1], System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(2, PointF()), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(-1, a), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveAt(1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(PointFArray(-1), System::ArgumentOutOfRangeException);
    EXPECT_EQ(a.Count(), 1);
}

TEST(PointFArrayValues, CenterPointSumsInSinglePrecision) {
    EXPECT_EQ(PointFArray().CenterPoint(), PointF::Empty);
    EXPECT_EQ((PointFArray{{1, 2, 3}, {2, 4, 6}}).CenterPoint(), PointF(1.5f, 3, 4.5f));
    // 2^24 + 1 rounds back to 2^24 in float: the sum stays 2^24, not 2^24 + 2.
    const PointF c = PointFArray{{16777216.0f, 0, 0}, {1, 0, 0}, {1, 0, 0}}.CenterPoint();
    EXPECT_EQ(c.X, 16777216.0f / 3.0f);
}

TEST(PointFArrayValues, MoveAndConversions) {
    PointFArray a{{1, 2, 3}, {-1, -2, -3}};
    a.Move(PointF(1, 1, 1));
    EXPECT_EQ(a, (PointFArray{{2, 3, 4}, {0, -1, -2}}));
    const auto plan = a.ToArray2D();
    ASSERT_EQ(plan.size(), 2u);
    EXPECT_EQ(plan[1].X, 0.0f);
    EXPECT_EQ(plan[1].Y, -1.0f);
}

TEST(PointFArrayCleanUp, RemovesRepeatsAndNearPoints) {
    struct Case {
        const char* name;
        void (PointFArray::*clean)();
        PointFArray input;
        PointFArray expected;
    };
    const Case cases[] = {
        {"same: no closing comparison, near stays",
         &PointFArray::RemoveContinueSamePoint,
         {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1.0001f}, {0, 0, 0}},
         {{0, 0, 0}, {0, 0, 1}, {0, 0, 1.0001f}, {0, 0, 0}}},
        {"same XY: Z ignored",
         &PointFArray::RemoveContinueSamePointXY,
         {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 5}, {1, 0.0001f, 5}, {0, 0, 0}},
         {{0, 0, 0}, {1, 0, 0}, {1, 0.0001f, 5}, {0, 0, 0}}},
        {"near: later points, adjacent or not",
         &PointFArray::RemoveNearPoint,
         {{0, 0, 0}, {1, 0, 0}, {0.0005f, 0, 0}},
         {{0, 0, 0}, {1, 0, 0}}},
        // A removed point removes nothing: 0.0016 is compared with 0 only.
        {"near: only kept points count",
         &PointFArray::RemoveNearPoint,
         {{0, 0, 0}, {0.0008f, 0, 0}, {0.0016f, 0, 0}, {1, 1, 1}, {1, 1, 1.0009f}},
         {{0, 0, 0}, {0.0016f, 0, 0}, {1, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointFArray a = c.input;
        (a.*c.clean)();
        EXPECT_EQ(a, c.expected);
    }
}

TEST(PointFArraySort, OrdersAlongTheVectorFromTheFirstPoint) {
    struct Case {
        const char* name;
        PointF vector;
        PointFArray input;
        PointFArray expected;
    };
    const Case cases[] = {
        {"keys 0, -4, -2", {1, 0, 0}, {{5, 0, 0}, {1, 0, 0}, {3, 0, 0}}, {{1, 0, 0}, {3, 0, 0}, {5, 0, 0}}},
        {"reversed vector", {-2, 0, 0}, {{1, 0, 0}, {3, 0, 0}, {2, 0, 0}}, {{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}},
        {"along Y, X ignored",
         {0, 1, 0},
         {{9, 2, 0}, {0, 1, 0}, {5, 3, 0}},
         {{0, 1, 0}, {9, 2, 0}, {5, 3, 0}}},
        // Exchanges, not a stable sort: the last point swaps with (2, 1), which then
        // lands behind (2, 2).
        {"equal keys",
         {1, 0, 0},
         {{0, 0, 0}, {2, 1, 0}, {2, 2, 0}, {1, 0, 0}},
         {{0, 0, 0}, {1, 0, 0}, {2, 2, 0}, {2, 1, 0}}},
        {"zero vector", {0, 0, 0}, {{3, 0, 0}, {1, 0, 0}}, {{3, 0, 0}, {1, 0, 0}}},
        {"one point", {1, 0, 0}, {{3, 0, 0}}, {{3, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointFArray a = c.input;
        a.Sort(c.vector);
        EXPECT_EQ(a, c.expected);
    }
}

TEST(PointFArraySort, NaNKeysNeverSwap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    PointFArray a{{2, 0, 0}, {nan, 0, 0}, {1, 0, 0}};
    a.Sort(PointF(1, 0, 0));
    EXPECT_EQ(a[0].X, 1.0f);
    EXPECT_TRUE(std::isnan(a[1].X));
    EXPECT_EQ(a[2].X, 2.0f);
}

} // namespace
} // namespace Ostrel::Math
