#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"

#include "PointArrayExpect.h"

#include <gtest/gtest.h>

#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointsNear;

TEST(PointArrayCleanUp, RemoveNearPointReportsPositionsAtRemoval) {
    PointArray a{{0, 0, 0}, {0, 0, 0.0005}, {5, 0, 0}, {0, 0, 0.0009}};
    std::vector<int> removed;
    EXPECT_TRUE(a.RemoveNearPoint(true, removed));
    ExpectPointsNear(a, {{0, 0, 0}, {5, 0, 0}});
    EXPECT_EQ(removed, (std::vector<int>{1, 2}));
    EXPECT_FALSE(a.RemoveNearPoint(true, removed));
    EXPECT_EQ(removed.size(), 2u);
}

TEST(PointArrayCleanUp, NearRunsKeepTheirFirstPoint) {
    struct Case {
        bool xy;
        bool loop;
        PointArray points;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        // A run creeping along by 0.0006 each step is measured against its first point.
        {false, false, {{0, 0, 0}, {0.0006, 0, 0}, {0.0012, 0, 0}}, {{0, 0, 0}, {0.0012, 0, 0}}},
        {false, false, {{0, 0, 0}, {5, 0, 0}, {0, 0, 0.0001}}, {{0, 0, 0}, {5, 0, 0}, {0, 0, 0.0001}}},
        {false, true, {{0, 0, 0}, {0, 0, 0.0001}}, {{0, 0, 0}}},
        {true,
         true,
         {{0, 0, 0}, {0.0005, 0, 50}, {5, 0, 0}, {5, 5, 0}, {0, 0.0009, 9}},
         {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}},
    };
    for (const Case& c : cases) {
        PointArray a = c.points;
        if (c.xy) {
            a.RemoveNearPointXY(c.loop);
        } else {
            a.RemoveNearPoint(c.loop);
        }
        ExpectPointsNear(a, c.expected);
    }
}

TEST(PointArrayCleanUp, RemoveOnLinePointNeedsExactStraightnessByDefault) {
    const PointArray bent{{0, 0, 0}, {1, 0, 0}, {2, 0, 0.0000001}};
    PointArray a = bent;
    a.RemoveOnLinePoint(false);
    EXPECT_EQ(a.Count(), 3);
    a.RemoveOnLinePoint(false, Calc::VectorEpsilon);
    ExpectPointsNear(a, {{0, 0, 0}, {2, 0, 0.0000001}});

    PointArray straight{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}};
    straight.RemoveOnLinePoint();
    ExpectPointsNear(straight, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});

    // Closed: the first point sits on the straight closing run and goes too.
    PointArray loop{{5, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    loop.RemoveOnLinePoint(true);
    ExpectPointsNear(loop, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});

    // A near duplicate takes the middle point B with it; a reversal is no straight continuation.
    PointArray spike{{0, 0, 0}, {5, 0, 0}, {5.0004, 0, 0}, {2, 0, 0}};
    spike.RemoveOnLinePoint(false);
    ExpectPointsNear(spike, {{0, 0, 0}, {5.0004, 0, 0}, {2, 0, 0}});
}

TEST(PointArrayCleanUp, RemoveCurvePointThinsPointsBetweenTheirNeighbours) {
    struct Case {
        PointArray points;
        std::vector<Point> expected;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {5, 0.05, 0}, {10, 0, 0}}, {{0, 0, 0}, {10, 0, 0}}},
        {{{0, 0, 0}, {12, 0.05, 0}, {10, 0, 0}}, {{0, 0, 0}, {12, 0.05, 0}, {10, 0, 0}}},
        {{{0, 0, 0}, {5, 0.2, 0}, {10, 0, 0}}, {{0, 0, 0}, {5, 0.2, 0}, {10, 0, 0}}},
        // A dense shallow arc collapses onto its chord over repeated passes.
        {{{0, 0, 0}, {1, 0.03, 0}, {2, 0.04, 0}, {3, 0.03, 0}, {4, 0, 0}}, {{0, 0, 0}, {4, 0, 0}}},
        // At 10^6 the sideways offset is still measured correctly.
        {{{1e6, 1e6, 0}, {1e6 + 5, 1e6 + 0.05, 0}, {1e6 + 10, 1e6, 0}}, {{1e6, 1e6, 0}, {1e6 + 10, 1e6, 0}}},
    };
    for (const Case& c : cases) {
        PointArray a = c.points;
        a.RemoveCurvePoint(0.1);
        ExpectPointsNear(a, c.expected);
    }
}

TEST(PointArrayCleanUp, RemovePointFamily) {
    PointArray same{{0, 0, 0}, {1, 0, 0}, {0, 0, 0.0005}, {1, 0.0002, 0}};
    same.RemoveSamePoint();
    ExpectPointsNear(same, {{0, 0, 0}, {1, 0, 0}});

    PointArray a{{1, 1, 1}, {2, 0, 0}, {1.0005, 1, 1}, {5, 0, 0}};
    a.RemovePoint(Point(1, 1, 1));
    ExpectPointsNear(a, {{2, 0, 0}, {5, 0, 0}});

    PointArray b{{0, 0, 0}, {3, 0, 0}, {3, 0.01, 0}, {10.0005, 0, 0}, {11, 0, 0}};
    b.RemovePoint(Point(0, 0, 0), Point(10, 0, 0));
    ExpectPointsNear(b, {{3, 0.01, 0}, {11, 0, 0}});

    // Seen from the front (X, Z in the plan), points differing only in depth Y coincide.
    PointArray c{{1, 5, 2}, {1, -9, 2}, {1, 0, 3}};
    c.RemovePointXY(Point(1, 0, 2), Matrix::ToPlane(Point::YVector, Point::XVector));
    ExpectPointsNear(c, {{1, 0, 3}});

    PointArray d{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}};
    d.RemovePointTail(Point(1, 0, 0.0001));
    ExpectPointsNear(d, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    d.RemovePointTail(Point(9, 9, 9));
    EXPECT_EQ(d.Count(), 3);
}

TEST(PointArrayCleanUp, SimplificationKeepsEndsAndCorners) {
    PointArray a{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    a.Simplification(0.01);
    ExpectPointsNear(a, {{0, 0, 0}, {2, 0, 0}});
    PointArray corner{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    corner.Simplification(0.01);
    EXPECT_EQ(corner.Count(), 3);
    PointArray cluster{{0, 0, 0}, {0.001, 0, 0}, {0.002, 0.001, 0}, {0.003, 0.003, 0}};
    cluster.Simplification(0.01); // the interior cluster goes in pass 1
    ExpectPointsNear(cluster, {{0, 0, 0}, {0.003, 0.003, 0}});
}

TEST(PointArrayCleanUp, RoundAndUnionPointsComparesRoundedNeighbours) {
    PointArray a{{0.2, 0, 0}, {0.4, 0, 0}, {5, 0, 0}, {0.3, 0, 0}};
    a.RoundAndUnionPoints(0, 0.001, true);
    ExpectPointsNear(a, {{5, 0, 0}, {0, 0, 0}});
    PointArray b{{0.2, 0, 0}, {0.4, 0, 0}, {5, 0, 0}, {0.3, 0, 0}};
    b.RoundAndUnionPoints(0, 0.001, false);
    ExpectPointsNear(b, {{0, 0, 0}, {5, 0, 0}, {0, 0, 0}});
}

} // namespace
} // namespace Ostrel::Math
