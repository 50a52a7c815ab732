#include "ostrel/math/core/Angle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using Ostrel::Math::Angle;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// atan(2) and atan(4) in degrees: the polar/eccentric pair of an ellipse with radii 2 and 1.
constexpr double Atan2Degree = 63.43494882292201;
constexpr double Atan4Degree = 75.96375653207353;

} // namespace

TEST(AngleConversion, DegreesAndRadians) {
    EXPECT_EQ(Angle::ToRadian(180.0), std::numbers::pi);
    EXPECT_EQ(Angle::ToDegree(std::numbers::pi), 180.0);
    EXPECT_DOUBLE_EQ(Angle::ToRadian(-90.0), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(Angle::ToDegree(Angle::ToRadian(33.3)), 33.3);
}

TEST(AngleRevise, NormalisesIntoEachRange) {
    struct Case {
        double degree;
        double revise360;
        double revise;
        double reviseHalf;
        double reviseHalf180;
    };
    const Case cases[] = {
        {-30, 330, -30, -30, 150}, {720, 0, 0, 0, 0},         {190, 190, -170, 10, 10},
        {-180, 180, 180, 0, 0},    {100, 100, 100, -80, 100}, {-100, 260, -100, 80, 80},
        {90, 90, 90, 90, 90},      {200, 200, -160, 20, 20},  {180, 180, 180, 0, 0},
        {-720, 0, 0, 0, 0},        {1085, 5, 5, 5, 5},        {-90, 270, -90, -90, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle::Revise360(c.degree), c.revise360, 1e-12) << c.degree;
        EXPECT_NEAR(Angle::Revise(c.degree), c.revise, 1e-12) << c.degree;
        EXPECT_NEAR(Angle::ReviseHalf(c.degree), c.reviseHalf, 1e-12) << c.degree;
        EXPECT_NEAR(Angle::ReviseHalf180(c.degree), c.reviseHalf180, 1e-12) << c.degree;
    }
    EXPECT_TRUE(std::isnan(Angle::Revise360(NaN)));
    EXPECT_TRUE(std::isnan(Angle::Revise360(Inf)));
}

TEST(AngleRevise, HugeAnglesStayInRange) {
    // Past 2^53 the quotient-times-360 product is rounded; the result must still be a
    // remainder in [0, 360).
    for (const double degree : {1e300, -1e300, 1e20, -1e20, 0x1p60 + 7 * 0x1p8}) {
        const double r = Angle::Revise360(degree);
        EXPECT_GE(r, 0.0) << degree;
        EXPECT_LT(r, 360.0) << degree;
        const double exact = std::fmod(degree, 360.0);
        EXPECT_NEAR(r, exact < 0 ? exact + 360.0 : exact, 1e-9) << degree;
    }
}

TEST(AngleReviseAngleTo90Multiple, PicksNearestQuarter) {
    struct Case {
        double angle;
        double expected;
    };
    const Case cases[] = {
        {0, 0},     {45, 0},    {45.5, 90}, {135, 90},  {135.5, 180}, {225, 180},
        {226, 270}, {-45, 270}, {-44.9, 0}, {315.5, 0}, {-90, 270},   {450, 90},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Angle::ReviseAngleTo90Multiple(c.angle), c.expected) << c.angle;
    }
}

TEST(AngleGetSweepAngle, CounterClockwiseInZeroTo360) {
    struct Case {
        double start;
        double end;
        double expected;
    };
    const Case cases[] = {
        {350, 10, 20}, {10, 10, 0}, {10, 350, 340}, {-90, 90, 180}, {0, 360, 0}, {720, 45, 45},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle::GetSweepAngle(c.start, c.end), c.expected, 1e-12) << c.start << " to " << c.end;
    }
}

TEST(AngleIsNear, StrictWithoutWrapAround) {
    EXPECT_FALSE(Angle::IsNear(1, 1, 0));
    EXPECT_TRUE(Angle::IsNear(1, 1.0009));
    EXPECT_FALSE(Angle::IsNear(1, 1.0011));
    EXPECT_FALSE(Angle::IsNear(0, 0.001));
    EXPECT_FALSE(Angle::IsNear(359.9995, 0));
    EXPECT_TRUE(Angle::IsNear(10, 10.4, 0.5));
    EXPECT_FALSE(Angle::IsNear(NaN, NaN));
}

TEST(AngleIsInRange, ComparesWithoutNormalising) {
    struct Case {
        double start;
        double sweep;
        double degree;
        bool expected;
    };
    const Case cases[] = {
        {350, 20, 5, false},    {350, 20, 370, true},   {0, -90, -45, true},     {10, 0, 10, true},
        {10, 0, 11, false},     {0, 90, 90.0005, true}, {0, 90, 90.0011, false}, {0, -90, 45, false},
        {0, 90, -0.0009, true}, {0, 90, 45, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Angle::IsInRange(c.start, c.sweep, c.degree), c.expected)
            << c.start << " sweep " << c.sweep << " at " << c.degree;
    }
    EXPECT_TRUE(Angle::IsInRange(0, 90, 91, 2));
    EXPECT_FALSE(Angle::IsInRange(0, 90, 0, 0));
}

TEST(AngleEllipse, ToEccentricKeepsTheTurnOfTheInput) {
    struct Case {
        double xRadius;
        double yRadius;
        double degree;
        double expected;
    };
    const Case cases[] = {
        {2, 1, 45, Atan2Degree},
        {2, 1, 405, 360 + Atan2Degree},
        {2, 1, -405, -360 - Atan2Degree},
        {2, 1, 0, 0},
        {2, 1, 90, 90},
        {2, 1, 180, 180},
        {2, 1, -180, -180},
        {2, 1, 720, 720},
        {1, 1, 1000.5, 1000.5},
        {1, 2, 45, 90 - Atan2Degree},
        {2, 1, -45, -Atan2Degree},
        {2, 1, 1125, 1080 + Atan2Degree},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Angle::ToEccentric(c.xRadius, c.yRadius, c.degree), c.expected, 1e-9)
            << c.xRadius << "x" << c.yRadius << " at " << c.degree;
    }
}

TEST(AngleEllipse, ToPolarcInvertsToEccentric) {
    EXPECT_NEAR(Angle::ToPolarc(1, 2, Atan2Degree), Atan4Degree, 1e-9);
    EXPECT_NEAR(Angle::ToPolarc(2, 1, Atan2Degree), 45, 1e-9);
    for (double d = -1000.0; d <= 1000.0; d += 7.25) {
        EXPECT_NEAR(Angle::ToPolarc(2, 1, Angle::ToEccentric(2, 1, d)), d, 1e-9) << d;
        EXPECT_NEAR(Angle::ToEccentric(3, 0.5, Angle::ToPolarc(3, 0.5, d)), d, 1e-9) << d;
    }
}

TEST(AngleEllipse, HugeAndNonFiniteAnglesReturnPromptly) {
    // The turn corrections are computed, not looped one turn at a time: a loop
    // over 1e300 / 360 turns would meet the test's time limit.
    for (const double degree : {1e300, -1e300, 1e17, -1e17}) {
        const double eccentric = Angle::ToEccentric(2, 1, degree);
        const double polar = Angle::ToPolarc(2, 1, degree);
        EXPECT_NEAR(eccentric / degree, 1.0, 1e-12) << degree;
        EXPECT_NEAR(polar / degree, 1.0, 1e-12) << degree;
    }
    for (const double degree : {Inf, -Inf, NaN}) {
        EXPECT_TRUE(std::isnan(Angle::ToEccentric(2, 1, degree))) << degree;
        EXPECT_TRUE(std::isnan(Angle::ToPolarc(2, 1, degree))) << degree;
    }
    EXPECT_TRUE(std::isnan(Angle::ToEccentric(NaN, 1, 30)));
    EXPECT_TRUE(std::isnan(Angle::ToPolarc(2, NaN, -30)));
}

TEST(AngleRound, ThreeDecimalsHalfAwayFromZero) {
    EXPECT_DOUBLE_EQ(Angle::Round(1.0625), 1.063);
    EXPECT_DOUBLE_EQ(Angle::Round(-1.0625), -1.063);
}
