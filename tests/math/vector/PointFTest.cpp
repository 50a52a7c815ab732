#include "ostrel/math/vector/PointF.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/platform/drawing/PointF.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>

namespace Ostrel::Math {
namespace {

void ExpectPointFNear(PointF actual, PointF expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

TEST(PointFConversion, NarrowsFromPointAndWidensBack) {
    const PointF narrowed = Point(0.1, -2, 1e300);
    EXPECT_EQ(narrowed.X, 0.1f);
    EXPECT_EQ(narrowed.Y, -2.0f);
    EXPECT_TRUE(std::isinf(narrowed.Z));
    const Point widened = PointF(0.1f, 2, 3);
    EXPECT_EQ(widened, Point(static_cast<double>(0.1f), 2, 3));
    EXPECT_EQ(Point(PointF(1, 2, 3)), Point(1, 2, 3));
    EXPECT_EQ(PointF(Point(1, 2, 3)), PointF(1, 2, 3));
}

TEST(PointFConversion, DrawingPointHasNoHeight) {
    const PointF fromDrawing = System::Drawing::PointF(4, 5);
    EXPECT_EQ(fromDrawing, PointF(4, 5, 0));
    const System::Drawing::PointF toDrawing = PointF(4, 5, 6);
    EXPECT_EQ(toDrawing, System::Drawing::PointF(4, 5));
    PointF set(7, 8, 9);
    set.Set(System::Drawing::PointF(1, 2));
    EXPECT_EQ(set, PointF(1, 2, 0));
    set.Set(3, 4, 5);
    EXPECT_EQ(set, PointF(3, 4, 5));
}

TEST(PointFArithmetic, OperatorsRoundEachResultToFloat) {
    const PointF a(1, 2, 3);
    const PointF b(-4, 0.5f, 2);
    EXPECT_EQ(a + b, PointF(-3, 2.5f, 5));
    EXPECT_EQ(a - b, PointF(5, 1.5f, 1));
    EXPECT_EQ(-a, PointF(-1, -2, -3));
    EXPECT_EQ(a * 2.0f, PointF(2, 4, 6));
    EXPECT_EQ(a / 4.0f, PointF(0.25f, 0.5f, 0.75f));
    PointF c = a;
    c += b;
    c -= b;
    c *= 3;
    c /= 3;
    EXPECT_EQ(c, a);

    // Mixed with a double point the sum stays in double.
    const auto mixed = PointF(0.1f, 0, 0) + Point(1e-10, 0, 0);
    static_assert(std::is_same_v<decltype(mixed), const Point>);
    EXPECT_EQ(mixed.X, static_cast<double>(0.1f) + 1e-10);
    EXPECT_EQ((Point(1e-10, 0, 0) + PointF(0.1f, 0, 0)).X, 1e-10 + static_cast<double>(0.1f));

    EXPECT_EQ(PointF::Lerp({0, 0, 0}, {10, -4, 2}, 0.25f), PointF(2.5f, -1, 0.5f));
    EXPECT_EQ(PointF::Lerp({0, 0, 0}, {10, -4, 2}, -1), PointF(-10, 4, -2));
}

TEST(PointFArithmetic, DotAndLengthSumInDouble) {
    // (Y·Y + X·X) + Z·Z = (2^-24 + 1) + 2^-24: float sums would round each step
    // back to 1, the double sum is 1 + 2^-23, which is a float.
    const PointF v(1, 0x1p-12f, 0x1p-12f);
    EXPECT_EQ(PointF::Dot(v, v), 1.0f + 0x1p-23f);
    EXPECT_EQ(v.LengthSq(), 1.0f + 0x1p-23f);
    EXPECT_EQ(PointF(3, 4, 12).Length(), 13.0f);
    EXPECT_EQ(PointF(3, 4, 12).LengthXY(), 5.0f);
    EXPECT_EQ(PointF(3, 4, 12).LengthSqXY(), 25.0f);
    EXPECT_EQ(PointF(1, 1, 1).Distance(PointF(4, 5, 1)), 5.0f);
    EXPECT_EQ(PointF(1, 1, 100).DistanceXY(PointF(4, 5, -7)), 5.0f);
    EXPECT_EQ(PointF::Cross(PointF::XVector, PointF::YVector), PointF::ZVector);
    EXPECT_EQ(PointF::Cross(PointF(1, 2, 3), PointF(-4, 5, 0.5f)), PointF(-14, -12.5f, 13));
    EXPECT_EQ(PointF::ComponentsOfVector({3, 4, 0}, {10, 0, 0}), 3.0f);
    EXPECT_EQ(PointF(3, 4, 0).ComponentsOfVector({0, -2, 0}), -4.0f);
    EXPECT_EQ(PointF::ComponentsOfVector({3, 4, 0}, PointF::Empty), 0.0f);
}

TEST(PointFArithmetic, ExtremesAsDoublePoints) {
    const auto maximum = PointF::Maximize({1, 5, 0}, {2, 3, 0});
    static_assert(std::is_same_v<decltype(maximum), const Point>);
    EXPECT_EQ(maximum, Point(2, 5, 0));
    EXPECT_EQ(PointF::Minimize({1, 5, 0}, {2, 3, -1}), Point(1, 3, -1));
    PointF p(1, 5, 0);
    p.Maximize({2, 3, 0});
    EXPECT_EQ(p, PointF(2, 5, 0));
    p.Minimize({0, 9, -1});
    EXPECT_EQ(p, PointF(0, 5, -1));
}

TEST(PointFCompare, ExactAndNearTests) {
    EXPECT_TRUE(PointF(0, 0, 0).IsEmpty());
    EXPECT_FALSE(PointF(0, 0, 1e-30f).IsEmpty());
    EXPECT_TRUE(PointF(1, 2, 3).IsEqual(PointF(1, 2, 3)));
    EXPECT_FALSE(PointF(1, 2, 3).IsEqual(PointF(1, 2, 4)));
    EXPECT_TRUE(PointF(1, 2, 3).IsEqualXY(PointF(1, 2, 4)));
    EXPECT_TRUE(PointF(1, 2, 3) != PointF(1, 2, 4));

    EXPECT_TRUE(PointF(0.0009f, -0.0009f, 0.0009f).IsNear());
    EXPECT_FALSE(PointF(0, 0, 0.001f).IsNear());
    EXPECT_FALSE(PointF::Empty.IsNear(0.0f));
    EXPECT_TRUE(PointF(0.4f, 0.4f, -0.4f).IsNear(0.5f));
    EXPECT_TRUE(PointF(1, 1, 1).IsNear(PointF(1.0009f, 0.9991f, 1.0009f)));
    EXPECT_TRUE(PointF(1, 1, 1).IsNear(PointF(1.4f, 0.6f, 1.4f), 0.5f));
    EXPECT_TRUE(PointF(0, 0, 9).IsNearXY());
    EXPECT_FALSE(PointF(0.001f, 0, 0).IsNearXY());
    EXPECT_TRUE(PointF(1, 1, 50).IsNearXY(PointF(1.0005f, 1, -50)));
    EXPECT_TRUE(PointF(1, 1, 50).IsNearXY(PointF(1.4f, 1, -50), 0.5f));
    EXPECT_FALSE(PointF(1, 1, 0).IsNearXY(PointF(1.002f, 1, 0)));
    EXPECT_TRUE(PointF(0, NAN, 0).IsNaN());
    EXPECT_FALSE(PointF(1, 2, 3).IsNaN());
}

TEST(PointFDerived, NormaliseHasNoZeroCheck) {
    ExpectPointFNear(PointF(0, 3, 4).UnitVector(), {0, 0.6f, 0.8f});
    EXPECT_TRUE(PointF::Empty.UnitVector().IsNaN());
    PointF zero;
    zero.Normalize();
    EXPECT_TRUE(std::isnan(zero.X) && std::isnan(zero.Y) && std::isnan(zero.Z));

    ExpectPointFNear(PointF(1, 0, 0).Vertical(), {0, -1, 0});
    ExpectPointFNear(PointF(3, 4, 7).Vertical(), {0.8f, -0.6f, 0});
    EXPECT_EQ(PointF(0, 0, 1).Vertical(), PointF::XVector);
    EXPECT_EQ(PointF(0.0009f, 0.0009f, 1).Vertical(), PointF::XVector);
    EXPECT_FLOAT_EQ(PointF(0, -1, 0).AngleXY(), -90.0f);
    EXPECT_FLOAT_EQ(PointF(-1, 0, 0).AngleXY(), 180.0f);
}

TEST(PointFDerived, DistanceToLine) {
    struct Case {
        PointF p, s, e;
        float expected;
    };
    const Case cases[] = {
        {{0, 5, 0}, {-3, 0, 0}, {7, 0, 0}, 5},
        {{3, 4, 9}, {0, 0, 9}, {0, 0, -2}, 5},
        {{-3, 0, 0}, {-3, 0, 0}, {7, 0, 0}, 0},
        // On the line: the float-rounded squares cross (|w|² < (d·w)²), which
        // must give 0, not the NaN of a negative root.
        {{2, 0, 4}, {0, 0, 0}, {1, 0, 2}, 0},
        {{7, 0, 7}, {0, 0, 0}, {1, 0, 1}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.p.Distance(c.s, c.e), c.expected) << c.p.X << "," << c.p.Y << "," << c.p.Z;
    }
    EXPECT_TRUE(std::isnan(PointF(1, 1, 0).Distance({2, 2, 2}, {2, 2, 2})));
}

TEST(PointFTransform, RotationsGoThroughTheSinglePrecisionProduct) {
    PointF p = PointF::XVector;
    p.RotateZ(90);
    ExpectPointFNear(p, PointF::YVector);
    p.RotateX(90);
    ExpectPointFNear(p, PointF::ZVector);
    p.RotateY(90);
    ExpectPointFNear(p, PointF::XVector);
    PointF v(1, 0, 0);
    v.RotateV(PointF(0, 0, 1), -90);
    ExpectPointFNear(v, {0, -1, 0});

    // Elements are rounded to float before the product: 0.1f × 9 = 0.90000004f,
    // whereas 0.1 × 9 rounded once would be 0.9f. Every row is checked, since a
    // compiler may vectorise some rows and not others.
    const Matrix tenth = Matrix::Scale(0.1, 0.1, 0.1);
    const PointF rounded(0.900000036f, 0.900000036f, 0.900000036f);
    EXPECT_EQ(tenth.MultiplyTo(PointF(9, 9, 9)), rounded);
    EXPECT_EQ(PointF(9, 9, 9) * tenth, rounded);
    PointF q(9, 9, 9);
    q *= tenth;
    EXPECT_EQ(q, rounded);
    // The double product of the same matrix is not rounded.
    EXPECT_EQ(tenth.MultiplyTo(Point(9, 9, 9)).X, 0.1 * 9);

    PointF s(1, 2, 3);
    s.Scale(2, 0, -1);
    EXPECT_EQ(s, PointF(2, 0, -3));
    s.Reverse();
    EXPECT_EQ(s, PointF(-2, 0, 3));
    s.Reverse(true, false, true);
    EXPECT_EQ(s, PointF(2, 0, -3));
}

TEST(PointFDirection, ParallelWithTheScalarTolerance) {
    struct Case {
        PointF v1, v2;
        bool parallel, inverted;
    };
    const Case cases[] = {
        // 0.57° apart: within 0.001 on the dot product of short vectors.
        {{1, 0, 0}, {1, 0.01f, 0}, true, false},
        {{1, 0, 0}, {1, 0.1f, 0}, false, false},
        {{1, 0, 0}, {-2, 0, 0}, true, true},
        {{0, 0, 0}, {1, 0, 0}, true, false},
        // Long vectors: the float-rounded dot product misses the squared length by
        // 0.007, more than the tolerance; in double a vector is parallel to itself.
        {{123.456f, 789.012f, 345.678f}, {123.456f, 789.012f, 345.678f}, true, false},
        {{123.456f, 789.012f, 345.678f}, {-246.912f, -1578.024f, -691.356f}, true, true},
        {{4000, -3000, 100}, {4000, -3000, 100}, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointF::IsParallel(c.v1, c.v2), c.parallel) << c.v1.X << "," << c.v2.Y;
        EXPECT_EQ(c.v1.IsParallel(c.v2), c.parallel);
        bool inverted = !c.inverted;
        EXPECT_EQ(PointF::IsParallel(c.v1, c.v2, inverted), c.parallel);
        // Not parallel: the out-parameter keeps its value.
        EXPECT_EQ(inverted, c.parallel ? c.inverted : !c.inverted);
        bool instanceInverted = !c.inverted;
        EXPECT_EQ(c.v1.IsParallel(c.v2, instanceInverted), c.parallel);
        EXPECT_EQ(instanceInverted, inverted);
    }
    EXPECT_FALSE(Point::IsParallel(Point(1, 0, 0), Point(PointF(1, 0.01f, 0))));
}

TEST(PointFDirection, VerticalFailsForZeroVectors) {
    EXPECT_TRUE(PointF::IsVertical({1, 0, 0}, {0.0005f, 1, 0}));
    EXPECT_FALSE(PointF::IsVertical({1, 0, 0}, {0.002f, 1, 0}));
    EXPECT_TRUE(PointF(0, 0, 3).IsVertical({5, 0, 0}));
    EXPECT_FALSE(PointF::IsVertical({0, 0, 0}, {1, 0, 0}));
    EXPECT_TRUE(Point::IsVertical(Point(0, 0, 0), Point(1, 0, 0)));
}

TEST(PointFPlan, ProjectToPlane) {
    const PointF planePoint(0, 0, 5);
    const PointF normal(0, 0, 1);
    EXPECT_EQ(PointF::ProjectToPlane(planePoint, normal, {1, 2, 0}, {0, 0, 2}), PointF(1, 2, 5));
    EXPECT_EQ(PointF::ProjectToPlane(planePoint, normal, {1, 2, 0}, {0, 0, -7}), PointF(1, 2, 5));
    EXPECT_EQ(PointF::ProjectToPlane(planePoint, normal, {1, 2, 0}, {1, 0, 0}), PointF(1, 2, 0));
    ExpectPointFNear(PointF::ProjectToPlane(planePoint, normal, {1, 2, 0}, {1, 0, 1}), {6, 2, 5}, 1e-5f);
}

TEST(PointFPlan, CrossingOfInfiniteLines) {
    struct Case {
        PointF s1, e1, s2, e2;
        bool crosses;
        PointF expected;
    };
    const PointF unwritten(-9, -9, -9);
    const Case cases[] = {
        // Second line vertical; the height is interpolated along the first.
        {{0, 0, 0}, {10, 0, 10}, {5, -5, 0}, {5, 5, 0}, true, {5, 0, 5}},
        // First line vertical.
        {{5, -5, 0}, {5, 5, 10}, {0, 0, 0}, {10, 0, 0}, true, {5, 0, 5}},
        {{0, 0, 0}, {4, 4, 8}, {0, 4, 0}, {4, 0, 0}, true, {2, 2, 4}},
        // Crossings beyond the given points count: the lines are infinite.
        {{0, 0, 0}, {1, 1, 1}, {10, 0, 0}, {9, 1, 0}, true, {5, 5, 5}},
        {{0, 0, 0}, {10, 5, 0}, {0, 1, 0}, {10, 6, 0}, false, unwritten},
        {{0, 0, 0}, {0, 5, 0}, {3, 0, 0}, {3, 5, 0}, false, unwritten},
        {{1, 1, 0}, {1, 1, 9}, {0, 0, 0}, {10, 0, 0}, false, unwritten},
        // Plan extents of 2^-11 (about 0.0005) are lines with slopes here: they cross far up.
        {{0, 0, 0}, {0x1p-11f, 10, 0}, {1, 0, 0}, {1 + 0x1p-11f, -10, 0}, true, {0.5f, 10240, 0}},
    };
    for (const Case& c : cases) {
        PointF crossPoint = unwritten;
        EXPECT_EQ(PointF::GetCrossPointXY(c.s1, c.e1, c.s2, c.e2, crossPoint), c.crosses)
            << c.s1.X << "," << c.s1.Y << " " << c.e1.X << "," << c.e1.Y;
        ExpectPointFNear(crossPoint, c.expected, 0.01f);
    }
}

TEST(PointFPlan, CrossingOfSegmentAndLine) {
    struct Case {
        PointF s1, e1, s2, e2;
        bool crosses;
        PointF expected;
    };
    const PointF unwritten(-9, -9, -9);
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, {4, -1, 0}, {4, 1, 0}, true, {4, 0, 0}},
        // Beyond the end (t = 2): false, but the crossing is still written.
        {{0, 0, 0}, {10, 0, 0}, {20, -1, 0}, {20, 1, 0}, false, {20, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {10.0005f, -1, 0}, {10.0005f, 1, 0}, true, {10.0005f, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {-0.0005f, -1, 0}, {-0.0005f, 1, 0}, true, {-0.0005f, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, {-0.5f, -1, 0}, {-0.5f, 1, 0}, false, {-0.5f, 0, 0}},
        // The second line is never bounded.
        {{0, 0, 0}, {10, 0, 0}, {3, 50, 0}, {3, 60, 0}, true, {3, 0, 0}},
        // Plan extents of 2^-11 (about 0.0005) count as none here: both lines vertical.
        {{0, 0, 0}, {0x1p-11f, 10, 0}, {1, 0, 0}, {1 + 0x1p-11f, -10, 0}, false, unwritten},
    };
    for (const Case& c : cases) {
        PointF crossPoint = unwritten;
        EXPECT_EQ(PointF::GetCrossPointXYOnSegment(c.s1, c.e1, c.s2, c.e2, crossPoint), c.crosses)
            << c.s2.X << "," << c.s2.Y;
        ExpectPointFNear(crossPoint, c.expected);
    }
    EXPECT_TRUE(PointF::IsCross({0, 0, 0}, {10, 0, 0}, {4, -1, 0}, {0, 1, 0}));
    EXPECT_FALSE(PointF::IsCross({0, 0, 0}, {10, 0, 0}, {20, -1, 0}, {0, 1, 0}));
    EXPECT_FALSE(PointF::IsCross({0, 0, 0}, {10, 0, 0}, {0, 1, 0}, {1, 0, 0}));
}

TEST(PointFPlan, LineThroughRectangle) {
    const System::Drawing::RectangleF range(0, 0, 10, 10);
    struct Case {
        PointF point, vector;
        bool expected;
    };
    const Case cases[] = {
        {{20, 5, 0}, {1, 0, 0}, true},
        {{20, 5, 0}, {0, 1, 0}, false},
        {{20, 5, 0}, {-1, -0.25f, 0}, true},
        {{20, 5, 0}, {-1, -1, 0}, false},
        // A point inside counts whatever the direction, even a zero one.
        {{5, 5, 0}, {0, 0, 0}, true},
        {{0, 0, 0}, {0, 0, 0}, true},
        // The far edges are not part of the rectangle's interior, but the edge test finds them.
        {{10, 5, 0}, {0, 1, 0}, true},
        {{30, 30, 0}, {0, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointF::IsCross(range, c.point, c.vector), c.expected)
            << c.point.X << "," << c.point.Y << " along " << c.vector.X << "," << c.vector.Y;
    }
}

TEST(PointFText, ToStringUsesSevenDigits) {
    EXPECT_EQ(PointF(1, 2.5f, -3).ToString(), u"1 , 2.5 , -3");
    EXPECT_EQ(PointF(0.1f, 1.0f / 3, 123456789.0f).ToString(), u"0.1 , 0.3333333 , 1.234568E+08");
}

TEST(PointFText, ParseReadsFloatsLeniently) {
    struct Case {
        std::u16string text;
        PointF expected;
    };
    const Case cases[] = {
        {u"1,2", {1, 2, 0}},
        {u"a,2,3", {0, 2, 3}},
        {u" 1.5 , -2e2 ,+3 ,9", {1.5f, -200, 3}},
        {u"", {0, 0, 0}},
        {u",,7", {0, 0, 7}},
        // Read as a float, not narrowed from a double: too large is unreadable.
        {u"1e39,0.1,3", {0, 0.1f, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PointF::Parse(c.text), c.expected) << std::string(c.text.begin(), c.text.end());
    }
}

} // namespace
} // namespace Ostrel::Math
