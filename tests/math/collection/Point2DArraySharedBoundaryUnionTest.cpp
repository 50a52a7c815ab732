// Unions of inputs that share edges and vertices, checked against an area oracle
// and by sampling, at scales from 10⁻³ to 10³ and under rotation.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "GridStar.h"
#include "RegionFixtures.h"
#include "UnionAreaOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using namespace Testing;

struct SharedCase {
    std::string Name;
    std::vector<Point2DArray> Inputs;
    int Outlines;
    int Holes;
};

// Unit squares of side 100 at the cells (i, j) for which `on` holds, of a w × h lattice.
template <typename On>
std::vector<Point2DArray> Lattice(int w, int h, On on) {
    std::vector<Point2DArray> squares;
    for (int i = 0; i < w; ++i) {
        for (int j = 0; j < h; ++j) {
            if (on(i, j)) {
                squares.push_back(Rect(100.0 * i, 100.0 * j, 100.0 * (i + 1), 100.0 * (j + 1)));
            }
        }
    }
    return squares;
}

Point2DArray Shifted(Point2DArray ring, Point2D by) {
    for (Point2D& p : ring) {
        p = p + by;
    }
    return ring;
}

std::vector<SharedCase> SharedCases() {
    const Point2DArray u{{0, 0},     {300, 0},   {300, 300}, {200, 300},
                         {200, 100}, {100, 100}, {100, 300}, {0, 300}};
    const Point2DArray trapezoid{{0, 0}, {400, 0}, {300, 200}, {100, 200}};
    // The same vertices walked another way round, with one vertex more: what the
    // fuzz target found the walk could not merge.
    const Point2DArray arrow{{110, 150}, {150, 20}, {90, 90}, {40, 30}, {0, 0}, {90, 130}, {30, 130}};
    const Point2DArray rewalked{{30, 130}, {90, 90},  {90, 130}, {110, 150},
                                {150, 90}, {150, 20}, {0, 0},    {40, 30}};
    std::vector<Point2DArray> fan;
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3.0;
        const double b = (k + 1) * std::numbers::pi / 3.0;
        fan.push_back(Point2DArray{
            {0, 0}, {200 * std::cos(a), 200 * std::sin(a)}, {200 * std::cos(b), 200 * std::sin(b)}});
    }
    return {
        {"3 x 3 squares sharing sides", Lattice(3, 3, [](int, int) { return true; }), 1, 0},
        {"ring of 8 squares around a hole", Lattice(3, 3, [](int i, int j) { return i != 1 || j != 1; }), 1,
         1},
        {"row of squares listed from both ends",
         {Rect(0, 0, 100, 100), Rect(300, 0, 400, 100), Rect(100, 0, 200, 100), Rect(200, 0, 300, 100)},
         1,
         0},
        {"checkerboard touching at corners", Lattice(3, 3, [](int i, int j) { return (i + j) % 2 == 0; }), 5,
         0},
        {"the same U twice, from another vertex",
         {u,
          Point2DArray{
              {200, 100}, {100, 100}, {100, 300}, {0, 300}, {0, 0}, {300, 0}, {300, 300}, {200, 300}}},
         1,
         0},
        {"U and a copy shifted along its bottom edge", {u, Shifted(u, {150, 0})}, 1, 0},
        {"trapezoid and a copy shifted along its base", {trapezoid, Shifted(trapezoid, {200, 0})}, 1, 0},
        {"trapezoid and a copy shifted along its top", {trapezoid, Shifted(trapezoid, {100, 200})}, 1, 0},
        {"six triangles around a shared vertex", fan, 1, 0},
        {"one ring and the same vertices walked otherwise", {arrow, rewalked}, 1, 1},
    };
}

// The fixtures' features are 100 to 450 long: at the smallest scale they are 0.1 to
// 0.45, no larger than the 0.1 within which the vertices of distinct inputs match.
Point2DArray Transformed(const Point2DArray& ring, double scale, double degrees) {
    return ScaledAndTurned(ring, scale, degrees);
}

// The smallest distance from `p` to an edge of the rings.
double DistanceToEdges(const std::vector<Point2DArray>& rings, Point2D p) {
    double best = 1e308;
    for (const Point2DArray& r : rings) {
        for (int i = 0, n = r.Count(); i < n; ++i) {
            const Point2D a = r[i];
            const Point2D d = r[(i + 1) % n] - a;
            const double t = std::clamp(Point2D::Dot(p - a, d) / d.LengthSq(), 0.0, 1.0);
            best = std::min(best, (p - (a + d * t)).Length());
        }
    }
    return best;
}

// The union of `inputs` has `outlines` outlines and `holes` holes (unless negative),
// nothing is reported, its area is the oracle's, and off the boundaries every point
// inside an input is covered once and every other point not at all.
void ExpectSoundUnion(const std::vector<Point2DArray>& inputs, int outlines, int holes, double margin) {
    std::map<int, Point2DArrayArray> openings;
    std::vector<int> errors;
    const Point2DArrayArray united = Point2DArray::Combine(Point2DArrayArray(inputs), &openings, &errors);
    EXPECT_TRUE(errors.empty());
    if (outlines >= 0) {
        EXPECT_EQ(united.Count(), outlines);
    }
    std::vector<Point2DArray> rings(united.begin(), united.end());
    double area = 0.0;
    for (const Point2DArray& outline : united) {
        EXPECT_EQ(outline.CheckClockwise(), 1);
        area += outline.GetArea();
    }
    int holeCount = 0;
    for (const auto& [index, list] : openings) {
        EXPECT_TRUE(index >= 0 && index < united.Count());
        for (const Point2DArray& hole : list) {
            EXPECT_EQ(hole.CheckClockwise(), -1);
            area -= hole.GetArea();
            rings.push_back(hole);
            ++holeCount;
        }
    }
    if (holes >= 0) {
        EXPECT_EQ(holeCount, holes);
    }
    const double expected = UnionAreaOracle(inputs);
    EXPECT_NEAR(area, expected, 1e-9 * expected);
    Point2D lo = inputs[0].Minimum();
    Point2D hi = inputs[0].Maximum();
    for (const Point2DArray& r : inputs) {
        lo.Minimize(r.Minimum());
        hi.Maximize(r.Maximum());
    }
    int wrong = 0;
    for (int i = 0; i <= 30; ++i) {
        for (int j = 0; j <= 30; ++j) {
            const Point2D p(lo.X + (hi.X - lo.X) * (i + 0.31) / 30.0,
                            lo.Y + (hi.Y - lo.Y) * (j + 0.43) / 30.0);
            if (DistanceToEdges(inputs, p) < margin) {
                continue;
            }
            const bool inside = std::any_of(inputs.begin(), inputs.end(),
                                            [p](const Point2DArray& r) { return Winding(r, p) != 0; });
            wrong += Winding(std::span<const Point2DArray>(rings), p) != (inside ? 1 : 0) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Point2DArraySharedBoundaryUnion, AreasAndCoverageHoldAtEveryScaleAndTurn) {
    for (const SharedCase& c : SharedCases()) {
        for (const double scale : {1e-3, 1.0, 1e3}) {
            for (const double degrees : {0.0, 17.3, 90.0, 200.0}) {
                SCOPED_TRACE(c.Name + " x" + std::to_string(scale) + " at " + std::to_string(degrees));
                std::vector<Point2DArray> inputs;
                for (const Point2DArray& r : c.Inputs) {
                    inputs.push_back(Transformed(r, scale, degrees));
                }
                ExpectSoundUnion(inputs, c.Outlines, c.Holes, scale / 10);
            }
        }
    }
}

// Two or three rings on a 5 x 5 grid share many of their vertices and run along each
// other's edges; the walk alone left some such unions covering area twice, unreported.
TEST(Point2DArraySharedBoundaryUnion, RandomRingsOnASmallGrid) {
    RegionRandom random(20270104);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<Point2DArray> inputs;
        for (int k = 0, count = 2 + random.Next(2); k < count; ++k) {
            const Point2DArray star = GridStar(random, 5);
            if (star.Count() >= 3) {
                inputs.push_back(Transformed(star, 1000.0, trial % 2 == 0 ? 0.0 : 17.3));
            }
        }
        if (inputs.size() >= 2) {
            SCOPED_TRACE(trial);
            ExpectSoundUnion(inputs, -1, -1, 1.0);
        }
    }
}

} // namespace
} // namespace Ostrel::Math
