#include "ostrel/math/collection/PointRArray.h"
#include "ostrel/platform/Exceptions.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math {
namespace {

struct Vertex {
    Point p;
    double r;
};

PointRArray Make(const std::vector<Vertex>& vertices) {
    PointRArray a;
    for (const Vertex& v : vertices) {
        a.Add(v.p, v.r);
    }
    return a;
}

void ExpectVertices(const PointRArray& actual, const std::vector<Vertex>& expected) {
    ASSERT_EQ(actual.Count(), static_cast<int>(expected.size()));
    ASSERT_EQ(actual.PointArray().Count(), actual.Count());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int at = static_cast<int>(i);
        EXPECT_EQ(actual[at], expected[i].p) << "vertex " << i;
        EXPECT_EQ(actual.Radius(at), expected[i].r) << "vertex " << i;
    }
}

TEST(PointRArrayList, RadiiFollowTheirVertices) {
    PointRArray a = Make({{{0, 0, 0}, 1}, {{1, 0, 0}, 2}});
    a.Insert(1, Point(5, 0, 0), 7);
    a.Insert(3, Point(9, 0, 0), 9);
    a.Add(a);
    a.RemoveAt(0);
    ExpectVertices(a, {{{5, 0, 0}, 7},
                       {{1, 0, 0}, 2},
                       {{9, 0, 0}, 9},
                       {{0, 0, 0}, 1},
                       {{5, 0, 0}, 7},
                       {{1, 0, 0}, 2},
                       {{9, 0, 0}, 9}});
    a[0].Z = 3;
    EXPECT_EQ(a.PointArray()[0], Point(5, 0, 3)); // the internal list, not a copy
    EXPECT_EQ(&a.PointArray(), &std::as_const(a).PointArray());
}

TEST(PointRArrayList, BadIndicesRaiseAndChangeNothing) {
    PointRArray a = Make({{{0, 0, 0}, 1}});
    EXPECT_THROW((void)a[1], System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)a.Radius(-1), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.Insert(2, Point(), 0), System::ArgumentOutOfRangeException);
    EXPECT_THROW(a.RemoveAt(1), System::ArgumentOutOfRangeException);
    ExpectVertices(a, {{{0, 0, 0}, 1}});
}

struct CleanUpCase {
    const char* name;
    std::vector<Vertex> input;
    double epsilon;
    std::vector<Vertex> expected;
};

void ExpectCleanUp(void (PointRArray::*clean)(double), std::span<const CleanUpCase> cases) {
    for (const CleanUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        PointRArray a = Make(c.input);
        (a.*clean)(c.epsilon);
        ExpectVertices(a, c.expected);
    }
}

TEST(PointRArrayCleanUp, RemoveNearPointKeepsTheVertexWithARadius) {
    const CleanUpCase cases[] = {
        {"later has radius",
         {{{0, 0, 0}, 0}, {{0, 0, 0.0005}, 5}, {{10, 0, 0}, 0}},
         0.001,
         {{{0, 0, 0.0005}, 5}, {{10, 0, 0}, 0}}},
        {"earlier has radius",
         {{{0, 0, 0}, 5}, {{0, 0, 0.0005}, 0}, {{10, 0, 0}, 0}},
         0.001,
         {{{0, 0, 0}, 5}, {{10, 0, 0}, 0}}},
        // The survivor is compared with the next vertex, so a drifting run collapses
        // onto its last vertex with a radius.
        {"survivor compared on",
         {{{0, 0, 0}, 0}, {{0.0006, 0, 0}, 1}, {{0.0012, 0, 0}, 2}, {{0.0015, 0, 0}, 0}},
         0.001,
         {{{0.0012, 0, 0}, 2}}},
        {"strict tolerance",
         {{{0, 0, 0}, 0}, {{0.001, 0, 0}, 0}},
         0.001,
         {{{0, 0, 0}, 0}, {{0.001, 0, 0}, 0}}},
        {"own tolerance", {{{0, 0, 0}, 0}, {{0.005, 0, 0}, 0}}, 0.01, {{{0, 0, 0}, 0}}},
        {"last not compared with first",
         {{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 0, 0}, 0}},
         0.001,
         {{{0, 0, 0}, 0}, {{1, 0, 0}, 0}, {{0, 0, 0}, 0}}},
    };
    ExpectCleanUp(&PointRArray::RemoveNearPoint, cases);
    PointRArray defaults = Make(cases[0].input);
    defaults.RemoveNearPoint();
    ExpectVertices(defaults, cases[0].expected);
}

TEST(PointRArrayCleanUp, RemoveOnLinePointDropsStraightVerticesWhateverTheirRadius) {
    const CleanUpCase cases[] = {
        {"radius does not protect",
         {{{0, 0, 0}, 0}, {{5, 0, 0}, 2}, {{10, 0, 0}, 0}},
         0.001,
         {{{0, 0, 0}, 0}, {{10, 0, 0}, 0}}},
        {"run tested against the same start",
         {{{0, 0, 0}, 0}, {{1, 0, 0}, 1}, {{2, 0, 0}, 2}, {{3, 0, 0}, 0}, {{3, 4, 0}, 0}},
         0.001,
         {{{0, 0, 0}, 0}, {{3, 0, 0}, 0}, {{3, 4, 0}, 0}}},
        {"near vertices go first",
         {{{0, 0, 0}, 0}, {{0, 0, 0.0005}, 3}, {{5, 0, 0}, 1}, {{5, 5, 0}, 0}},
         0.001,
         {{{0, 0, 0.0005}, 3}, {{5, 0, 0}, 1}, {{5, 5, 0}, 0}}},
        {"beyond the segment stays",
         {{{0, 0, 0}, 0}, {{12, 0, 0}, 0}, {{10, 0, 0}, 0}},
         0.001,
         {{{0, 0, 0}, 0}, {{12, 0, 0}, 0}, {{10, 0, 0}, 0}}},
        {"own tolerance",
         {{{0, 0, 0}, 0}, {{5, 0.005, 0}, 0}, {{10, 0, 0}, 0}},
         0.01,
         {{{0, 0, 0}, 0}, {{10, 0, 0}, 0}}},
    };
    ExpectCleanUp(&PointRArray::RemoveOnLinePoint, cases);
    PointRArray defaults = Make(cases[4].input);
    defaults.RemoveOnLinePoint();
    EXPECT_EQ(defaults.Count(), 3);
}

} // namespace
} // namespace Ostrel::Math
