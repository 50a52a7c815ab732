#include "ostrel/math/vector/Point2D.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/Exceptions.h"
#include "ostrel/platform/drawing/PointF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Ostrel::Math {
namespace {

constexpr double Tight = 1e-12;

void ExpectPoint2DNear(Point2D actual, Point2D expected, double tolerance = Tight) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
}

TEST(Point2DConversion, ToAndFromPointAndDrawingPoint) {
    const Point p(1.5, -2.25, 9);
    EXPECT_EQ(Point2D(p), Point2D(1.5, -2.25));
    EXPECT_EQ(p.ToPoint2D(), Point2D(1.5, -2.25));
    const Point widened = Point2D(3, 4);
    EXPECT_EQ(widened, Point(3, 4, 0));
    EXPECT_EQ(Point(Point2D(-1, 2)), Point(-1, 2, 0));

    // Narrowing to the platform point rounds each component to float.
    const System::Drawing::PointF narrowed = Point2D(0.1, -1e300);
    EXPECT_EQ(narrowed.X, 0.1f);
    EXPECT_TRUE(std::isinf(narrowed.Y) && narrowed.Y < 0);
    EXPECT_EQ(Point2D(System::Drawing::PointF(0.1f, 2)), Point2D(static_cast<double>(0.1f), 2));
}

TEST(Point2DConversion, PointToAndFromDrawingPoint) {
    const Point fromDrawing = System::Drawing::PointF(0.1f, -3);
    EXPECT_EQ(fromDrawing, Point(static_cast<double>(0.1f), -3, 0));
    Point set(7, 8, 9);
    set.Set(System::Drawing::PointF(1, 2));
    EXPECT_EQ(set, Point(1, 2, 0));
    const System::Drawing::PointF toDrawing = Point(0.1, 2, 99);
    EXPECT_EQ(toDrawing, System::Drawing::PointF(0.1f, 2));
}

TEST(Point2DArithmetic, OperatorsLerpAndExtremes) {
    const Point2D a(1, 2);
    const Point2D b(-4, 0.5);
    EXPECT_EQ(a + b, Point2D(-3, 2.5));
    EXPECT_EQ(a - b, Point2D(5, 1.5));
    EXPECT_EQ(-a, Point2D(-1, -2));
    EXPECT_EQ(a * 2.0, Point2D(2, 4));
    EXPECT_EQ(a / 4.0, Point2D(0.25, 0.5));
    EXPECT_TRUE(a != b);
    Point2D c = a;
    c += b;
    c -= b;
    c *= 3;
    c /= 3;
    EXPECT_EQ(c, a);
    EXPECT_DOUBLE_EQ(Point2D::Dot(a, b), -3.0);
    EXPECT_EQ(Point2D::Maximize(a, b), Point2D(1, 2));
    EXPECT_EQ(Point2D::Minimize(a, b), Point2D(-4, 0.5));
    c.Minimize(b);
    EXPECT_EQ(c, Point2D(-4, 0.5));
    c.Maximize(Point2D(0, 0));
    EXPECT_EQ(c, Point2D(0, 0.5));

    EXPECT_EQ(Point2D::Lerp({0, 0}, {10, 0}, 0.25), Point2D(2.5, 0));
    EXPECT_EQ(Point2D::Lerp({0, 0}, {10, 4}, 1.5), Point2D(15, 6));
    EXPECT_EQ(Point2D::Lerp({2, 3}, {10, 4}, 0), Point2D(2, 3));
}

TEST(Point2DLength, LengthsDistanceAndComponents) {
    EXPECT_DOUBLE_EQ(Point2D(3, 4).Length(), 5.0);
    EXPECT_DOUBLE_EQ(Point2D(3, 4).LengthSq(), 25.0);
    EXPECT_DOUBLE_EQ(Point2D(1, 1).Distance(Point2D(4, 5)), 5.0);
    EXPECT_DOUBLE_EQ(Point2D::ComponentsOfVector({3, 4}, {10, 0}), 3.0);
    EXPECT_DOUBLE_EQ(Point2D(3, 4).ComponentsOfVector({0, -2}), -4.0);
    EXPECT_EQ(Point2D::ComponentsOfVector({3, 4}, Point2D::Empty), 0.0);
}

TEST(Point2DLength, NormaliseAndPerpendicular) {
    ExpectPoint2DNear(Point2D(3, 4).UnitVector(), {0.6, 0.8});
    EXPECT_EQ(Point2D::Empty.UnitVector(), Point2D::Empty);
    Point2D zero;
    zero.Normalize();
    EXPECT_EQ(zero, Point2D::Empty);

    struct Case {
        Point2D p;
        Point2D expected;
    };
    const Case cases[] = {
        {{1, 0}, {0, -1}},     {{0, 3}, {1, 0}},      {{-2, 0}, {0, 1}},      {{0.0005, 0}, {1, 0}},
        {{0, 0.0009}, {1, 0}}, {{3, 4}, {0.8, -0.6}}, {{0, -0.002}, {-1, 0}},
    };
    for (const Case& c : cases) {
        ExpectPoint2DNear(c.p.Vertical(), c.expected);
    }
}

TEST(Point2DTransform, RotateRoundScaleReverse) {
    Point2D p(1, 0);
    p.Rotate(90);
    ExpectPoint2DNear(p, {0, 1});
    p.Rotate(-135);
    ExpectPoint2DNear(p, {std::sqrt(0.5), -std::sqrt(0.5)});

    Point2D r(1.0625, -1.0625);
    r.Round();
    EXPECT_EQ(r, Point2D(1.063, -1.063));
    r.Round(1);
    EXPECT_EQ(r, Point2D(1.1, -1.1));
    EXPECT_THROW(r.Round(16), System::ArgumentOutOfRangeException);

    Point2D s(2, 3);
    s.Scale(-1, 0.5);
    EXPECT_EQ(s, Point2D(-2, 1.5));
    s.Reverse();
    EXPECT_EQ(s, Point2D(2, -1.5));
    s.Reverse(false, true);
    EXPECT_EQ(s, Point2D(2, 1.5));
}

TEST(Point2DCompare, NearTestsAreStrictBoxes) {
    EXPECT_TRUE(Point2D(0.0009, -0.0009).IsNear());
    EXPECT_FALSE(Point2D(0.001, 0).IsNear());
    EXPECT_FALSE(Point2D::Empty.IsNear(0.0));
    EXPECT_TRUE(Point2D(0.4, -0.4).IsNear(0.5));
    EXPECT_TRUE(Point2D(1, 1).IsNear(Point2D(1.0009, 0.9991)));
    EXPECT_FALSE(Point2D(1, 1).IsNear(Point2D(1.002, 1)));
    EXPECT_TRUE(Point2D(1, 1).IsNear(Point2D(1.4, 0.6), 0.5));
    EXPECT_TRUE(Point2D(0, 0).IsEmpty());
    EXPECT_FALSE(Point2D(0, 1e-300).IsEmpty());
    EXPECT_TRUE(Point2D(1, 2).IsEqual(Point2D(1, 2)));
    EXPECT_FALSE(Point2D(1, 2).IsEqual(Point2D(1, 2.0000001)));
}

TEST(Point2DAngle, DirectionAndUnsignedAngles) {
    EXPECT_DOUBLE_EQ(Point2D(-1, 0).Angle(), 180.0);
    EXPECT_DOUBLE_EQ(Point2D(0, -1).Angle(), -90.0);
    EXPECT_DOUBLE_EQ(Point2D(1, 1).Angle(), 45.0);
    EXPECT_EQ(Point2D::Angle({1, 0}, {0, 0}), 0.0);
    EXPECT_DOUBLE_EQ(Point2D::Angle({1, 0}, {-3, 0}), 180.0);
    EXPECT_DOUBLE_EQ(Point2D(1, 0).Angle(Point2D(-1, 1)), 135.0);
    // Nearly identical unit vectors: the cosine may round past 1.
    const Point2D u = Point2D(1, 1e-9).UnitVector();
    EXPECT_FALSE(std::isnan(Point2D::Angle(u, Point2D(1, 1.0000001e-9).UnitVector())));
}

TEST(Point2DDirection, ParallelUsesAnAbsoluteDotTolerance) {
    struct Case {
        Point2D v1, v2;
        bool parallel, inverted;
    };
    const Case cases[] = {
        {{1, 0}, {3, 0}, true, false},
        {{1, 0}, {-2, 0}, true, true},
        {{0, 0}, {1, 0}, true, false},
        {{1, 0}, {0, 1}, false, false},
        // Only 0.057° apart, but the tolerance is not scaled by length.
        {{1000, 0}, {1000, 1}, false, false},
        {{1, 0}, {1, 0.0005}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Point2D::IsParallel(c.v1, c.v2), c.parallel) << c.v1.X << "," << c.v1.Y;
        EXPECT_EQ(c.v1.IsParallel(c.v2), c.parallel);
        bool inverted = !c.inverted;
        const bool parallel = Point2D::IsParallel(c.v1, c.v2, inverted);
        EXPECT_EQ(parallel, c.parallel);
        // Not parallel: the out-parameter keeps its value.
        EXPECT_EQ(inverted, c.parallel ? c.inverted : !c.inverted);
        bool instanceInverted = !c.inverted;
        EXPECT_EQ(c.v1.IsParallel(c.v2, instanceInverted), c.parallel);
        EXPECT_EQ(instanceInverted, inverted);
    }
}

TEST(Point2DText, ToStringUsesTheGeneralFormat) {
    EXPECT_EQ(Point2D(1, 2.5).ToString(), u"1 , 2.5");
    EXPECT_EQ(Point2D(0.1 + 0.2, -1e15).ToString(), u"0.3 , -1E+15");
}

TEST(Point2DText, ParseIsLenientPerAxis) {
    struct Case {
        std::u16string text;
        Point2D expected;
    };
    const Case cases[] = {
        {u"7", {7, 0}}, {u"x,2", {0, 2}}, {u" 1.5 , -2e2 ", {1.5, -200}}, {u"1,2,garbage", {1, 2}},
        {u"", {0, 0}},  {u",", {0, 0}},   {u"1e400,3", {0, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Point2D::Parse(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

TEST(Point2DText, ToStringReadsBack) {
    const Point2D points[] = {{1.25, -3e-7}, {-0.0, 1e20}, {123456.789, 42}};
    for (const Point2D& original : points) {
        ExpectPoint2DNear(Point2D::Parse(original.ToString()), original, 1e-9 * (1 + original.Length()));
    }
}

} // namespace
} // namespace Ostrel::Math
