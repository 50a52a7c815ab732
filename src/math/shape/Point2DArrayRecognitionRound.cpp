// Trapezoid and circle recognition in plan outlines.

#include "RecognitionOutline.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/shape/Trapezoid.h"
#include "ostrel/platform/Exceptions.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace Ostrel::Math {
namespace {

double Cross(Point2D a, Point2D b) {
    return a.X * b.Y - a.Y * b.X;
}

// A pair of opposite sides, the bottom the longer.
struct SidePair {
    Point2D B0, B1, T0, T1;
};

// Whether sides a0→a1 and b0→b1 run opposite ways and the shorter one keeps its distance from the
// longer one's line within the tolerance along its whole length (a plain angle test accepted a
// top 2° off parallel on a 1000 mm trapezoid).
std::optional<SidePair> ParallelPair(Point2D a0, Point2D a1, Point2D b0, Point2D b1) {
    SidePair pair =
        (a1 - a0).Length() > (b1 - b0).Length() ? SidePair{a0, a1, b0, b1} : SidePair{b0, b1, a0, a1};
    const Point2D u = (pair.B1 - pair.B0).UnitVector();
    const Point2D top = pair.T1 - pair.T0;
    if (!(Point2D::Dot(u, top) < 0.0) || !(std::abs(Cross(u, top)) < detail::FitEpsilon)) {
        return std::nullopt;
    }
    return pair;
}

// The quadrilateral in counter-clockwise order, without repeated or straight-run vertices.
std::optional<std::array<Point2D, 4>> Quadrilateral(std::span<const Point2D> points) {
    const std::vector<Point2D> outline = detail::CleanOutline(points);
    if (outline.size() != 4) {
        return std::nullopt;
    }
    std::array<Point2D, 4> p = {outline[0], outline[1], outline[2], outline[3]};
    const double area = Cross(p[0], p[1]) + Cross(p[1], p[2]) + Cross(p[2], p[3]) + Cross(p[3], p[0]);
    if (area < 0.0) {
        std::swap(p[1], p[3]);
    }
    return p;
}

// Whether `corners` (top right, top left, bottom left, bottom right) are the points of `p` in
// the same cyclic order.
bool SameRing(const std::array<Point, 4>& corners, const std::array<Point2D, 4>& p) {
    for (std::size_t shift = 0; shift < 4; ++shift) {
        bool all = true;
        for (std::size_t i = 0; i < 4 && all; ++i) {
            const Point c = corners[(i + shift) % 4];
            all = Point2D(c.X, c.Y).IsNear(p[i], detail::FitEpsilon);
        }
        if (all) {
            return true;
        }
    }
    return false;
}

} // namespace

bool Point2DArray::TryGetTrapezoid(Trapezoid& trapezoid) const {
    const auto quad = Quadrilateral(points);
    if (!quad) {
        return false;
    }
    const auto& p = *quad;
    std::optional<SidePair> chosen = ParallelPair(p[0], p[1], p[2], p[3]);
    if (const auto other = ParallelPair(p[1], p[2], p[3], p[0])) {
        if (!chosen || ((other->T1 - other->T0).Length() > (chosen->T1 - chosen->T0).Length() &&
                        (other->B1 - other->B0).Length() > (chosen->B1 - chosen->B0).Length())) {
            chosen = other;
        }
    }
    if (!chosen) {
        return false;
    }
    const SidePair& s = *chosen;
    const Point2D u = (s.B1 - s.B0).UnitVector();
    Point2D n(-u.Y, u.X);
    if (Point2D::Dot(s.T0 - s.B0, n) < 0.0) {
        n = -n;
    }
    Trapezoid result;
    result.WidthOfBottom = s.B0.Distance(s.B1);
    result.WidthOfTop = s.T0.Distance(s.T1);
    result.Height = std::abs(Point2D::Dot(s.T0 - s.B0, n));
    result.OffsetOfXVector = Point2D::Dot((s.T0 + s.T1) / 2.0 - (s.B0 + s.B1) / 2.0, u);
    result.Vector = u;
    result.Normal = Point::ZVector;
    result.BasePoint = (s.B0 + s.B1) / 2.0 + n * (result.Height * 0.5);
    // The corners are the cleaned outline's; every vertex given, repeated ones included, must lie
    // on the trapezoid's own outline as well.
    std::vector<Point2D> ring;
    for (const Point c : result.Edges()) {
        ring.emplace_back(c.X, c.Y);
    }
    if (!(result.Height >= Calc::Epsilon) || !SameRing(result.Edges(), p) ||
        !detail::FitsOutline(points, ring, u, {}, true)) {
        return false;
    }
    trapezoid = result;
    return true;
}

Circle Point2DArray::GetCircle() const {
    if (Count() < 2) {
        throw System::ArgumentOutOfRangeException("Count");
    }
    const int q = Count() / 4;
    // Work relative to vertex 0 so that coordinates far from the origin keep their digits.
    const Point2D origin = points[0];
    const Point2D a0 = Point2D();
    const Point2D a1 = points[1] - origin;
    const Point2D b0 = points[static_cast<std::size_t>(q)] - origin;
    const Point2D b1 = points[static_cast<std::size_t>(q + 1) % points.size()] - origin;
    const Point2D m1 = (a0 + a1) / 2.0;
    const Point2D m2 = (b0 + b1) / 2.0;
    const Point2D d1 = (a1 - a0).UnitVector().Vertical();
    const Point2D d2 = (b1 - b0).UnitVector().Vertical();
    const double denominator = Cross(d1, d2);
    if ((a1 - a0).IsNear(Calc::Epsilon) || (b1 - b0).IsNear(Calc::Epsilon) ||
        !(std::abs(denominator) > 1e-9)) {
        return {};
    }
    const double t = Cross(m2 - m1, d2) / denominator;
    const Point2D center = m1 + d1 * t;
    return {origin + center, Point::ZVector, Point::XVector, center.Length()};
}

bool Point2DArray::IsConvertToCircle() const {
    const int count = Count();
    if (count < 12) {
        return false;
    }
    const auto edge = [&](int i) {
        return (points[static_cast<std::size_t>((i + 1) % count)] - points[static_cast<std::size_t>(i)])
            .UnitVector();
    };
    const double c = Point2D::Dot(edge(0), edge(1));
    const bool left = Cross(edge(0), edge(1)) > 0.0;
    double turning = 0.0;
    // Every junction, the one at vertex 0 included.
    for (int i = 0; i < count; ++i) {
        const Point2D e0 = edge(i);
        const Point2D e1 = edge((i + 1) % count);
        const double cross = Cross(e0, e1);
        if (e0.IsNear(Calc::Epsilon) || !(std::abs(Point2D::Dot(e0, e1) - c) < Calc::Epsilon) ||
            (cross > 0.0) != left || cross == 0.0) {
            return false;
        }
        turning += std::atan2(cross, Point2D::Dot(e0, e1));
    }
    // One whole turn: a star polygon turns several times.
    if (!(std::abs(std::abs(turning) - 2.0 * std::numbers::pi) < std::numbers::pi / count)) {
        return false;
    }
    const Circle circle = GetCircle();
    if (!(circle.Radius >= Calc::Epsilon)) {
        return false;
    }
    const Point2D center(circle.Center.X, circle.Center.Y);
    return std::ranges::all_of(
        points, [&](Point2D p) { return std::abs(p.Distance(center) - circle.Radius) < detail::FitEpsilon; });
}

bool Point2DArray::TryGetCircle(Circle& shape) const {
    if (!IsConvertToCircle()) {
        return false;
    }
    shape = GetCircle();
    return true;
}

} // namespace Ostrel::Math
