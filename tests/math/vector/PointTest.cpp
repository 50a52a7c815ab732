#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/Exceptions.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

TEST(PointArithmetic, ComponentWiseOperatorsAndProducts) {
    const Point a(1, 2, 3);
    const Point b(-4, 5, 0.5);
    EXPECT_EQ(a + b, Point(-3, 7, 3.5));
    EXPECT_EQ(a - b, Point(5, -3, 2.5));
    EXPECT_EQ(-a, Point(-1, -2, -3));
    EXPECT_EQ(a * 2.0, Point(2, 4, 6));
    EXPECT_EQ(a / 2.0, Point(0.5, 1, 1.5));
    EXPECT_DOUBLE_EQ(Point::Dot(a, b), 7.5);
    EXPECT_EQ(Point::Cross(Point::XVector, Point::YVector), Point::ZVector);
    EXPECT_EQ(Point::Cross(Point::YVector, Point::XVector), -Point::ZVector);
    EXPECT_EQ(Point::Cross(a, b), Point(2 * 0.5 - 5 * 3, -4 * 3 - 1 * 0.5, 1 * 5 - (-4) * 2));
    EXPECT_EQ(Point::Maximize(a, b), Point(1, 5, 3));
    EXPECT_EQ(Point::Minimize(a, b), Point(-4, 2, 0.5));

    Point c = a;
    c += b;
    c -= b;
    c *= 3.0;
    c /= 3.0;
    EXPECT_EQ(c, a);
    c.Maximize(b);
    EXPECT_EQ(c, Point(1, 5, 3));
}

TEST(PointArithmetic, EqualityIsExactAndNaNNeverEqual) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(Point(1, 2, 3) == Point(1, 2, 3));
    EXPECT_TRUE(Point(1, 2, 3) != Point(1, 2, 3.0000000001));
    EXPECT_FALSE(Point(nan, 0, 0) == Point(nan, 0, 0));
    EXPECT_TRUE(Point(0, 0, nan).IsNaN());
    EXPECT_FALSE(Point(1, 2, 3).IsNaN());
}

TEST(PointArithmetic, MatrixProductIsMatrixTimesColumn) {
    const Matrix m = Matrix::RotationZ(90);
    ExpectPointNear(Point::XVector * m, Point::YVector);
    Point p = Point::XVector;
    p *= m;
    ExpectPointNear(p, Point::YVector);
    p.Transform(m);
    ExpectPointNear(p, -Point::XVector);
}

TEST(PointLength, LengthsDistancesAndComponents) {
    const Point p(3, 4, 12);
    EXPECT_DOUBLE_EQ(p.Length(), 13.0);
    EXPECT_DOUBLE_EQ(p.LengthXY(), 5.0);
    EXPECT_DOUBLE_EQ(p.LengthSq(), 169.0);
    EXPECT_DOUBLE_EQ(p.LengthSqXY(), 25.0);
    EXPECT_DOUBLE_EQ(Point(1, 1, 1).Distance(Point(4, 5, 1)), 5.0);
    EXPECT_DOUBLE_EQ(Point(1, 1, 100).DistanceXY(Point(4, 5, -7)), 5.0);
    // In the frame of a vertical wall facing +Y, plan distance measures X and Z.
    const Matrix toWall = Matrix::ToPlane(Point::YVector, Point::XVector);
    EXPECT_DOUBLE_EQ(Point(0, 50, 0).DistanceXY(Point(3, -9, 4), toWall), 5.0);
    EXPECT_DOUBLE_EQ(Point::ComponentsOfVector(Point(3, 4, 0), Point(10, 0, 0)), 3.0);
    EXPECT_DOUBLE_EQ(Point(3, 4, 0).ComponentsOfVector(Point(0, -2, 0)), -4.0);
    EXPECT_EQ(Point::ComponentsOfVector(Point(3, 4, 0), Point::Empty), 0.0);
}

TEST(PointNormalise, UnitVectorsAndPerpendicular) {
    ExpectPointNear(Point(0, 3, 4).UnitVector(), Point(0, 0.6, 0.8));
    EXPECT_EQ(Point::Empty.UnitVector(), Point::Empty);
    Point zero;
    zero.Normalize();
    EXPECT_EQ(zero, Point::Empty);
    ExpectPointNear(Point(3, 4, 99).UnitVectorXY(), Point(0.6, 0.8, 0));
    EXPECT_TRUE(Point::IsUnitVector(0.995, 0, 0));
    EXPECT_FALSE(Point::IsUnitVector(0.99, 0, 0));
    ExpectPointNear(Point(1, 0, 0).Vertical(), Point(0, -1, 0));
    ExpectPointNear(Point(0, 2, 7).Vertical(), Point(1, 0, 0));
    EXPECT_EQ(Point(0, 0, 1).Vertical(), Point::XVector);
    EXPECT_EQ(Point(0.0009, 0.0009, 1).Vertical(), Point::XVector);
}

TEST(PointRounding, RoundsSnapsAndThrowsOnBadDigits) {
    Point p(1.0625, -1.0625, 2.00049);
    p.Round();
    EXPECT_EQ(p, Point(1.063, -1.063, 2.0));
    Point q(1.03125, 1.03125, 0);
    q.BasePointRound();
    EXPECT_EQ(q.X, 1.0313);
    Point e(1.03125, 0, 0);
    e.RoundEntity();
    EXPECT_EQ(e.X, 1.031);
    EXPECT_EQ(Point::BasePointRound(Point(0.00005, 0, 0)).X, 0.0001);
    Point r(7.4, 7.5, 3.3);
    r.Revise(5, 5, 0);
    EXPECT_EQ(r, Point(5, 10, 3.3));
    Point s(-7.5, 12, 2.4);
    s.Revise(5);
    EXPECT_EQ(s, Point(-10, 10, 0));
    Point bad(1, 2, 3);
    EXPECT_THROW(bad.Round(16), System::ArgumentOutOfRangeException);
}

TEST(PointTransform, RotationsScaleAndReverse) {
    Point p = Point::XVector;
    p.RotateZ(90);
    ExpectPointNear(p, Point::YVector);
    p.RotateX(90);
    ExpectPointNear(p, Point::ZVector);
    p.RotateY(90);
    ExpectPointNear(p, Point::XVector);
    Point v(1, 0, 0);
    v.RotateV(Point(0, 0, 1), -90);
    ExpectPointNear(v, Point(0, -1, 0));
    Point s(1, 2, 3);
    s.Scale(2, 0, -1);
    EXPECT_EQ(s, Point(2, 0, -3));
    s.Reverse();
    EXPECT_EQ(s, Point(-2, 0, 3));
    s.Reverse(true, false, true);
    EXPECT_EQ(s, Point(2, 0, -3));
}

TEST(PointCompare, NearTestsAreStrictBoxes) {
    EXPECT_TRUE(Point(0.0009, -0.0009, 0.0009).IsNear());
    EXPECT_FALSE(Point(0.001, 0, 0).IsNear());
    EXPECT_FALSE(Point::Empty.IsNear(0.0));
    EXPECT_TRUE(Point(1, 1, 1).IsNear(Point(1.0009, 0.9991, 1.0009)));
    EXPECT_TRUE(Point(1, 1, 1).IsNear(Point(1.4, 0.6, 1.4), 0.5));
    EXPECT_TRUE(Point(1, 1, 50).IsNearXY(Point(1.0005, 1, -50)));
    EXPECT_FALSE(Point(1, 1, 0).IsNearXY(Point(1.002, 1, 0)));
    EXPECT_TRUE(Point(0, 0, 9).IsNearXY());
    EXPECT_TRUE(Point(0.4, 0.4, 9).IsNearXY(0.5));
    EXPECT_TRUE(Point(0, 0, 0).IsEmpty());
    EXPECT_FALSE(Point(0, 0, 1e-300).IsEmpty());
    EXPECT_TRUE(Point(0, 0, 1).IsEmptyXY());
    EXPECT_TRUE(Point(1, 2, 3).IsEqualXY(Point(1, 2, 4)));
    EXPECT_FALSE(Point(1, 2, 3).IsEqual(Point(1, 2, 4)));
}

TEST(PointCompare, AxisVectors) {
    struct Case {
        Point p;
        bool expected;
    };
    const Case cases[] = {
        {{0, 0, 5}, true}, {{0.0005, 0, 5}, true}, {{1, 1, 0}, false}, {{0, 0, 0}, false}, {{-3, 0, 0}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.p.IsAxisVector(), c.expected) << c.p.X << "," << c.p.Y << "," << c.p.Z;
    }
}

TEST(PointAngle, UnsignedAnglesAndPlanAngles) {
    EXPECT_EQ(Point::Angle(Point(1, 0, 0), Point(0, 0, 0)), 0.0);
    EXPECT_DOUBLE_EQ(Point::Angle(Point(1, 0, 0), Point(-1, 0, 0)), 180.0);
    EXPECT_DOUBLE_EQ(Point(1, 0, 0).Angle(Point(0, 5, 0)), 90.0);
    // Nearly identical unit vectors: the cosine may round past 1.
    const Point u = Point(1, 1e-9, 1e-9).UnitVector();
    EXPECT_FALSE(std::isnan(Point::Angle(u, Point(1, 1e-9, 1.0000001e-9).UnitVector())));
    EXPECT_DOUBLE_EQ(Point(-1, 0, 0).AngleXY(), 180.0);
    EXPECT_DOUBLE_EQ(Point(0, -1, 0).AngleXY(), -90.0);
    EXPECT_DOUBLE_EQ(Point::AngleXY(Point(1, 0, 5), Point(0, 1, -5)), 90.0);
    EXPECT_DOUBLE_EQ(Point(1, 0, 0).AngleXY(Point(1, 1, 100)), 45.0);
}

TEST(PointAngle, AngleXY360TurnsAboutTheNormal) {
    struct Case {
        Point v1, v2, normal;
        double expected;
    };
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 90},   {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 270},
        {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, 0},    {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 180},
        {{1, 0, 0}, {2, 0, 0}, {0, 0, -1}, 0},   {{0, 0, 1}, {1, 0, 0}, {0, 0, 1}, 0},
        {{1, 0, 3}, {1, -1, 0}, {0, 0, 1}, 315},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Point::AngleXY360(c.v1, c.v2, c.normal), c.expected, 1e-9);
    }
}

TEST(PointAngle, DirectionElevationTilt) {
    struct Case {
        Point p;
        double direction, elevation, tilt;
    };
    const Case cases[] = {
        {{1, 0, 0}, 90, 90, 0},    {{0, 1, 0}, 180, 90, 0},    {{-1, 0, 0}, -90, 90, 0},
        {{0, -1, 5}, 0, 11.309932474020215, 78.69006752597979},
        {{0, 0, 5}, 0, 0, 90},     {{0, 0, -1}, 0, 180, 90},   {{1, 0, 1}, 90, 45, 45},
        {{1, 0, -1}, 90, 135, 45}, {{0.0005, 0, 1}, 90, std::atan(0.0005) * 180.0 / 3.141592653589793, 90},
        {{0, 0, 0}, 0, 0, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.p.Direction(), c.direction, 1e-9) << c.p.X << "," << c.p.Y << "," << c.p.Z;
        EXPECT_NEAR(c.p.Elevation(), c.elevation, 1e-9) << c.p.X << "," << c.p.Y << "," << c.p.Z;
        EXPECT_NEAR(c.p.Tilt(), c.tilt, 1e-9) << c.p.X << "," << c.p.Y << "," << c.p.Z;
    }
}

TEST(PointDirection, ParallelUsesAnAbsoluteDotTolerance) {
    bool inverted = false;
    EXPECT_TRUE(Point::IsParallel(Point(1, 0, 0), Point(-2, 0, 0), inverted));
    EXPECT_TRUE(inverted);
    EXPECT_TRUE(Point(1, 0, 0).IsParallel(Point(3, 0, 0), inverted));
    EXPECT_FALSE(inverted);

    Point a = Point::XVector;
    Point b = Point::XVector;
    b.RotateZ(0.05);
    EXPECT_TRUE(Point::IsParallel(a, b));
    b.RotateZ(0.1);
    EXPECT_FALSE(Point::IsParallel(a, b));
    // Long vectors only 0.057° apart fail: the tolerance is not scaled by length.
    EXPECT_FALSE(Point::IsParallel(Point(1000, 0, 0), Point(1000, 1, 0)));

    // Not parallel: the out-parameter keeps its value.
    inverted = true;
    EXPECT_FALSE(Point::IsParallel(Point::XVector, Point::YVector, inverted));
    EXPECT_TRUE(inverted);
}

TEST(PointDirection, ParallelWithinAnAngle) {
    Point b = Point::XVector;
    b.RotateZ(170);
    bool inverted = false;
    EXPECT_TRUE(Point::IsParallel(Point::XVector, b, 11.0, inverted));
    EXPECT_TRUE(inverted);
    inverted = true;
    EXPECT_FALSE(Point::IsParallel(Point::XVector, b, 9.0, inverted));
    EXPECT_FALSE(inverted); // always written
    EXPECT_TRUE(Point::IsParallel(Point(2, 0, 0), Point(-3, 0, 0), 0.0));
    EXPECT_FALSE(Point::IsParallel(Point::XVector, Point(1, 1e-4, 0), 0.0));
    EXPECT_TRUE(Point::IsParallelXY(Point(1, 0, 0), Point(5, 0, 9), 0.0));
}

TEST(PointDirection, PlanAndSameDirectionForms) {
    bool inverted = false;
    EXPECT_TRUE(Point::IsParallelXY(Point(1, 0, 5), Point(-1, 0, -3), inverted));
    EXPECT_TRUE(inverted);
    EXPECT_TRUE(Point(0, 1, 0).IsParallelXY(Point(0, 2, 7)));
    EXPECT_TRUE(Point::IsSameDirection(Point(0, 0, 1), Point(0, 0, 4)));
    EXPECT_FALSE(Point(0, 0, 1).IsSameDirection(Point(0, 0, -4)));
    EXPECT_TRUE(Point::IsSameDirectionXY(Point(1, 1, 0), Point(2, 2, -9)));
    EXPECT_FALSE(Point(1, 1, 0).IsSameDirectionXY(Point(-2, -2, 0)));
}

TEST(PointDirection, PerpendicularAndSides) {
    EXPECT_TRUE(Point::IsVertical(Point(1, 0, 0), Point(0.0005, 1, 0)));
    EXPECT_FALSE(Point::IsVertical(Point(1, 0, 0), Point(0.002, 1, 0)));
    EXPECT_TRUE(Point::IsVertical(Point(0, 0, 0), Point(1, 0, 0)));
    EXPECT_TRUE(Point(1, 0, 5).IsVerticalXY(Point(0, 1, 5)));
    EXPECT_FALSE(Point(1, 0, 5).IsVertical(Point(0, 1, 5)));
    EXPECT_TRUE(Point(1, 0, 0).IsLeftVectorXY(Point(0, 1, 0)));
    EXPECT_FALSE(Point(1, 0, 0).IsLeftVectorXY(Point(1, 0, 0)));
    EXPECT_TRUE(Point(1, 0, 0).IsRightVectorXY(Point(1, 0, 0)));
    EXPECT_TRUE(Point(1, 0, 0).IsRightVectorXY(Point(0, -1, 0)));
    EXPECT_TRUE(Point(0, -1, 0).IsLeftVectorXY(Point(1, 0, 0)));
}

TEST(PointSelect, NearFarAndBaseLineType) {
    const std::vector<Point> points{{5, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(Point::Empty.Near(points), Point(3, 0, 0));
    const std::array<Point, 2> tie{Point(1, 0, 0), Point(-1, 0, 0)};
    EXPECT_EQ(Point::Empty.Near(tie), Point(1, 0, 0));
    EXPECT_EQ(Point(9, 9, 9).Near({}), Point::Empty);

    const Point origin(10, 0, 0);
    EXPECT_EQ(origin.GetFarPointOnAxis(Point::XVector, Point(12, 50, 0), Point(7, 0, 0)), Point(7, 0, 0));
    EXPECT_EQ(origin.GetFarPointOnAxis(Point::XVector, Point(13, 0, 0), Point(7, 9, 0)), Point(13, 0, 0));

    struct Case {
        Point p;
        bool expected;
    };
    const Case cases[] = {
        {{0, 1, 0}, true},   {{1, 1, 0}, true},   {{0, -1, 0}, true}, {{-1, -1, 0}, true},
        {{-1, 1, 0}, false}, {{1, -1, 0}, false}, {{1, 0, 0}, false}, {{-1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.p.IsArchiBaseLineXType(), c.expected) << c.p.X << "," << c.p.Y;
    }
}

TEST(PointSelect, GridCellsFloorNegativeCoordinates) {
    EXPECT_EQ(Point(15, -15, -20).ToPointIndex(10), (PointIndex{1, -2, -2}));
    EXPECT_EQ(Point(0, 9.99, -0.01).ToPointIndex(10), (PointIndex{0, 0, -1}));
    // Coordinates beyond the int range saturate instead of overflowing.
    const double inf = std::numeric_limits<double>::infinity();
    const PointIndex far = Point(1e300, -inf, std::nan("")).ToPointIndex(1);
    EXPECT_EQ(far.X, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(far.Y, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(far.Z, 0);
}

TEST(PointText, ToStringAndRoundStrings) {
    EXPECT_EQ(Point(1, 2.5, -3).ToString(), u"1 , 2.5 , -3");
    EXPECT_EQ(Point(1, 2.5, -3).ToRoundString(2), u"1.00,2.50,-3.00");
    EXPECT_EQ(Point(1, 2, 3).ToCEQString(), u"1.000000,2.000000,3.000000");
    EXPECT_EQ(Point(0.1 + 0.2, 1e15, 1e-5).ToString(), u"0.3 , 1E+15 , 1E-05");
    EXPECT_EQ(Point(1.0625, -0.0004, 2).ToRoundString(3), u"1.063,0.000,2.000");
    EXPECT_EQ(Point(1.5, 2.5, -3.5).ToRoundString(0), u"2,3,-4");
    EXPECT_THROW((void)Point::Empty.ToRoundString(-1), System::ArgumentOutOfRangeException);
}

TEST(PointText, ParseIsLenientPerAxis) {
    struct Case {
        std::u16string text;
        Point expected;
        bool x, y, z;
    };
    const Case cases[] = {
        {u"1,2", {1, 2, 0}, true, true, false},
        {u"a,2,3", {0, 2, 3}, false, true, true},
        {u" 1.5 , -2e2 ,+3 ", {1.5, -200, 3}, true, true, true},
        {u"1,2,3,garbage", {1, 2, 3}, true, true, true},
        {u"", {0, 0, 0}, false, false, false},
        {u",,7", {0, 0, 7}, false, false, true},
    };
    for (const Case& c : cases) {
        bool x = true;
        bool y = true;
        bool z = true;
        EXPECT_EQ(Point::Parse(c.text, x, y, z), c.expected);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
        EXPECT_EQ(Point::Parse(c.text), c.expected);
    }
}

TEST(PointText, TryParseIsStrictAndLeavesTheTargetOnFailure) {
    struct Case {
        std::u16string text;
        bool ok;
        Point expected;
    };
    const Point sentinel(-9, -9, -9);
    const Case cases[] = {
        {u"1,2", false, sentinel},
        {u"1,2,3,4", true, {1, 2, 3}},
        {u"1, x ,3", false, sentinel},
        {u"1,,3", false, sentinel},
        {u"-0.5, 2 ,3e-3", true, {-0.5, 2, 0.003}},
    };
    for (const Case& c : cases) {
        Point p = sentinel;
        EXPECT_EQ(Point::TryParse(c.text, p), c.ok);
        EXPECT_EQ(p, c.expected);
    }
}

TEST(PointText, ToStringReadsBack) {
    const Point points[] = {{1.25, -3e-7, 123456.789}, {-0.0, 1e20, 42}};
    for (const Point& original : points) {
        Point read;
        ASSERT_TRUE(Point::TryParse(original.ToString(), read));
        ExpectPointNear(read, original, 1e-9 * (1 + original.Length()));
    }
}

} // namespace
} // namespace Ostrel::Math

namespace Ostrel::Math {
namespace {

TEST(PointConversion, NarrowingToTheDrawingPointSaturates) {
    const System::Drawing::PointF far = Point(1e300, -1e300, 0);
    EXPECT_EQ(far.X, std::numeric_limits<float>::infinity());
    EXPECT_EQ(far.Y, -std::numeric_limits<float>::infinity());
    const System::Drawing::PointF near = Point(1.5, 3.4028234e38, 0);
    EXPECT_EQ(near.X, 1.5f);
    EXPECT_EQ(near.Y, std::numeric_limits<float>::max());
}

} // namespace
} // namespace Ostrel::Math
