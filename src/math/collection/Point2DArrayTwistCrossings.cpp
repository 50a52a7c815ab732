// Point2DArray self-crossing division: the points where the outline crosses or touches
// itself, inserted into the edges they lie on.
#include "Point2DArrayTwistInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

double Cross(Point2D a, Point2D b) {
    return a.X * b.Y - a.Y * b.X;
}

// A point to insert into an edge, at `Ratio` from its start towards its end.
struct Contact {
    double Ratio = 0.0;
    Point2D Point;
};

// The edges in ascending order of their least X, for the sweep that pairs only edges
// whose X extents overlap.
class EdgeSweep {
public:
    explicit EdgeSweep(const Point2DArray& c) : ring(c), n(c.Count()), order(static_cast<std::size_t>(n)) {
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [this](int a, int b) { return MinX(a) < MinX(b); });
    }

    /// Calls `visit(i, j)` once for every pair of edges whose boxes meet within the tolerance.
    template <typename Visit>
    void ForOverlappingPairs(Visit visit) const {
        for (std::size_t a = 0; a < order.size(); ++a) {
            const int i = order[a];
            const double maxX = MaxX(i) + TwistEpsilon;
            for (std::size_t b = a + 1; b < order.size() && MinX(order[b]) <= maxX; ++b) {
                const int j = order[b];
                if (YOverlap(i, j)) {
                    visit(std::min(i, j), std::max(i, j));
                }
            }
        }
    }

private:
    Point2D Start(int e) const { return ring[e]; }
    Point2D End(int e) const { return ring[e + 1 == n ? 0 : e + 1]; }
    double MinX(int e) const { return std::min(Start(e).X, End(e).X); }
    double MaxX(int e) const { return std::max(Start(e).X, End(e).X); }
    bool YOverlap(int i, int j) const {
        return std::min(Start(i).Y, End(i).Y) <= std::max(Start(j).Y, End(j).Y) + TwistEpsilon &&
               std::min(Start(j).Y, End(j).Y) <= std::max(Start(i).Y, End(i).Y) + TwistEpsilon;
    }

    const Point2DArray& ring;
    int n;
    std::vector<int> order;
};

// Whether `v` lies within the tolerance of the segment a → b; `ratio` receives its
// projection parameter on it.
bool OnSegment(Point2D v, Point2D a, Point2D b, double& ratio) {
    const Point2D d = b - a;
    const double lengthSq = d.LengthSq();
    if (!(lengthSq > 0.0)) {
        return false;
    }
    ratio = std::clamp(Point2D::Dot(v - a, d) / lengthSq, 0.0, 1.0);
    return (a + d * ratio).Distance(v) < TwistEpsilon;
}

// Records the crossing of edges i and j (not adjacent), when it lies inside both and near
// none of their ends.
void AddCrossing(const Point2DArray& c, int i, int j, std::vector<std::vector<Contact>>& contacts) {
    const int n = c.Count();
    const Point2D a = c[i];
    const Point2D b = c[i + 1];
    const Point2D cc = c[j];
    const Point2D d = c[j + 1 == n ? 0 : j + 1];
    const Point2D ab = b - a;
    const Point2D cd = d - cc;
    const double denominator = Cross(ab, cd);
    if (denominator == 0.0 || !std::isfinite(denominator)) {
        return;
    }
    const double t = Cross(cc - a, cd) / denominator;
    const double u = Cross(cc - a, ab) / denominator;
    if (!(t >= 0.0 && t <= 1.0 && u >= 0.0 && u <= 1.0)) {
        return;
    }
    const Point2D x = a + ab * t;
    if (x.IsNear(a) || x.IsNear(b) || x.IsNear(cc) || x.IsNear(d)) {
        return;
    }
    contacts[static_cast<std::size_t>(i)].push_back({t, x});
    contacts[static_cast<std::size_t>(j)].push_back({u, x});
}

// Records every vertex that touches edge i away from its ends, except the vertices of the
// edge and of its two neighbours.
void AddTouches(const Point2DArray& c, int i, int j, std::vector<std::vector<Contact>>& contacts) {
    const int n = c.Count();
    for (const auto& [edge, vertex] :
         {std::pair{i, j}, std::pair{i, j + 1 == n ? 0 : j + 1}, std::pair{j, i}, std::pair{j, i + 1}}) {
        const int start = edge;
        const int end = edge + 1 == n ? 0 : edge + 1;
        const int gapAfter = (vertex - start + n) % n;
        // Skip the edge's own ends and their direct neighbours.
        if (gapAfter <= 2 || gapAfter == n - 1) {
            continue;
        }
        const Point2D v = c[vertex];
        double ratio = 0.0;
        if (!v.IsNear(c[start]) && !v.IsNear(c[end]) && OnSegment(v, c[start], c[end], ratio)) {
            contacts[static_cast<std::size_t>(edge)].push_back({ratio, v});
        }
    }
}

} // namespace

Point2DArray InsertSelfContacts(const Point2DArray& c) {
    const int n = c.Count();
    std::vector<std::vector<Contact>> contacts(static_cast<std::size_t>(n));
    const EdgeSweep sweep(c);
    sweep.ForOverlappingPairs([&](int i, int j) {
        if (j == i + 1 || (i == 0 && j == n - 1)) {
            return;
        }
        AddCrossing(c, i, j, contacts);
        if (n >= 5) {
            AddTouches(c, i, j, contacts);
        }
    });
    Point2DArray result(n);
    for (int e = 0; e < n; ++e) {
        const Point2D start = c[e];
        const Point2D end = c[e + 1 == n ? 0 : e + 1];
        result.Add(start);
        auto& onEdge = contacts[static_cast<std::size_t>(e)];
        std::sort(onEdge.begin(), onEdge.end(),
                  [](const Contact& a, const Contact& b) { return a.Ratio < b.Ratio; });
        Point2D last = start;
        for (const Contact& contact : onEdge) {
            // Contacts that coincide (three branches through one point) are one point.
            if (!contact.Point.IsNear(last) && !contact.Point.IsNear(end)) {
                result.Add(contact.Point);
                last = contact.Point;
            }
        }
    }
    return result;
}

} // namespace Ostrel::Math::detail
