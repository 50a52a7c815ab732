// PointArray: comparison, search, bounds and measures along the polyline.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "PointArrayInternal.h"
#include "PolygonXY.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace Ostrel::Math {
namespace {

constexpr double DefaultEpsilon = detail::PointArrayEpsilon;

} // namespace

bool PointArray::IsEqual(const PointArray& source) const {
    return points == source.points;
}

bool PointArray::IsNear(const PointArray& source, double epsilon) const {
    return points.size() == source.points.size() &&
           std::equal(points.begin(), points.end(), source.points.begin(),
                      [epsilon](Point a, Point b) { return a.IsNear(b, epsilon); });
}

bool PointArray::Contains(Point point) const {
    return IndexOf(point) >= 0;
}

bool PointArray::ContainsXY(Point point) const {
    return std::any_of(points.begin(), points.end(),
                       [point](Point q) { return q.IsNearXY(point, DefaultEpsilon); });
}

int PointArray::IndexOf(Point point) const {
    const auto at = std::find_if(points.begin(), points.end(),
                                 [point](Point q) { return q.IsNear(point, DefaultEpsilon); });
    return at == points.end() ? -1 : static_cast<int>(at - points.begin());
}

int PointArray::NearPointIndex(Point point) const {
    int best = -1;
    double bestDistance = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = points[i].Distance(point);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

bool PointArray::IsOnLine(Point point, bool closed) const {
    const std::size_t count = points.size();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        if (Line::IsOnLine(points[i], points[i + 1], point, DefaultEpsilon)) {
            return true;
        }
    }
    if (count == 0) {
        return false;
    }
    if (closed) {
        return Line::IsOnLine(points.back(), points.front(), point, DefaultEpsilon);
    }
    return points.back().IsNear(point, DefaultEpsilon);
}

PointArray PointArray::GetOnLinePoint(const PointArray& points, bool closed) const {
    PointArray result;
    for (const Point& p : points) {
        if (IsOnLine(p, closed)) {
            result.Add(p);
        }
    }
    return result;
}

PointArray PointArray::GetOnLinePoints(Point s, Point e) const {
    PointArray result;
    for (const Point& p : points) {
        if (Line::IsOnLine(s, e, p, DefaultEpsilon)) {
            result.Add(p);
        }
    }
    return result;
}

PointArray PointArray::GetOnLineXYPoints(Point s, Point e, const Matrix& mat) const {
    PointArray result;
    const Point ms = s * mat;
    const Point me = e * mat;
    if ((ms - me).LengthXY() < DefaultEpsilon) {
        return result;
    }
    for (const Point& q : points) {
        const Point r = Line::ProjectXY(ms, me, q * mat);
        if (Line::IsOnLineXY(ms, me, r, DefaultEpsilon)) {
            result.Add(r);
        }
    }
    return result;
}

PointArray PointArray::GetOnLineXYProjectPoints(Point s, Point e, const Matrix& mat) const {
    PointArray result = GetOnLineXYPoints(s, e, mat);
    result.Rotate(mat.Inverse());
    return result;
}

PointArray PointArray::GetThinnedOutSameOnLine(Point vector) const {
    // A later point on the same line parallel to `vector` is one whose
    // perpendicular distance from the line through P is below the tolerance.
    PointArray result;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point P = points[i];
        const Point along = P + vector;
        const bool dropped =
            std::any_of(points.begin() + static_cast<std::ptrdiff_t>(i + 1), points.end(), [&](Point Q) {
                return Q.IsNear(P, DefaultEpsilon) || Line::Distance(P, along, Q) < DefaultEpsilon;
            });
        if (!dropped) {
            result.Add(P);
        }
    }
    return result;
}

PointArray PointArray::GetEdgePoint(double angle) const {
    if (points.empty()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    PointArray result;
    if (points.size() < 2) {
        result.Add(points.front());
        return result;
    }
    std::vector<Point> c = points;
    c.push_back(points[0]);
    c.push_back(points[1]);
    const double cosA = std::cos(angle / 180.0 * std::numbers::pi);
    Point d = (c[1] - c[0]).UnitVector();
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        const Point next = (c[i + 1] - c[i]).UnitVector();
        if (Point::Dot(-d, next) > cosA) {
            result.Add(c[i]);
        }
        d = next;
    }
    return result;
}

Point PointArray::GetMaxLengthPointsVector(bool close) const {
    if (points.size() < 2) {
        return Point::XVector;
    }
    Point vector = points[0] - points[1];
    double longest = vector.Length();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Point segment = points[i] - points[i + 1];
        const double length = segment.Length();
        if (length > longest) {
            longest = length;
            vector = segment;
        }
    }
    if (close) {
        const Point closing = points.back() - points.front();
        if (closing.Length() > longest) {
            vector = closing;
        }
    }
    return vector.UnitVector();
}

Point PointArray::GetTotalPoint() const {
    Point total = Point::Empty;
    for (const Point& p : points) {
        total += p;
    }
    return total;
}

double PointArray::GetTotalLength() const {
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += (points[i] - points[i - 1]).Length();
    }
    return total;
}

Point PointArray::GetLengthPoint(double length) const {
    if (points.empty()) {
        return Point::Empty;
    }
    double covered = 0.0;
    Point prev = points[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point cur = points[i];
        const double segment = (cur - prev).Length();
        if (Calc::IsNearValue(covered, length, DefaultEpsilon)) {
            return prev;
        }
        // A zero-length segment has no direction to interpolate along: a
        // negative length then extrapolates along the first real segment.
        if (segment > 0.0 && length < covered + segment) {
            return prev + (cur - prev) * ((length - covered) / segment);
        }
        covered += segment;
        prev = cur;
    }
    return points.back();
}

double PointArray::GetRightAngleTotalLengthXY() const {
    double total = 0.0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += std::abs(points[i].X - points[i - 1].X);
    }
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += std::abs(points[i].Y - points[i - 1].Y);
    }
    return total;
}

double PointArray::GetShortestLengthXY() const {
    return points.empty() ? 0.0 : points.front().DistanceXY(points.back());
}

Point PointArray::Maximum() const {
    if (points.empty()) {
        return Point::Empty;
    }
    Point result = points.front();
    for (const Point& p : points) {
        result.Maximize(p);
    }
    return result;
}

Point PointArray::Minimum() const {
    if (points.empty()) {
        return Point::Empty;
    }
    Point result = points.front();
    for (const Point& p : points) {
        result.Minimize(p);
    }
    return result;
}

Point PointArray::Middle() const {
    if (points.empty()) {
        return Point::Empty;
    }
    return (Maximum() + Minimum()) / 2.0;
}

System::Drawing::RectangleF PointArray::GetRangeOnXY() const {
    return detail::PlanRangeF(std::span<const Point>(points));
}

} // namespace Ostrel::Math
