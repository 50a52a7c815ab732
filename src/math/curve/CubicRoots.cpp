#include "ostrel/math/curve/detail/CubicRoots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Ostrel::Math::detail {
namespace {

/// At most this many Newton steps polish a root; each step is kept only when it brings the
/// residual down, so the walk stops at the polynomial's rounding floor (a double root converges
/// linearly and may take them all).
constexpr int PolishSteps = 16;

/// A Newton step this small relative to the root (a few units in the last place) leaves nothing
/// for another step to gain.
constexpr double SettledStep = 4 * std::numeric_limits<double>::epsilon();

/// Below this ratio to the largest coefficient the cubic term is taken as absent: its root lies
/// beyond 10^12 and Cardano's formula would lose every digit of the others.
constexpr double VanishingLead = 1e-12;

/// A candidate whose imaginary part is below this reads as real (a near tangent).
constexpr double RealCandidate = 0.001;

struct Cubic {
    double k3, k2, k1, k0;

    [[nodiscard]] double Value(double t) const { return ((k3 * t + k2) * t + k1) * t + k0; }
    [[nodiscard]] double Slope(double t) const { return (3 * k3 * t + 2 * k2) * t + k1; }
};

double Polish(const Cubic& cubic, double t) {
    double value = cubic.Value(t);
    for (int step = 0; step < PolishSteps && value != 0; ++step) {
        const double slope = cubic.Slope(t);
        if (slope == 0 || !std::isfinite(slope)) {
            break;
        }
        const double delta = value / slope;
        const double next = t - delta;
        const double nextValue = cubic.Value(next);
        if (!(std::abs(nextValue) < std::abs(value))) {
            break;
        }
        t = next;
        value = nextValue;
        if (std::abs(delta) <= SettledStep * std::abs(t)) {
            break;
        }
    }
    return t;
}

/// Appends the polished root seeded at `seed` when the seed is finite.
void AddPolished(CubicRoots& roots, const Cubic& cubic, double seed) {
    if (std::isfinite(seed)) {
        roots.Add(Polish(cubic, seed));
    }
}

/// k2·t² + k1·t + k0 = 0 by the cancellation-free formula; a double root twice.
CubicRoots SolveQuadratic(double k2, double k1, double k0) {
    CubicRoots roots;
    const Cubic quadratic{0, k2, k1, k0};
    const double scale = std::max(std::abs(k1), std::abs(k0));
    if (std::abs(k2) <= VanishingLead * scale || k2 == 0) {
        if (k1 != 0) {
            AddPolished(roots, quadratic, -k0 / k1);
        }
        return roots;
    }
    const double discriminant = k1 * k1 - 4 * k2 * k0;
    if (!(discriminant >= 0)) {
        return roots;
    }
    const double q = -0.5 * (k1 + std::copysign(std::sqrt(discriminant), k1));
    if (q == 0) {
        roots.Add(0.0);
        roots.Add(0.0);
        return roots;
    }
    AddPolished(roots, quadratic, q / k2);
    AddPolished(roots, quadratic, k0 / q);
    return roots;
}

/// The longest walk of one level of the stepwise cube root.
constexpr int WalkLimit = 1000;

/// Whether the walk in steps of `d` has passed the cube root of `m` at `y` (without branches: the
/// answer is as unpredictable as the digits of the root).
bool Passed(double m, double y, double d) {
    const double cube = y * y * y;
    return static_cast<bool>((static_cast<int>(d > 0) & static_cast<int>(m < cube)) |
                             (static_cast<int>(d < 0) & static_cast<int>(m > cube)));
}

/// One level of the stepwise cube root, step by step: adds `d` to `y` until it passes the root or
/// has taken `WalkLimit` steps, and returns the count of steps.
int WalkLevelStepByStep(double m, double& y, double d) {
    int steps = 0;
    while (steps < WalkLimit && !Passed(m, y, d)) {
        y += d;
        ++steps;
    }
    return steps;
}

/// The same level without walking it: while every value the walk visits stays within [0.5, 1) in
/// magnitude, where doubles lie 2⁻⁵³ apart, and `d` is not a rounding tie on that grid, each step
/// adds the same representable increment, so the point after k steps is exactly y + k·increment.
/// The count is the first k at which the (monotone) test has passed: k or k + 1 for k the whole
/// steps from `y` to the full-precision root `root` (`inverse` ≈ 1/d); anything else walks.
int WalkLevel(double m, double root, double& y, double d, double inverse) {
    constexpr double Grid = 0x1p-53;
    const double estimate = (root - y) * inverse;
    if (!(estimate > -1 && estimate < WalkLimit - 100)) {
        return WalkLevelStepByStep(m, y, d);
    }
    const double increment = (y + d) - y;
    const int k = static_cast<int>(std::max(estimate, 0.0));
    const double before = y + (k - 1) * increment;
    const double at = y + k * increment;
    const double after = at + increment;
    const double low = std::min(std::abs(y), std::abs(after));
    const double high = std::max(std::abs(y), std::abs(after));
    if (!(low >= 0.5 + 2 * Grid && high < 1 - 2 * Grid) || std::abs(d - increment) == Grid / 2) {
        return WalkLevelStepByStep(m, y, d);
    }
    const bool passedBefore =
        static_cast<bool>(static_cast<int>(k > 0) & static_cast<int>(Passed(m, before, d)));
    const bool passedAt = Passed(m, at, d);
    if (passedBefore || !Passed(m, after, d)) {
        return WalkLevelStepByStep(m, y, d);
    }
    y = passedAt ? at : after;
    return passedAt ? k : k + 1;
}

/// 2^(e/3) for every binary exponent e of a finite double, as `std::pow` gives it.
double ThirdPowerOfTwo(int e) {
    constexpr int Lowest = std::numeric_limits<double>::min_exponent - std::numeric_limits<double>::digits;
    constexpr int Highest = std::numeric_limits<double>::max_exponent;
    static const std::array<double, Highest - Lowest + 1> powers = [] {
        std::array<double, Highest - Lowest + 1> table{};
        for (int i = Lowest; i <= Highest; ++i) {
            table[static_cast<std::size_t>(i - Lowest)] = std::pow(2.0, i / 3.0);
        }
        return table;
    }();
    if (e < Lowest || e > Highest) {
        return std::pow(2.0, e / 3.0);
    }
    return powers[static_cast<std::size_t>(e - Lowest)];
}

} // namespace

double StepCubeRoot(double x) {
    int e = 0;
    const double m = std::frexp(x, &e);
    if (m == 0 || !std::isfinite(x)) {
        return m == 0 ? 0.0 : x;
    }
    double y = m >= 0 ? std::sqrt(m) : -std::sqrt(-m);
    double d = y / 10;
    if (m < y * y * y) {
        d = -d;
    }
    const double root = std::cbrt(m);
    double inverse = 1 / d;
    // Each level walks in steps of d until it passes the root, then turns back with a tenth of the
    // step; a level of 1000 steps (which the mantissa's range never needs) ends the search.
    for (int level = 0; level < 64; ++level) {
        const int steps = WalkLevel(m, root, y, d, inverse);
        if (steps == WalkLimit || std::abs(d) < 1e-08) {
            break;
        }
        d *= -0.1;
        inverse *= -10;
    }
    return ThirdPowerOfTwo(e) * y;
}

CubicRoots SolveCubic(double k3, double k2, double k1, double k0) {
    // Scaling by a power of two changes no root and no digit, and keeps the discriminant's
    // products of four coefficients within range however large the coordinates are.
    const double largest = std::max({std::abs(k3), std::abs(k2), std::abs(k1), std::abs(k0)});
    if (largest == 0 || !std::isfinite(largest)) {
        return {};
    }
    int exponent = 0;
    (void)std::frexp(largest, &exponent);
    // Within this range 2^−exponent is a normal double and the product rounds as ldexp does.
    const bool direct = exponent > -1000 && exponent < 1000;
    const double factor = direct ? std::ldexp(1.0, -exponent) : 0;
    const auto scaled = [&](double k) { return direct ? k * factor : std::ldexp(k, -exponent); };
    const Cubic cubic{scaled(k3), scaled(k2), scaled(k1), scaled(k0)};
    const auto [a3, a2, a1, a0] = cubic;
    const double scale = std::max({std::abs(a2), std::abs(a1), std::abs(a0)});
    if (a3 == 0 || std::abs(a3) <= VanishingLead * scale) {
        return SolveQuadratic(a2, a1, a0);
    }
    const double D = 3 * (27 * a3 * a3 * a0 * a0 + 4 * a3 * a1 * a1 * a1 - 18 * a3 * a2 * a1 * a0 +
                          4 * a2 * a2 * a2 * a0 - a2 * a2 * a1 * a1);
    const double s = -a2 / (3 * a3);
    const double q = (-2 * a2 * a2 * a2 + 9 * a3 * a2 * a1 - 27 * a3 * a3 * a0) / (54 * a3 * a3 * a3);
    const double halfRootThree = std::sqrt(3.0) / 2;
    CubicRoots roots;
    if (D < 0) {
        // Three distinct real roots: the Cardano terms q ± i·|r| are conjugate, their principal cube
        // roots m·e^(±iα), and the candidates s + 2m·cos(α + k·120°) in Cardano's order (k = 0, 1, −1).
        const double imaginary = std::sqrt(-D) / (18 * a3 * a3);
        const double m = std::cbrt(std::sqrt(q * q + imaginary * imaginary));
        const double alpha = std::atan2(imaginary, q) / 3;
        const double c = std::cos(alpha);
        const double twiceSine = 2 * halfRootThree * std::sin(alpha);
        AddPolished(roots, cubic, s + 2 * m * c);
        AddPolished(roots, cubic, s - m * (c + twiceSine));
        AddPolished(roots, cubic, s - m * (c - twiceSine));
        return roots;
    }
    // Real Cardano terms: their stepwise real cube roots u and v give the real candidate s + u + v
    // and the pair s − (u + v)/2 ± i·(√3/2)·(u − v), real only when u and v nearly agree.
    const double r = std::sqrt(D) / (18 * a3 * a3);
    const double u = StepCubeRoot(q + r);
    const double v = StepCubeRoot(q - r);
    AddPolished(roots, cubic, s + u + v);
    const double pairReal = s + (-0.5 * u) + (-0.5 * v);
    if (std::abs(u * halfRootThree - v * halfRootThree) < RealCandidate && std::isfinite(pairReal)) {
        const double t = Polish(cubic, pairReal);
        roots.Add(t);
        roots.Add(t);
    }
    return roots;
}

} // namespace Ostrel::Math::detail
