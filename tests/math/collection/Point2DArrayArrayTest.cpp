#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

const Point2DArray Square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const Point2DArray Triangle{{5, 0}, {6, 0}, {5, 1}};
const Point2DArray Segment{{9, 9}, {8, 8}};

TEST(Point2DArrayArrayValues, ListsOwnTheirPolygons) {
    Point2DArray polygon = Square;
    Point2DArrayArray a;
    a.Add(polygon);
    polygon[0] = Point2D(7, 7); // the caller's polygon, not the list's
    EXPECT_EQ(a[0], Square);

    Point2DArrayArray b{Triangle};
    b.Add(a);
    b[1].Move(Point2D(10, 0));
    EXPECT_EQ(a[0], Square); // Add(Point2DArrayArray) copies

    const Point2DArrayArray clone = b.Clone();
    b[0].Clear();
    EXPECT_EQ(clone[0], Triangle);

    a.Copy(clone);
    EXPECT_EQ(a, clone);
    a[0].Clear();
    EXPECT_EQ(clone[0], Triangle); // Copy is deep as well
    a.Copy(a);
    EXPECT_EQ(a.Count(), 2);
}

TEST(Point2DArrayArrayList, AddAndInsertKeepOrder) {
    Point2DArrayArray a(std::vector<Point2DArray>{Square, Triangle});
    const std::vector<Point2DArray> more{Segment, Square};
    a.Insert(1, Segment);
    a.Insert(0, std::span<const Point2DArray>(more));
    a.Add(std::span<const Point2DArray>(more));
    a.Insert(a.Count(), a); // the list itself, at its end
    EXPECT_EQ(a.ToList(),
              (std::vector<Point2DArray>{Segment, Square, Square, Segment, Triangle, Segment, Square, Segment,
                                         Square, Square, Segment, Triangle, Segment, Square}));
    a.RemoveAt(0);
    std::vector<Point2DArray> seen;
    for (const Point2DArray& polygon : std::as_const(a)) {
        seen.push_back(polygon);
    }
    EXPECT_EQ(seen, a.ToArray());
    EXPECT_EQ(seen.front(), Square);
    a.Clear();
    EXPECT_EQ(a.Count(), 0);
}

TEST(Point2DArrayArrayList, BadIndicesRaise) {
    Point2DArrayArray a{Square};
    EXPECT_THROW((void)a[1], System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)std::as_const(a)[-1], System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(2, Triangle), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(-1, a), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveAt(1), System::ArgumentOutOfRangeException);
    EXPECT_EQ(a.Count(), 1);
}

TEST(Point2DArrayArrayQueries, ContainsTheSameRingFromAnyStartInTheSameDirection) {
    const Point2DArrayArray a{Triangle, Square};
    struct Case {
        const char* name;
        Point2DArray ring;
        bool expected;
    };
    const Case cases[] = {
        {"as stored", Square, true},
        {"other start vertex", {{1, 1}, {0, 1}, {0, 0}, {1, 0}}, true},
        {"reversed", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, false},
        {"within tolerance", {{1, 0.0009}, {1, 1}, {0, 1}, {0, 0}}, true},
        {"beyond tolerance", {{1, 0.001}, {1, 1}, {0, 1}, {0, 0}}, false},
        {"a vertex fewer", {{1, 0}, {1, 1}, {0, 1}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a.Contains(c.ring), c.expected);
    }
    EXPECT_FALSE(Point2DArrayArray().Contains(Square));
}

} // namespace
} // namespace Ostrel::Math
