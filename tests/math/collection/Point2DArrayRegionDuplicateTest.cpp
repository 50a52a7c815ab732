// Inputs given twice are used once by the region operations; distinct inputs no
// larger than the duplicate tolerance are all used.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include "GridStar.h"
#include "RegionFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using namespace Testing;

enum class Operation { Union, Opening };

struct DuplicateCase {
    std::string Name;
    Operation Op;
    Point2DArray Subject; ///< Openings only.
    std::vector<Point2DArray> Inputs;
    double Area;
    int Rings; ///< Outlines of the union, or pieces of the opening.
    std::vector<int> Errors;
};

// The squares of side `side` centred on a 3 × 3 lattice of pitch 0.1 around (cx, cy),
// turned by 17.3° about the origin.
std::vector<Point2DArray> TurnedLattice(double side, double cx, double cy) {
    std::vector<Point2DArray> squares;
    for (int i = -1; i <= 1; ++i) {
        for (int j = -1; j <= 1; ++j) {
            const double x = cx + 0.1 * i - side / 2;
            const double y = cy + 0.1 * j - side / 2;
            squares.push_back(ScaledAndTurned(Rect(x, y, x + side, y + side), 1.0, 17.3));
        }
    }
    return squares;
}

// `ring` from its third vertex on, each vertex moved by 0.05 in both directions.
Point2DArray JitteredFromAnotherVertex(const Point2DArray& ring) {
    const Point2D moves[] = {{0.05, -0.05}, {-0.05, 0.05}, {0.05, 0.05}, {-0.05, -0.05}};
    Point2DArray out;
    for (int k = 0; k < ring.Count(); ++k) {
        out.Add(ring[(k + 2) % ring.Count()] + moves[k % 4]);
    }
    return out;
}

std::vector<DuplicateCase> DuplicateCases() {
    const Point2DArray hole = Rect(2, 2, 8, 8);
    const Point2DArray jittered = JitteredFromAnotherVertex(Reversed(hole));
    const Point2DArray block = Rect(0, 0, 6, 6);
    const Point2DArray copy = JitteredFromAnotherVertex(block);
    const double turnedHole = 0.08 * 0.08;
    return {
        {"lattice of 0.1 squares sharing sides",
         Operation::Union,
         {},
         TurnedLattice(0.1, 0.5, 0.5),
         0.09,
         1,
         {}},
        {"lattice of 0.08 openings in a unit square",
         Operation::Opening,
         ScaledAndTurned(Rect(0, 0, 1, 1), 1.0, 17.3),
         TurnedLattice(0.08, 0.5, 0.5),
         1.0 - 9 * turnedHole,
         1,
         {}},
        {"opening given twice, jittered",
         Operation::Opening,
         Rect(0, 0, 10, 10),
         {hole, jittered},
         100.0 - std::abs(jittered.GetArea()),
         1,
         {0}},
        {"union input given twice, jittered", Operation::Union, {}, {block, copy}, 36.0, 1, {}},
        {"0.1 square given twice, from another vertex",
         Operation::Union,
         {},
         {Rect(0, 0, 0.1, 0.1), Point2DArray{{0.1, 0.1}, {0, 0.1}, {0, 0}, {0.1, 0}}},
         0.01,
         1,
         {}},
        {"union input given twice after another",
         Operation::Union,
         {},
         {Rect(20, 20, 30, 30), block, copy},
         100.0 + std::abs(copy.GetArea()),
         2,
         {}},
    };
}

// The total area of what the operation returns, after checking its rings and errors.
void ExpectCase(const DuplicateCase& c) {
    std::vector<int> errors;
    double area = 0.0;
    int rings = 0;
    if (c.Op == Operation::Union) {
        std::map<int, Point2DArrayArray> openings;
        const Point2DArrayArray united =
            Point2DArray::Combine(Point2DArrayArray(c.Inputs), &openings, &errors);
        for (const Point2DArray& outline : united) {
            area += outline.GetArea();
        }
        for (const auto& [index, list] : openings) {
            for (const Point2DArray& h : list) {
                area -= h.GetArea();
            }
        }
        rings = united.Count();
    } else {
        const Point2DArrayArray pieces =
            Point2DArray::Opening(c.Subject, Point2DArrayArray(c.Inputs), &errors);
        for (const Point2DArray& piece : pieces) {
            area += std::abs(piece.GetArea());
        }
        rings = pieces.Count();
    }
    EXPECT_EQ(errors, c.Errors);
    EXPECT_EQ(rings, c.Rings);
    EXPECT_NEAR(area, c.Area, 1e-9 * c.Area);
}

TEST(Point2DArrayRegionDuplicates, OnlyTheSameRegionGivenTwiceIsUsedOnce) {
    for (const DuplicateCase& c : DuplicateCases()) {
        SCOPED_TRACE(c.Name);
        ExpectCase(c);
    }
}

} // namespace
} // namespace Ostrel::Math
