/*
 * Builds boxes of known size and placement, hands only their corner points to
 * Box::TryCreateBoxFrom8Vertex, and checks the box that comes back. Turned makes the source box
 * and CornersOf lists its corners in index order. Accepted results are compared with IsSameBox
 * rather than field by field, because one solid can be described with different normals and width
 * directions. Refused lists must give false and leave the output box as it was.
 */
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

std::vector<Point> CornersOf(const Box& box) {
    std::vector<Point> corners;
    for (int i = 0; i < 8; ++i) {
        corners.push_back(box.Edge(i));
    }
    return corners;
}

// The base centre starts on the origin, so the turn leaves it there and `at` is where it ends up,
// whatever the turn.
Box Turned(double w, double h, double d, const Matrix& turn, Point at) {
    Box box(Point(0, 0, 0), Point(0, 0, 1), Point(1, 0, 0), w, h, d);
    box.Rotate(turn);
    box.Move(at);
    return box;
}

// Boxes of every size pattern (three different, two equal, a cube, flat), turned and moved; the
// corners shuffled. The box found must be the same solid, whatever its labels.
TEST(BoxRecognition, FindsTheBoxOfItsCornersInAnyOrientation) {
    struct Case {
        double w, h, d;
    };
    // The single odd size 6 sits on each of the three axes in turn. With a depth of 0 the eight
    // corners coincide in pairs, so repeated points alone must not lead to a refusal.
    const Case cases[] = {{4, 2, 3}, {2, 2, 6},        {6, 2, 2}, {2, 6, 2},
                          {5, 5, 5}, {3000, 400, 400}, {4, 3, 0}, {2, 2, 0}};
    const Matrix turns[] = {Matrix::Identity, Matrix::RotationZ(30),
                            Matrix::RotationV(Point(1, 2, 3).UnitVector(), 47),
                            Matrix::RotationV(Point(-3, 1, 0.5).UnitVector(), 123)};
    // A fixed seed repeats the same shuffles on every run, so a failing case can be reproduced.
    std::mt19937 random(7);
    for (const Case& c : cases) {
        for (const Matrix& turn : turns) {
            const Box box = Turned(c.w, c.h, c.d, turn, Point(1200, -3400, 560));
            std::vector<Point> corners = CornersOf(box);
            std::shuffle(corners.begin(), corners.end(), random);
            Box found;
            ASSERT_TRUE(Box::TryCreateBoxFrom8Vertex(corners, found)) << c.w << " " << c.h << " " << c.d;
            EXPECT_TRUE(found.IsSameBox(box)) << c.w << " " << c.h << " " << c.d;
        }
    }
}

// The 2 × 2 × 6 box turned 30° about Z must not come back as its 2.732 × 2.732 axis-aligned hull.
TEST(BoxRecognition, EqualSizesKeepTheirOrientation) {
    const Box box = Turned(2, 2, 6, Matrix::RotationZ(30), Point(0, 0, 0));
    Box found;
    ASSERT_TRUE(Box::TryCreateBoxFrom8Vertex(CornersOf(box), found));
    // The product does not depend on which size gets which label. The axis-aligned hull would give
    // about 44.8 instead of 24.
    EXPECT_NEAR(found.Width * found.Height * found.Depth, 24.0, 1e-9);
    EXPECT_TRUE(found.IsSameBox(box));
}

TEST(BoxRecognition, RefusesPointsThatAreNotCorners) {
    const Box box = Turned(4, 2, 3, Matrix::RotationV(Point(1, 1, 0).UnitVector(), 20), Point(5, 5, 5));
    // Differs from the default box and from the source box, so a write to the output on refusal
    // shows up.
    const Box untouched(Point(9, 9, 9), Point(0, 0, 1), Point(1, 0, 0), 1, 1, 1);
    std::vector<std::vector<Point>> refused;
    std::vector<Point> moved = CornersOf(box);
    moved[3] += Point(0.01, 0, 0); // one corner off by 0.01
    refused.push_back(moved);
    std::vector<Point> inner = CornersOf(box);
    inner[5] = box.Median(); // a point inside instead of a corner
    refused.push_back(inner);
    std::vector<Point> doubled = CornersOf(box);
    // Eight points but only seven different ones, unlike a flat box, where each point occurs
    // twice.
    doubled[7] = doubled[0]; // a corner twice, another missing
    refused.push_back(doubled);
    std::vector<Point> random;
    for (int i = 0; i < 8; ++i) {
        random.emplace_back(i * 1.3, (i * 7) % 5, (i * 3) % 4);
    }
    refused.push_back(random);
    std::vector<Point> nan = CornersOf(box);
    // Comparisons with NaN are false, so a test that only rejects distances above a limit would
    // let this point pass.
    nan[2].X = std::numeric_limits<double>::quiet_NaN();
    refused.push_back(nan);
    std::vector<Point> seven = CornersOf(box);
    seven.pop_back();
    refused.push_back(seven);
    refused.emplace_back();
    for (std::size_t i = 0; i < refused.size(); ++i) {
        Box result = untouched;
        EXPECT_FALSE(Box::TryCreateBoxFrom8Vertex(refused[i], result)) << i;
        EXPECT_EQ(result, untouched) << i;
    }
}

} // namespace
} // namespace Ostrel::Math
