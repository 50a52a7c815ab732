#pragma once

#include "ostrel/math/core/HashCode.h"
#include "ostrel/math/vector/Point.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Math {

struct PointF;

/// A 3 × 3 double linear map acting on column vectors from the left; no translation.
///
/// Applying M to p = (x, y, z) gives x′ = m11·x + m12·y + m13·z and so on, each
/// sum taken left to right. A × B applies B first. A default-constructed matrix
/// is all zero; other matrices come from the constants, the factories, parsing
/// or arithmetic.
class Matrix {
public:
    /// The all-zero matrix.
    constexpr Matrix() = default;

    static const Matrix Identity; ///< The unit matrix.
    static const Matrix Zero;     ///< All nine elements 0.

    /// The determinant, summed in a fixed order.
    [[nodiscard]] double Determinant() const {
        return m21 * m32 * m13 + m11 * m22 * m33 + m31 * m12 * m23 - m31 * m22 * m13 - m12 * m21 * m33 -
               m11 * m32 * m23;
    }

    /// Right-handed rotation by `angle` degrees about the world X axis.
    [[nodiscard]] static Matrix RotationX(double angle);
    /// Right-handed rotation by `angle` degrees about the world Y axis.
    [[nodiscard]] static Matrix RotationY(double angle);
    /// Right-handed rotation by `angle` degrees about the world Z axis.
    [[nodiscard]] static Matrix RotationZ(double angle);
    /// Right-handed rotation by `angle` degrees about the unit axis `vector` (Rodrigues; not normalised
    /// here).
    [[nodiscard]] static Matrix RotationV(Point vector, double angle);
    /// `RotationZ(c.X) × RotationX(c.Y) × RotationZ(−c.Z)` with c = `Cross(planeNormal2, planeNormal1)`.
    [[nodiscard]] static Matrix RotationPlane(Point planeNormal1, Point planeNormal2);
    /// Maps world coordinates into the frame with X axis `planeVector` and Z axis `planeNormal`.
    [[nodiscard]] static Matrix ToPlane(Point planeNormal, Point planeVector);
    /// Maps frame coordinates back to the world (the transpose of `ToPlane`).
    [[nodiscard]] static Matrix FromPlane(Point planeNormal, Point planeVector);
    /// The diagonal matrix with these factors.
    [[nodiscard]] static Matrix Scale(double scaleX, double scaleY, double scaleZ);

    /// Element-wise sum.
    friend Matrix operator+(const Matrix& a, const Matrix& b);
    /// Element-wise difference.
    friend Matrix operator-(const Matrix& a, const Matrix& b);
    /// The product mat1 × mat2 (mat2 applied first).
    friend Matrix operator*(const Matrix& mat1, const Matrix& mat2) {
        return {mat1.m11 * mat2.m11 + mat1.m12 * mat2.m21 + mat1.m13 * mat2.m31,
                mat1.m11 * mat2.m12 + mat1.m12 * mat2.m22 + mat1.m13 * mat2.m32,
                mat1.m11 * mat2.m13 + mat1.m12 * mat2.m23 + mat1.m13 * mat2.m33,
                mat1.m21 * mat2.m11 + mat1.m22 * mat2.m21 + mat1.m23 * mat2.m31,
                mat1.m21 * mat2.m12 + mat1.m22 * mat2.m22 + mat1.m23 * mat2.m32,
                mat1.m21 * mat2.m13 + mat1.m22 * mat2.m23 + mat1.m23 * mat2.m33,
                mat1.m31 * mat2.m11 + mat1.m32 * mat2.m21 + mat1.m33 * mat2.m31,
                mat1.m31 * mat2.m12 + mat1.m32 * mat2.m22 + mat1.m33 * mat2.m32,
                mat1.m31 * mat2.m13 + mat1.m32 * mat2.m23 + mat1.m33 * mat2.m33};
    }
    /// Adds `mat` element-wise.
    Matrix& operator+=(const Matrix& mat);
    /// Subtracts `mat` element-wise.
    Matrix& operator-=(const Matrix& mat);
    /// this = this × `mat`.
    Matrix& operator*=(const Matrix& mat);

    /// The product M·p.
    [[nodiscard]] Point MultiplyTo(Point p) const {
        return {m11 * p.X + m12 * p.Y + m13 * p.Z, m21 * p.X + m22 * p.Y + m23 * p.Z,
                m31 * p.X + m32 * p.Y + m33 * p.Z};
    }
    /// The product M·p in single precision: each element rounded to float, each
    /// row summed in double and rounded to float. Include "ostrel/math/vector/PointF.h" to use it.
    [[nodiscard]] PointF MultiplyTo(PointF p) const;
    /// The inverse by the adjugate; a singular matrix gives non-finite elements.
    [[nodiscard]] Matrix Inverse() const {
        const double d = Determinant();
        return {(m22 * m33 - m23 * m32) / d, (m13 * m32 - m12 * m33) / d, (m12 * m23 - m13 * m22) / d,
                (m31 * m23 - m21 * m33) / d, (m11 * m33 - m31 * m13) / d, (m21 * m13 - m11 * m23) / d,
                (m21 * m32 - m31 * m22) / d, (m31 * m12 - m11 * m32) / d, (m11 * m22 - m21 * m12) / d};
    }
    /// Decomposes a rotation into RotationZ(angleZ) × RotationX(angleX) × RotationY(angleY) and the three
    /// axes.
    void AnalyzeRotationZXY(Point& zv, double& angleZ, Point& xv, double& angleX, Point& yv,
                            double& angleY) const;
    /// Whether every element pair passes `Calc::IsNearValue(a, b, epsilon)` (0 demands exactness).
    [[nodiscard]] bool IsEqual(const Matrix& mat, double epsilon) const;
    /// The nine elements in row-major order.
    [[nodiscard]] std::array<double, 9> GetValueArray() const;
    /// A hash of the nine elements in row-major order, consistent with `IsEqual(mat, 0)`;
    /// stable within one process only.
    [[nodiscard]] int GetHashCode() const {
        HashCode hash;
        for (const double element : {m11, m12, m13, m21, m22, m23, m31, m32, m33}) {
            hash.Add(element);
        }
        return hash.ToHashCode();
    }
    /// The nine elements in row-major order, general numeric format, joined by ",".
    [[nodiscard]] std::u16string ToString() const;
    /// Reads the text of `ToString` (nine comma-separated pieces; unreadable ones read as 0).
    [[nodiscard]] static bool TryParse(std::u16string_view str, Matrix& mat);
    /// `TryParse`, falling back to `Identity`.
    [[nodiscard]] static Matrix Parse(std::u16string_view str);

    /// Eigenvalues and eigenvectors of the symmetric matrix `S` (upper triangle read) by cyclic Jacobi.
    /// Returns false, leaving `eval` and `evec` unwritten, on non-convergence or non-finite input.
    [[nodiscard]] static bool JacobiEigen3x3(const std::array<std::array<double, 3>, 3>& S,
                                             std::array<double, 3>& eval, std::array<Point, 3>& evec);
    /// One Jacobi plane rotation by (c, s) of the pair (p, q) and the eigenvector columns, in place.
    static void JacobiRotate(double c, double s, double& App, double& Apq, double& Aqq, double& v0p,
                             double& v1p, double& v2p, double& v0q, double& v1q, double& v2q);

private:
    constexpr Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31,
                     double a32, double a33)
        : m11(a11), m12(a12), m13(a13), m21(a21), m22(a22), m23(a23), m31(a31), m32(a32), m33(a33) {}

    double m11 = 0.0, m12 = 0.0, m13 = 0.0;
    double m21 = 0.0, m22 = 0.0, m23 = 0.0;
    double m31 = 0.0, m32 = 0.0, m33 = 0.0;
};

inline constexpr Matrix Matrix::Identity{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
inline constexpr Matrix Matrix::Zero{};

static_assert(std::is_trivially_copyable_v<Matrix> && std::is_standard_layout_v<Matrix>);

} // namespace Ostrel::Math

/// Hashes a `Matrix` by its `GetHashCode`.
template <>
struct std::hash<Ostrel::Math::Matrix> {
    std::size_t operator()(const Ostrel::Math::Matrix& mat) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(mat.GetHashCode()));
    }
};
