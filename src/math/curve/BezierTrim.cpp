#include "ostrel/math/curve/Bezier.h"

#include "ostrel/math/core/Calc.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {
namespace {

/// The two pieces of `curve` cut at t by de Casteljau's construction; they share the cut point
/// exactly.
struct Halves {
    Bezier former;
    Bezier latter;
};

Halves Cut(const Bezier& curve, double t) {
    const Point p = curve.Lerp(t);
    const Point m01 = curve.S + (curve.C1 - curve.S) * t;
    const Point m12 = curve.C1 + (curve.C2 - curve.C1) * t;
    const Point m23 = curve.C2 + (curve.E - curve.C2) * t;
    return {Bezier(curve.S, p, m01, m01 + (m12 - m01) * t), Bezier(p, curve.E, m12 + (m23 - m12) * t, m23)};
}

} // namespace

Bezier Bezier::Trim(double interpolater, bool latter) const {
    const double t = interpolater;
    if ((!latter && Calc::IsNearZero(t - 1)) || (latter && Calc::IsNearZero(t))) {
        return *this;
    }
    const Halves halves = Cut(*this, t);
    return latter ? halves.latter : halves.former;
}

std::vector<Bezier> Bezier::Trim(const std::vector<double>& interpolaters) const {
    std::vector<double> cuts;
    cuts.reserve(interpolaters.size());
    for (const double t : interpolaters) {
        if (std::isfinite(t)) {
            cuts.push_back(std::clamp(t, 0.0, 1.0));
        }
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<Bezier> pieces;
    pieces.reserve(cuts.size() + 1);
    Bezier rest = *this;
    double done = 0;
    for (const double t : cuts) {
        // Once the cuts reach the end, what is left is the end point itself.
        if (done >= 1) {
            pieces.emplace_back(E, E, E, E);
            continue;
        }
        const Halves halves = Cut(rest, (t - done) / (1 - done));
        pieces.push_back(halves.former);
        rest = halves.latter;
        done = t;
    }
    pieces.push_back(done >= 1 ? Bezier(E, E, E, E) : rest);
    return pieces;
}

} // namespace Ostrel::Math
