/*
 * Checks a planar face that stores its corners as 2D points in a frame of its own: an origin, a
 * normal and an X direction. World points go in by dropping their height over the plane and come
 * back out as origin plus X direction times x plus Y direction times y, so most expected values
 * are either plain local numbers or that sum written out. Two helpers supply the frames: a level
 * one, where local (x, y) is simply world (x, y, 10), and a tilted one that shows up mistakes the
 * level one would hide. The tests go from point editing through range, projection, outline queries
 * and shape recognition to transforms, and each builds its own faces, so their order does not
 * matter.
 */
#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

// The level frame at height 10.
Polyface Level(Point2DArray outline = {}) {
    return Polyface(Point(0, 0, 10), Point(0, 0, 1), Point(1, 0, 0), std::move(outline));
}

// A frame tilted about X by 30° and turned, origin off the world origin.
Polyface Tilted(Point2DArray outline = {}) {
    // Both directions come from the same rotation, which keeps them unit length and at right
    // angles, as the local coordinates need.
    const Matrix turn = Matrix::RotationZ(40.0) * Matrix::RotationX(30.0);
    return Polyface(Point(5, -3, 2), turn.MultiplyTo(Point(0, 0, 1)), turn.MultiplyTo(Point(1, 0, 0)),
                    std::move(outline));
}

// Counter-clockwise from the local origin, so index 2 is the corner opposite it.
Point2DArray Square(double size) {
    return {{0, 0}, {size, 0}, {size, size}, {0, size}};
}

TEST(PolyfacePoints, WorldAndLocalRoundTrip) {
    Polyface face = Level();
    face.AddPoint(Point(3, 4, 10));
    face.AddPoint(Point(7, 1, 55)); // off the plane: its height is dropped
    EXPECT_EQ(face.Vertexs(), (Point2DArray{{3, 4}, {7, 1}}));
    ExpectPointNear(face.GetPoint(0), Point(3, 4, 10));
    ExpectPointNear(face.GetPoint(1), Point(7, 1, 10));
    // Reading outside the list gives the empty point rather than an error, on both sides of the
    // range.
    EXPECT_EQ(face.GetPoint(2), Point::Empty);
    EXPECT_EQ(face.GetPoint(-1), Point::Empty);

    Polyface tilted = Tilted();
    // Built from the frame by hand: the origin itself, local (0, 0), and local (4, 2), which the
    // last two checks expect back.
    const PointArray world{Point(5, -3, 2), tilted.Point + tilted.Vector * 4 + tilted.YVector() * 2};
    tilted.AddPoint(world);
    const PointArray back = tilted.GetPoints();
    ASSERT_EQ(back.Count(), 2);
    ExpectPointNear(back[0], world[0], 1e-12);
    ExpectPointNear(back[1], world[1], 1e-12);
    EXPECT_NEAR(tilted.Vertexs()[1].X, 4, 1e-12);
    EXPECT_NEAR(tilted.Vertexs()[1].Y, 2, 1e-12);
}

TEST(PolyfacePoints, EditingIgnoresIndicesOutOfRange) {
    Polyface face = Level({{0, 0}, {1, 0}});
    face.SetPoint(1, Point(5, 6, 10));
    face.SetPoint(2, Point(9, 9, 10));
    face.InsertPoint(0, Point(-1, -1, 10));
    // Three points are present by now, so index 4 is ignored, while index 3 in the next call
    // equals the count and appends.
    face.InsertPoint(4, Point(8, 8, 10));
    face.InsertPoint(3, PointArray{Point(2, 2, 0), Point(3, 3, 0)});
    face.RemoveAtPoint(7);
    face.RemoveAtPoint(-1);
    EXPECT_EQ(face.Vertexs(), (Point2DArray{{-1, -1}, {0, 0}, {5, 6}, {2, 2}, {3, 3}}));
    face.RemoveAtPoint(0);
    // Positions 9 and -4 are skipped without stopping the others. The offset's height of 30 is
    // lost in the level frame, so (0, 0) becomes (1, 2) and (2, 2) becomes (3, 4).
    const std::vector<int> moved{0, 2, 9, -4};
    face.MovePoint(moved, Point(1, 2, 30));
    EXPECT_EQ(face.Vertexs(), (Point2DArray{{1, 2}, {5, 6}, {3, 4}, {3, 3}}));
}

TEST(PolyfacePoints, SetPointsNormalizesClockwiseOutlines) {
    Polyface face = Level();
    // The result tells whether the outline had to be turned round: true for this clockwise square,
    // false for the counter-clockwise one below.
    EXPECT_TRUE(face.SetPoints(PointArray{Point(0, 0, 0), Point(0, 2, 0), Point(2, 2, 0), Point(2, 0, 0)}));
    EXPECT_FALSE(face.Vertexs().IsClockwise());
    EXPECT_FALSE(face.SetPoints(PointArray{Point(0, 0, 0), Point(2, 0, 0), Point(2, 2, 0), Point(0, 2, 0)}));
    // With false as second argument the clockwise order is kept, and the result is false because
    // nothing was reversed.
    EXPECT_FALSE(face.SetPoints(PointArray{Point(0, 0, 0), Point(0, 2, 0), Point(2, 2, 0)}, false));
    EXPECT_TRUE(face.Vertexs().IsClockwise());
}

TEST(PolyfacePoints, CopiesShareNothing) {
    const Polyface face = Tilted(Square(2));
    Polyface copy = face.Clone();
    copy.Vertexs()[0] = Point2D(9, 9);
    EXPECT_EQ(face.Vertexs()[0], Point2D(0, 0));
    Polyface other = Level(Square(1));
    other.Copy(face);
    EXPECT_EQ(other, face);
    // Takes only the frame from the other face; the outline is the one passed in.
    const Polyface framed(face, Point2DArray{{1, 1}});
    EXPECT_EQ(framed.Normal, face.Normal);
    EXPECT_EQ(framed.Vertexs().Count(), 1);
}

TEST(PolyfaceRange, BoundingRectangleInTheFacePlane) {
    const Rectangle range = Level(Square(2)).GetRange();
    ExpectPointNear(range.Center, Point(1, 1, 10));
    EXPECT_EQ(range.Width, 2);
    EXPECT_EQ(range.Height, 2);
    EXPECT_EQ(range.Normal, Point(0, 0, 1));
    // Without corners the rectangle shrinks to the face's origin with no width.
    const Rectangle empty = Level().GetRange();
    EXPECT_EQ(empty.Center, Point(0, 0, 10));
    EXPECT_EQ(empty.Width, 0);

    Polyface face = Tilted({{2, 1}, {6, 1}, {6, 4}});
    const PointArray before = face.GetPoints();
    face.AdjustBasePoint();
    // The local box runs from (2, 1) to (6, 4) with its centre at (4, 2.5). The origin moves there
    // and each corner loses that amount, so (2, 1) becomes (-2, -1.5) and the world points stay
    // put.
    EXPECT_EQ(face.Vertexs(), (Point2DArray{{-2, -1.5}, {2, -1.5}, {2, 1.5}}));
    const PointArray after = face.GetPoints();
    for (int i = 0; i < 3; ++i) {
        ExpectPointNear(after[i], before[i], 1e-12);
    }
}

TEST(PolyfacePlaneProjection, MovesAlongTheNormal) {
    const Polyface face = Level(Square(2));
    const double s = std::sin(std::numbers::pi / 4);
    // The plane is x + z = 0, so a corner at x = 2 slides down from height 10 to -2 with x and y
    // unchanged.
    const PointArray onSlope = face.GetPoints(Plane(Point(0, 0, 0), Point(s, 0, s)));
    ASSERT_EQ(onSlope.Count(), 4);
    ExpectPointNear(onSlope[1], Point(2, 0, -2), 1e-12);
    ExpectPointNear(onSlope[2], Point(2, 2, -2), 1e-12);
    // The normals' dot product is about 0.0009, which counts as edge-on: there is no usable
    // crossing along the face normal, and the result is empty.
    EXPECT_EQ(face.GetPoints(Plane(Point(0, 0, 0), Point(1, 0, 0.0009))).Count(), 0);
    // A plane facing the opposite way still takes the point; only how steeply it meets the normal
    // matters, not the sign.
    EXPECT_EQ(face.GetPoints(Point2DArray{{5, 5}}, Plane(Point(0, 0, 3), Point(0, 0, -1))).Count(), 1);
}

TEST(PolyfaceOutline, NormalizeAndQueries) {
    // Clockwise, with two corners 0.0004 apart. Normalizing merges that pair, leaving four, and
    // reverses the order, hence the true result; the second call finds nothing to reverse.
    Polyface face = Level({{0, 0}, {0, 2}, {0, 2.0004}, {2, 2}, {2, 0}});
    EXPECT_TRUE(face.Normalize());
    EXPECT_EQ(face.Vertexs().Count(), 4);
    EXPECT_FALSE(face.Normalize(true));
    // The height of -40 plays no part, since the point is tested by its local x and y.
    EXPECT_TRUE(face.AlternateContains(Point(1, 1, -40)));
    EXPECT_FALSE(face.AlternateContains(Point(3, 1, 10)));
    EXPECT_EQ(face.DivideTriangle().size(), 6u);
    // No corner of the square lies on a straight run, so each line ends at the next corner and the
    // last wraps round to 0.
    EXPECT_EQ(face.GetEndIndexOfLine(true), (std::vector<std::int16_t>{1, 2, 3, 0}));
    EXPECT_EQ(face.GetEndIndexOfLine(false), face.Vertexs().GetEndIndexOfLine());
}

TEST(PolyfaceOutline, IsLine) {
    struct Case {
        const char* name;
        Point2DArray outline;
        bool line;
    };
    const Case cases[] = {
        {"empty", {}, true},
        {"three collinear", {{0, 0}, {1, 1}, {3, 3}}, true},
        {"triangle", {{0, 0}, {1, 0}, {0, 1}}, false},
        {"there and back", {{0, 0}, {4, 0}, {2, 0}}, true},
        // Two points one ulp apart have a direction of rounding noise; they are one point.
        {"near points on y = 2x", {{0, 0}, {0.3, 0.6}, {0.1 + 0.2, 0.6}, {1, 2}}, true},
        {"repeated points", {{0, 0}, {0, 0}, {5, 0}, {5, 0}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Level(c.outline).IsLine(), c.line) << c.name;
    }
}

TEST(PolyfaceShapes, CarriedIntoTheWorldThroughTheFrame) {
    // The corner (4, 1) lies in the middle of a straight side and must not stop the outline from
    // being a rectangle. Its centre is local (2, 1).
    const Polyface face = Tilted({{0, 0}, {4, 0}, {4, 1}, {4, 2}, {0, 2}});
    Rectangle rectangle;
    ASSERT_TRUE(face.TryGetRectangle(rectangle));
    ExpectPointNear(rectangle.Center, face.Point + face.Vector * 2 + face.YVector() * 1, 1e-9);
    ExpectPointNear(rectangle.Normal, face.Normal, 1e-12);
    ExpectPointNear(rectangle.Vector, face.Vector, 1e-12);
    EXPECT_NEAR(rectangle.Width, 4, 1e-9);
    EXPECT_NEAR(rectangle.Height, 2, 1e-9);

    Point2DArray gon;
    for (int i = 0; i < 24; ++i) {
        const double a = i * std::numbers::pi / 12;
        gon.Add(Point2D(10 + 5 * std::cos(a), 20 + 5 * std::sin(a)));
    }
    Circle circle;
    ASSERT_TRUE(Tilted(gon).TryGetCircle(circle));
    // The frame of `face` serves here too, because every tilted face shares the same origin and
    // directions.
    ExpectPointNear(circle.Center, face.Point + face.Vector * 10 + face.YVector() * 20, 1e-9);
    ExpectPointNear(circle.Normal, face.Normal, 1e-9);
    EXPECT_NEAR(circle.Radius, 5, 1e-9);

    Trapezoid trapezoid;
    EXPECT_TRUE(Tilted({{0, 0}, {10, 0}, {7, 4}, {3, 4}}).TryGetTrapezoid(trapezoid));
    ExpectPointNear(trapezoid.Normal, face.Normal, 1e-9);
    // The parallel sides are 10 and 4 long; the longer one is the bottom.
    EXPECT_NEAR(trapezoid.WidthOfBottom, 10, 1e-9);

    ShapeOfHType h;
    // The section is centred on the local origin, so its base point is the frame's origin, and its
    // height runs from -100 to 100.
    const Point2DArray section{{-50, -100}, {50, -100}, {50, -90}, {5, -90}, {5, 90},   {50, 90},
                               {50, 100},   {-50, 100}, {-50, 90}, {-5, 90}, {-5, -90}, {-50, -90}};
    ASSERT_TRUE(Tilted(section).TryGetShapeOfHType(h));
    ExpectPointNear(h.BasePoint, face.Point, 1e-9);
    EXPECT_NEAR(h.Height, 200, 1e-9);
    EXPECT_FALSE(Tilted(Square(2)).TryGetShapeOfHType(h));
}

TEST(PolyfaceShapes, RegularGonListedTwiceIsNoCircle) {
    Point2DArray twice;
    for (int i = 0; i < 24; ++i) {
        // The index wraps at 12, so the 24 points go round twice in steps of 30°. They are equally
        // far from the centre and evenly spaced, so those two tests alone would accept them.
        const double a = (i % 12) * std::numbers::pi / 6;
        twice.Add(Point2D(5 * std::cos(a), 5 * std::sin(a)));
    }
    Circle circle;
    EXPECT_FALSE(Level(twice).TryGetCircle(circle));
}

TEST(PolyfaceTransform, MoveRotateScale) {
    Polyface face = Level(Square(2));
    face.Move(Point(1, 2, 3));
    ExpectPointNear(face.GetPoint(2), Point(3, 4, 13));
    face.Rotate(Matrix::RotationZ(90));
    // Corner 1 is at (3, 2, 13) after the move, and a quarter turn about the world's Z axis, not
    // the face's origin, takes it to (-2, 3, 13).
    ExpectPointNear(face.GetPoint(1), Point(-2, 3, 13), 1e-12);
    face.Scale(2);
    EXPECT_EQ(face.Vertexs()[2], Point2D(4, 4));
    // Scaling works about the world origin: the frame's origin, (-2, 1, 13) after the turn,
    // doubles along with the local corners.
    ExpectPointNear(face.Point, Point(-4, 2, 26), 1e-12);
}

TEST(PolyfaceTransform, ReverseMirrorsTheFaceInPlaceAndKeepsItCounterClockwise) {
    // Covers one, two and three mirrored axes, since an odd number flips the sense of rotation and
    // an even number does not.
    const bool axes[][3] = {
        {true, false, false}, {false, true, true}, {true, true, true}, {false, false, true}};
    for (const auto& axis : axes) {
        Polyface face = Tilted({{0, 0}, {4, 0}, {4, 1}, {1, 3}});
        const PointArray before = face.GetPoints();
        face.Reverse(axis[0], axis[1], axis[2]);
        EXPECT_FALSE(face.Vertexs().IsClockwise());
        const PointArray after = face.GetPoints();
        ASSERT_EQ(after.Count(), before.Count());
        for (const Point& p : before) {
            const Point mirrored(axis[0] ? -p.X : p.X, axis[1] ? -p.Y : p.Y, axis[2] ? -p.Z : p.Z);
            // Keeping the outline counter-clockwise may change where the list starts or runs, so
            // corners are matched by position and not by index.
            bool found = false;
            for (const Point& q : after) {
                found = found || (q - mirrored).Length() < 1e-9;
            }
            EXPECT_TRUE(found) << p.X << " " << p.Y << " " << p.Z;
        }
    }
}

TEST(PolyfaceTransform, ReverseMachineFoundationMirrorsTheOriginOnly) {
    Polyface face = Tilted(Square(2));
    const Polyface original = face;
    // With the last argument false only the origin's X changes sign, and the normal and outline
    // stay as they were; with true, below, the result equals a full mirror.
    face.ReverseMachineFoundation(true, false, false, false);
    EXPECT_EQ(face.Point, Point(-5, -3, 2));
    EXPECT_EQ(face.Normal, original.Normal);
    EXPECT_EQ(face.Vertexs(), original.Vertexs());
    Polyface parts = original;
    parts.ReverseMachineFoundation(true, false, false, true);
    Polyface mirrored = original;
    mirrored.Reverse(true, false, false);
    EXPECT_EQ(parts, mirrored);
}

} // namespace
} // namespace Ostrel::Math
