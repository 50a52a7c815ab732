// Inward offsets that pinch a polygon apart: the parts that remain, checked against
// exact shapes and against an oracle that samples what the mitred offset removes.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/collection/detail/RingCrossing.h"

#include "GridStar.h"
#include "Point2DArrayExpect.h"
#include "RegionFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::Winding;

struct CollapseCase {
    std::string Name;
    Point2DArray Outline; // counter-clockwise, on the half-integer grid
};

std::vector<CollapseCase> CollapseCases() {
    return {
        {"dumbbell",
         {{0, 0},
          {10, 0},
          {10, 4},
          {20, 4},
          {20, 0},
          {30, 0},
          {30, 10},
          {20, 10},
          {20, 6},
          {10, 6},
          {10, 10},
          {0, 10}}},
        {"uneven dumbbell",
         {{0, 0},
          {20, 0},
          {20, 9},
          {30, 9},
          {30, 7},
          {34, 7},
          {34, 11},
          {30, 11},
          {20, 11},
          {20, 20},
          {0, 20}}},
        {"slot", {{0, 0}, {20, 0}, {20, 10}, {10.5, 10}, {10.5, 5}, {9.5, 5}, {9.5, 10}, {0, 10}}},
        {"comb",
         {{0, 0},
          {17, 0},
          {17, 12},
          {14, 12},
          {14, 3},
          {13, 3},
          {13, 12},
          {4, 12},
          {4, 3},
          {3, 3},
          {3, 12},
          {0, 12}}},
        {"H",
         {{0, 0},
          {6, 0},
          {6, 7},
          {12, 7},
          {12, 0},
          {18, 0},
          {18, 16},
          {12, 16},
          {12, 9},
          {6, 9},
          {6, 16},
          {0, 16}}},
        {"three rooms in a row",
         {{0, 0},  {8, 0},  {8, 3},  {12, 3}, {12, 0}, {20, 0}, {20, 3}, {24, 3}, {24, 0}, {32, 0},
          {32, 8}, {24, 8}, {24, 5}, {20, 5}, {20, 8}, {12, 8}, {12, 5}, {8, 5},  {8, 8},  {0, 8}}},
    };
}

// Whether `p` lies in the convex polygon `q` (either orientation), off its boundary.
bool InConvex(const std::vector<Point2D>& q, Point2D p) {
    int sign = 0;
    for (std::size_t i = 0; i < q.size(); ++i) {
        const Point2D a = q[i];
        const Point2D b = q[(i + 1) % q.size()];
        const double turn = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
        const int s = turn > 0 ? 1 : turn < 0 ? -1 : 0;
        if (s == 0 || (sign != 0 && s != sign)) {
            return false;
        }
        sign = s;
    }
    return true;
}

// The area a mitred inward offset by `d` leaves of the counter-clockwise `outline`, by
// sampling: the offset takes away the band of width d inside each edge and, at each
// reflex vertex, the quadrilateral between the vertex, its two moved edge ends and
// their mitre.
double SampledRemainingArea(const Point2DArray& outline, double d, double step) {
    const int n = outline.Count();
    std::vector<std::vector<Point2D>> removed;
    for (int i = 0; i < n; ++i) {
        const Point2D a = outline[i];
        const Point2D b = outline[(i + 1) % n];
        const Point2D c = outline[(i + 2) % n];
        const Point2D e = (b - a) * (1.0 / (b - a).Length());
        const Point2D f = (c - b) * (1.0 / (c - b).Length());
        const Point2D ne(-e.Y, e.X); // the inward normals
        const Point2D nf(-f.Y, f.X);
        removed.push_back({a, b, b + ne * d, a + ne * d});
        if (e.X * f.Y - e.Y * f.X < 0) {
            // The two moved edges meet at b + ne·d + e·t for the t that puts the point on
            // the other moved edge.
            const double t = Point2D::Dot(nf * d - ne * d, nf) / Point2D::Dot(e, nf);
            removed.push_back({b, b + ne * d, b + ne * d + e * t, b + nf * d});
        }
    }
    const Point2D lo = outline.Minimum();
    const Point2D hi = outline.Maximum();
    int kept = 0;
    for (double x = lo.X + step / 2; x < hi.X; x += step) {
        for (double y = lo.Y + step / 2; y < hi.Y; y += step) {
            const Point2D p(x, y);
            if (Winding(outline, p) == 1 &&
                std::none_of(removed.begin(), removed.end(), [p](const auto& q) { return InConvex(q, p); })) {
                ++kept;
            }
        }
    }
    return kept * step * step;
}

Point2DArray Transformed(const Point2DArray& ring, double scale, double degrees) {
    return Testing::ScaledAndTurned(ring, scale, degrees);
}

// Every part is a simple ring in the outline's orientation, inside it; together they
// have the sampled area (exact on the half-integer grid, scaled for the others).
TEST(Point2DArrayOffsetCollapse, PartsThatRemainHaveTheSampledArea) {
    for (const CollapseCase& c : CollapseCases()) {
        for (const double d : {0.5, 1.0, 1.5, 2.5, 3.5}) {
            const double expected = SampledRemainingArea(c.Outline, d, 0.25);
            for (const double scale : {0.1, 1.0, 1000.0}) {
                for (const double degrees : {0.0, 30.0, 90.0}) {
                    for (const bool clockwise : {false, true}) {
                        SCOPED_TRACE(c.Name + " at " + std::to_string(d) + " x" + std::to_string(scale) +
                                     " turned " + std::to_string(degrees) + (clockwise ? " clockwise" : ""));
                        Point2DArray outline = Transformed(c.Outline, scale, degrees);
                        if (clockwise) {
                            outline.Reverse();
                        }
                        const Point2DArrayArray parts = outline.ExpendParts(-d * scale);
                        double area = 0.0;
                        for (const Point2DArray& part : parts) {
                            EXPECT_EQ(part.CheckClockwise(), clockwise ? -1 : 1);
                            EXPECT_FALSE(detail::RingCrossesItself(
                                std::span<const Point2D>(part.begin(), part.end())));
                            for (const Point2D p : part) {
                                EXPECT_NE(outline.Spatial(p), SpatialResult::OutSide) << p.X << " " << p.Y;
                            }
                            area += part.GetArea();
                        }
                        EXPECT_NEAR(area, expected * scale * scale, 1e-9 * scale * scale * (1.0 + expected));
                        // The one-list form gives the single part, or nothing.
                        const Point2DArray single = outline.Expend(-d * scale);
                        EXPECT_EQ(single.Count(), parts.Count() == 1 ? parts[0].Count() : 0);
                    }
                }
            }
        }
    }
}

TEST(Point2DArrayOffsetCollapse, ADumbbellPinchedAtItsNeckLeavesTwoSquares) {
    const Point2DArray dumbbell = CollapseCases()[0].Outline;
    // Before: one outline of area 85 whose neck ran backwards over itself.
    const Point2DArrayArray parts = dumbbell.ExpendParts(-1.5);
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_TRUE(parts[0].IsNear(Point2DArray{{1.5, 1.5}, {8.5, 1.5}, {8.5, 8.5}, {1.5, 8.5}}, 1e-9));
    EXPECT_TRUE(parts[1].IsNear(Point2DArray{{21.5, 1.5}, {28.5, 1.5}, {28.5, 8.5}, {21.5, 8.5}}, 1e-9));
    EXPECT_EQ(dumbbell.Expend(-1.5).Count(), 0);
    // A neck that stays keeps the mitred outline, point for point.
    Testing::ExpectPoints2DNear(dumbbell.Expend(-0.5), {{0.5, 0.5},
                                                        {9.5, 0.5},
                                                        {9.5, 4.5},
                                                        {20.5, 4.5},
                                                        {20.5, 0.5},
                                                        {29.5, 0.5},
                                                        {29.5, 9.5},
                                                        {20.5, 9.5},
                                                        {20.5, 5.5},
                                                        {9.5, 5.5},
                                                        {9.5, 9.5},
                                                        {0.5, 9.5}});
    EXPECT_EQ(dumbbell.ExpendParts(-0.5).Count(), 1);
    // Where the small end goes too, the large one remains alone.
    Testing::ExpectPoints2DNear(CollapseCases()[1].Outline.Expend(-2.5),
                                {{2.5, 2.5}, {17.5, 2.5}, {17.5, 17.5}, {2.5, 17.5}});
    EXPECT_EQ(dumbbell.ExpendParts(-6.0).Count(), 0); // past the inradius
    EXPECT_EQ(dumbbell.ExpendParts(1.0).Count(), 1);  // outwards: the mitred outline
}

// A comb of `teeth` horizontal teeth (400 tall, 20 apart, 5000 long) pointing left from
// a spine 1000 wide; with `neck`, a neck 200 tall from the spine's right side at mid
// height to a 1000 x 1000 square.
Point2DArray CombWithSquare(int teeth, bool neck) {
    const double pitch = 420;
    const double top = teeth * pitch - 20;
    const double mid = top / 2;
    Point2DArray ring{{0, 0}, {1000, 0}};
    if (neck) {
        for (const Point2D p : {Point2D(1000, mid - 100), Point2D(2000, mid - 100), Point2D(2000, mid - 500),
                                Point2D(3000, mid - 500), Point2D(3000, mid + 500), Point2D(2000, mid + 500),
                                Point2D(2000, mid + 100), Point2D(1000, mid + 100)}) {
            ring.Add(p);
        }
    }
    ring.Add(Point2D(1000, top));
    for (int k = teeth - 1; k >= 0; --k) {
        ring.Add(Point2D(-5000, k * pitch + 400));
        ring.Add(Point2D(-5000, k * pitch));
        if (k > 0) {
            ring.Add(Point2D(0, k * pitch));
            ring.Add(Point2D(0, k * pitch - 20));
        }
    }
    return ring;
}

// The neck's moved edges only run along each other (no crossing); beside a hundred long
// teeth whose edges share one x range the search for that takes another route than
// beside ten, and finds it as well: the comb's own offset and the square's remain.
TEST(Point2DArrayOffsetCollapse, ANeckBesideManyLongEdgesIsFound) {
    for (const int teeth : {10, 100}) {
        SCOPED_TRACE(teeth);
        const Point2DArrayArray parts = CombWithSquare(teeth, true).ExpendParts(-150.0);
        const Point2DArrayArray comb = CombWithSquare(teeth, false).ExpendParts(-150.0);
        ASSERT_EQ(parts.Count(), 2);
        ASSERT_EQ(comb.Count(), 1);
        EXPECT_NEAR(parts[0].GetArea() + parts[1].GetArea(), comb[0].GetArea() + 700.0 * 700.0, 1e-6);
        EXPECT_EQ(CombWithSquare(teeth, true).Expend(-150.0).Count(), 0);
    }
}

// Random rings on an 8 x 8 grid moved inwards: every part simple, inside the ring and,
// together, of the sampled area (to the sampling's resolution along the perimeter),
// where the mitred outline alone keeps edges that ran backwards or crossed itself.
TEST(Point2DArrayOffsetCollapse, RandomGridRingsLeaveTheSampledArea) {
    Testing::RegionRandom random(20270104);
    constexpr double step = 0.4;
    for (int trial = 0; trial < 60; ++trial) {
        Point2DArray ring = Testing::GridStar(random, 8);
        if (ring.Count() < 3) {
            continue;
        }
        ring = Transformed(ring, 10.0, 0.0);
        double perimeter = 0.0;
        for (int i = 0; i < ring.Count(); ++i) {
            perimeter += (ring[(i + 1) % ring.Count()] - ring[i]).Length();
        }
        for (const double d : {1.0, 2.5, 4.0, 7.0}) {
            SCOPED_TRACE(std::to_string(trial) + " at " + std::to_string(d));
            double area = 0.0;
            for (const Point2DArray& part : ring.ExpendParts(-d)) {
                EXPECT_FALSE(detail::RingCrossesItself(std::span<const Point2D>(part.begin(), part.end())));
                for (const Point2D p : part) {
                    EXPECT_NE(ring.Spatial(p), SpatialResult::OutSide);
                }
                area += part.GetArea();
            }
            EXPECT_NEAR(area, SampledRemainingArea(ring, d, step), 1.5 * step * perimeter);
        }
    }
}

} // namespace
} // namespace Ostrel::Math
