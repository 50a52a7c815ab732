#pragma once

#include <array>
#include <cstddef>

/// The polynomial roots behind the Bezier crossings.
namespace Ostrel::Math::detail {

/// Up to three real roots in a fixed buffer, so that solving allocates nothing.
struct CubicRoots {
    std::array<double, 3> values{};
    int count = 0;

    /// Appends `t`.
    void Add(double t) { values[static_cast<std::size_t>(count++)] = t; }
    /// The first root.
    [[nodiscard]] const double* begin() const { return values.data(); }
    /// Past the last root.
    [[nodiscard]] const double* end() const { return values.data() + count; }
};

/// The real cube root of `x` by the stepwise search the crossing formulas start from: split off the
/// binary exponent, walk the mantissa's root in steps of a tenth of the last, and scale back. About
/// eight significant digits; the roots it seeds are polished afterwards.
[[nodiscard]] double StepCubeRoot(double x);

/// The real roots of k3·t³ + k2·t² + k1·t + k0, each polished by Newton steps on the polynomial, in
/// Cardano's order of candidates, with a double root listed twice. Three distinct real roots come
/// from the trigonometric form of Cardano's formula (the principal cube roots of the two conjugate
/// terms); when the terms are real their stepwise real cube roots seed the candidates, and a
/// complex pair whose imaginary part is below 0.001 reads as real. When the cubic term vanishes
/// against the others the quadratic (or linear) equation that remains is solved instead.
[[nodiscard]] CubicRoots SolveCubic(double k3, double k2, double k1, double k0);

} // namespace Ostrel::Math::detail
