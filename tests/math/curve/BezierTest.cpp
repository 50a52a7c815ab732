#include "ostrel/math/curve/Bezier.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/curve/detail/CubicRoots.h"
#include "ostrel/math/vector/Matrix.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

// The curve of the worked examples: an arch from (0,0) to (10,0) through (5,7.5).
const Bezier Arch({0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0});

// The curve with x(t) = t and y(t) = a3·t³ + a2·t² + a1·t + a0: its crossings with the X axis are the
// polynomial's roots.
Bezier FromPowerBasis(double a3, double a2, double a1, double a0) {
    const double b0 = a0;
    const double b1 = a0 + a1 / 3;
    const double b2 = a0 + 2 * a1 / 3 + a2 / 3;
    const double b3 = a0 + a1 + a2 + a3;
    return {{0, b0, 0}, {1, b3, 0}, {1.0 / 3, b1, 0}, {2.0 / 3, b2, 0}};
}

std::vector<double> Sorted(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values;
}

TEST(Bezier, EvaluatesPointsTangentsAndDivisions) {
    ExpectPointNear(Arch.Lerp(0.5), {5, 7.5, 0}, 1e-12);
    ExpectPointNear(Arch.Middle(), {5, 7.5, 0}, 1e-12);
    ExpectPointNear(Arch.Tangent(0.5), {1, 0, 0}, 1e-12);
    EXPECT_EQ(Bezier({1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}).Tangent(0.3), Point::Empty);
    EXPECT_EQ(Arch.Divide(0).Count(), 2);
    EXPECT_EQ(Arch.Divide(1).Count(), 2);
    const PointArray four = Arch.Divide(4);
    ASSERT_EQ(four.Count(), 5);
    EXPECT_EQ(four[0], Arch.S);
    EXPECT_EQ(four[4], Arch.E);
    ExpectPointNear(four[2], Arch.Lerp(0.5), 1e-12);
    DivideSetting fine;
    fine.Epsilon = 1e-6;
    fine.AnglePitchMaximum = 0.1;
    fine.Maximum = 100000;
    DivideSetting coarse;
    coarse.Epsilon = 1000;
    coarse.AnglePitchMaximum = 90;
    coarse.Maximum = 1;
    EXPECT_EQ(Arch.GetDivideCount(&fine), Bezier::DivideMaxCount);
    EXPECT_EQ(Arch.GetDivideCount(&coarse), Bezier::DivideMinCount);
}

struct RootCase {
    const char* name;
    double a3, a2, a1, a0;
    std::vector<double> roots; // in [0, 1], ascending, repeated as often as they are
    double tolerance;
};

// Roots of curves crossing the X axis, against their known values; close roots used to collapse onto
// one value, and a vanishing cubic term used to give no crossing at all.
TEST(Bezier, LineCrossingsSolveTheCubicToFullPrecision) {
    const RootCase cases[] = {
        {"three close roots",
         120,
         -120 * 1.5,
         120 * (0.45 * 0.5 + 0.45 * 0.55 + 0.5 * 0.55),
         -120 * 0.45 * 0.5 * 0.55,
         {0.45, 0.5, 0.55},
         1e-12},
        {"roots a thousandth apart",
         1,
         -(0.499 + 0.5 + 0.501),
         0.499 * 0.5 + 0.499 * 0.501 + 0.5 * 0.501,
         -0.499 * 0.5 * 0.501,
         {0.499, 0.5, 0.501},
         1e-9},
        {"one real root", 1, 0, 1, -0.5, {0.4238537990697832}, 1e-12},
        {"double root at a tangent", 0, 1, -1, 0.25, {0.5, 0.5}, 1e-8},
        {"root at the start", 1, -1.3, 0.4, 0.0, {0.0, 0.5, 0.8}, 1e-12},
        {"triple root", 1, -1.5, 0.75, -0.125, {0.5, 0.5, 0.5}, 1e-5},
        {"no cubic term", 0, -30, 30, -3, {(1 - std::sqrt(0.6)) / 2, (1 + std::sqrt(0.6)) / 2}, 1e-12},
        {"linear", 0, 0, 2, -1, {0.5}, 1e-15},
    };
    for (const RootCase& c : cases) {
        const Bezier curve = FromPowerBasis(c.a3, c.a2, c.a1, c.a0);
        const std::vector<double> roots =
            Sorted(curve.GetCrossPointProjectInterpolaterXY({-1, 0, 0}, {2, 0, 0}));
        ASSERT_EQ(roots.size(), c.roots.size()) << c.name;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            EXPECT_NEAR(roots[i], c.roots[i], c.tolerance) << c.name << " root " << i;
        }
    }
}

TEST(Bezier, LineCrossingsOfTheArch) {
    EXPECT_EQ(Arch.GetCrossPointProjectInterpolaterXY({5, 0, 0}, {5, 10, 0}), std::vector<double>{0.5});
    // Tangent at S: a double root at 0.
    const std::vector<double> tangent = Arch.GetCrossPointProjectInterpolaterXY({0, 0, 0}, {0, 10, 0});
    ASSERT_EQ(tangent.size(), 2u);
    EXPECT_NEAR(tangent[0], 0, 1e-8);
    EXPECT_NEAR(tangent[1], 0, 1e-8);
    EXPECT_TRUE(Arch.GetCrossPointProjectInterpolaterXY({20, 0, 0}, {20, 10, 0}).empty());
    // The horizontal line y = 3 leaves no cubic term.
    const std::vector<double> level = Sorted(Arch.GetCrossPointProjectInterpolaterXY({-5, 3, 0}, {15, 3, 0}));
    ASSERT_EQ(level.size(), 2u);
    for (const double t : level) {
        EXPECT_NEAR(Arch.Lerp(t).Y, 3, 1e-12);
    }
    // A line without plan extent crosses nothing.
    EXPECT_TRUE(Arch.GetCrossPointProjectInterpolaterXY({5, 5, 0}, {5, 5, 9}).empty());
}

// A complex pair of roots with a tiny imaginary part reads as real, but where the curve only comes
// near the line (1.4 mm off here, beside a control point 10^6 away) it is no crossing.
TEST(Bezier, LineCrossingsLieOnTheLine) {
    const Bezier curve({-31, -32, 0}, {-32, -28, 0}, {-0.0072, 0, 0}, {1000000.0172, 0, 0});
    const std::vector<double> ts = curve.GetCrossPointProjectInterpolaterXY({-10, -9, 0}, {-6, -5, 0});
    ASSERT_EQ(ts.size(), 1u);
    EXPECT_NEAR(ts[0], 0.9999990000020172, 1e-12);
}

// Every crossing a fine sign-change search finds on random curves and lines, the solver finds too.
TEST(Bezier, LineCrossingsFindEverySimpleRootOfRandomCurves) {
    std::mt19937_64 random(17);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    const auto point = [&] { return Point{coordinate(random), coordinate(random), 0}; };
    int checked = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const Bezier curve(point(), point(), point(), point());
        const Point sp = point();
        const Point ep = point();
        const Point n{-(ep.Y - sp.Y), ep.X - sp.X, 0};
        const auto side = [&](double t) {
            const Point p = curve.Lerp(t) - sp;
            return p.X * n.X + p.Y * n.Y;
        };
        const std::vector<double> found = curve.GetCrossPointProjectInterpolaterXY(sp, ep);
        constexpr int Steps = 4000;
        for (int i = 0; i < Steps; ++i) {
            double lo = static_cast<double>(i) / Steps;
            double hi = static_cast<double>(i + 1) / Steps;
            if ((side(lo) < 0) == (side(hi) < 0)) {
                continue;
            }
            for (int step = 0; step < 60; ++step) {
                const double mid = (lo + hi) / 2;
                ((side(mid) < 0) == (side(lo) < 0) ? lo : hi) = mid;
            }
            const double root = (lo + hi) / 2;
            const bool hit = std::any_of(found.begin(), found.end(),
                                         [root](double t) { return std::abs(t - root) < 1e-9; });
            EXPECT_TRUE(hit) << "trial " << trial << ": root " << root << " missed";
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
}

TEST(Bezier, CrossingsWithAnotherCurveLieOnBoth) {
    const Bezier other({0, 5, 0}, {10, 5, 0}, {3, 6, 0}, {7, 4, 0});
    const std::vector<double> ts = Arch.GetCrossPointProjectInterpolaterXY(other);
    ASSERT_EQ(ts.size(), 2u);
    EXPECT_LT(ts[0], ts[1]);
    for (const double t : ts) {
        const Point p = Arch.Lerp(t);
        EXPECT_LT(other.ProjectXY(p).DistanceXY(p), 0.01);
    }
}

// The crossings with another curve, against the plain chord-by-chord search through the line
// crossings: skipping chords that cannot reach the curve must lose none and add none.
TEST(Bezier, CurveCrossingsMatchTheChordByChordSearch) {
    std::mt19937_64 random(29);
    std::uniform_real_distribution<double> coordinate(-100, 100);
    const auto point = [&] { return Point{coordinate(random), coordinate(random), 0}; };
    int crossings = 0;
    for (int trial = 0; trial < 400; ++trial) {
        const Bezier curve(point(), point(), point(), point());
        // Every fourth pair shares a control point and so touches at an end.
        const Bezier other(trial % 4 == 0 ? curve.E : point(), point(), point(), point());
        const PointArray chords = other.Divide(Bezier::DivideMaxCount);
        std::vector<double> found;
        for (int k = 1; k < chords.Count(); ++k) {
            for (const double t : curve.GetCrossPointProjectInterpolaterXY(chords[k - 1], chords[k], 0.001)) {
                if (Line::IsOnLineXY(chords[k - 1], chords[k], curve.Lerp(t), 0.001)) {
                    found.push_back(t);
                }
            }
        }
        std::sort(found.begin(), found.end());
        std::vector<double> expected;
        for (const double t : found) {
            if (expected.empty() || !(curve.Lerp(t) - curve.Lerp(expected.back())).IsNearXY(0.001)) {
                expected.push_back(t);
            }
        }
        EXPECT_EQ(curve.GetCrossPointProjectInterpolaterXY(other), expected) << "trial " << trial;
        crossings += static_cast<int>(expected.size());
    }
    EXPECT_GT(crossings, 200);
}

// Lines the control range's sides cannot meet (no plan extent, or a flat curve along the line), at
// ordinary and at huge coordinates, where the range test takes its slow path.
TEST(Bezier, LineCrossingsOfDegenerateConfigurations) {
    const Bezier flat({0, 2, 0}, {9, 2, 0}, {3, 2, 0}, {6, 2, 0});
    const Bezier hugeFlat({0, 1e200, 0}, {9e200, 1e200, 0}, {3e200, 1e200, 0}, {6e200, 1e200, 0});
    EXPECT_TRUE(flat.GetCrossPointProjectInterpolaterXY({-1, 2, 0}, {1, 2, 0}).empty());
    EXPECT_TRUE(flat.GetCrossPointProjectInterpolaterXY({-1, 3, 0}, {1, 3, 0}).empty());
    EXPECT_TRUE(flat.GetCrossPointProjectInterpolaterXY({4, 4, 0}, {4, 4, 7}).empty());
    EXPECT_TRUE(hugeFlat.GetCrossPointProjectInterpolaterXY({0, 1e200, 0}, {1, 1e200, 0}).empty());
    EXPECT_EQ(flat.GetCrossPointProjectInterpolaterXY({4.5, -1, 0}, {4.5, 5, 0}), std::vector<double>{0.5});
    const std::vector<double> huge =
        hugeFlat.GetCrossPointProjectInterpolaterXY({4.5e200, 0, 0}, {4.5e200, 1, 0});
    ASSERT_EQ(huge.size(), 1u);
    EXPECT_NEAR(huge[0], 0.5, 1e-12);
}

TEST(Bezier, ProjectionAndChordCrossings) {
    EXPECT_NEAR(Arch.GetProjectInterpolaterXY({5, 20, 0}), 0.5, 1e-12);
    EXPECT_EQ(Arch.GetProjectInterpolaterXY({-5, -5, 0}), 0);
    ExpectPointNear(Arch.ProjectXY({12, -3, 0}), Arch.E, 1e-12);
    const PointArray crossings = Arch.GetCrossPointXY({5, 0, 0}, {5, 1, 0});
    ASSERT_GE(crossings.Count(), 1);
    EXPECT_NEAR(crossings[0].X, 5, 1e-9);
}

TEST(Bezier, TrimsAtParametersExactly) {
    const Bezier latter = Arch.Trim(0.25, true);
    const Bezier former = Arch.Trim(0.25, false);
    EXPECT_EQ(latter.S, former.E);
    ExpectPointNear(latter.Lerp(0.5), Arch.Lerp(0.625), 1e-12);
    EXPECT_EQ(Arch.Trim(0.0005, true), Arch);
    EXPECT_EQ(Arch.Trim(0.9995, false), Arch);

    const std::vector<Bezier> quarters = Arch.Trim(std::vector<double>{0.75, 0.25, 0.5});
    ASSERT_EQ(quarters.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(quarters[i].E, quarters[i + 1].S);
        ExpectPointNear(quarters[i].E, Arch.Lerp(0.25 * static_cast<double>(i + 1)), 1e-12);
    }
    // A first cut a hair from the start no longer makes the rest of the list apply to the whole curve.
    const std::vector<Bezier> nearStart = Arch.Trim(std::vector<double>{0.0005, 0.5});
    ASSERT_EQ(nearStart.size(), 3u);
    EXPECT_EQ(nearStart[0].E, nearStart[1].S);
    ExpectPointNear(nearStart[1].E, Arch.Lerp(0.5), 1e-12);
    // Cuts at and past the end give pieces that are the end point, never NaN.
    const std::vector<Bezier> atEnd = Arch.Trim(std::vector<double>{0.5, 1, 1.5});
    ASSERT_EQ(atEnd.size(), 4u);
    EXPECT_EQ(atEnd[1].E, Arch.E);
    EXPECT_EQ(atEnd[2], Bezier(Arch.E, Arch.E, Arch.E, Arch.E));
    EXPECT_EQ(atEnd[3], Bezier(Arch.E, Arch.E, Arch.E, Arch.E));
    EXPECT_EQ(Arch.Trim(std::vector<double>{}), std::vector<Bezier>{Arch});
}

TEST(Bezier, ParallelTangentsFollowTheVectorsDirection) {
    EXPECT_EQ(Arch.GetParallelInterpolatersXY({1, 0, 0}), std::vector<double>{0.5});
    for (const Point vector : {Point{1, 1, 0}, Point{1, -1, 0}, Point{-2, 3, 0}, Point{0, 1, 0}}) {
        const std::vector<double> ts = Arch.GetParallelInterpolatersXY(vector);
        ASSERT_FALSE(ts.empty()) << vector.X << "," << vector.Y;
        for (const double t : ts) {
            const Point tangent = Arch.Tangent(t);
            EXPECT_NEAR(tangent.X * vector.Y - tangent.Y * vector.X, 0, 1e-9) << vector.X << "," << vector.Y;
        }
    }
    // Not symmetric, with no quadratic term: the root of the linear derivative, not 0.5.
    const Bezier skew({0, 0, 0}, {10, 3, 0}, {1, 2, 0}, {4, 3, 0});
    for (const double t : skew.GetParallelInterpolatersXY({1, 0, 0})) {
        EXPECT_NEAR(skew.Tangent(t).Y, 0, 1e-12);
    }
}

TEST(Bezier, ConvertsArcsBothWays) {
    const Arc quarter({3, 4, 100}, {0, 0, 1}, {1, 0, 0}, 50, 30, 90);
    const Bezier curve = Bezier::GetApproximateBezier(quarter);
    ExpectPointNear(curve.S, quarter.S(), 1e-9);
    ExpectPointNear(curve.E, quarter.E(), 1e-9);
    Arc found;
    ASSERT_TRUE(curve.TryGetArc(found));
    ExpectPointNear(found.Center, quarter.Center, 0.001);
    EXPECT_NEAR(found.SweepAngle, 90, 1e-9);
    EXPECT_NEAR(found.Radius, 50, 0.001);

    Arc untouched{{1, 2, 3}, {0, 0, 1}, {1, 0, 0}, 7, 0, 10};
    const Arc before = untouched;
    EXPECT_FALSE(Bezier({0, 0, 0}, {10, 0, 0}, {2, 0, 0}, {8, 0, 0}).TryGetArc(untouched));
    EXPECT_FALSE(Bezier({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {10, 9, 0}).TryGetArc(untouched));
    EXPECT_EQ(std::memcmp(&untouched, &before, sizeof(Arc)), 0);
}

TEST(Bezier, TransformsAllFourPoints) {
    Bezier curve = Arch;
    curve += Point{1, 2, 3};
    EXPECT_EQ(curve.C1, (Point{1, 12, 3}));
    curve *= 2.0;
    EXPECT_EQ(curve.E, (Point{22, 4, 6}));
    curve.Reverse(true, false, true);
    EXPECT_EQ(curve.C2, (Point{-22, 24, -6}));
    curve *= Matrix::RotationZ(90);
    ExpectPointNear(curve.S, {-4, -2, -6}, 1e-12);
    const System::Drawing::RectangleF range = Arch.GetRangeOnXY(true);
    EXPECT_EQ(range.Height, 10.0f);
    EXPECT_EQ(Arch.GetRangeOnXY(false).Height, 7.5f);
}

TEST(Bezier, StepCubeRootCarriesEightDigits) {
    EXPECT_NEAR(detail::StepCubeRoot(27), 3, 3e-8);
    EXPECT_NEAR(detail::StepCubeRoot(-8), -2, 2e-8);
    EXPECT_EQ(detail::StepCubeRoot(0), 0);
    EXPECT_NEAR(detail::StepCubeRoot(1e-300), 1e-100, 1e-107);
}

// The stepwise cube root, one step at a time as its description reads: the library skips along
// each level's walk, and must land on the same double.
double WalkedCubeRoot(double x) {
    int e = 0;
    const double m = std::frexp(x, &e);
    if (m == 0 || !std::isfinite(x)) {
        return m == 0 ? 0.0 : x;
    }
    double y = m >= 0 ? std::sqrt(m) : -std::sqrt(-m);
    double d = y / 10;
    if (m < y * y * y) {
        d = -d;
    }
    for (;;) {
        int steps = 0;
        while (steps < 1000 && !((d > 0 && m < y * y * y) || (d < 0 && m > y * y * y))) {
            y += d;
            ++steps;
        }
        if (steps == 1000 || std::abs(d) < 1e-08) {
            break;
        }
        d *= -0.1;
    }
    return std::pow(2.0, e / 3.0) * y;
}

TEST(Bezier, StepCubeRootLandsWhereTheWalkDoes) {
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> mantissa(0.5, 1.0);
    std::uniform_int_distribution<int> exponent(-1074, 1024);
    std::vector<double> inputs{0.5, -0.5, std::nextafter(1.0, 0.0), 0.125, 1e-310, -1e-320, 1e308, 27,
                               -8,  0.729};
    for (int i = 0; i < 100000; ++i) {
        const double x = std::ldexp(mantissa(random), exponent(random));
        inputs.push_back(i % 2 == 0 ? x : -x);
    }
    // Exact cubes and their neighbours, where a walk ends on the root itself.
    for (int k = 1; k < 2000; ++k) {
        const double cube = std::ldexp(static_cast<double>(k) * k * k, -30);
        inputs.push_back(cube);
        inputs.push_back(std::nextafter(cube, 0.0));
    }
    for (const double x : inputs) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(detail::StepCubeRoot(x)),
                  std::bit_cast<std::uint64_t>(WalkedCubeRoot(x)))
            << "x = " << x;
    }
}

} // namespace
} // namespace Ostrel::Math
