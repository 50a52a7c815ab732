#include "ostrel/math/collection/PointArray.h"

#include "PointArrayExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointsNear;

TEST(PointArrayOffset, ClosedOutlinesGrowOutwardsEitherWay) {
    const PointArray ccw{{0, 0, 0}, {10, 0, 1}, {10, 10, 2}, {0, 10, 3}};
    ExpectPointsNear(ccw.ExpendXY(1.0), {{-1, -1, 0}, {11, -1, 1}, {11, 11, 2}, {-1, 11, 3}});
    ExpectPointsNear(ccw.GetReverse().ExpendXY(1.0), {{-1, 11, 3}, {11, 11, 2}, {11, -1, 1}, {-1, -1, 0}});
    ExpectPointsNear(ccw.ExpendXY(-1.0), {{1, 1, 0}, {9, 1, 1}, {9, 9, 2}, {1, 9, 3}});
}

TEST(PointArrayOffset, OpenPolylinesMoveToTheRight) {
    const PointArray open{{0, 0, 0}, {10, 0, 0}, {10, 10, 4}};
    ExpectPointsNear(open.ExpendXY(false, 1.0), {{0, -1, 0}, {11, -1, 0}, {11, 10, 4}});
    const PointArray two{{0, 0, 5}, {10, 0, 7}};
    ExpectPointsNear(two.ExpendXY(false, 1.0), {{0, -1, 5}, {10, -1, 7}});
}

TEST(PointArrayOffset, StraightVerticesAndNearDuplicates) {
    // The offset lines at a straight-through vertex are parallel: the corner is the offset vertex.
    const PointArray run{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    ExpectPointsNear(run.ExpendXY(1.0), {{-1, -1, 0}, {5, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}});
    // A near duplicate (and the closing repeat) is dropped before offsetting.
    const PointArray dup{{0, 0, 0}, {10, 0, 0}, {10.0005, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0.0001, 0}};
    ExpectPointsNear(dup.ExpendXY(1.0), {{-1, -1, 0}, {11, -1, 0}, {11, 11, 0}, {-1, 11, 0}});
}

TEST(PointArrayOffset, TooFewPointsGiveEmpty) {
    struct Case {
        PointArray points;
        bool closed;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {10, 0, 0}}, true},
        {{{0, 0, 0}, {10, 0, 0}, {10, 0.0001, 0}}, true},
        {{{0, 0, 0}}, false},
        {{{0, 0, 0}, {0.0001, 0, 9}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.points.ExpendXY(c.closed, 1.0).Count(), 0);
    }
}

} // namespace
} // namespace Ostrel::Math
