#pragma once

#include <vector>

/// The polynomial roots behind the Bezier crossings.
namespace Ostrel::Math::detail {

/// The real cube root of `x` by the stepwise search the crossing formulas start from: split off the
/// binary exponent, walk the mantissa's root in steps of a tenth of the last, and scale back. About
/// eight significant digits; the roots it seeds are polished afterwards.
[[nodiscard]] double StepCubeRoot(double x);

/// The real roots of k3·t³ + k2·t² + k1·t + k0, each polished by a few Newton steps on the
/// polynomial: Cardano's formula in complex arithmetic (principal cube roots of the two conjugate
/// terms when all three roots are real; the stepwise real root when a term is real), in its order
/// of candidates, with a double root listed twice. When the cubic term vanishes against the others
/// the quadratic (or linear) equation that remains is solved instead. A candidate is real when its
/// imaginary part is below 0.001.
[[nodiscard]] std::vector<double> SolveCubic(double k3, double k2, double k1, double k0);

} // namespace Ostrel::Math::detail
