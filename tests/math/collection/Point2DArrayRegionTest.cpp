#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "Point2DArrayExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPoints2DNear;
using Testing::Square10;
using Points = std::vector<Point2D>;

Point2DArray Ring(const Points& points) {
    return Point2DArray(std::span<const Point2D>(points));
}

Point2DArray Square(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

void ExpectRings(const Point2DArrayArray& actual, const std::vector<Points>& expected) {
    ASSERT_EQ(actual.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < actual.Count(); ++i) {
        SCOPED_TRACE(i);
        ExpectPoints2DNear(actual[i], expected[static_cast<std::size_t>(i)], 1e-9);
    }
}

const Point2DArray RightBar{{8, 2}, {12, 2}, {12, 8}, {8, 8}};
const Point2DArray UShape{{0, 0}, {10, 0}, {10, 10}, {7, 10}, {7, 3}, {3, 3}, {3, 10}, {0, 10}};

struct OpeningCase {
    const char* name;
    std::vector<Point2DArray> openings;
    std::vector<Points> pieces;
    std::vector<int> errors;
};

TEST(Point2DArrayRegion, OpeningCases) {
    const OpeningCase cases[] = {
        {"crossing the right edge",
         {RightBar},
         {{{10, 2}, {8, 2}, {8, 8}, {10, 8}, {10, 10}, {0, 10}, {0, 0}, {10, 0}}},
         {}},
        {"interior square",
         {Square(4, 4, 6, 6)},
         {{{0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}},
         {}},
        {"bar across",
         {Ring({{4, -2}, {6, -2}, {6, 12}, {4, 12}})},
         {{{4, 0}, {4, 10}, {0, 10}, {0, 0}}, {{6, 10}, {6, 0}, {10, 0}, {10, 10}}},
         {}},
        {"U-shaped opening",
         {Ring({{2, -2}, {8, -2}, {8, 12}, {2, 12}, {2, 8}, {6, 8}, {6, 2}, {2, 2}})},
         {{{2, 0}, {2, 2}, {6, 2}, {6, 8}, {2, 8}, {2, 10}, {0, 10}, {0, 0}},
          {{8, 10}, {8, 0}, {10, 0}, {10, 10}}},
         {}},
        {"disjoint", {Square(20, 0, 30, 10)}, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {0}},
        {"covering", {Square(-1, -1, 11, 11)}, {}, {}},
        {"two points", {Ring({{1, 1}, {5, 5}})}, {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {0}},
        {"touching a vertex from outside",
         {Square(10, 10, 12, 12)},
         {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}},
         {0}},
        {"the same ring twice",
         {Square(4, 4, 6, 6), Ring({{6, 4}, {6, 6}, {4, 6}, {4, 4}})},
         {{{0, 0}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}},
         {0}},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> errors;
        const Point2DArrayArray result =
            Point2DArray::Opening(Square10(), Point2DArrayArray(c.openings), &errors);
        ExpectRings(result, c.pieces);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(Point2DArrayRegion, TwoInteriorOpeningsNearerFirst) {
    const Point2DArrayArray result =
        Point2DArray::Opening(Square10(), Point2DArrayArray{Square(6, 6, 8, 8), Square(1, 1, 3, 3)});
    ASSERT_EQ(result.Count(), 1);
    const Point2DArray& keyhole = result[0];
    EXPECT_EQ(keyhole.Count(), 4 + 2 * 6);
    EXPECT_EQ(keyhole[0], Point2D(0, 0));
    EXPECT_EQ(keyhole[1], Point2D(1, 1));
    EXPECT_DOUBLE_EQ(keyhole.GetArea(), 92.0);
    const Point2DArrayArray rings = keyhole.GetOpeningBoundaries();
    EXPECT_EQ(rings.Count(), 3);
}

TEST(Point2DArrayRegion, ClipingCases) {
    struct Case {
        const char* name;
        Point2DArray clip;
        std::vector<Points> pieces;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {"crossing the right edge", RightBar, {{{10, 8}, {8, 8}, {8, 2}, {10, 2}}}, {}},
        {"interior square", Square(4, 4, 6, 6), {{{4, 4}, {6, 4}, {6, 6}, {4, 6}}}, {}},
        {"covering", Square(-1, -1, 11, 11), {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}}, {0}},
        {"disjoint", Square(20, 0, 30, 10), {}, {}},
        // Sharing the right edge from outside: nothing of area is common.
        {"sharing an edge from outside", Square(10, 0, 20, 10), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> errors;
        ExpectRings(Point2DArray::Cliping(Square10(), c.clip, &errors), c.pieces);
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(Point2DArrayRegion, InPlaceForms) {
    Point2DArray q = Square10();
    EXPECT_TRUE(q.Opening(Point2DArrayArray{RightBar}).empty());
    ExpectPoints2DNear(q, {{10, 2}, {8, 2}, {8, 8}, {10, 8}, {10, 10}, {0, 10}, {0, 0}, {10, 0}});

    // A bar that cuts the polygon in two cannot be applied in place.
    q = Square10();
    EXPECT_EQ(q.Opening(Point2DArrayArray{Square(4, -2, 6, 12), Square(1, 1, 2, 2)}), std::vector<int>{0});
    EXPECT_DOUBLE_EQ(q.GetArea(), 99.0);

    q = Square10();
    EXPECT_TRUE(q.Cliping(Square(4, 4, 6, 6)).empty());
    ExpectPoints2DNear(q, {{4, 4}, {6, 4}, {6, 6}, {4, 6}});
    q = Square10();
    EXPECT_EQ(q.Cliping(Square(-1, -1, 11, 11)), std::vector<int>{0});
    EXPECT_EQ(q, Square10());

    Point2DArray line{{0, 0}, {1, 1}};
    EXPECT_EQ(line.Opening(Point2DArrayArray{Square(4, 4, 6, 6), Square(1, 1, 2, 2)}),
              (std::vector<int>{0, 1}));
    EXPECT_EQ(line.Count(), 2);
}

TEST(Point2DArrayRegion, RepeatedOpeningInPlaceKeepsTheHole) {
    // The second copy has nothing left to cut; it used to be bridged onto the
    // first and wipe both holes out.
    Point2DArray q = Square10();
    EXPECT_EQ(q.Opening(Point2DArrayArray{Square(4, 4, 6, 6), Square(4, 4, 6, 6)}), std::vector<int>{1});
    EXPECT_DOUBLE_EQ(q.GetArea(), 96.0);
    EXPECT_EQ(q.GetOpeningBoundaries().Count(), 2);
}

TEST(Point2DArrayRegion, OpeningsMeetingABridgedOpeningAtItsBridgeVertex) {
    // The first hole is bridged from (0,0) to (4,4); the second touches or
    // overlaps it there. Both used to vanish without an error.
    struct Case {
        const char* name;
        Point2DArray second;
        double area;
    };
    const Case cases[] = {
        {"touching", Ring({{2, 2}, {4, 2}, {4, 4}, {2, 4}}), 92.0},
        {"overlapping", Square(3, 3, 5, 5), 93.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> errors;
        const Point2DArrayArray result =
            Point2DArray::Opening(Square10(), Point2DArrayArray{Square(4, 4, 6, 6), c.second}, &errors);
        ASSERT_EQ(result.Count(), 1);
        EXPECT_FALSE(result[0].IsClockwise());
        EXPECT_TRUE(errors.empty());
        EXPECT_NEAR(result[0].GetArea(), c.area, 1e-9);
        Point2DArray inPlace = Square10();
        EXPECT_TRUE(inPlace.Opening(Point2DArrayArray{Square(4, 4, 6, 6), c.second}).empty());
        EXPECT_NEAR(inPlace.GetArea(), c.area, 1e-9);
    }
}

// Openings inside one another or along one another's sides that share vertices:
// the later ones used to fail on the keyhole the earlier ones left (area 396 for
// the first case in the first order, error [1]). Every order gives the region.
TEST(Point2DArrayRegion, OpeningsSharingVerticesGiveTheRegionInAnyOrder) {
    struct Case {
        const char* name;
        std::vector<Point2DArray> openings;
        double area;
    };
    const Case cases[] = {
        {"nested at a corner", {Square(8, 8, 9, 12), Square(8, 8, 12, 12)}, 384.0},
        {"three nested at a corner", {Square(8, 8, 9, 9), Square(8, 8, 10, 10), Square(8, 8, 12, 12)}, 384.0},
        {"two bars along the sides of a square",
         {Square(8, 8, 12, 9), Square(8, 8, 9, 12), Square(8, 8, 12, 12)},
         384.0},
        {"nested along a side", {Square(8, 9, 9, 11), Square(8, 8, 12, 12)}, 384.0},
        {"side by side", {Square(4, 4, 6, 6), Square(6, 4, 8, 6)}, 392.0},
    };
    const Point2DArray wall = Square(0, 0, 20, 20);
    for (const Case& c : cases) {
        std::vector<int> order(c.openings.size());
        std::iota(order.begin(), order.end(), 0);
        do {
            SCOPED_TRACE(::testing::Message() << c.name << ", order " << ::testing::PrintToString(order));
            Point2DArrayArray openings;
            for (const int k : order) {
                openings.Add(c.openings[static_cast<std::size_t>(k)]);
            }
            std::vector<int> errors;
            const Point2DArrayArray result = Point2DArray::Opening(wall, openings, &errors);
            EXPECT_TRUE(errors.empty());
            ASSERT_EQ(result.Count(), 1);
            EXPECT_FALSE(result[0].IsClockwise());
            EXPECT_NEAR(result[0].GetArea(), c.area, 1e-9);
            Point2DArray inPlace = wall;
            EXPECT_TRUE(inPlace.Opening(openings).empty());
            EXPECT_NEAR(inPlace.GetArea(), c.area, 1e-9);
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

// A clip region whose corners touch the sides has no bridge to the outline; it
// used to be left unapplied (the square back, error [0]).
TEST(Point2DArrayRegion, ClipRegionTouchingTheSidesIsTheResult) {
    const Point2DArray diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    std::vector<int> errors;
    ExpectRings(Point2DArray::Cliping(Square10(), diamond, &errors), {{{5, 0}, {10, 5}, {5, 10}, {0, 5}}});
    EXPECT_TRUE(errors.empty());
    Point2DArray inPlace = Square10();
    EXPECT_TRUE(inPlace.Cliping(diamond).empty());
    EXPECT_DOUBLE_EQ(inPlace.GetArea(), 50.0);
}

// An opening whose corners touch the outline divides it at the touches; without
// a bridge it used to be left unapplied (the square back, error [0]), and with
// one it was joined into a single ring of pieces meeting at points.
TEST(Point2DArrayRegion, OpeningTouchingTheSidesDividesThePiece) {
    const Point2DArray diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    std::vector<int> errors;
    ExpectRings(Point2DArray::Opening(Square10(), Point2DArrayArray{diamond}, &errors),
                {{{0, 5}, {5, 10}, {0, 10}},
                 {{5, 10}, {10, 5}, {10, 10}},
                 {{10, 5}, {5, 0}, {10, 0}},
                 {{5, 0}, {0, 5}, {0, 0}}});
    EXPECT_TRUE(errors.empty());
    // In place there is one piece only: the opening stays reported.
    Point2DArray inPlace = Square10();
    EXPECT_EQ(inPlace.Opening(Point2DArrayArray{diamond}), std::vector<int>{0});
    EXPECT_EQ(inPlace, Square10());
}

// Also beside a window, which stays with its own piece and is settled for the
// others (in either order: joined first, or after the division).
TEST(Point2DArrayRegion, OpeningsTouchingTheOutlineAtPoints) {
    const Point2DArray diamond{{5, 0}, {10, 5}, {5, 10}, {0, 5}};
    const Point2DArray window = Square(1, 1, 2, 2);
    const Point2DArray octagon = Ring({{0, 0}, {5, 0}, {10, 0}, {10, 5}, {10, 10}, {5, 10}, {0, 10}, {0, 5}});
    struct Case {
        const char* name;
        Point2DArray subject;
        std::vector<Point2DArray> openings;
        int pieces;
        double area;
    };
    const Case cases[] = {
        {"corners at the outline's vertices", octagon, {diamond}, 4, 50.0},
        {"a rhombus touching two sides", Square10(), {Ring({{5, 0}, {7, 5}, {5, 10}, {3, 5}})}, 2, 80.0},
        {"an outline vertex on the opening's side",
         Ring({{0, 0}, {10, 0}, {10, 10}, {5, 6}, {0, 10}}),
         {Ring({{5, 0}, {8, 6}, {2, 6}})},
         2,
         62.0},
        {"a window, then the diamond", Square10(), {window, diamond}, 4, 49.0},
        {"the diamond, then a window", Square10(), {diamond, window}, 4, 49.0},
        {"a window, then the diamond at vertices", octagon, {window, diamond}, 4, 49.0},
    };
    for (const Case& c : cases) {
        for (const double angle : {0.0, 33.0}) {
            SCOPED_TRACE(::testing::Message() << c.name << ", turned by " << angle);
            const auto placed = [angle](Point2DArray ring) {
                ring.Rotate(angle);
                ring.Scale(7.0);
                ring.Move(Point2D(-300.0, 1200.0));
                return ring;
            };
            Point2DArrayArray openings;
            for (const Point2DArray& opening : c.openings) {
                openings.Add(placed(opening));
            }
            std::vector<int> errors;
            const Point2DArrayArray result = Point2DArray::Opening(placed(c.subject), openings, &errors);
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
            ASSERT_EQ(result.Count(), c.pieces);
            double area = 0.0;
            for (const Point2DArray& piece : result) {
                EXPECT_FALSE(piece.IsClockwise());
                area += piece.GetArea();
            }
            EXPECT_NEAR(area, 49.0 * c.area, 1e-6);
        }
    }
}

TEST(Point2DArrayRegion, LargeTriangleLeavesTheCornerTriangles) {
    std::vector<int> errors;
    const Point2DArrayArray result =
        Point2DArray::Opening(Square10(), Point2DArrayArray{Ring({{-5, 5}, {15, -5}, {15, 15}})}, &errors);
    ASSERT_EQ(result.Count(), 2);
    for (const Point2DArray& piece : result) {
        EXPECT_EQ(piece.Count(), 3);
        EXPECT_FALSE(piece.IsClockwise());
        EXPECT_NEAR(piece.GetArea(), 6.25, 1e-9);
    }
    EXPECT_TRUE(errors.empty());
}

// A long diagonal edge among many short ones: the result checks find it near
// points far from both its ends, also far from the origin.
TEST(Point2DArrayRegion, OpeningsBesideALongEdgeAmongManyShortOnes) {
    for (const double offset : {0.0, 1e6}) {
        SCOPED_TRACE(offset);
        Point2DArray wedge;
        for (int i = 0; i <= 100; ++i) {
            wedge.Add(Point2D(offset + 10.0 * i, offset));
        }
        wedge.Add(Point2D(offset + 1000.0, offset + 1000.0));
        const Point2DArray window = Square(offset + 600, offset + 580, offset + 610, offset + 590);
        const Point2DArray door = Square(offset + 300, offset + 290, offset + 320, offset + 330);
        std::vector<int> errors;
        const Point2DArrayArray pieces =
            Point2DArray::Opening(wedge, Point2DArrayArray{window, door}, &errors);
        EXPECT_TRUE(errors.empty());
        ASSERT_EQ(pieces.Count(), 1);
        EXPECT_NEAR(pieces[0].GetArea(), 500000.0 - 100.0 - 400.0, 1e-6);
    }
}

TEST(Point2DArrayRegion, ClockwiseSubjectGivesCounterClockwisePieces) {
    Point2DArray cw = Square10();
    cw.Reverse();
    const Point2DArrayArray result = Point2DArray::Opening(cw, Point2DArrayArray{RightBar});
    ASSERT_EQ(result.Count(), 1);
    EXPECT_FALSE(result[0].IsClockwise());
    EXPECT_DOUBLE_EQ(result[0].GetArea(), 88.0);
}

TEST(Point2DArrayRegion, GetOpeningBoundaries) {
    const Point2DArray keyhole{{0, 0}, {4, 4}, {4, 6},  {6, 6},   {6, 4},
                               {4, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    ExpectRings(keyhole.GetOpeningBoundaries(),
                {{{4, 4}, {4, 6}, {6, 6}, {6, 4}}, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    ExpectRings(Square10().GetOpeningBoundaries(), {{{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
    EXPECT_EQ(Point2DArray().GetOpeningBoundaries().Count(), 0);
}

TEST(Point2DArrayRegion, GetOpeningBoundaryDataOfAList) {
    const Point2DArrayArray keyholes =
        Point2DArray::Opening(Square10(), Point2DArrayArray{Square(1, 1, 3, 3), Square(6, 6, 8, 8)});
    Point2DArrayArray list{keyholes[0], Square(20, 0, 30, 10)};
    const Point2DArrayArray rings = list.GetOpeningBoundaryData();
    ASSERT_EQ(rings.Count(), 4);
    EXPECT_EQ(rings[3], Square(20, 0, 30, 10));
    double area = 0.0;
    for (const Point2DArray& r : rings) {
        area += r.IsClockwise() ? -r.GetArea() : r.GetArea();
    }
    EXPECT_NEAR(area, 100.0 - 8.0 + 100.0, 1e-9);
    EXPECT_EQ(Point2DArrayArray().GetOpeningBoundaryData().Count(), 0);
}

TEST(Point2DArrayRegion, CombineCases) {
    struct Case {
        const char* name;
        std::vector<Point2DArray> inputs;
        std::vector<Points> outlines;
    };
    const Points q{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Case cases[] = {
        {"overlapping",
         {Square10(), Square(5, 5, 15, 15)},
         {{{10, 5}, {15, 5}, {15, 15}, {5, 15}, {5, 10}, {0, 10}, {0, 0}, {10, 0}}}},
        {"disjoint", {Square10(), Square(20, 0, 30, 10)}, {q, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}}},
        {"inside", {Square10(), Square(4, 4, 6, 6)}, {q}},
        {"inside listed first", {Square(4, 4, 6, 6), Square10()}, {q}},
        {"empty", {}, {}},
        {"a single clockwise polygon",
         {Ring({{0, 0}, {0, 10}, {10, 10}, {10, 0}})},
         {{{10, 0}, {10, 10}, {0, 10}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRings(Point2DArray::Combine(Point2DArrayArray(c.inputs)), c.outlines);
    }
}

TEST(Point2DArrayRegion, CombineReportsEnclosedHoles) {
    const Point2DArray bar{{-1, 8}, {11, 8}, {11, 12}, {-1, 12}};
    std::map<int, Point2DArrayArray> openings;
    const Point2DArrayArray result = Point2DArray::Combine(Point2DArrayArray{UShape, bar}, &openings);
    ExpectRings(result, {{{10, 8}, {11, 8}, {11, 12}, {-1, 12}, {-1, 8}, {0, 8}, {0, 0}, {10, 0}}});
    ASSERT_EQ(openings.size(), 1U);
    ExpectRings(openings[0], {{{7, 3}, {3, 3}, {3, 8}, {7, 8}}});

    openings.clear();
    const Point2DArrayArray withIsland =
        Point2DArray::Combine(Point2DArrayArray{UShape, bar, Square(4, 4, 6, 6)}, &openings);
    ExpectRings(withIsland, {{{10, 8}, {11, 8}, {11, 12}, {-1, 12}, {-1, 8}, {0, 8}, {0, 0}, {10, 0}}});
    ExpectRings(openings[0],
                {{{7, 3}, {3, 3}, {4, 4}, {6, 4}, {6, 6}, {4, 6}, {4, 4}, {3, 3}, {3, 8}, {7, 8}}});
}

TEST(Point2DArrayRegion, CombineDivide) {
    const Point2DArray bar{{-1, 8}, {11, 8}, {11, 12}, {-1, 12}};
    Point2DArrayArray holes;
    int flag = 0;
    const Point2DArray merged = UShape.CombineDivide(bar, UShape.GetCrossInfo(bar), holes, flag);
    EXPECT_EQ(flag, 1);
    ExpectPoints2DNear(merged, {{10, 8}, {11, 8}, {11, 12}, {-1, 12}, {-1, 8}, {0, 8}, {0, 0}, {10, 0}});
    ASSERT_EQ(holes.Count(), 1);
    EXPECT_TRUE(holes[0].IsNear(Point2DArray{{7, 3}, {3, 3}, {3, 8}, {7, 8}}));

    // Here the walk's first piece has two points; the outline is the
    // counter-clockwise piece of largest area.
    holes.Clear();
    const Point2DArray notched{{2, 2}, {3, 2}, {3, 3}, {0, 3}, {0, 0}, {3, 0}, {3, 1}, {2, 1}};
    const Point2DArray filler = Square(2, 0, 3, 3);
    const Point2DArray filled = notched.CombineDivide(filler, notched.GetCrossInfo(filler), holes, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_FALSE(filled.IsClockwise());
    EXPECT_DOUBLE_EQ(filled.GetArea(), 9.0);
    EXPECT_EQ(holes.Count(), 0);

    // Crossings that belong to another pair: the walk's result fails its
    // checks, so nothing comes back and nothing is appended.
    holes.Clear();
    const Point2DArray other = Square(5, 5, 15, 15);
    const Point2DArray wrong = UShape.CombineDivide(other, UShape.GetCrossInfo(bar), holes, flag);
    EXPECT_LE(flag, 0);
    EXPECT_EQ(wrong.Count(), 0);
    EXPECT_EQ(holes.Count(), 0);
}

TEST(Point2DArrayRegion, ClipingDivideAlongALine) {
    struct Case {
        Point2DArray subject;
        Point2D point;
        Point2D vector;
        std::vector<Points> pieces;
        int segments;
    };
    const Case cases[] = {
        {Square10(), {5, 0}, {0, 1}, {{{5, 0}, {5, 10}, {0, 10}, {0, 0}}}, 1},
        {Square10(), {5, 0}, {0, -1}, {{{5, 10}, {5, 0}, {10, 0}, {10, 10}}}, 1},
        {UShape,
         {0, 5},
         {1, 0},
         {{{7, 5}, {10, 5}, {10, 10}, {7, 10}}, {{0, 5}, {3, 5}, {3, 10}, {0, 10}}},
         2},
    };
    for (const Case& c : cases) {
        Point2DArrayArray segments;
        int flag = 0;
        const Point2DArrayArray pieces =
            c.subject.ClipingDivide(c.subject.GetCrossInfo(c.point, c.vector), segments, flag);
        EXPECT_EQ(flag, 1);
        ExpectRings(pieces, c.pieces);
        EXPECT_EQ(segments.Count(), c.segments);
    }
}

} // namespace
} // namespace Ostrel::Math
