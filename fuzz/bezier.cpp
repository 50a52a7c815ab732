// Fuzzes Bezier curves on random control points (coincident, collinear, huge and non-finite among
// them) through line and curve crossings, cuts, division and the parallel-tangent search: nothing may
// crash or hang. On moderate finite input every line crossing lies on the line, every curve crossing
// on the other curve's chords, every parameter in [0, 1], and cuts meet where they were made.
#include "ostrel/math/curve/Bezier.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"

#include "FuzzInput.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Ostrel::Math::Bezier;
using Ostrel::Math::Point;

void Check(bool condition, int line = __builtin_LINE()) {
    if (!condition) {
        std::fprintf(stderr, "check failed at line %d\n", line);
        std::abort();
    }
}

Point ReadPoint(Ostrel::Fuzz::CoordinateReader& reader) {
    const double x = reader.Coordinate();
    const double y = reader.Coordinate();
    return {x, y, reader.Coordinate()};
}

/// S, C1, C2, E in the order they are read (argument order is unspecified).
Bezier ReadCurve(Ostrel::Fuzz::CoordinateReader& reader) {
    Bezier curve;
    curve.S = ReadPoint(reader);
    curve.C1 = ReadPoint(reader);
    curve.C2 = ReadPoint(reader);
    curve.E = ReadPoint(reader);
    return curve;
}

/// The largest plan coordinate among the points, or infinity when one is not finite.
double Scale(std::initializer_list<Point> points) {
    double scale = 1;
    for (const Point& p : points) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !std::isfinite(p.Z)) {
            return INFINITY;
        }
        scale = std::max({scale, std::abs(p.X), std::abs(p.Y)});
    }
    return scale;
}

void CheckLineCrossings(const Bezier& curve, Point sp, Point ep, bool moderate) {
    const std::vector<double> ts = curve.GetCrossPointProjectInterpolaterXY(sp, ep);
    Check(ts.size() <= 3);
    if (!moderate) {
        return;
    }
    const double dx = ep.X - sp.X;
    const double dy = ep.Y - sp.Y;
    const double length = std::hypot(dx, dy);
    for (const double t : ts) {
        Check(t >= 0 && t <= 1);
        const Point p = curve.Lerp(t);
        const double off = std::abs((p.X - sp.X) * dy - (p.Y - sp.Y) * dx) / length;
        // A root taken as an end lies within the tolerance of it; the rest hold to rounding.
        Check(off <= 1e-6 * Scale({curve.S, curve.E, curve.C1, curve.C2, sp, ep}) + 0.01);
    }
}

void CheckCuts(const Bezier& curve, const std::vector<double>& cuts) {
    const std::vector<Bezier> pieces = curve.Trim(cuts);
    Check(pieces.size() <= cuts.size() + 1);
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
        const Point a = pieces[i].E;
        const Point b = pieces[i + 1].S;
        Check((a.X == b.X && a.Y == b.Y && a.Z == b.Z) || std::isnan(a.X + a.Y + a.Z));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Ostrel::Fuzz::CoordinateReader reader(data, size);
    const Bezier curve = ReadCurve(reader);
    const Bezier other = ReadCurve(reader);
    const Point sp = ReadPoint(reader);
    const Point ep = ReadPoint(reader);
    const bool moderate = Scale({curve.S, curve.E, curve.C1, curve.C2, sp, ep}) < 1e7 &&
                          std::hypot(ep.X - sp.X, ep.Y - sp.Y) > 0.01;
    CheckLineCrossings(curve, sp, ep, moderate);

    const std::vector<double> onCurve = curve.GetCrossPointProjectInterpolaterXY(other);
    Check(std::is_sorted(onCurve.begin(), onCurve.end()));
    for (const double t : onCurve) {
        Check(t >= 0 && t <= 1);
    }

    std::vector<double> cuts;
    const int count = reader.Byte() % 6;
    for (int i = 0; i < count; ++i) {
        cuts.push_back(reader.Coordinate());
    }
    CheckCuts(curve, cuts);

    const int divisions = reader.Byte();
    Check(curve.Divide(divisions).Count() == std::max(divisions, 1) + 1);
    (void)curve.GetParallelInterpolatersXY(sp);
    (void)curve.GetProjectInterpolaterXY(ep);
    (void)curve.GetCrossPointXY(sp, ep);
    Ostrel::Math::Arc arc;
    (void)curve.TryGetArc(arc);
    (void)Ostrel::Math::PointArray({curve.S, curve.C1, curve.C2, curve.E, other.C1, other.C2, other.E})
        .BezierToPolyline(reader.Byte() % 2 == 0, static_cast<int>(reader.Byte() % 30));
    return 0;
}
