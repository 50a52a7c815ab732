#include "ostrel/math/vector/Matrix.h"

#include "support/PointExpect.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace Ostrel::Math {
namespace {

using Testing::ExpectPointNear;

TEST(MatrixRotation, AxisRotationsAreRightHanded) {
    ExpectPointNear(Matrix::RotationZ(90).MultiplyTo(Point::XVector), Point::YVector);
    ExpectPointNear(Matrix::RotationX(90).MultiplyTo(Point::YVector), Point::ZVector);
    ExpectPointNear(Matrix::RotationY(90).MultiplyTo(Point::ZVector), Point::XVector);
    ExpectPointNear(Matrix::RotationZ(-90).MultiplyTo(Point::XVector), -Point::YVector);
}

TEST(MatrixRotation, ProductAppliesTheRightFactorFirst) {
    const Point p(1, 2, 3);
    const Matrix z = Matrix::RotationZ(30);
    const Matrix x = Matrix::RotationX(20);
    ExpectPointNear((z * x).MultiplyTo(p), z.MultiplyTo(x.MultiplyTo(p)));
    Matrix m = z;
    m *= x;
    EXPECT_TRUE(m.IsEqual(z * x, 0.0));
}

TEST(MatrixRotation, RotationAboutAnAxisMatchesTheAxisFactories) {
    const double angles[] = {0, 17, 90, -135, 400};
    for (const double a : angles) {
        EXPECT_TRUE(Matrix::RotationV(Point::XVector, a).IsEqual(Matrix::RotationX(a), 1e-15));
        EXPECT_TRUE(Matrix::RotationV(Point::YVector, a).IsEqual(Matrix::RotationY(a), 1e-15));
        EXPECT_TRUE(Matrix::RotationV(Point::ZVector, a).IsEqual(Matrix::RotationZ(a), 1e-15));
    }
    // A turn of 120° about the space diagonal cycles the axes.
    const Point diagonal = Point(1, 1, 1).UnitVector();
    ExpectPointNear(Matrix::RotationV(diagonal, 120).MultiplyTo(Point::XVector), Point::YVector);
}

TEST(MatrixRotation, RotationPlaneTakesCrossComponentsAsDegrees) {
    const Point n1(0, 0, 1);
    const Point n2(0, 1, 0);
    const Point c = Point::Cross(n2, n1); // (1, 0, 0)
    const Matrix expected = Matrix::RotationZ(c.X) * Matrix::RotationX(c.Y) * Matrix::RotationZ(-c.Z);
    EXPECT_TRUE(Matrix::RotationPlane(n1, n2).IsEqual(expected, 0.0));
    EXPECT_TRUE(Matrix::RotationPlane(n1, n1).IsEqual(Matrix::Identity, 0.0));
}

TEST(MatrixFrame, ToPlaneAndFromPlaneAreInverse) {
    EXPECT_TRUE(Matrix::ToPlane(Point::ZVector, Point::XVector).IsEqual(Matrix::Identity, 0.0));
    const Point normal = Point(1, 2, 2).UnitVector();
    const Point vector = Point(2, -1, 0).UnitVector();
    const Matrix to = Matrix::ToPlane(normal, vector);
    const Matrix from = Matrix::FromPlane(normal, vector);
    EXPECT_TRUE((from * to).IsEqual(Matrix::Identity, 1e-15));
    ExpectPointNear(to.MultiplyTo(vector), Point::XVector);
    ExpectPointNear(to.MultiplyTo(normal), Point::ZVector);
    ExpectPointNear(from.MultiplyTo(Point::YVector), Point::Cross(normal, vector));
}

TEST(MatrixArithmetic, ElementWiseAndDeterminant) {
    const Matrix a = Matrix::Scale(1, 2, 3);
    const Matrix b = Matrix::Identity;
    EXPECT_TRUE((a + b).IsEqual(Matrix::Scale(2, 3, 4), 0.0));
    EXPECT_TRUE((a - b).IsEqual(Matrix::Scale(0, 1, 2), 0.0));
    Matrix c = a;
    c += b;
    c -= b;
    EXPECT_TRUE(c.IsEqual(a, 0.0));
    EXPECT_EQ(a.Determinant(), 6.0);
    EXPECT_NEAR(Matrix::RotationV(Point(0.6, 0, 0.8), 33).Determinant(), 1.0, 1e-15);
    EXPECT_EQ(Matrix().Determinant(), 0.0);
    EXPECT_TRUE(Matrix().IsEqual(Matrix::Zero, 0.0));
}

TEST(MatrixArithmetic, IsEqualToleranceIsStrictAndZeroMeansExact) {
    const Matrix a = Matrix::Scale(1, 1, 1);
    const Matrix b = Matrix::Scale(1.0005, 1, 1);
    EXPECT_TRUE(a.IsEqual(b, 0.001));
    EXPECT_FALSE(a.IsEqual(b, 0.0005 / 2));
    EXPECT_FALSE(a.IsEqual(b, 0.0));
    EXPECT_TRUE(a.IsEqual(Matrix::Identity, 0.0));
}

TEST(MatrixInverse, AdjugateInverse) {
    EXPECT_TRUE(Matrix::Scale(2, 4, 5).Inverse().IsEqual(Matrix::Scale(0.5, 0.25, 0.2), 0.0));
    const Matrix r = Matrix::RotationZ(30) * Matrix::RotationX(-70) * Matrix::RotationY(12);
    EXPECT_TRUE((r * r.Inverse()).IsEqual(Matrix::Identity, 1e-15));
    for (const double e : Matrix::Zero.Inverse().GetValueArray()) {
        EXPECT_TRUE(std::isnan(e));
    }
}

TEST(MatrixAnalyze, RecoversZxyAnglesAndAxes) {
    struct Case {
        double z, x, y;
    };
    const Case cases[] = {{30, 20, 10}, {-120, 45, 170}, {0, 0, 0}, {75, -89, -30}};
    for (const Case& c : cases) {
        const Matrix m = Matrix::RotationZ(c.z) * Matrix::RotationX(c.x) * Matrix::RotationY(c.y);
        Point zv, xv, yv;
        double az = 0, ax = 0, ay = 0;
        m.AnalyzeRotationZXY(zv, az, xv, ax, yv, ay);
        EXPECT_NEAR(az, c.z, 1e-9);
        EXPECT_NEAR(ax, c.x, 1e-9);
        EXPECT_NEAR(ay, c.y, 1e-9);
        // Turning about the reported axes one after another rebuilds the matrix.
        Point p(0.3, -1.7, 2.2);
        const Point expected = m.MultiplyTo(p);
        p.RotateV(zv, az);
        p.RotateV(xv, ax);
        p.RotateV(yv, ay);
        ExpectPointNear(p, expected, 1e-9);
    }
}

TEST(MatrixAnalyze, GimbalLockGivesTheTurnToZ) {
    Point zv, xv, yv;
    double az = 1, ax = 1, ay = 1;
    Matrix::RotationX(90).AnalyzeRotationZXY(zv, az, xv, ax, yv, ay);
    EXPECT_NEAR(ax, 90, 1e-12);
    EXPECT_EQ(ay, 0);
    EXPECT_NEAR(az, 0, 1e-12);
    // At −90° about X a later Y turn acts like a Z turn the other way.
    const Matrix m = Matrix::RotationZ(40) * Matrix::RotationX(-90) * Matrix::RotationY(25);
    m.AnalyzeRotationZXY(zv, az, xv, ax, yv, ay);
    EXPECT_NEAR(ax, -90, 1e-12);
    EXPECT_EQ(ay, 0);
    EXPECT_NEAR(az, 40 - 25, 1e-9);
    Point p(1, 2, 3);
    const Point expected = m.MultiplyTo(p);
    p.RotateV(zv, az);
    p.RotateV(xv, ax);
    ExpectPointNear(p, expected, 1e-9);
}

TEST(MatrixText, ToStringParseAndFallback) {
    EXPECT_EQ(Matrix::Identity.ToString(), u"1,0,0,0,1,0,0,0,1");
    EXPECT_EQ(Matrix::Scale(0.5, -2, 1e15).ToString(), u"0.5,0,0,0,-2,0,0,0,1E+15");

    Matrix m = Matrix::Scale(7, 7, 7);
    EXPECT_FALSE(Matrix::TryParse(u"1,2,3,4,5,6,7,8", m));
    EXPECT_FALSE(Matrix::TryParse(u"1,2,3,4,5,6,7,8,9,10", m));
    EXPECT_FALSE(Matrix::TryParse(u"", m));
    EXPECT_TRUE(m.IsEqual(Matrix::Scale(7, 7, 7), 0.0)); // untouched on failure

    EXPECT_TRUE(Matrix::Parse(u"1,2,3").IsEqual(Matrix::Identity, 0.0));
    ASSERT_TRUE(Matrix::TryParse(u"2, x,0,0,3,,0,0, 4", m));
    EXPECT_EQ(m.GetValueArray(), (std::array<double, 9>{2, 0, 0, 0, 3, 0, 0, 0, 4}));

    const Matrix r = Matrix::RotationV(Point(0, 0.6, 0.8), 37);
    const Matrix back = Matrix::Parse(r.ToString());
    EXPECT_TRUE(back.IsEqual(r, 1e-14));
}

TEST(MatrixText, ValueArrayIsRowMajor) {
    Matrix m;
    ASSERT_TRUE(Matrix::TryParse(u"1,2,3,4,5,6,7,8,9", m));
    EXPECT_EQ(m.GetValueArray(), (std::array<double, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    ExpectPointNear(m.MultiplyTo(Point(1, 0, -1)), Point(-2, -2, -2));
}

// Checks S·v = λ·v for every reported pair and that the vectors are orthonormal.
void ExpectEigenSystem(const std::array<std::array<double, 3>, 3>& S, const std::array<double, 3>& eval,
                       const std::array<Point, 3>& evec, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        const Point v = evec[i];
        const Point sv(S[0][0] * v.X + S[0][1] * v.Y + S[0][2] * v.Z,
                       S[0][1] * v.X + S[1][1] * v.Y + S[1][2] * v.Z,
                       S[0][2] * v.X + S[1][2] * v.Y + S[2][2] * v.Z);
        ExpectPointNear(sv, v * eval[i], tolerance);
        EXPECT_NEAR(v.Length(), 1.0, 1e-12);
        EXPECT_NEAR(Point::Dot(v, evec[(i + 1) % 3]), 0.0, 1e-12);
    }
}

TEST(MatrixJacobi, DiagonalNeedsNoRotation) {
    const std::array<std::array<double, 3>, 3> S{{{4, 0, 0}, {0, -1, 0}, {0, 0, 2}}};
    std::array<double, 3> eval{};
    std::array<Point, 3> evec{};
    ASSERT_TRUE(Matrix::JacobiEigen3x3(S, eval, evec));
    EXPECT_EQ(eval, (std::array<double, 3>{4, -1, 2}));
    EXPECT_EQ(evec[0], Point::XVector);
    EXPECT_EQ(evec[1], Point::YVector);
    EXPECT_EQ(evec[2], Point::ZVector);
}

TEST(MatrixJacobi, OneRotationPair) {
    const std::array<std::array<double, 3>, 3> S{{{2, 1, 0}, {1, 2, 0}, {0, 0, 3}}};
    std::array<double, 3> eval{};
    std::array<Point, 3> evec{};
    ASSERT_TRUE(Matrix::JacobiEigen3x3(S, eval, evec));
    EXPECT_NEAR(eval[0], 1, 1e-15);
    EXPECT_NEAR(eval[1], 3, 1e-15);
    EXPECT_NEAR(eval[2], 3, 1e-15);
    const double h = std::sqrt(0.5);
    ExpectPointNear(evec[0], Point(h, -h, 0), 1e-15);
    ExpectPointNear(evec[1], Point(h, h, 0), 1e-15);
    ExpectPointNear(evec[2], Point::ZVector, 0);
}

TEST(MatrixJacobi, RandomSymmetricMatricesDecompose) {
    std::mt19937_64 random(20261222);
    std::uniform_real_distribution<double> element(-100.0, 100.0);
    for (int trial = 0; trial < 200; ++trial) {
        std::array<std::array<double, 3>, 3> S{};
        for (int i = 0; i < 3; ++i) {
            for (int j = i; j < 3; ++j) {
                S[i][j] = element(random);
                S[j][i] = S[i][j];
            }
        }
        std::array<double, 3> eval{};
        std::array<Point, 3> evec{};
        ASSERT_TRUE(Matrix::JacobiEigen3x3(S, eval, evec)) << "trial " << trial;
        ExpectEigenSystem(S, eval, evec, 1e-9);
    }
}

TEST(MatrixJacobi, OnlyTheUpperTriangleIsRead) {
    const std::array<std::array<double, 3>, 3> S{{{1, 2, 3}, {99, 4, 5}, {-99, 42, 6}}};
    const std::array<std::array<double, 3>, 3> symmetric{{{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}};
    std::array<double, 3> eval{};
    std::array<Point, 3> evec{};
    ASSERT_TRUE(Matrix::JacobiEigen3x3(S, eval, evec));
    ExpectEigenSystem(symmetric, eval, evec, 1e-12);
}

TEST(MatrixJacobi, NonFiniteInputFailsWithoutWriting) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::array<std::array<std::array<double, 3>, 3>, 3> inputs{{
        {{{1, nan, 0}, {nan, 1, 0}, {0, 0, 1}}},
        {{{nan, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
        {{{1, 0, 0}, {0, 1, inf}, {0, inf, 1}}},
    }};
    for (const auto& S : inputs) {
        std::array<double, 3> eval{7, 7, 7};
        std::array<Point, 3> evec{};
        EXPECT_FALSE(Matrix::JacobiEigen3x3(S, eval, evec));
        EXPECT_EQ(eval, (std::array<double, 3>{7, 7, 7}));
        EXPECT_EQ(evec[0], Point::Empty);
    }
}

TEST(MatrixJacobi, RotateZeroesThePivot) {
    double app = 2, apq = 1, aqq = 5;
    const double theta = 0.5 * std::atan2(2 * apq, aqq - app);
    double v0p = 1, v1p = 0, v2p = 0, v0q = 0, v1q = 1, v2q = 0;
    Matrix::JacobiRotate(std::cos(theta), std::sin(theta), app, apq, aqq, v0p, v1p, v2p, v0q, v1q, v2q);
    EXPECT_NEAR(apq, 0, 1e-15);
    EXPECT_NEAR(app + aqq, 7, 1e-14); // the trace is kept
    EXPECT_NEAR(v0p * v0q + v1p * v1q + v2p * v2q, 0, 1e-15);
}

} // namespace
} // namespace Ostrel::Math
