#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "math/collection/PointArrayExpect.h"
#include "support/DivideSettingFixture.h"
#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;
using Testing::ExpectPointsNear;
using Testing::MakeSetting;

constexpr Arc LevelArc(double startAngle, double sweepAngle, double radius = 10) {
    return {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, radius, startAngle, sweepAngle};
}

Point At(double angle, double radius = 10) {
    const double a = angle * std::numbers::pi / 180.0;
    return {radius * std::cos(a), radius * std::sin(a), 0};
}

TEST(ArcDivide, CountRunsFromStartToEnd) {
    ExpectPointsNear(LevelArc(0, 90).Divide(2), {At(0), At(45), At(90)});
    ExpectPointsNear(LevelArc(0, -90).Divide(2), {At(0), At(-45), At(-90)});
    for (const int count : {0, -3}) {
        ExpectPointsNear(LevelArc(30, 90).Divide(count), {At(30)});
    }
    // One rotation about the normal applied step by step, start and end included.
    const Arc tilted{{1, 2, 3}, Point(1, 1, 1).UnitVector(), Point(1, -1, 0).UnitVector(), 7, 20, 250};
    const Matrix m = Matrix::RotationV(tilted.Normal, 250.0 / 5);
    const PointArray points = tilted.Divide(5);
    ASSERT_EQ(points.Count(), 6);
    Point r = points[0] - tilted.Center;
    ExpectPointNear(points[0], tilted.S());
    for (int i = 1; i < 6; ++i) {
        r = m.MultiplyTo(r);
        EXPECT_EQ(points[i], tilted.Center + r) << i;
    }
    ExpectPointNear(points[5], tilted.E(), 1e-12);
}

TEST(ArcDivide, IntegerAndLengthOverloadsAreDistinct) {
    const Arc arc = LevelArc(0, 90);       // 15.7 long
    EXPECT_EQ(arc.Divide(3).Count(), 4);   // three segments
    EXPECT_EQ(arc.Divide(3.0).Count(), 6); // steps of length 3
}

TEST(ArcDivide, LengthStepsAlongTheArc) {
    const double radius = 20 / std::numbers::pi; // a quarter arc 10 long
    const Arc arc = LevelArc(0, 90, radius);
    // Steps of 3 are 27° apart; the last point stays 1 short of the end.
    ExpectPointsNear(arc.Divide(3.0), {At(0, radius), At(27, radius), At(54, radius), At(81, radius)});
    // A whole number of steps reaches the end.
    EXPECT_EQ(arc.Divide(2.5).Count(), 5);
    ExpectPointNear(arc.Divide(2.5)[4], At(90, radius), 1e-9);
    // Clockwise arcs step clockwise.
    ExpectPointsNear(LevelArc(0, -90, radius).Divide(5.0), {At(0, radius), At(-45, radius), At(-90, radius)});

    EXPECT_EQ(arc.Divide(0.0005).Count(), 0);
    EXPECT_EQ(arc.Divide(-3.0).Count(), 1);
    EXPECT_EQ(arc.Divide(std::numeric_limits<double>::quiet_NaN()).Count(), 1);
    EXPECT_EQ(arc.Divide(20.0).Count(), 1);
}

TEST(ArcDivide, HostileCountsAreRefusedBeforeAllocating) {
    const Arc arc = LevelArc(0, 90, 1000);
    EXPECT_EQ(arc.Divide(Arc::MaximumDivideCount).Count(), Arc::MaximumDivideCount + 1);
    EXPECT_THROW((void)arc.Divide(Arc::MaximumDivideCount + 1), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)arc.Divide(0.0011), System::ArgumentOutOfRangeException);
    EXPECT_THROW((void)LevelArc(0, 90, std::numeric_limits<double>::infinity()).Divide(1.0),
                 System::ArgumentOutOfRangeException);
    const DivideSetting hostile = MakeSetting(0, 0, std::numeric_limits<int>::max(), 0);
    EXPECT_THROW((void)arc.Divide(&hostile), System::ArgumentOutOfRangeException);
}

TEST(ArcDivide, DegenerateArcsGiveCoincidentPointsOrNone) {
    // A zero sweep: count + 1 copies of the start, a single point by length, no Bezier span.
    const Arc still = LevelArc(30, 0);
    ExpectPointsNear(still.Divide(3), {At(30), At(30), At(30), At(30)});
    ExpectPointsNear(still.Divide(1.0), {At(30)});
    EXPECT_EQ(still.GetBezierPoint().Count(), 0);
    // A zero radius: every point is the centre.
    ExpectPointsNear(LevelArc(0, 90, 0).Divide(2), {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    ExpectPointsNear(LevelArc(0, 90, 0).Divide(1.0), {{0, 0, 0}});
}

TEST(ArcDivide, SettingAndRangeOnXY) {
    const DivideSetting fine = MakeSetting(1, 10, 100, 8);
    const Arc arc = LevelArc(10, 70, 1000);
    EXPECT_EQ(arc.Divide(&fine).Count(), 15);

    DivideSetting& shared = Calc::DefaultDivideSetting();
    const DivideSetting saved = shared.Clone();
    shared.Copy(fine);
    const int count = arc.Divide().Count();
    const System::Drawing::RectangleF range = arc.GetRangeOnXY(false);
    const System::Drawing::RectangleF withCenter = arc.GetRangeOnXY(true);
    shared.Copy(saved);
    EXPECT_EQ(count, 15);
    EXPECT_FLOAT_EQ(range.X, static_cast<float>(1000 * std::cos(80 * std::numbers::pi / 180)));
    EXPECT_FLOAT_EQ(range.Y, static_cast<float>(1000 * std::sin(10 * std::numbers::pi / 180)));
    EXPECT_EQ(withCenter.X, 0.0f);
    EXPECT_EQ(withCenter.Y, 0.0f);
}

} // namespace
} // namespace Ostrel::Math
