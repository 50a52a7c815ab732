// Measuring along the plan polyline: global and segment parameters, positions, projections, trims
// and crossings. Segments without plan length take no share of any parameter.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/curve/Line.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Ostrel::Math {
namespace {

/// The polyline's segments with their plan lengths and the plan length before each.
class Segments {
public:
    Segments(const PointArray& points, bool closed)
        : points_(points), count_(points.Count() < 2 ? 0 : (closed ? points.Count() : points.Count() - 1)) {
        ends_.reserve(static_cast<std::size_t>(count_));
        double covered = 0;
        for (int i = 0; i < count_; ++i) {
            covered += Length(i);
            ends_.push_back(covered);
        }
    }

    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] Point Start(int i) const { return points_[i]; }
    [[nodiscard]] Point End(int i) const { return points_[(i + 1) % points_.Count()]; }
    [[nodiscard]] double Length(int i) const { return (End(i) - Start(i)).LengthXY(); }
    [[nodiscard]] double Total() const { return ends_.empty() ? 0.0 : ends_.back(); }
    /// The plan length before segment i.
    [[nodiscard]] double Before(int i) const { return i == 0 ? 0.0 : ends_[static_cast<std::size_t>(i) - 1]; }

    /// The first segment whose end lies beyond the length d, or −1.
    [[nodiscard]] int Holding(double d) const {
        const auto found = std::upper_bound(ends_.begin(), ends_.end(), d);
        return found == ends_.end() ? -1 : static_cast<int>(found - ends_.begin());
    }
    /// The first and the last segment with plan length (−1 when there is none).
    [[nodiscard]] int FirstWithLength() const {
        for (int i = 0; i < count_; ++i) {
            if (Length(i) > 0) {
                return i;
            }
        }
        return -1;
    }
    [[nodiscard]] int LastWithLength() const {
        for (int i = count_ - 1; i >= 0; --i) {
            if (Length(i) > 0) {
                return i;
            }
        }
        return -1;
    }

private:
    const PointArray& points_;
    int count_;
    std::vector<double> ends_;
};

/// The segment index and segment parameter of the global parameter t; −1 below 0.001 of length.
int SegmentOf(const Segments& segments, bool closed, double t, double& u) {
    const double total = segments.Total();
    if (total < Calc::Epsilon || !std::isfinite(t)) {
        return -1;
    }
    if (!closed && t <= 0) {
        const int first = segments.FirstWithLength();
        u = total * t / segments.Length(first);
        return first;
    }
    if (!closed && t >= 1) {
        const int last = segments.LastWithLength();
        u = (total * t - total) / segments.Length(last) + 1;
        return last;
    }
    if (closed) {
        t -= std::floor(t); // exact wrap into [0, 1)
    }
    const double d = total * t;
    const int i = segments.Holding(d);
    if (i >= 0) {
        u = (d - segments.Before(i)) / segments.Length(i);
        return i;
    }
    if (!closed && t > 0.5) {
        u = 1.0;
        return segments.LastWithLength();
    }
    u = 0.0;
    return closed ? 0 : segments.FirstWithLength();
}

Point At(const Segments& segments, const PointArray& points, bool closed, double t) {
    if (points.Count() == 0) {
        return Point::Empty;
    }
    double u = 0;
    const int i = SegmentOf(segments, closed, t, u);
    if (i < 0) {
        return points[0];
    }
    const Point leg = segments.End(i) - segments.Start(i);
    // Beyond the ends of an open polyline the extension starts from the end point itself, along the
    // nearest segment with plan length, so that a leading or trailing vertical run does not move it.
    if (!closed && t <= 0) {
        return points[0] + leg * u;
    }
    if (!closed && t >= 1) {
        return points[points.Count() - 1] + leg * (u - 1);
    }
    return segments.Start(i) + leg * u;
}

/// Whether X lies on the segment p–q by its parameter in [0, 1], or near an end in plan.
bool OnSegment(Point p, Point q, Point x, double epsilon) {
    const double t = Line::GetProjectInterpolaterXY(p, q, x);
    return (t >= 0 && t <= 1) || (x - p).IsNearXY(epsilon) || (x - q).IsNearXY(epsilon);
}

} // namespace

double PointArray::LengthXY(bool closed) const {
    return Segments(*this, closed).Total();
}

std::vector<double> PointArray::GetInterpolaterArrayXY(bool closed) const {
    std::vector<double> result(static_cast<std::size_t>(closed ? Count() + 1 : Count()), 0.0);
    if (Count() < 2) {
        return result;
    }
    const Segments segments(*this, closed);
    const double total = segments.Total();
    if (total == 0) {
        return result;
    }
    for (int i = 1; i < Count(); ++i) {
        result[static_cast<std::size_t>(i)] = segments.Before(i) / total;
    }
    if (closed) {
        result.back() = 1.0;
    }
    return result;
}

int PointArray::LineIndexOfXY(bool closed, double interpolater, double& interpolaterOfLine) const {
    return SegmentOf(Segments(*this, closed), closed, interpolater, interpolaterOfLine);
}

int PointArray::LineIndexOfXY(bool closed, double interpolater) const {
    double u = 0;
    return LineIndexOfXY(closed, interpolater, u);
}

Point PointArray::LerpXY(bool closed, double interpolater) const {
    return At(Segments(*this, closed), *this, closed, interpolater);
}

int PointArray::LineIndexOfXY(bool closed, Point point) const {
    const Segments segments(*this, closed);
    const double total = segments.Total();
    if (total < Calc::Epsilon) {
        return -1;
    }
    int best = -1;
    double bestDistance = 0;
    for (int i = 0; i < segments.Count(); ++i) {
        const double length = segments.Length(i);
        if (length == 0) {
            continue;
        }
        const double t = Line::GetProjectInterpolaterXY(segments.Start(i), segments.End(i), point);
        const double global = (segments.Before(i) + t * length) / total;
        const double distance = At(segments, *this, closed, global).DistanceXY(point);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

double PointArray::GetProjectInterpolaterXY(bool closed, Point point) const {
    const int i = LineIndexOfXY(closed, point);
    if (i < 0) {
        return 0.0;
    }
    const Segments segments(*this, closed);
    const Point direction = (segments.End(i) - segments.Start(i)).UnitVectorXY();
    const Point offset = point - segments.Start(i);
    return (segments.Before(i) + offset.X * direction.X + offset.Y * direction.Y) / segments.Total();
}

PointArray PointArray::TrimXY(bool closed, double interpolaterS, double interpolaterE) const {
    if (Count() == 0) {
        return {};
    }
    const Segments segments(*this, closed);
    const double a = std::min(interpolaterS, interpolaterE);
    const double b = std::max(interpolaterS, interpolaterE);
    const double total = segments.Total();
    const int holdingA = segments.Holding(total * a);
    const int holdingB = segments.Holding(total * b);
    const int first = holdingA < 0 ? 0 : holdingA;
    const int last = holdingB < 0 ? Count() - 1 : holdingB;
    PointArray result;
    result.Add(At(segments, *this, closed, a));
    for (int i = first + 1; i <= last && i < Count(); ++i) {
        result.Add((*this)[i]);
    }
    // An open polyline trimmed to its end already ends there; a closed one ends on the closing
    // segment (or back at point 0) where the trim runs onto it.
    if (last < Count() - 1 || closed) {
        const Point end = At(segments, *this, closed, b);
        if (result.Count() == 0 || !(result[result.Count() - 1] == end)) {
            result.Add(end);
        }
    }
    if (interpolaterS >= interpolaterE) {
        result.Reverse();
    }
    return result;
}

PointArray PointArray::GetCrossPointXY(bool closed, Point s, Point e, double epsilon,
                                       bool onLineCheck) const {
    const Segments segments(*this, closed);
    PointArray crossings;
    for (int i = 0; i < segments.Count(); ++i) {
        const Point p = segments.Start(i);
        const Point q = segments.End(i);
        Point x;
        if (!Line::GetCrossPointXY(s, e, p, q, x) || !OnSegment(p, q, x, epsilon)) {
            continue;
        }
        if (onLineCheck && !OnSegment(s, e, x, epsilon)) {
            continue;
        }
        crossings.Add(x);
    }
    return crossings;
}

PointArray PointArray::GetCrossPointXY(bool closed, const PointArray& points2, bool closed2,
                                       double epsilon) const {
    const Segments others(points2, closed2);
    PointArray crossings;
    for (int i = 0; i < others.Count(); ++i) {
        crossings.Add(GetCrossPointXY(closed, others.Start(i), others.End(i), epsilon));
    }
    return crossings;
}

bool PointArray::IsCrossLineXY(bool closed, Point s, Point e, double epsilon) const {
    const Segments segments(*this, closed);
    for (int i = 0; i < segments.Count(); ++i) {
        const Point p = segments.Start(i);
        const Point q = segments.End(i);
        Point x;
        if (!Line::GetCrossPointXY(s, e, p, q, x)) {
            continue;
        }
        const double onSegment = Line::GetProjectInterpolaterXY(p, q, x);
        const bool crossesSegment =
            (onSegment > 0 && onSegment < 1) || (x - p).IsNearXY(epsilon) || (x - q).IsNearXY(epsilon);
        const double onLine = Line::GetProjectInterpolaterXY(s, e, x);
        const bool insideLine =
            onLine > 0 && onLine < 1 && !(x - s).IsNearXY(epsilon) && !(x - e).IsNearXY(epsilon);
        if (crossesSegment && insideLine) {
            return true;
        }
    }
    return false;
}

std::vector<double> PointArray::GetCrossPointProjectInterpolaterXY(bool closed, const PointArray& points2,
                                                                   bool closed2, double epsilon,
                                                                   double extensionLength) const {
    const Segments mine(*this, closed);
    const Segments others(points2, closed2);
    const double total = mine.Total();
    std::vector<double> found;
    if (total == 0) {
        return found;
    }
    // The segment as tested: an open polyline's first and last segments reach `extension` beyond
    // their outer ends.
    const auto extended = [](const Segments& segments, bool isClosed, int i, double extension, Point& p,
                             Point& q) {
        p = segments.Start(i);
        q = segments.End(i);
        if (isClosed || extension == 0) {
            return;
        }
        const Point direction = (q - p).UnitVectorXY();
        if (i == 0) {
            p = p - direction * extension;
        }
        if (i == segments.Count() - 1) {
            q = q + direction * extension;
        }
    };
    const auto accepts = [epsilon](Point p, Point q, Point start, Point end, Point x) {
        const double t = Line::GetProjectInterpolaterXY(p, q, x);
        return (t >= 0 && t <= 1) || (x - start).IsNearXY(epsilon) || (x - end).IsNearXY(epsilon);
    };
    for (int i = 0; i < mine.Count(); ++i) {
        Point p, q;
        extended(mine, closed, i, extensionLength, p, q);
        for (int j = 0; j < others.Count(); ++j) {
            Point r, s;
            extended(others, closed2, j, extensionLength, r, s);
            Point x;
            if (!Line::GetCrossPointXY(p, q, r, s, x)) {
                continue;
            }
            if (!accepts(p, q, mine.Start(i), mine.End(i), x) ||
                !accepts(r, s, others.Start(j), others.End(j), x)) {
                continue;
            }
            const Point direction = (mine.End(i) - mine.Start(i)).UnitVectorXY();
            const Point offset = x - mine.Start(i);
            found.push_back((mine.Before(i) + offset.X * direction.X + offset.Y * direction.Y) / total);
        }
    }
    return found;
}

} // namespace Ostrel::Math
