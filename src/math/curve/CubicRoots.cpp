#include "ostrel/math/curve/detail/CubicRoots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>

namespace Ostrel::Math::detail {
namespace {

using Complex = std::complex<double>;

/// How many Newton steps polish a root; each step is kept only when it brings the residual down, so
/// the walk stops at the polynomial's rounding floor (a double root converges linearly and takes
/// them all).
constexpr int PolishSteps = 16;

/// Below this ratio to the largest coefficient the cubic term is taken as absent: its root lies
/// beyond 10^12 and Cardano's formula would lose every digit of the others.
constexpr double VanishingLead = 1e-12;

double Evaluate(double k3, double k2, double k1, double k0, double t) {
    return ((k3 * t + k2) * t + k1) * t + k0;
}

double Polish(double k3, double k2, double k1, double k0, double t) {
    double residual = std::abs(Evaluate(k3, k2, k1, k0, t));
    for (int step = 0; step < PolishSteps && residual > 0; ++step) {
        const double slope = (3 * k3 * t + 2 * k2) * t + k1;
        if (slope == 0 || !std::isfinite(slope)) {
            break;
        }
        const double next = t - Evaluate(k3, k2, k1, k0, t) / slope;
        const double nextResidual = std::abs(Evaluate(k3, k2, k1, k0, next));
        if (!(nextResidual < residual)) {
            break;
        }
        t = next;
        residual = nextResidual;
    }
    return t;
}

/// The cube root of a Cardano term: the stepwise real root when the term is real, else the
/// principal complex root.
Complex TermRoot(Complex term) {
    if (term.imag() == 0) {
        return {StepCubeRoot(term.real()), 0};
    }
    return std::pow(term, 1.0 / 3.0);
}

/// k2·t² + k1·t + k0 = 0 by the cancellation-free formula; a double root twice.
std::vector<double> SolveQuadratic(double k2, double k1, double k0) {
    const double scale = std::max(std::abs(k1), std::abs(k0));
    if (std::abs(k2) <= VanishingLead * scale || k2 == 0) {
        if (k1 == 0) {
            return {};
        }
        return {-k0 / k1};
    }
    const double discriminant = k1 * k1 - 4 * k2 * k0;
    if (discriminant < 0) {
        return {};
    }
    const double q = -0.5 * (k1 + std::copysign(std::sqrt(discriminant), k1));
    if (q == 0) {
        return {0.0, 0.0};
    }
    return {q / k2, k0 / q};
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
    // Each level walks in steps of d until it passes the root, then turns back with a tenth of the
    // step; a level of 1000 steps (which the mantissa's range never needs) ends the search.
    for (int level = 0; level < 64; ++level) {
        int steps = 0;
        while (steps < 1000) {
            const double cube = y * y * y;
            if ((d > 0 && m < cube) || (d < 0 && m > cube)) {
                break;
            }
            y += d;
            ++steps;
        }
        if (steps == 1000 || std::abs(d) < 1e-08) {
            break;
        }
        d *= -0.1;
    }
    return std::pow(2.0, e / 3.0) * y;
}

std::vector<double> SolveCubic(double k3, double k2, double k1, double k0) {
    // Scaling by a power of two changes no root and no digit, and keeps the discriminant's
    // products of four coefficients within range however large the coordinates are.
    const double largest = std::max({std::abs(k3), std::abs(k2), std::abs(k1), std::abs(k0)});
    if (largest == 0 || !std::isfinite(largest)) {
        return {};
    }
    int exponent = 0;
    (void)std::frexp(largest, &exponent);
    k3 = std::ldexp(k3, -exponent);
    k2 = std::ldexp(k2, -exponent);
    k1 = std::ldexp(k1, -exponent);
    k0 = std::ldexp(k0, -exponent);
    const double scale = std::max({std::abs(k2), std::abs(k1), std::abs(k0)});
    if (k3 == 0 || std::abs(k3) <= VanishingLead * scale) {
        std::vector<double> roots = SolveQuadratic(k2, k1, k0);
        for (double& t : roots) {
            t = Polish(0, k2, k1, k0, t);
        }
        return roots;
    }
    const double D = 3 * (27 * k3 * k3 * k0 * k0 + 4 * k3 * k1 * k1 * k1 - 18 * k3 * k2 * k1 * k0 +
                          4 * k2 * k2 * k2 * k0 - k2 * k2 * k1 * k1);
    const double s = -k2 / (3 * k3);
    const double q = (-2 * k2 * k2 * k2 + 9 * k3 * k2 * k1 - 27 * k3 * k3 * k0) / (54 * k3 * k3 * k3);
    const Complex r = std::sqrt(Complex(D, 0)) / (18 * k3 * k3);
    const Complex u = TermRoot(q + r);
    const Complex v = TermRoot(q - r);
    const Complex w1(-0.5, std::sqrt(3.0) / 2);
    const Complex w2(-0.5, -std::sqrt(3.0) / 2);
    const std::array<Complex, 3> candidates{s + u + v, s + u * w1 + v * w2, s + u * w2 + v * w1};
    std::vector<double> roots;
    for (const Complex& candidate : candidates) {
        if (std::abs(candidate.imag()) < 0.001 && std::isfinite(candidate.real())) {
            roots.push_back(Polish(k3, k2, k1, k0, candidate.real()));
        }
    }
    return roots;
}

} // namespace Ostrel::Math::detail
