#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/PointF.h"
#include "ostrel/platform/NumberParse.h"
#include "ostrel/platform/NumberText.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace Ostrel::Math {
namespace {

constexpr double JacobiTolerance = 1e-12;
constexpr int JacobiMaximumRotations = 50;
constexpr double GimbalTolerance = 1e-6;

// Sine and cosine of an angle in degrees, with the degree-to-radian conversion
// the whole library uses.
struct SinCos {
    double s;
    double c;
};

SinCos SinCosOf(double angle) {
    const double theta = Angle::ToRadian(angle);
    return {std::sin(theta), std::cos(theta)};
}

double ReadElement(std::u16string_view piece) {
    double value = 0.0;
    using System::Globalization::NumberStyles;
    if (!System::TryParse(piece, NumberStyles::Float | NumberStyles::AllowThousands,
                          System::Globalization::CultureInfo::CurrentCulture(), value)) {
        return 0.0;
    }
    return value;
}

// One Jacobi step on the pivot pair (p, q): zeroes Apq, turns the eigenvector
// columns vp and vq, and turns the two off-diagonal elements Arp and Arq that
// join the remaining index r to the pair.
void RotatePair(double& app, double& apq, double& aqq, Point& vp, Point& vq, double& arp, double& arq) {
    const double theta = 0.5 * std::atan2(2.0 * apq, aqq - app);
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    Matrix::JacobiRotate(c, s, app, apq, aqq, vp.X, vp.Y, vp.Z, vq.X, vq.Y, vq.Z);
    const double rp = arp;
    const double rq = arq;
    arq = c * rq + s * rp;
    arp = c * rp - s * rq;
}

} // namespace

Matrix Matrix::RotationX(double angle) {
    const auto [s, c] = SinCosOf(angle);
    return {1.0, 0.0, 0.0, 0.0, c, -s, 0.0, s, c};
}

Matrix Matrix::RotationY(double angle) {
    const auto [s, c] = SinCosOf(angle);
    return {c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c};
}

Matrix Matrix::RotationZ(double angle) {
    const auto [s, c] = SinCosOf(angle);
    return {c, -s, 0.0, s, c, 0.0, 0.0, 0.0, 1.0};
}

Matrix Matrix::RotationV(Point vector, double angle) {
    const auto [s, c] = SinCosOf(angle);
    const double k = 1.0 - c;
    const double x = vector.X;
    const double y = vector.Y;
    const double z = vector.Z;
    return {x * x * k + c,     x * y * k - z * s, x * z * k + y * s, //
            x * y * k + z * s, y * y * k + c,     y * z * k - x * s, //
            x * z * k - y * s, y * z * k + x * s, z * z * k + c};
}

Matrix Matrix::RotationPlane(Point planeNormal1, Point planeNormal2) {
    const Point c = Point::Cross(planeNormal2, planeNormal1);
    return RotationZ(c.X) * RotationX(c.Y) * RotationZ(-c.Z);
}

Matrix Matrix::ToPlane(Point planeNormal, Point planeVector) {
    const Point y = Point::Cross(planeNormal, planeVector);
    return {planeVector.X, planeVector.Y, planeVector.Z, y.X,          y.Y,
            y.Z,           planeNormal.X, planeNormal.Y, planeNormal.Z};
}

Matrix Matrix::FromPlane(Point planeNormal, Point planeVector) {
    const Point y = Point::Cross(planeNormal, planeVector);
    return {planeVector.X, y.X,           planeNormal.X, planeVector.Y, y.Y,
            planeNormal.Y, planeVector.Z, y.Z,           planeNormal.Z};
}

Matrix Matrix::Scale(double scaleX, double scaleY, double scaleZ) {
    return {scaleX, 0.0, 0.0, 0.0, scaleY, 0.0, 0.0, 0.0, scaleZ};
}

Matrix operator+(const Matrix& a, const Matrix& b) {
    return {a.m11 + b.m11, a.m12 + b.m12, a.m13 + b.m13, a.m21 + b.m21, a.m22 + b.m22,
            a.m23 + b.m23, a.m31 + b.m31, a.m32 + b.m32, a.m33 + b.m33};
}

Matrix operator-(const Matrix& a, const Matrix& b) {
    return {a.m11 - b.m11, a.m12 - b.m12, a.m13 - b.m13, a.m21 - b.m21, a.m22 - b.m22,
            a.m23 - b.m23, a.m31 - b.m31, a.m32 - b.m32, a.m33 - b.m33};
}

Matrix& Matrix::operator+=(const Matrix& mat) {
    return *this = *this + mat;
}

Matrix& Matrix::operator-=(const Matrix& mat) {
    return *this = *this - mat;
}

Matrix& Matrix::operator*=(const Matrix& mat) {
    return *this = *this * mat;
}

PointF Matrix::MultiplyTo(PointF p) const {
    // Each element is rounded to float first; the row is summed in double and
    // rounded to float once. The rounded elements are stored as floats before use:
    // GCC 12's basic-block vectoriser drops a double → float → double round trip
    // that feeds a product directly, and the elements would then act unrounded.
    std::array<float, 9> single{};
    const std::array<double, 9> elements = GetValueArray();
    for (std::size_t i = 0; i < single.size(); ++i) {
        single[i] = detail::NarrowToFloat(elements[i]);
    }
    const double x = p.X;
    const double y = p.Y;
    const double z = p.Z;
    const auto row = [&single, x, y, z](std::size_t first) {
        const double sum = static_cast<double>(single[first]) * x +
                           static_cast<double>(single[first + 1]) * y +
                           static_cast<double>(single[first + 2]) * z;
        return detail::NarrowToFloat(sum);
    };
    return {row(0), row(3), row(6)};
}

void Matrix::AnalyzeRotationZXY(Point& zv, double& angleZ, Point& xv, double& angleX, Point& yv,
                                double& angleY) const {
    // Near ±90° about X the Z and Y rotations act about the same axis (gimbal
    // lock); the whole turn is then given to Z.
    constexpr double halfPi = 1.5707963267948966;
    if (std::abs(m32 - 1.0) < GimbalTolerance) {
        angleX = halfPi;
        angleY = 0.0;
        angleZ = std::atan2(m21, m11);
    } else if (std::abs(m32 + 1.0) < GimbalTolerance) {
        angleX = -halfPi;
        angleY = 0.0;
        angleZ = std::atan2(m21, m11);
    } else {
        angleX = std::asin(m32);
        angleY = std::atan2(-m31, m33);
        angleZ = std::atan2(-m12, m22);
    }
    angleX = Angle::ToDegree(angleX);
    angleY = Angle::ToDegree(angleY);
    angleZ = Angle::ToDegree(angleZ);

    zv = Point::ZVector;
    xv = Point::XVector;
    xv.RotateV(zv, angleZ);
    yv = Point::YVector;
    yv.RotateV(zv, angleZ);
    yv.RotateV(xv, angleX);
}

bool Matrix::IsEqual(const Matrix& mat, double epsilon) const {
    const auto a = GetValueArray();
    const auto b = mat.GetValueArray();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!Calc::IsNearValue(a[i], b[i], epsilon)) {
            return false;
        }
    }
    return true;
}

std::array<double, 9> Matrix::GetValueArray() const {
    return {m11, m12, m13, m21, m22, m23, m31, m32, m33};
}

std::u16string Matrix::ToString() const {
    std::u16string text;
    for (const double value : GetValueArray()) {
        if (!text.empty()) {
            text += u',';
        }
        text += System::ToString(value);
    }
    return text;
}

bool Matrix::TryParse(std::u16string_view str, Matrix& mat) {
    if (str.empty()) {
        return false;
    }
    std::array<double, 9> values{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = str.find(u',', start);
        const std::u16string_view piece =
            str.substr(start, comma == std::u16string_view::npos ? std::u16string_view::npos : comma - start);
        if (count == values.size()) {
            return false; // a tenth piece
        }
        values[count++] = ReadElement(piece);
        if (comma == std::u16string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    if (count != values.size()) {
        return false;
    }
    mat = {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7], values[8]};
    return true;
}

Matrix Matrix::Parse(std::u16string_view str) {
    Matrix mat = Identity;
    (void)TryParse(str, mat);
    return mat;
}

bool Matrix::JacobiEigen3x3(const std::array<std::array<double, 3>, 3>& S, std::array<double, 3>& eval,
                            std::array<Point, 3>& evec) {
    double a0 = S[0][0];
    double a1 = S[1][1];
    double a2 = S[2][2];
    double p01 = S[0][1];
    double p02 = S[0][2];
    double p12 = S[1][2];
    // A NaN or infinite entry defeats every comparison below, so the pass limit
    // would end the loop with NaN "converged" eigenvalues; report it as failure.
    for (const double v : {a0, a1, a2, p01, p02, p12}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    Point v0 = Point::XVector;
    Point v1 = Point::YVector;
    Point v2 = Point::ZVector;

    for (int pass = 0; pass < JacobiMaximumRotations; ++pass) {
        const double b01 = std::abs(p01);
        const double b02 = std::abs(p02);
        const double b12 = std::abs(p12);
        if (b01 < JacobiTolerance && b02 < JacobiTolerance && b12 < JacobiTolerance) {
            break;
        }
        if (b02 > b01 && b02 >= b12) {
            RotatePair(a0, p02, a2, v0, v2, p01, p12);
        } else if (b12 > b01 && b12 > b02) {
            RotatePair(a1, p12, a2, v1, v2, p01, p02);
        } else {
            RotatePair(a0, p01, a1, v0, v1, p02, p12);
        }
    }
    if (std::abs(p01) > JacobiTolerance || std::abs(p02) > JacobiTolerance ||
        std::abs(p12) > JacobiTolerance) {
        return false;
    }
    eval = {a0, a1, a2};
    evec = {v0, v1, v2};
    return true;
}

void Matrix::JacobiRotate(double c, double s, double& App, double& Apq, double& Aqq, double& v0p, double& v1p,
                          double& v2p, double& v0q, double& v1q, double& v2q) {
    const double app = App;
    const double apq = Apq;
    const double aqq = Aqq;
    const double t = 2.0 * s * c * apq;
    App = c * c * app - t + s * s * aqq;
    Aqq = s * s * app + t + c * c * aqq;
    Apq = (app - aqq) * (c * s) + (c * c - s * s) * apq;

    const auto rotate = [c, s](double& vp, double& vq) {
        const double p = vp;
        const double q = vq;
        vp = c * p - s * q;
        vq = c * q + s * p;
    };
    rotate(v0p, v0q);
    rotate(v1p, v1q);
    rotate(v2p, v2q);
}

} // namespace Ostrel::Math
