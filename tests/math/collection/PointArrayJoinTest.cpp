#include "ostrel/math/collection/PointArray.h"

#include "PointArrayExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointsNear;

TEST(PointArrayJoin, SharedEdgeRunOppositeWay) {
    PointArray a{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const PointArray b{{1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}};
    EXPECT_EQ(a.Join(b, 0.001), 2);
    ExpectPointsNear(a, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}});

    // The shared edge is the closing one: the points go in at the front.
    PointArray c{{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(c.Join(b, 0.001), 0);
    ExpectPointsNear(c, {{2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}});

    // The same direction of travel, or no shared edge, joins nothing.
    PointArray d{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    EXPECT_EQ(d.Join(b.GetReverse(), 0.001), -1);
    EXPECT_EQ(d.Join(b + Point(5, 0, 0), 0.001), -1);
    EXPECT_EQ(d.Join(PointArray(), 0.001), -1);
    EXPECT_EQ(d.Count(), 4);
}

TEST(PointArrayJoin, SharedChainReportsTheEdit) {
    PointArray a{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    const PointArray b{{2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}};
    int removeIndex = -9, removeCount = -9, insertIndex = -9, insertCount = -9;
    EXPECT_TRUE(a.Join(b, 0.001, removeIndex, removeCount, insertIndex, insertCount));
    EXPECT_EQ(removeIndex, 2);
    EXPECT_EQ(removeCount, 0);
    EXPECT_EQ(insertIndex, 2);
    EXPECT_EQ(insertCount, 2);
    ExpectPointsNear(a, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {0, 2, 0}});

    // A chain of three shared vertices drops the middle one.
    PointArray l{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}, {0, 2, 0}};
    const PointArray r{{2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {2, 1, 0}};
    EXPECT_TRUE(l.Join(r, 0.001, removeIndex, removeCount, insertIndex, insertCount));
    EXPECT_EQ(removeCount, 1);
    EXPECT_EQ(insertCount, 2);
    ExpectPointsNear(l, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {2, 2, 0}, {0, 2, 0}});
}

TEST(PointArrayJoin, SharedChainFailureLeavesOutputsAlone) {
    PointArray a{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    int removeIndex = -9, removeCount = -9, insertIndex = -9, insertCount = -9;
    // One shared vertex only.
    EXPECT_FALSE(a.Join(PointArray{{2, 2, 0}, {4, 2, 0}, {4, 4, 0}}, 0.001, removeIndex, removeCount,
                        insertIndex, insertCount));
    EXPECT_FALSE(a.Join(PointArray(), 0.001, removeIndex, removeCount, insertIndex, insertCount));
    EXPECT_EQ(removeIndex, -9);
    EXPECT_EQ(insertCount, -9);
    EXPECT_EQ(a.Count(), 4);
    // Joining an outline with itself stays within the list.
    PointArray self = a;
    (void)self.Join(self, 0.001, removeIndex, removeCount, insertIndex, insertCount);
    EXPECT_LE(self.Count(), 8);
}

TEST(PointArrayJoin, PolylinesMeetAtTheirEnds) {
    struct Case {
        PointArray polyline;
        bool joined;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {-1, 0, 0}, {-2, 0, 0}}, true, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {{{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0.0005}}, true, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, true, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {{{3, 0, 0}, {2, 0, 0}, {1, 0, 0}}, true, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}},
        {{{5, 0, 0}, {6, 0, 0}}, false, {{0, 0, 0}, {1, 0, 0}}},
        {{{1, 0, 0}}, false, {{0, 0, 0}, {1, 0, 0}}},
    };
    for (const Case& c : cases) {
        PointArray a{{0, 0, 0}, {1, 0, 0}};
        EXPECT_EQ(a.JoinPolyline(c.polyline), c.joined);
        ExpectPointsNear(a, c.expected);
    }
    PointArray self{{0, 0, 0}, {1, 0, 0}};
    EXPECT_TRUE(self.JoinPolyline(self));
    ExpectPointsNear(self, {{1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
}

} // namespace
} // namespace Ostrel::Math
