/*
 * Checks how a Polyface, a flat face with a 2D outline in its own frame, is cut by planes, boxes,
 * rectangles and other outlines, and how openings, unions and self-crossing outlines are resolved.
 * Most tests use Level, where local and world X and Y agree, so expected corners and areas can be
 * worked out by hand. A plane keeps the side its normal points to, and the list of lines receives
 * the cut segments. The tests at the end of the plane and box groups use tilted frames, where
 * bounds and areas are checked instead of exact corners.
 */
#include "ostrel/math/mesh/Polyface.h"

#include "PolyfaceOracle.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

// The frame's origin is (0, 0, 10), its normal is Z and its first axis is X, so local (x, y) is
// world (x, y, 10).
Polyface Level(Point2DArray outline) {
    return Polyface(Point(0, 0, 10), Point(0, 0, 1), Point(1, 0, 0), std::move(outline));
}

// Overlapping pieces would be counted twice, so a matching total also speaks against overlaps.
double TotalArea(const std::vector<Polyface>& pieces) {
    double sum = 0.0;
    for (const Polyface& piece : pieces) {
        sum += piece.Vertexs().GetArea();
    }
    return sum;
}

TEST(PolyfaceClipPlane, HalvesASquare) {
    const Polyface face = Level({{0, 0}, {2, 0}, {2, 2}, {0, 2}});
    std::vector<Line> lines;
    const std::vector<Polyface> right = face.Cliping(Plane(Point(1, 0, 0), Point(1, 0, 0)), &lines);
    ASSERT_EQ(right.size(), 1u);
    EXPECT_TRUE(right[0].Vertexs().IsNear({{1, 0}, {2, 0}, {2, 2}, {1, 2}}));
    ASSERT_EQ(lines.size(), 1u);
    // The direction of a cut segment is left open: the ends are sorted by Y before they are
    // compared.
    const bool upwards = lines[0].S.Y < lines[0].E.Y;
    ExpectPointNear(upwards ? lines[0].S : lines[0].E, Point(1, 0, 10));
    ExpectPointNear(upwards ? lines[0].E : lines[0].S, Point(1, 2, 10));

    bool clipped = false;
    const std::vector<Polyface> left = face.Cliping(Plane(Point(1, 0, 0), Point(-1, 0, 0)), clipped);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_TRUE(left[0].Vertexs().IsNear({{0, 0}, {1, 0}, {1, 2}, {0, 2}}));
    EXPECT_TRUE(clipped);

    // The flag tells whether something was removed, not whether something is left: it is false for
    // a face wholly in front of the plane and true when the whole face is dropped.
    const std::vector<Polyface> whole = face.Cliping(Plane(Point(-5, 0, 0), Point(1, 0, 0)), clipped);
    ASSERT_EQ(whole.size(), 1u);
    EXPECT_EQ(whole[0], face);
    EXPECT_FALSE(clipped);
    EXPECT_TRUE(face.Cliping(Plane(Point(5, 0, 0), Point(1, 0, 0)), clipped).empty());
    EXPECT_TRUE(clipped);
    // Parallel planes keep or drop the face as a whole: at z = 10 it lies behind a plane at z = 11
    // facing up and in front of one at z = 9.
    EXPECT_TRUE(face.Cliping(Plane(Point(0, 0, 11), Point(0, 0, 1))).empty());
    EXPECT_EQ(face.Cliping(Plane(Point(0, 0, 9), Point(0, 0, 1))).size(), 1u);
}

TEST(PolyfaceClipPlane, NearlyParallelPlaneCutsAlongTheTrueLine) {
    // 0.05° off the face: the kept half rises up to 4.4 mm above the plane.
    const Polyface face = Level({{0, 0}, {10000, 0}, {10000, 3000}, {0, 3000}});
    const double tilt = 0.05 * std::numbers::pi / 180;
    const Polyface ground(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), face.Vertexs());
    std::vector<Line> lines;
    const std::vector<Polyface> kept =
        ground.Cliping(Plane(Point(5000, 0, 0), Point(std::sin(tilt), 0, std::cos(tilt))), &lines);
    ASSERT_EQ(kept.size(), 1u);
    // The distance to the plane is (x - 5000) · sin(tilt), zero exactly at x = 5000, so half of
    // the 10000 by 3000 face must remain. Treating so small a tilt as parallel would keep or drop
    // the whole face.
    EXPECT_NEAR(TotalArea(kept), 5000.0 * 3000.0, 1e-3);
    EXPECT_NEAR(kept[0].Vertexs().Minimum().X, 5000, 1e-6);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].Length(), 3000, 1e-6);
}

TEST(PolyfaceClipPlane, TouchingAlongAnEdgeFromOutsideGivesNothing) {
    const Polyface face = Level({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::vector<Line> lines;
    // The face spans x = 0 to 10 and the plane keeps x ≤ 0, so they share just the edge x = 0.
    // That contact must yield neither a piece without area nor a cut segment.
    EXPECT_TRUE(face.Cliping(Plane(Point(0, 0, 0), Point(-1, 0, 0)), &lines).empty());
    EXPECT_TRUE(lines.empty());
    // Here just the corner (10, 10) touches the plane.
    EXPECT_TRUE(face.Cliping(Plane(Point(10, 10, 0), Point(1, 1, 0).UnitVector())).empty());
}

TEST(PolyfaceClipPlane, ClockwiseOutlineKeepsItsNotch) {
    // The U with its notch at the top, listed clockwise, cut at y = 15 keeping y ≤ 15.
    const Polyface face = Level({{0, 0}, {0, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 20}, {30, 20}, {30, 0}});
    const std::vector<Polyface> kept = face.Cliping(Plane(Point(0, 15, 0), Point(0, -1, 0)));
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].Vertexs().IsNear(
        {{30, 0}, {0, 0}, {0, 15}, {10, 15}, {10, 10}, {20, 10}, {20, 15}, {30, 15}}));
    // The box and rectangle forms cut with the same planes.
    const Point2DArray notched{{30, 0}, {0, 0}, {0, 15}, {10, 15}, {10, 10}, {20, 10}, {20, 15}, {30, 15}};
    // Centred on (15, 5) and 40 by 20, it covers x from -5 to 35 and y from -5 to 15, so its upper
    // side alone cuts the face, at y = 15.
    const Rectangle lower(Point(15, 5, 10), Point(0, 0, 1), Point(1, 0, 0), 40, 20);
    const std::vector<Polyface> framed = face.ClipingRectangle(lower);
    ASSERT_EQ(framed.size(), 1u);
    EXPECT_TRUE(framed[0].Vertexs().IsNear(notched));
    // The box reaches from z = 0 to z = 20 and the face lies at z = 10, so its bottom and top
    // remove nothing.
    const std::vector<Polyface> boxed =
        face.ClipingBox(Box(Point(15, 5, 0), Point(0, 0, 1), Point(1, 0, 0), 40, 20, 20));
    ASSERT_EQ(boxed.size(), 1u);
    EXPECT_TRUE(boxed[0].Vertexs().IsNear(notched));
    // Counter-clockwise, the same face gives the same region listed the other way round.
    Point2DArray counter = face.Vertexs();
    counter.Reverse();
    const std::vector<Polyface> same = Level(counter).Cliping(Plane(Point(0, 15, 0), Point(0, -1, 0)));
    ASSERT_EQ(same.size(), 1u);
    // 30 · 15 less the 10 by 5 part of the notch below the cut gives 400.
    EXPECT_NEAR(same[0].Vertexs().GetArea(), 400, 1e-9);
    EXPECT_FALSE(same[0].Vertexs().IsClockwise());
}

TEST(PolyfaceClipPlane, AConcaveFaceFallsIntoSeveralPieces) {
    const Polyface face = Level({{0, 0}, {30, 0}, {30, 20}, {20, 20}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    std::vector<Line> lines;
    const std::vector<Polyface> arms = face.Cliping(Plane(Point(0, 15, 0), Point(0, 1, 0)), &lines);
    ASSERT_EQ(arms.size(), 2u);
    // Each arm is 10 wide and keeps 5 of its height, so 2 · 50 = 100, with one cut segment per
    // arm.
    EXPECT_NEAR(TotalArea(arms), 100, 1e-9);
    EXPECT_EQ(lines.size(), 2u);
}

TEST(PolyfaceClipPlane, AKeyholeFaceCutsAcrossItsHoleAndBridge) {
    Polyface face = Level({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // An empty result means the hole was worked into the face's own outline, joined to the border
    // by a bridge, rather than returned as separate pieces.
    ASSERT_TRUE(face.Opening(Point2DArrayArray{{{3, 3}, {7, 3}, {7, 7}, {3, 7}}}).empty());
    struct Case {
        double y;
        double area;
        std::size_t segments;
    };
    // Keeping y ≥ y0: through the hole two segments; across the bridge one, not cut in two.
    const Case cases[] = {{5, 42, 2}, {1, 74, 1}};
    for (const Case& c : cases) {
        std::vector<Line> lines;
        const std::vector<Polyface> kept = face.Cliping(Plane(Point(0, c.y, 0), Point(0, 1, 0)), &lines);
        EXPECT_NEAR(TotalArea(kept), c.area, 1e-9) << c.y;
        ASSERT_EQ(lines.size(), c.segments) << c.y;
        double length = 0;
        for (const Line& line : lines) {
            length += line.Length();
        }
        // At y = 5 the hole takes x from 3 to 7 out of the cut, leaving 3 + 3 = 6; at y = 1 the
        // cut runs the full width of 10.
        EXPECT_NEAR(length, c.segments == 2 ? 6 : 10, 1e-9) << c.y;
    }
}

TEST(PolyfaceClipBox, FlatBoxClipsBySidesOnly) {
    const Polyface face = Level({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    // Depth 0 at z = 0: the face 10 above it is cut by the four sides alone.
    const Box flat(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 8, 6, 0);
    const std::vector<Polyface> inside = face.ClipingBox(flat);
    ASSERT_EQ(inside.size(), 1u);
    // The sides lie at x = ±4 and y = ±3, and the face starts at the origin, so a 4 by 3 corner
    // remains.
    EXPECT_TRUE(inside[0].Vertexs().IsNear({{0, 0}, {4, 0}, {4, 3}, {0, 3}}));
    // A box with depth reaches from its centre along its normal: z = 0 to 5 misses the face at z =
    // 10, and 0 to 15 contains it.
    const Box low(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 8, 6, 5);
    EXPECT_TRUE(face.ClipingBox(low).empty());
    const Box high(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), 8, 6, 15);
    EXPECT_EQ(face.ClipingBox(high).size(), 1u);
    // The rectangle covers 8 to 12 in X and Y and overlaps the face in a 2 by 2 corner; its own
    // height, z = -3, plays no part.
    const std::vector<Polyface> framed =
        face.ClipingRectangle(Rectangle(Point(10, 10, -3), Point(0, 0, 1), Point(1, 0, 0), 4, 4));
    ASSERT_EQ(framed.size(), 1u);
    EXPECT_NEAR(framed[0].Vertexs().GetArea(), 4, 1e-9);
}

TEST(PolyfaceClipBox, TiltedBoxThroughATiltedFace) {
    const Matrix turn = Matrix::RotationY(25.0) * Matrix::RotationX(-35.0);
    const Polyface face(Point(1, 2, 3), turn.MultiplyTo(Point(0, 0, 1)), turn.MultiplyTo(Point(1, 0, 0)),
                        {{-20, -20}, {20, -20}, {20, 20}, {5, 20}, {5, 0}, {-5, 0}, {-5, 20}, {-20, 20}});
    const Box box(Point(1, 2, -20), Point(0, 0, 1), Point(1, 1, 0).UnitVector(), 30, 30, 40);
    const std::vector<Polyface> pieces = face.ClipingBox(box);
    // Without this check the loop below would pass on an empty result.
    ASSERT_FALSE(pieces.empty());
    for (const Polyface& piece : pieces) {
        for (const Point& p : piece.GetPoints()) {
            // Brings the point into the box's frame, where the sides are at ±15, half of 30, and
            // the depth runs from 0 at Center to 40.
            const Point local = Matrix::ToPlane(box.Normal, box.Vector).MultiplyTo(p - box.Center);
            EXPECT_LE(std::abs(local.X), 15 + 1e-6);
            EXPECT_LE(std::abs(local.Y), 15 + 1e-6);
            EXPECT_GE(local.Z, -1e-6);
            EXPECT_LE(local.Z, 40 + 1e-6);
            EXPECT_NE(face.Vertexs().Spatial(Point2D(local.X, local.Y)), SpatialResult::None);
        }
    }
}

TEST(PolyfaceClipOutline, ReversesTheOwnOutlineAndClips) {
    Polyface face = Level({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    std::vector<Polyface> pieces;
    // A clockwise cutter is read as the region it encloses.
    const Point2DArray cutter{{5, -5}, {5, 5}, {15, 5}, {15, -5}};
    // With a list given, the pieces go there and the face keeps its area, though its outline is
    // turned counter-clockwise.
    EXPECT_TRUE(face.Cliping(cutter, &pieces));
    EXPECT_FALSE(face.Vertexs().IsClockwise());
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_TRUE(pieces[0].Vertexs().IsNear({{5, 0}, {10, 0}, {10, 5}, {5, 5}}));

    std::vector<Polyface> fromWorld;
    // The world points are taken along the normal onto the face, so their z = 3 does not matter.
    // The overlap is 4 by 4 = 16, which also shows that the face is still whole: the part from x =
    // 5 on would not meet this cutter.
    EXPECT_TRUE(face.Cliping(PointArray{Point(-1, -1, 3), Point(4, -1, 3), Point(4, 4, 3), Point(-1, 4, 3)},
                             &fromWorld));
    ASSERT_EQ(fromWorld.size(), 1u);
    EXPECT_NEAR(fromWorld[0].Vertexs().GetArea(), 16, 1e-9);

    // A cutter that crosses itself is read as its loops: the bow tie keeps two triangles of 25.
    std::vector<Polyface> bowTie;
    EXPECT_TRUE(face.Cliping(Point2DArray{{-5, -5}, {15, 15}, {15, -5}, {-5, 15}}, &bowTie));
    ASSERT_EQ(bowTie.size(), 2u);
    for (const Polyface& piece : bowTie) {
        EXPECT_NEAR(std::abs(piece.Vertexs().GetArea()), 25, 1e-9);
    }

    // Without a list the face itself becomes the clipped part, 5 by 5, so this call has to come
    // last.
    EXPECT_TRUE(face.Cliping(cutter));
    EXPECT_NEAR(face.Vertexs().GetArea(), 25, 1e-9);
}

TEST(PolyfaceRegion, OpeningCombineAndUntwist) {
    const Polyface face = Level({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    std::vector<int> errors;
    const std::vector<Polyface> holed =
        face.Opening(Point2DArrayArray{{{0, 4}, {10, 4}, {10, 6}, {0, 6}}}, &errors);
    // The opening spans the full width and leaves two strips, y from 0 to 4 and from 6 to 10.
    EXPECT_EQ(holed.size(), 2u);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(holed[0].Point, face.Point);

    std::map<int, Point2DArrayArray> openings;
    const std::vector<Polyface> joined =
        face.Combine(Point2DArrayArray{{{5, 5}, {15, 5}, {15, 15}, {5, 15}}}, &openings);
    ASSERT_EQ(joined.size(), 1u);
    // Two squares of 100 that share a 5 by 5 corner: 200 - 25 = 175.
    EXPECT_NEAR(joined[0].Vertexs().GetArea(), 175, 1e-9);

    const Polyface bowTie = Level({{0, 0}, {10, 10}, {10, 0}, {0, 10}});
    const std::vector<Polyface> parts = bowTie.DivideTwist(nullptr);
    ASSERT_EQ(parts.size(), 2u);
    // The outline crosses itself at (5, 5), which leaves two triangles of 25.
    EXPECT_NEAR(TotalArea(parts), 50, 1e-9);

    Polyface inPlace = face;
    EXPECT_TRUE(inPlace.Opening(Point2DArrayArray{{{2, 2}, {4, 2}, {4, 4}, {2, 4}}}).empty());
    EXPECT_NEAR(inPlace.Vertexs().GetArea(), 96, 1e-9);

    const Point2DArray local = Polyface::CreateOpeningPoints(
        PointArray{Point(0, 0, 5), Point(0, 2, 5), Point(0, 2, 5), Point(2, 2, 5)}, Point(0, 0, 0),
        Point(0, 0, 1), Point(1, 0, 0));
    // The repeated point is dropped, the height of 5 above the plane is ignored, and the clockwise
    // input comes back counter-clockwise.
    EXPECT_TRUE(local.IsNear({{0, 0}, {2, 2}, {0, 2}}));
}

// Random star-shaped faces in random frames, cut by random planes: every piece lies inside the
// face and on the kept side, and together they have the area of the face's kept part (the part
// beyond the tolerance in front of the plane at least, and with what lies within it behind at most).
TEST(PolyfaceClipPlane, PiecesLieInsideTheFaceAndTheKeptSide) {
    // The fixed seed makes a failing round repeatable, but the generator's state carries over, so
    // a round can't be run without those before it.
    std::mt19937 random(19);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int round = 0; round < 300; ++round) {
        const Polyface face = Testing::RandomFace(random, 3 + round % 40);
        const Plane plane = Testing::RandomPlaneThrough(random, face);
        std::vector<Line> lines;
        const std::vector<Polyface> pieces = face.Cliping(plane, &lines);
        // Shifting the plane by 0.001 either way gives a lower and an upper bound, since parts of
        // the face that close to the plane may be kept or dropped.
        const double least = Testing::KeptArea(face, plane, 0.001);
        const double most = Testing::KeptArea(face, plane, -0.001);
        const double slack = Testing::AreaSlack(face, most);
        EXPECT_GE(TotalArea(pieces), least - slack) << "round " << round;
        EXPECT_LE(TotalArea(pieces), most + slack) << "round " << round;
        // The area bounds would miss a piece of the right size in the wrong place, and this check
        // would miss a lost piece, so both are needed.
        for (const Polyface& piece : pieces) {
            EXPECT_TRUE(Testing::InsideFaceAndKept(piece, face, plane, 1e-6)) << "round " << round;
        }
    }
}

} // namespace
} // namespace Ostrel::Math
