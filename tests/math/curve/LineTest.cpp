#include "ostrel/math/curve/Line.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Matrix.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

void ExpectLineNear(const Line& actual, const Line& expected, double tolerance = 1e-12) {
    ExpectPointNear(actual.S, expected.S, tolerance);
    ExpectPointNear(actual.E, expected.E, tolerance);
}

TEST(LineProperties, MeasuresAndDirection) {
    const Line line({1, 2, 3}, {4, 6, 15});
    EXPECT_EQ(line.Middle(), Point(2.5, 4, 9));
    EXPECT_DOUBLE_EQ(line.Length(), 13.0);
    EXPECT_DOUBLE_EQ(line.LengthXY(), 5.0);
    ExpectPointNear(line.Vector(), Point(3, 4, 12) / 13.0);
    EXPECT_DOUBLE_EQ(Line({0, 0, 0}, {-1, -1, 0}).AngleXY(), -135.0);
    EXPECT_DOUBLE_EQ(line.LengthXY(Matrix::RotationX(90)), std::hypot(3.0, 12.0));

    EXPECT_EQ(Line({2, 2, 2}, {2, 2, 2}).Vector(), Point::Empty);
    EXPECT_TRUE(Line::Empty.IsEmpty());
    EXPECT_FALSE(Line({0, 0, 0}, {0, 0, 1e-300}).IsEmpty());
    EXPECT_TRUE(Line({0, 0, 0}, {0.0005, 0.0005, 0}).IsZeroLength());
    EXPECT_FALSE(Line({0, 0, 0}, {0.0005, 0.0005, 0}).IsZeroLength(0.0));
    EXPECT_TRUE(Line({0, 0, 0}, {0, 0, 50}).IsZeroLengthXY());
}

TEST(LineProperties, ExtendsRecentresOnTheMiddle) {
    Line line({0, 0, 0}, {10, 0, 0});
    line.Extends(4);
    EXPECT_EQ(line, Line({3, 0, 0}, {7, 0, 0}));
    line.Extends(-2);
    EXPECT_EQ(line, Line({6, 0, 0}, {4, 0, 0}));
    Line point({1, 1, 1}, {1, 1, 1});
    point.Extends(8);
    EXPECT_EQ(point, Line({1, 1, 1}, {1, 1, 1}));
}

TEST(LineProperties, RangeOnXYIsTheSinglePrecisionBox) {
    const System::Drawing::RectangleF range = Line({5, -1, 9}, {-3, 4, 0}).GetRangeOnXY();
    EXPECT_EQ(range, System::Drawing::RectangleF(-3, -1, 8, 5));
    // Beyond the float range the box saturates instead of overflowing the conversion.
    const System::Drawing::RectangleF huge = Line({-1e300, 0, 0}, {1e300, 0, 0}).GetRangeOnXY();
    EXPECT_EQ(huge.X, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(huge.Width, std::numeric_limits<float>::infinity());
}

TEST(LineTransform, EndsMoveTogether) {
    Line line({1, 0, 0}, {2, 0, 3});
    line += Point(1, 1, 1);
    line -= Point(0, 1, 0);
    EXPECT_EQ(line, Line({2, 0, 1}, {3, 0, 4}));
    line *= 2.0;
    EXPECT_EQ(line, Line({4, 0, 2}, {6, 0, 8}));
    line.Reverse(true, false, true);
    EXPECT_EQ(line, Line({-4, 0, -2}, {-6, 0, -8}));
    line.Swap();
    EXPECT_EQ(line, Line({-6, 0, -8}, {-4, 0, -2}));

    ExpectLineNear(Line({1, 0, 0}, {2, 0, 5}) * Matrix::RotationZ(90), Line({0, 1, 0}, {0, 2, 5}));
    Line rotated({0, 1, 0}, {0, 2, 0});
    rotated.RotateX(90);
    ExpectLineNear(rotated, Line({0, 0, 1}, {0, 0, 2}));
}

TEST(LineCompare, NearnessKeepsDirection) {
    const Line line({0, 0, 0}, {10, 0, 0});
    EXPECT_TRUE(line.IsNear(Line({0.0009, 0, 0}, {10, -0.0009, 0})));
    EXPECT_FALSE(line.IsNear(Line({0.001, 0, 0}, {10, 0, 0})));
    EXPECT_FALSE(line.IsNear(Line({10, 0, 0}, {0, 0, 0})));
    EXPECT_FALSE(line.IsNear(Line({0, 0, 5}, {10, 0, 5})));
    EXPECT_TRUE(line.IsNearXY(Line({0, 0, 5}, {10, 0, -5})));
    EXPECT_TRUE(line != Line({0, 0, 0}, {10, 0, 1e-12}));
}

TEST(LineDistance, PointToInfiniteLine) {
    struct Case {
        Point s, e, p;
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, 5, 0}, 5.0},
        {{0, 0, 0}, {10, 0, 0}, {25, 0, 0}, 0.0}, // beyond the end, on the line
        {{0, 0, 0}, {10, 0, 0}, {-3, 0, 4}, 4.0},
        {{2, 2, 2}, {2, 2, 2}, {5, 6, 2}, 5.0}, // zero-length: distance to the point
        {{0, 0, 0}, {0, 0, 10}, {0, 0, 0}, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Line::Distance(c.s, c.e, c.p), c.expected, 1e-12);
        EXPECT_NEAR(Line(c.s, c.e).Distance(c.p), c.expected, 1e-12);
    }
    EXPECT_DOUBLE_EQ(Line::DistanceXY({0, 0, 0}, {10, 0, 50}, {5, 3, -20}), 3.0);
}

TEST(LineDistance, PointFarFromTheStartStaysOnTheLine) {
    // The exact midpoint of a long diagonal: √(L² − p²) would put it 0.00138 away.
    const Point s(0, 0, 0);
    const Point e(99175, 89072, 0);
    const Point middle = Line(s, e).Middle();
    EXPECT_LT(Line::Distance(s, e, middle), 1e-9);
    EXPECT_TRUE(Line::IsOnLine(s, e, middle));
    EXPECT_TRUE(Line(s, e).IsOnLineXY(middle));

    // 10⁶ coordinates with the 0.001 tolerance: 0.0005 off is on, 0.002 off is not.
    const Point far(1e6, 2e6, 3e5);
    const Point farEnd = far + Point(3000, -4000, 0);
    const Point normal = Point(4, 3, 0) / 5.0;
    const Point foot = Line::Lerp(far, farEnd, 0.37);
    EXPECT_NEAR(Line::Distance(far, farEnd, foot + normal * 0.0005), 0.0005, 1e-9);
    EXPECT_TRUE(Line::IsOnLine(far, farEnd, foot + normal * 0.0005));
    EXPECT_FALSE(Line::IsOnLine(far, farEnd, foot + normal * 0.002));
}

TEST(LineDistance, SegmentToSegment) {
    struct Case {
        Point s1, e1, s2, e2;
        double expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {5, -5, 0}, {5, 5, 0}, 0.0},                   // crossing
        {{0, 0, 0}, {10, 0, 0}, {0, 0, 0}, {10, 0, 0}, 0.0},                   // identical
        {{0, 0, 0}, {10, 0, 0}, {2, 5, 0}, {14, 5, 0}, 5.0},                   // parallel side by side
        {{0, 0, 0}, {10, 0, 0}, {13, 0, 0}, {20, 0, 0}, 3.0},                  // collinear with a gap
        {{0, 0, 0}, {10, 0, 0}, {5, -5, 2}, {5, 5, 2}, 2.0},                   // skew
        {{0, 0, 0}, {10, 0, 0}, {12, 3, 0}, {12, 9, 0}, std::hypot(2.0, 3.0)}, // end to end
        // A point-like first segment is measured against the segment, not its line.
        {{-20, 3, 0}, {-20, 3.0005, 0}, {0, 0, 0}, {10, 0, 0}, std::hypot(20.0, 3.0)},
        {{-20, 3, 0}, {-20, 3, 0}, {0, 0, 0}, {10, 0, 0}, std::hypot(20.0, 3.0)},
        {{4, 4, 4}, {4, 4, 4}, {4, 4, 4}, {4, 4, 4}, 0.0},
        // Crossing at 0.057°: still crossing, not parallel 1 apart.
        {{-1000, -0.5, 0}, {1000, 0.5, 0}, {-1000, 0.5, 0}, {1000, -0.5, 0}, 0.0},
        // Long, nearly parallel and crossing far from both starts.
        {{1e6, 2e6, 0}, {75, 5.0625, 0}, {4.0625, 0, 0}, {1000010, 2000007, 0}, 0.0},
        // Nearly parallel, not crossing: the ends decide.
        {{0, 0, 0}, {1000, 0, 0}, {0, 1, 0}, {1000, 1.5, 0}, 1.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Line::Distance(c.s1, c.e1, c.s2, c.e2), c.expected, 1e-9);
        EXPECT_NEAR(Line::Distance(c.s2, c.e2, c.s1, c.e1), c.expected, 1e-9);
        EXPECT_NEAR(Line(c.e1, c.s1).Distance(Line(c.e2, c.s2)), c.expected, 1e-9);
    }
}

TEST(LineProjection, ParametersAndFeet) {
    const Point s(0, 0, 0);
    const Point e(10, 0, 10);
    EXPECT_DOUBLE_EQ(Line::GetProjectInterpolater(s, e, {10, 0, 0}), 0.5);
    EXPECT_DOUBLE_EQ(Line::GetProjectInterpolaterXY(s, e, {15, 7, -3}), 1.5);
    EXPECT_EQ(Line::GetProjectInterpolater(s, s, {3, 3, 3}), 0.0);
    EXPECT_EQ(Line::GetProjectInterpolaterXY(s, {0, 0, 9}, {3, 3, 3}), 0.0);

    ExpectPointNear(Line::Project(s, e, {10, 0, 0}), {5, 0, 5});
    ExpectPointNear(Line(s, e).ProjectXY({2, 9, 0}), {2, 0, 2}); // Z interpolated
    ExpectPointNear(Line::ProjectXY(s, e, {15, 1, 0}), {15, 0, 15});

    EXPECT_EQ(Line::ProjectOnSegment(s, e, {-5, 0, -5}), s);
    EXPECT_EQ(Line::ProjectOnSegment(s, e, {30, 0, 0}), e);
    EXPECT_EQ(Line::ProjectXYOnSegment(s, e, {12, 0, 0}), e);
    ExpectPointNear(Line(s, e).ProjectXYOnSegment({4, 4, 0}), {4, 0, 4});
}

TEST(LineProjection, ThroughAPlaneMatrix) {
    // Seen from +Y (Y turned onto Z), the point (3, 7, 1) covers the segment at X = 3.
    const Matrix view = Matrix::RotationX(90);
    const Point s(0, 0, 0);
    const Point e(10, 5, 0);
    ExpectPointNear(Line::Project(view, s, e, {3, 7, 1}), {3, 1.5, 0}, 1e-12);
    ExpectPointNear(Line::ProjectXY(s, e, {3, 7, 1}, view), {3, 1.5, 0}, 1e-12);
    // A segment seen end-on falls back to the 3D projection.
    ExpectPointNear(Line::Project(view, {0, 0, 0}, {0, 10, 0}, {1, 4, 0}), {0, 4, 0});
}

TEST(LineProjection, WholePointList) {
    const Line line({0, 0, 0}, {10, 0, 10});
    const PointArray points{{1, 5, 0}, {4, -2, 9}};
    const PointArray projected = line.ProjectXY(&points);
    ASSERT_EQ(projected.Count(), 2);
    ExpectPointNear(projected[0], {1, 0, 1});
    ExpectPointNear(projected[1], {4, 0, 4});
    EXPECT_EQ(line.ProjectXY(nullptr).Count(), 0);
}

TEST(LineOnLine, ParameterAndTolerance) {
    struct Case {
        Point p;
        double epsilon;
        bool expected;
        double interpolater;
    };
    const Point s(0, 0, 0);
    const Point e(10, 0, 0);
    const Case cases[] = {
        {{0.0004, 0.0004, 0}, 0.001, true, 0.0}, // at the start: exactly 0
        {{10.0009, 0, 0}, 0.001, true, 1.0},     // just past the end: exactly 1
        {{2.5, 0.0009, 0}, 0.001, true, 0.25},   {{2.5, 0.002, 0}, 0.001, false, -1.0}, // off the line
        {{12, 0, 0}, 0.001, false, 1.2}, // on the line, past the end
        {{2.5, 0, 0}, 0.0, true, 0.25},  // zero tolerance: exactly on it
        {{2.5, 1e-12, 0}, 0.0, false, -1.0},
    };
    for (const Case& c : cases) {
        double t = 99.0;
        EXPECT_EQ(Line::IsOnLine(s, e, c.p, c.epsilon, t), c.expected);
        EXPECT_NEAR(t, c.interpolater, 1e-12);
    }
    double t = 99.0;
    EXPECT_TRUE(Line::IsOnLine({3, 3, 3}, {3, 3, 3}, {3, 3, 3.0005}, 0.001, t));
    EXPECT_EQ(t, 0.0);
}

TEST(LineOnLine, PlanFormsAndEndExclusion) {
    const Line line({0, 0, 0}, {10, 0, 5});
    EXPECT_FALSE(line.IsOnLine({5, 0, 0}));
    EXPECT_TRUE(line.IsOnLineXY({5, 0, 0}));
    EXPECT_TRUE(line.IsOnLineXY({5, 0.002, 0}, 0.01));
    EXPECT_FALSE(line.IsOnLineExclusionEdge({0, 0, 0}));
    EXPECT_FALSE(line.IsOnLineExclusionEdge({10, 0, 5}));
    EXPECT_TRUE(line.IsOnLineExclusionEdge({5, 0, 2.5}));
    EXPECT_FALSE(line.IsOnLineXYExclusionEdge({10, 0, -8}));
    EXPECT_TRUE(line.IsOnLineXYExclusionEdge({4, 0, -8}));
    EXPECT_TRUE(line.IsSameBorderlineXY(Line({20, 0.0009, 7}, {-3, 0, 1})));
    EXPECT_FALSE(line.IsSameBorderlineXY(Line({20, 0.001, 7}, {-3, 0, 1})));
}

TEST(LineOverlap, CrossOverNeedsMoreThanTouching) {
    const Point s(0, 0, 0);
    const Point e(10, 0, 0);
    EXPECT_FALSE(Line::IsCrossOverLine(s, e, {10, 0, 0}, {20, 0, 0}));
    EXPECT_TRUE(Line::IsCrossOverLine(s, e, {9.99, 0, 0}, {20, 0, 0}));
    EXPECT_TRUE(Line(s, e).IsCrossOverLine(Line({12, 0, 0}, {5, 0, 0})));
    EXPECT_FALSE(Line::IsCrossOverLine(s, e, {2, 0.01, 0}, {5, 0, 0}));
    EXPECT_FALSE(Line::IsCrossOverLine(s, e, {12, 0, 0}, {20, 0, 0}));
    // Far from the origin the on-line test still holds for an exact overlap.
    const Point far(99175, 89072, 0);
    EXPECT_TRUE(Line::IsCrossOverLine({0, 0, 0}, far, far * 0.25, far * 0.75));
}

TEST(LineOverlap, OverlapAndLongestSpan) {
    const Point s(0, 0, 0);
    const Point e(10, 0, 0);
    Line overlap({9, 9, 9}, {9, 9, 9});
    EXPECT_TRUE(Line::GetOverlapLine(s, e, {12, 0, 0}, {5, 0, 0}, overlap));
    EXPECT_EQ(overlap, Line({5, 0, 0}, {10, 0, 0}));
    EXPECT_TRUE(Line(s, e).GetOverlapLine({-2, 0, 0}, {3, 0, 0}, overlap));
    EXPECT_EQ(overlap, Line({0, 0, 0}, {3, 0, 0}));
    EXPECT_FALSE(Line(s, e).GetOverlapLine(Line({10, 0, 0}, {12, 0, 0}), overlap));
    EXPECT_EQ(overlap, Line::Empty);

    EXPECT_EQ(Line::GetLongestLine(s, e, {12, 0, 0}, {5, 0, 0}), Line({0, 0, 0}, {12, 0, 0}));
    EXPECT_EQ(Line::GetLongestLine(s, e, {2, 0, 0}, {5, 0, 0}), Line(s, e));
    EXPECT_EQ(Line(s, e).GetLongestLine(Line({-3, 4, 0}, {6, -1, 0})), Line({-3, 0, 0}, {10, 0, 0}));

    EXPECT_EQ(Line::GetCrossOverLine(s, e, {12, 0, 0}, {5, 0, 0}), Line({0, 0, 0}, {12, 0, 0}));
    EXPECT_EQ(Line::GetCrossOverLine(s, e, {12, 0.01, 0}, {5, 0, 0}), Line::Empty);
    EXPECT_DOUBLE_EQ(Line::GetCrossOverLength(s, e, {12, 0, 0}, {5, 0, 0}), 12.0);
    EXPECT_EQ(Line::GetCrossOverLength(s, e, {0, 1, 0}, {5, 1, 0}), 0.0);
    // A point-like first segment holds no other line: the retry from the second one finds the span.
    EXPECT_EQ(Line::GetCrossOverLine({3, 0, 0}, {3, 0, 0}, s, e), Line::Empty);
    EXPECT_EQ(Line::GetCrossOverLine2({3, 0, 0}, {3, 0, 0}, s, e), Line(s, e));
}

TEST(LineOverlap, PartialDeletionXY) {
    struct Case {
        Line deleteLine;
        std::optional<std::vector<Line>> expected;
    };
    const Line line({0, 0, 0}, {10, 0, 20});
    const Case cases[] = {
        {{{3, 0, 0}, {6, 0, 0}}, std::vector<Line>{{{0, 0, 0}, {3, 0, 6}}, {{6, 0, 12}, {10, 0, 20}}}},
        {{{6, 0, 5}, {3, 0, 5}}, std::vector<Line>{{{0, 0, 0}, {3, 0, 6}}, {{6, 0, 12}, {10, 0, 20}}}},
        {{{-1, 0, 0}, {11, 0, 0}}, std::vector<Line>{}},
        {{{-1, 0, 0}, {4, 0, 0}}, std::vector<Line>{{{4, 0, 8}, {10, 0, 20}}}},
        {{{0.0005, 0, 0}, {4, 0, 0}}, std::vector<Line>{{{4, 0, 8}, {10, 0, 20}}}},
        {{{10, 0, 0}, {12, 0, 0}}, std::nullopt}, // touching the end only
        {{{3, 1, 0}, {6, 1, 0}}, std::nullopt},   // off the line
    };
    for (const Case& c : cases) {
        const std::optional<std::vector<Line>> pieces = line.PartialDeletionXY(c.deleteLine);
        ASSERT_EQ(pieces.has_value(), c.expected.has_value());
        if (!pieces) {
            continue;
        }
        ASSERT_EQ(pieces->size(), c.expected->size());
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            ExpectLineNear((*pieces)[i], (*c.expected)[i]);
        }
    }
}

} // namespace
} // namespace Ostrel::Math
