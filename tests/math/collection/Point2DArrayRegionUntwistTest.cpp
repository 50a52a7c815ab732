// The region operations on rings that cross themselves: such a ring stands for the points
// it winds round (non-zero winding), which the operations use after dividing it.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "RegionFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using namespace Testing;

// A bow tie: triangles of 25 on either side of (5, 5).
const Point2DArray BowTie{{0, 0}, {10, 10}, {10, 0}, {0, 10}};
// A figure eight: the squares (0,0)–(10,10) and (10,10)–(20,20), crossing at (10, 10).
const Point2DArray FigureEight{{0, 0}, {10, 0}, {10, 20}, {20, 20}, {20, 10}, {0, 10}};
// A ring with a loop: the 20 × 5 bar (0,0)–(20,5), the square (10,5)–(20,10) above its right
// half and the square (10,−5)–(15,0) below it, 175 in all; the run back crosses the bar twice.
const Point2DArray Looped{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, -5}, {15, -5}, {15, 5}, {0, 5}};

bool InRegion(const Point2DArray& ring, Point2D p) {
    return Winding(ring, p) != 0;
}

// Compares `rings` (winding 1 where covered, 0 elsewhere) with `expected` at sample points on
// a half-unit lattice over [−10, 30]², off every boundary of the inputs (their edges run along
// whole units or the diagonals x = y and x + y = 10); returns the first point that differs.
std::string Differs(std::span<const Point2DArray> rings, const std::function<bool(Point2D)>& expected) {
    for (int i = 0; i < 80; ++i) {
        for (int j = 0; j < 80; ++j) {
            const Point2D p{-10 + i * 0.5 + 0.25, -10 + j * 0.5 + 0.375};
            if (Winding(rings, p) != (expected(p) ? 1 : 0)) {
                std::ostringstream point;
                point << "(" << p.X << ", " << p.Y << ")";
                return point.str();
            }
        }
    }
    return {};
}

double Area(std::span<const Point2DArray> rings) {
    double area = 0.0;
    for (const Point2DArray& r : rings) {
        area += r.GetArea();
    }
    return area;
}

// A subject in several parts is cut part by part, as a subject cut into pieces is: a
// cutter is reported for each part it does not reach.
TEST(Point2DArrayRegionUntwist, OpeningCutsTheRegionOfACrossingRing) {
    struct Case {
        const char* name;
        Point2DArray subject;
        std::vector<Point2DArray> cutters;
        double area;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {"bow tie subject", BowTie, {Rect(1, 4, 3, 6)}, 50 - 4, {0}},
        {"figure eight subject", FigureEight, {Rect(2, 2, 4, 4), Rect(12, 12, 18, 14)}, 200 - 4 - 12, {0, 1}},
        {"looped subject", Looped, {Rect(1, 1, 3, 3), Rect(11, -4, 14, -1)}, 175 - 4 - 9, {}},
        {"bow tie cutter", Rect(-5, -5, 15, 15), {BowTie}, 400 - 50, {}},
        {"looped cutter", Rect(-5, -10, 25, 15), {Looped}, 750 - 175, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> errors;
        const Point2DArrayArray pieces =
            Point2DArray::Opening(c.subject, Point2DArrayArray(c.cutters), &errors);
        std::sort(errors.begin(), errors.end());
        EXPECT_EQ(errors, c.errors);
        const std::vector<Point2DArray> rings(pieces.begin(), pieces.end());
        EXPECT_NEAR(Area(rings), c.area, 1e-9);
        EXPECT_EQ(Differs(rings,
                          [&](Point2D p) {
                              return InRegion(c.subject, p) &&
                                     std::none_of(c.cutters.begin(), c.cutters.end(),
                                                  [p](const Point2DArray& k) { return InRegion(k, p); });
                          }),
                  "");
    }
}

TEST(Point2DArrayRegionUntwist, ClipingKeepsThePartInsideACrossingRing) {
    struct Case {
        const char* name;
        Point2DArray subject;
        Point2DArray region;
        double area;
    };
    const Case cases[] = {
        {"figure eight subject", FigureEight, Rect(5, 5, 15, 15), 25 + 25},
        {"looped subject", Looped, Rect(0, -2, 12, 12), 60 + 10 + 4},
        {"figure eight region", Rect(5, 5, 20, 20), FigureEight, 25 + 100},
        {"bow tie region", Rect(-5, -5, 15, 15), BowTie, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> errors;
        const Point2DArrayArray pieces = Point2DArray::Cliping(c.subject, c.region, &errors);
        EXPECT_TRUE(errors.empty());
        const std::vector<Point2DArray> rings(pieces.begin(), pieces.end());
        EXPECT_NEAR(Area(rings), c.area, 1e-9);
        EXPECT_EQ(Differs(rings, [&](Point2D p) { return InRegion(c.subject, p) && InRegion(c.region, p); }),
                  "");
    }
}

TEST(Point2DArrayRegionUntwist, CombineUnitesTheRegionsOfCrossingRings) {
    struct Case {
        const char* name;
        std::vector<Point2DArray> inputs;
        double area;
    };
    const Case cases[] = {
        {"bow tie", {BowTie}, 50},
        {"figure eight and a square", {FigureEight, Rect(5, 5, 15, 15)}, 200 + 100 - 50},
        {"looped ring and a bar", {Rect(12, 2, 30, 8), Looped}, 175 + 108 - 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> errors;
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray outlines =
            Point2DArray::Combine(Point2DArrayArray(c.inputs), &openings, &errors);
        EXPECT_TRUE(errors.empty());
        std::vector<Point2DArray> rings(outlines.begin(), outlines.end());
        for (const auto& [index, holes] : openings) {
            rings.insert(rings.end(), holes.begin(), holes.end());
        }
        double area = Area(std::span<const Point2DArray>(outlines.begin(), outlines.end()));
        for (const auto& [index, holes] : openings) {
            area -= Area(std::span<const Point2DArray>(holes.begin(), holes.end()));
        }
        EXPECT_NEAR(area, c.area, 1e-9);
        EXPECT_EQ(Differs(rings,
                          [&](Point2D p) {
                              return std::any_of(c.inputs.begin(), c.inputs.end(),
                                                 [p](const Point2DArray& r) { return InRegion(r, p); });
                          }),
                  "");
    }
}

// In place the result is one piece: a ring in one part is cut, one in several is refused.
TEST(Point2DArrayRegionUntwist, InPlaceFormsTakeARingInOnePart) {
    Point2DArray square = Rect(-5, -5, 15, 15);
    EXPECT_TRUE(square.Opening(Point2DArrayArray{BowTie}).empty());
    EXPECT_NEAR(square.GetArea(), 400 - 50, 1e-9);
    Point2DArray eight = FigureEight;
    EXPECT_EQ(eight.Opening(Point2DArrayArray{Rect(2, 2, 4, 4)}), std::vector<int>{0});
    EXPECT_EQ(eight, FigureEight);
    Point2DArray clipped = Rect(-5, -5, 15, 15);
    EXPECT_EQ(clipped.Cliping(BowTie), std::vector<int>{0});
    EXPECT_EQ(clipped, Rect(-5, -5, 15, 15));
}

} // namespace
} // namespace Ostrel::Math
