#include "ostrel/math/collection/JointLine.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

using Segment = std::pair<PointF, PointF>;

TEST(JointLineAddLine, ChainsAndMergesSegments) {
    struct Case {
        const char* name;
        std::vector<Segment> segments;
        std::vector<PointFArray> expected;
    };
    const Case cases[] = {
        {"single segment", {{{0, 0, 0}, {1, 0, 0}}}, {{{0, 0, 0}, {1, 0, 0}}}},
        {"loose segments stay apart",
         {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}},
         {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}}},
        {"gap closed: end meets a later first point",
         {{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}, {3, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}},
         {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}},
        {"end meets a later last point: reversed",
         {{{0, 0, 0}, {1, 0, 0}}, {{4, 0, 0}, {3, 0, 0}}, {{3, 0, 0}, {2, 0, 0}}, {{1, 0, 0}, {2, 0, 0}}},
         {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}}},
        {"front meets a later first point: reversed",
         {{{1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 2, 0}}, {{1, 0, 0}, {0, 0, 0}}},
         {{{0, 2, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
        {"front meets a later last point",
         {{{1, 0, 0}, {2, 0, 0}}, {{0, 2, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 0}}, {{0, 0, 0}, {1, 0, 0}}},
         {{{0, 2, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
        // Both later polylines end near (2, 0), 0.0012 apart from each other: the first
        // one merges, the other stays.
        {"one merge only",
         {{{0, 0, 0}, {1, 0, 0}},
          {{1.9994f, 0, 0}, {3, 0, 0}},
          {{2, 1, 0}, {2.0006f, 0, 0}},
          {{1, 0, 0}, {2, 0, 0}}},
         {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{2, 1, 0}, {2.0006f, 0, 0}}}},
        {"near end: the polyline's own point stays",
         {{{0, 0, 0}, {1, 0, 0}}, {{1.0005f, 0, 0}, {2, 0, 0}}},
         {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}}},
        {"retracing is not recognised",
         {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}},
         {{{1, 0, 0}, {0, 0, 0}, {1, 0, 0}}}},
        {"never closed onto itself",
         {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {1, 1, 0}}, {{1, 1, 0}, {0, 0, 0}}},
         {{{1, 1, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        JointLine joint;
        for (const auto& [p1, p2] : c.segments) {
            joint.AddLine(p1, p2);
        }
        EXPECT_EQ(joint.Items(), c.expected);
    }
}

// A joiner restored from its polylines chains on exactly as the one it was taken from.
TEST(JointLineConstruct, RestoredJoinerChainsOnAsTheOriginal) {
    JointLine original;
    original.AddLine(PointF(0, 0, 0), PointF(1, 0, 0));
    original.AddLine(PointF(3, 0, 0), PointF(2, 0, 0));
    JointLine restored(original.Items());
    for (JointLine* joint : {&original, &restored}) {
        joint->AddLine(PointF(1, 0, 0), PointF(2, 0, 0));
    }
    EXPECT_EQ(restored.Items(), original.Items());
    EXPECT_EQ(restored.Items(), (std::vector<PointFArray>{{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}}));
    EXPECT_THROW(JointLine(std::vector<PointFArray>{{{0, 0, 0}, {1, 0, 0}}, {{2, 0, 0}}}),
                 System::ArgumentException);
    EXPECT_THROW(JointLine(std::vector<PointFArray>{PointFArray{}}), System::ArgumentException);
}

TEST(JointLineMove, MovesEveryPolyline) {
    JointLine joint;
    joint.AddLine(PointF(0, 0, 0), PointF(1, 0, 0));
    joint.AddLine(PointF(5, 5, 0), PointF(6, 5, 0));
    joint.Move(PointF(1, 2, 3));
    EXPECT_EQ(joint.Items(), (std::vector<PointFArray>{{{1, 2, 3}, {2, 2, 3}}, {{6, 7, 3}, {7, 7, 3}}}));
}

} // namespace
} // namespace Ostrel::Math
