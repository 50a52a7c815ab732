#pragma once

#include "ostrel/math/vector/Point.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

namespace Ostrel::Math {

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
    [[nodiscard]] double Determinant() const;

    /// Right-handed rotation by `angle` degrees about the world X axis.
    [[nodiscard]] static Matrix RotationX(double angle);
    /// Right-handed rotation by `angle` degrees about the world Y axis.
    [[nodiscard]] static Matrix RotationY(double angle);
    /// Right-handed rotation by `angle` degrees about the world Z axis.
    [[nodiscard]] static Matrix RotationZ(double angle);
    /// Right-handed rotation by `angle` degrees about the unit axis `vector` (Rodrigues; not normalised here).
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
    friend Matrix operator*(const Matrix& mat1, const Matrix& mat2);
    /// Adds `mat` element-wise.
    Matrix& operator+=(const Matrix& mat);
    /// Subtracts `mat` element-wise.
    Matrix& operator-=(const Matrix& mat);
    /// this = this × `mat`.
    Matrix& operator*=(const Matrix& mat);

    /// The product M·p.
    [[nodiscard]] Point MultiplyTo(Point p) const;
    /// The inverse by the adjugate; a singular matrix gives non-finite elements.
    [[nodiscard]] Matrix Inverse() const;
    /// Decomposes a rotation into RotationZ(angleZ) × RotationX(angleX) × RotationY(angleY) and the three axes.
    void AnalyzeRotationZXY(Point& zv, double& angleZ, Point& xv, double& angleX, Point& yv, double& angleY) const;
    /// Whether every element pair passes `Calc::IsNearValue(a, b, epsilon)` (0 demands exactness).
    [[nodiscard]] bool IsEqual(const Matrix& mat, double epsilon) const;
    /// The nine elements in row-major order.
    [[nodiscard]] std::array<double, 9> GetValueArray() const;
    /// The nine elements in row-major order, general numeric format, joined by ",".
    [[nodiscard]] std::u16string ToString() const;
    /// Reads the text of `ToString` (nine comma-separated pieces; unreadable ones read as 0).
    [[nodiscard]] static bool TryParse(std::u16string_view str, Matrix& mat);
    /// `TryParse`, falling back to `Identity`.
    [[nodiscard]] static Matrix Parse(std::u16string_view str);

    /// Eigenvalues and eigenvectors of the symmetric matrix `S` (upper triangle read) by cyclic Jacobi.
    /// Returns false, leaving `eval` and `evec` unwritten, on non-convergence or non-finite input.
    [[nodiscard]] static bool JacobiEigen3x3(const std::array<std::array<double, 3>, 3>& S, std::array<double, 3>& eval,
                                             std::array<Point, 3>& evec);
    /// One Jacobi plane rotation by (c, s) of the pair (p, q) and the eigenvector columns, in place.
    static void JacobiRotate(double c, double s, double& App, double& Apq, double& Aqq, double& v0p, double& v1p,
                             double& v2p, double& v0q, double& v1q, double& v2q);

private:
    constexpr Matrix(double a11, double a12, double a13, double a21, double a22, double a23, double a31, double a32,
                     double a33)
        : m11(a11), m12(a12), m13(a13), m21(a21), m22(a22), m23(a23), m31(a31), m32(a32), m33(a33) {}

    double m11 = 0.0, m12 = 0.0, m13 = 0.0;
    double m21 = 0.0, m22 = 0.0, m23 = 0.0;
    double m31 = 0.0, m32 = 0.0, m33 = 0.0;
};

inline constexpr Matrix Matrix::Identity{1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
inline constexpr Matrix Matrix::Zero{};

static_assert(std::is_trivially_copyable_v<Matrix> && std::is_standard_layout_v<Matrix>);

} // namespace Ostrel::Math
