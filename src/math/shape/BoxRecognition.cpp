#include "ostrel/math/core/Calc.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

// Box recognition from eight corner points. The frame comes first from the points' scatter matrix
// (its eigenvectors are a box's axes when its three sizes differ); when sizes repeat, the eigenvectors
// of the repeated eigenvalue are any basis of their plane, so the frame is then taken from the
// points' own edges instead. Either candidate is accepted only when every point is a distinct corner
// of it, so eight points that are not a box's corners are refused rather than boxed.
namespace Ostrel::Math {
namespace {

using Corners = std::array<Point, 8>;

constexpr double CornerEpsilon = Calc::Epsilon;
// Edges of a box meet at right angles; this bounds the cosine between two point differences taken
// as edges. The corner test below decides, so the bound only needs to single out the edges.
constexpr double EdgeCosineLimit = 0.01;

// The box spanned by the points in the frame (width axis, depth axis), as the Part's candidate: the
// extent along each axis, `Center` at the base face's centre.
Box CandidateBox(const Corners& points, Point mean, Point widthAxis, Point depthAxis) {
    const Point o = Point::Cross(depthAxis, widthAxis);
    double minU = std::numeric_limits<double>::infinity();
    double maxU = -minU;
    double minV = minU;
    double maxV = -minU;
    double minW = minU;
    double maxW = -minU;
    for (const Point p : points) {
        const Point d = p - mean;
        const double u = Point::Dot(d, widthAxis);
        const double v = Point::Dot(d, o);
        const double w = Point::Dot(d, depthAxis);
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
        minW = std::min(minW, w);
        maxW = std::max(maxW, w);
    }
    const Point center =
        mean + widthAxis * ((minU + maxU) / 2.0) + o * ((minV + maxV) / 2.0) + depthAxis * minW;
    return Box(center, depthAxis, widthAxis, maxU - minU, maxV - minV, maxW - minW);
}

// Whether every corner of `box` has its own point within the tolerance (component-wise).
bool IsCornersOf(const Box& box, const Corners& points) {
    std::array<bool, 8> used{};
    for (int corner = 0; corner < 8; ++corner) {
        const Point c = box.Edge(corner);
        bool found = false;
        for (std::size_t i = 0; i < points.size() && !found; ++i) {
            if (!used[i] && points[i].IsNear(c, CornerEpsilon)) {
                used[i] = true;
                found = true;
            }
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

// The scatter-matrix frame: the six (width, depth) assignments of the eigenvectors in order.
std::optional<Box> FromScatter(const Corners& points, Point mean) {
    std::array<std::array<double, 3>, 3> s{};
    for (const Point p : points) {
        const std::array<double, 3> d = {p.X - mean.X, p.Y - mean.Y, p.Z - mean.Z};
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                s[r][c] += d[r] * d[c];
            }
        }
    }
    // Scaling leaves the eigenvectors and keeps the solver's absolute tolerance meaningful at any size.
    double largest = 0.0;
    for (const auto& row : s) {
        for (const double v : row) {
            largest = std::max(largest, std::abs(v));
        }
    }
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        return std::nullopt;
    }
    for (auto& row : s) {
        for (double& v : row) {
            v /= largest;
        }
    }
    std::array<double, 3> eval{};
    std::array<Point, 3> e{};
    if (!Matrix::JacobiEigen3x3(s, eval, e)) {
        return std::nullopt;
    }
    constexpr std::array<std::array<std::size_t, 2>, 6> assignments = {
        {{0, 2}, {0, 1}, {1, 2}, {1, 0}, {2, 1}, {2, 0}}};
    for (const auto& [width, depth] : assignments) {
        const Box box = CandidateBox(points, mean, e[width].UnitVector(), e[depth].UnitVector());
        if (IsCornersOf(box, points)) {
            return box;
        }
    }
    return std::nullopt;
}

double AbsCosine(Point a, Point b) {
    return std::abs(Point::Dot(a, b)) / (a.Length() * b.Length());
}

// Any unit vector perpendicular to the unit vector `axis`.
Point AnyPerpendicular(Point axis) {
    const Point helper = std::abs(axis.X) < 0.9 ? Point::XVector : Point::YVector;
    return Point::Cross(axis, helper).UnitVector();
}

// The frame from the differences of point 0 to the others: among them a box's three edges are the
// only mutually perpendicular triple (every other difference mixes two or three edges), so the most
// nearly perpendicular triple — or pair, for a flat box, or single, for a segment — gives the axes.
std::optional<Box> FromEdges(const Corners& points, Point mean) {
    std::array<Point, 7> d{};
    std::size_t count = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point v = points[i] - points[0];
        if (!v.IsNear(CornerEpsilon)) {
            d[count++] = v;
        }
    }
    Point first = Point::XVector;
    Point second = Point::YVector;
    double best = EdgeCosineLimit;
    bool paired = false;
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = i + 1; j < count; ++j) {
            const double cij = AbsCosine(d[i], d[j]);
            double worst = cij;
            bool triple = false;
            for (std::size_t k = j + 1; k < count; ++k) {
                const double cik = std::max({cij, AbsCosine(d[i], d[k]), AbsCosine(d[j], d[k])});
                if (cik < EdgeCosineLimit && (!triple || cik < worst)) {
                    worst = cik;
                    triple = true;
                }
            }
            // A perpendicular triple outranks a pair, a closer fit outranks a looser one.
            const double score = triple ? worst - 1.0 : worst;
            if (score < best) {
                best = score;
                first = d[i];
                second = d[j];
                paired = true;
            }
        }
    }
    if (!paired && count > 0) {
        first = d[0];
        second = AnyPerpendicular(d[0].UnitVector());
    }
    const Point widthAxis = first.UnitVector();
    const Point yAxis = (second - widthAxis * Point::Dot(second, widthAxis)).UnitVector();
    const Point depthAxis = Point::Cross(widthAxis, yAxis);
    const Box box = CandidateBox(points, mean, widthAxis, depthAxis);
    if (IsCornersOf(box, points)) {
        return box;
    }
    return std::nullopt;
}

} // namespace

bool Box::TryCreateBoxFrom8Vertex(std::span<const Point> vertexPoints, Box& result) {
    if (vertexPoints.size() != 8) {
        return false;
    }
    Corners points{};
    Point sum;
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i] = vertexPoints[i];
        sum += points[i];
    }
    const Point mean = sum / 8.0;
    if (mean.IsNaN() || !std::isfinite(mean.X) || !std::isfinite(mean.Y) || !std::isfinite(mean.Z)) {
        return false;
    }
    std::optional<Box> box = FromScatter(points, mean);
    if (!box) {
        box = FromEdges(points, mean);
    }
    if (!box) {
        return false;
    }
    result = *box;
    return true;
}

} // namespace Ostrel::Math
