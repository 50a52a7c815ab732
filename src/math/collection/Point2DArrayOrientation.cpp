// Point2DArray: orientation, area, bounding range and cyclic comparison.
#include "ostrel/math/collection/Point2DArray.h"

#include "ostrel/math/core/Calc.h"

#include "PolygonXY.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace Ostrel::Math {
namespace {

// The total turning of the closed polygon, in radians: the sum of the turns
// between consecutive edges, each in [−π, π]. An edge of zero length has no
// direction, so it takes no part: the turn is measured from the last edge that
// has one. A repeated vertex thus changes nothing, where reading its edge as
// direction 0 would add up to a whole turn.
double TotalTurning(const std::vector<Point2D>& points) {
    constexpr double pi = std::numbers::pi;
    const std::size_t count = points.size();
    // The edges in the order they are visited: the closing edge, then edge 0 to
    // the edge that ends at the last vertex. The turn into the first of them is
    // measured from the last one with a direction.
    double previous = 0.0;
    bool found = false;
    for (std::size_t i = count - 1; i > 0 && !found; --i) {
        const Point2D d = points[i] - points[i - 1];
        if (!d.IsEmpty()) {
            previous = std::atan2(d.Y, d.X);
            found = true;
        }
    }
    if (!found) {
        return 0.0; // every point equals the first
    }
    double sum = 0.0;
    Point2D from = points[count - 1];
    for (const Point2D p : points) {
        const Point2D d = p - from;
        from = p;
        if (d.IsEmpty()) {
            continue;
        }
        const double a = std::atan2(d.Y, d.X);
        double delta = a - previous;
        if (delta > pi) {
            delta -= 2.0 * pi;
        } else if (delta < -pi) {
            delta += 2.0 * pi;
        }
        sum += delta;
        previous = a;
    }
    return sum;
}

// The Z component of `Point::Cross` of two plan points taken with Z = 0, with
// the same products in the same order.
double CrossZ(Point2D a, Point2D b) {
    return a.X * b.Y - b.X * a.Y;
}

} // namespace

bool Point2DArray::IsClockwise() const {
    if (points.size() < 3) {
        return false;
    }
    return TotalTurning(points) < 0.0;
}

int Point2DArray::CheckClockwise() const {
    if (points.size() < 3) {
        return 0;
    }
    const double turns = Calc::Round(TotalTurning(points) / (2.0 * std::numbers::pi), 0);
    // A coordinate that is not finite leaves the turning undefined.
    return std::isfinite(turns) ? static_cast<int>(turns) : 0;
}

double Point2DArray::GetArea() const {
    if (points.size() < 3) {
        return 0.0;
    }
    // The shoelace sum of the cross products of consecutive position vectors.
    // Its sign gives the orientation; its magnitude is twice the area however
    // the terms' signs fall, also when the first term is zero.
    // The closing term is added last, as the cyclic sum has it; the loop needs
    // no index wrap.
    const std::size_t last = points.size() - 1;
    double sum = 0.0;
    for (std::size_t i = 0; i < last; ++i) {
        sum += CrossZ(points[i], points[i + 1]);
    }
    sum += CrossZ(points[last], points[0]);
    return std::abs(sum) * 0.5;
}

System::Drawing::RectangleF Point2DArray::GetRange() const {
    return detail::PlanRangeF(std::span<const Point2D>(points));
}

bool Point2DArray::IsNear(const Point2DArray& pts, double epsilon) const {
    if (points.size() != pts.points.size()) {
        return false;
    }
    if (points.empty()) {
        return true;
    }
    const std::size_t count = points.size();
    std::size_t start = 0;
    while (start < count && !points[start].IsNear(pts.points[0], epsilon)) {
        ++start;
    }
    if (start == count) {
        return false;
    }
    for (std::size_t j = 0; j < count; ++j) {
        if (!pts.points[j].IsNear(points[(start + j) % count], epsilon)) {
            return false;
        }
    }
    return true;
}

} // namespace Ostrel::Math
