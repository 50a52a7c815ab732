/*
 * Uses a rectangle as a selection window: it classifies points, lines and shapes as inside, on the
 * outline or outside, collects the points found, and stretches shapes by the part the window
 * catches. The Plane methods work in plan and ignore height, while the 3D ones work in the
 * window's own frame. Containment and intersection must give the same verdict for the same
 * segment. Stretching moves only the caught points and returns false when nothing can be
 * stretched.
 */
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Ellipse.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Polygon.h"
#include "ostrel/math/shape/Rectangle.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;
using Res = Rectangle::ContainsRes;

// A 10 × 10 window about the origin.
const Rectangle Window(Point(0, 0, 0), Point::ZVector, Point::XVector, 10, 10);

TEST(RectangleWindow, PointBands) {
    struct Case {
        Point P;
        Res Expected;
    };
    // Within 0.001 of a side, inwards or outwards, a point is on the line: 4.9995 and 5.0001 are,
    // 4.998 and 5.01 are not. The height of 7 plays no part.
    const Case cases[] = {
        {{0, 0, 0}, Res::InSide},         {{5.0001, 0, 0}, Res::OnLine},  {{5.01, 0, 0}, Res::OutSide},
        {{4.9995, 0, 0}, Res::OnLine},    {{0, -5.0009, 7}, Res::OnLine}, {{-6, 0, 0}, Res::OutSide},
        {{4.998, 4.998, 0}, Res::InSide},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Window.ContainsPlane(c.P), c.Expected) << c.P.X << "," << c.P.Y;
    }
    // Exactly 0.001 beyond a side: the outline's band, not the inside.
    const Rectangle small(Point(-1, -1, 0), Point::ZVector, Point::XVector, 2, 2);
    EXPECT_EQ(small.ContainsPlane(Point(0.001, -1, 0)), Res::OnLine);
    PointArray collected;
    EXPECT_EQ(Window.IntersectPlane(Point(5, 1, 0), &collected), Res::OnLine);
    EXPECT_EQ(collected.Count(), 1);
}

TEST(RectangleWindow, Segments) {
    PointArray inside;
    EXPECT_EQ(Window.IntersectPlane(Line(Point(-1, 0, 0), Point(1, 1, 0)), &inside), Res::InSide);
    ASSERT_EQ(inside.Count(), 2);
    ExpectPointNear(inside[0], Point(-1, 0, 0));
    ExpectPointNear(inside[1], Point(1, 1, 0));

    PointArray through;
    EXPECT_EQ(Window.IntersectPlane(Line(Point(-8, 1, 0), Point(8, 1, 0)), &through), Res::OnLine);
    // The list holds start, entry, exit and end in the order of travel.
    ASSERT_EQ(through.Count(), 4);
    ExpectPointNear(through[1], Point(-5, 1, 0), 1e-9);
    ExpectPointNear(through[2], Point(5, 1, 0), 1e-9);
    EXPECT_EQ(Window.ContainsPlane(Line(Point(-8, 1, 0), Point(8, 1, 0))), Res::OnLine);

    PointArray missing;
    EXPECT_EQ(Window.IntersectPlane(Line(Point(-8, 6, 0), Point(8, 7, 0)), &missing), Res::OutSide);
    // The two ends are collected even though the segment misses the window.
    EXPECT_EQ(missing.Count(), 2);
    EXPECT_EQ(Window.ContainsPlane(Line(Point(-5, -5, 0), Point(5, -5, 0))), Res::OnLine);
}

TEST(RectangleWindow, SegmentAnswerDoesNotDependOnTheList) {
    // The far end is 0.0009 short of the side at x = 5, so it lies in the outline's band although
    // the segment crosses no side. Both calls must say so, and the list gets just the two ends.
    const Line oblique(Point(4, -2, 0), Point(4.9991, 4, 0));
    PointArray points;
    EXPECT_EQ(Window.ContainsPlane(oblique), Res::OnLine);
    EXPECT_EQ(Window.IntersectPlane(oblique, &points), Res::OnLine);
    EXPECT_EQ(points.Count(), 2);
}

TEST(RectangleWindow, CompositeShapes) {
    const PointArray polyline{Point(0, 0, 0), Point(2, 2, 0), Point(8, 2, 0)};
    EXPECT_EQ(Window.ContainsPlane(polyline), Res::OnLine);
    // A single point makes no segment, so there is nothing to classify.
    EXPECT_EQ(Window.ContainsPlane(PointArray{Point(0, 0, 0)}), Res::None);
    EXPECT_EQ(Window.ContainsPlane(Circle(Point(1, 1, 0), Point::ZVector, Point::XVector, 2)), Res::InSide);
    PointArray crossings;
    EXPECT_EQ(Window.IntersectPlane(Circle(Point(5, 0, 0), Point::ZVector, Point::XVector, 2), &crossings),
              Res::OnLine);
    // The circle cuts the side x = 5 at y = 2 and y = -2.
    EXPECT_EQ(crossings.Count(), 2);
    EXPECT_EQ(Window.ContainsPlane(Circle(Point(20, 0, 0), Point::ZVector, Point::XVector, 2)), Res::OutSide);
    EXPECT_EQ(Window.ContainsPlane(Rectangle(Point(1, 1, 0), Point::ZVector, Point::XVector, 2, 2)),
              Res::InSide);
    // Spans x from 4 to 6, so it straddles the right side.
    EXPECT_EQ(Window.ContainsPlane(Rectangle(Point(5, 1, 0), Point::ZVector, Point::XVector, 2, 2)),
              Res::OnLine);
    EXPECT_EQ(Window.ContainsPlane(Polygon(Point(30, 0, 0), Point::ZVector, Point::XVector, 2, 6)),
              Res::OutSide);
    EXPECT_EQ(Window.ContainsPlane(Box(Point(0, 0, 0), Point::ZVector, Point::XVector, 2, 2, 2)),
              Res::InSide);
}

TEST(RectangleWindow, TiltedWindowInItsFrame) {
    // A window in the plane x = 10, facing +X, its width along Y.
    const Rectangle wall(Point(10, 0, 0), Point::XVector, Point::YVector, 4, 2);
    // The window covers y from -2 to 2 and z from -1 to 1.
    EXPECT_EQ(wall.Contains3D(Point(10, 1, 0.5)), Res::InSide);
    EXPECT_EQ(wall.Contains3D(Point(10, 3, 0)), Res::OutSide);
    PointArray points;
    EXPECT_EQ(wall.Intersect3D(Line(Point(10, 0, 0), Point(10, 0, 5)), &points), Res::OnLine);
    // Start, crossing and end: the segment begins inside and leaves through the top side.
    ASSERT_EQ(points.Count(), 3);
    ExpectPointNear(points[1], Point(10, 0, 1), 1e-9); // the crossing, in world coordinates
    ExpectPointNear(points[2], Point(10, 0, 5), 1e-9);
}

TEST(RectangleStretch, Rectangles) {
    Rectangle square(Point(0, 0, 0), Point::ZVector, Point::XVector, 10, 10);
    const Rectangle topWindow(Point(0, 5, 0), Point::ZVector, Point::XVector, 20, 4);
    // The window covers y from 3 to 7 and catches only the two upper corners. They move up by 5
    // while the bottom stays at -5, giving height 15 and centre 2.5.
    ASSERT_TRUE(topWindow.StretchShape(square, Point(0, 5, 0)));
    EXPECT_NEAR(square.Height, 15, 1e-12);
    EXPECT_NEAR(square.Width, 10, 1e-12);
    ExpectPointNear(square.Center, Point(0, 2.5, 0), 1e-12);

    // A rectangle that is the window itself lies in it whole and moves whole.
    Rectangle same(Point(0, 4, 0), Point::ZVector, Point::XVector, 10, 10);
    // A copy, because the stretch changes `same` while the window must keep its place.
    const Rectangle window = same;
    ASSERT_TRUE(window.StretchShape(same, Point(1, 1, 0)));
    ExpectPointNear(same.Center, Point(1, 5, 0));
    EXPECT_EQ(same.Width, 10);

    Rectangle outside(Point(50, 0, 0), Point::ZVector, Point::XVector, 2, 2);
    EXPECT_FALSE(Window.StretchShape(outside, Point(1, 0, 0)));
    // A refused stretch leaves the shape where it was.
    ExpectPointNear(outside.Center, Point(50, 0, 0));
}

TEST(RectangleStretch, SidesThatMove) {
    const Rectangle shape(Point(0, 0, 0), Point::ZVector, Point::XVector, 10, 10);
    auto bw = Rectangle::BaseSideWidth::Keep;
    auto bh = Rectangle::BaseSideHeight::Keep;
    const Rectangle diagonal(Point(0, 0, 0), Point::ZVector, Point(1, 1, 0).UnitVector(), 14.2, 1);
    // The narrow window catches the opposite corners (5, 5) and (-5, -5). They share no side, so
    // there is none to move.
    EXPECT_FALSE(diagonal.IsStretchRectangle(shape, bw, bh));
    // Corners 0, 1 and 2 (top right, top left, bottom left): a window along the diagonal.
    const Point along = Point(1, 1, 0).UnitVector();
    const Point across = Point(-1, 1, 0).UnitVector();
    const Rectangle three(across * 3.5, Point::ZVector, along, 16, 9);
    // Only the bottom right corner lies outside the window, so the bottom and right sides are
    // named as the base.
    EXPECT_TRUE(three.IsStretchRectangle(shape, bw, bh));
    EXPECT_EQ(bh, Rectangle::BaseSideHeight::Bottom);
    EXPECT_EQ(bw, Rectangle::BaseSideWidth::Right);
}

TEST(RectangleStretch, LinesAndPoints) {
    Line line(Point(-20, 0, 0), Point(1, 1, 0));
    ASSERT_TRUE(Window.StretchShape(line, Point(0, 2, 0)));
    // The end outside the window stays put; only the caught end takes the move.
    ExpectPointNear(line.S, Point(-20, 0, 0));
    ExpectPointNear(line.E, Point(1, 3, 0));
    bool direct = true;
    // Both points are inside, so there is no stretch direction. `direct` starts as true to show
    // that false is written.
    EXPECT_FALSE(Window.StretchDirection(Point(0, 0, 0), Point(1, 1, 0), direct));
    EXPECT_FALSE(direct);
    EXPECT_TRUE(Window.StretchDirection(Point(0, 0, 0), Point(10, 1, 0), direct));
    EXPECT_TRUE(direct);
    PointArray pts{Point(0, 0, 0), Point(5.001, 0, 0), Point(9, 0, 0)};
    // The point 0.001 beyond the side still counts as caught. The same choice decides below which
    // points move.
    EXPECT_EQ(Window.GetIndexOfInsideEdgePoints(pts), (std::vector<bool>{true, true, false}));
    ASSERT_TRUE(Window.StretchShape(pts, Point(0, 1, 0)));
    ExpectPointNear(pts[1], Point(5.001, 1, 0));
    ExpectPointNear(pts[2], Point(9, 0, 0));
}

} // namespace
} // namespace Ostrel::Math
