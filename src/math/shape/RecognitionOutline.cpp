#include "RecognitionOutline.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/core/Calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace Ostrel::Math::detail {
namespace {

// Edges join one direction when their unit directions are within 0.1° of each other. The wider
// 0.001 of the dot product (2.56°) took the first chord of a corner rounded by 18 or more chords
// into its side's direction.
constexpr double ParallelEpsilon = Calc::VectorEpsilon;

double Cross(Point2D a, Point2D b) {
    return a.X * b.Y - a.Y * b.X;
}

// Whether b lies inside the segment a–c within half the tolerance, so that dropping it leaves the
// outline where it was.
bool IsStraight(Point2D a, Point2D b, Point2D c) {
    const Point2D ac = c - a;
    const double length = ac.Length();
    if (!(length >= Calc::Epsilon)) {
        return false;
    }
    const Point2D ab = b - a;
    const double along = Point2D::Dot(ab, ac) / length;
    return std::abs(Cross(ac, ab)) / length < Calc::Epsilon / 2.0 && along > 0.0 && along < length;
}

double DistanceToSegment(Point2D p, Point2D a, Point2D b) {
    const Point2D ab = b - a;
    const double lengthSq = ab.LengthSq();
    double t = lengthSq > 0.0 ? Point2D::Dot(p - a, ab) / lengthSq : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return p.Distance(a + ab * t);
}

} // namespace

Point2D ToFrame(Point2D p, Point2D vector) {
    return {Point2D::Dot(p, vector), Point2D::Dot(p, Point2D(-vector.Y, vector.X))};
}

std::vector<Point2D> CleanOutline(std::span<const Point2D> points) {
    std::vector<Point2D> unique;
    unique.reserve(points.size());
    for (const Point2D p : points) {
        if (unique.empty() || !p.IsNear(unique.back(), Calc::Epsilon)) {
            unique.push_back(p);
        }
    }
    while (unique.size() > 1 && unique.back().IsNear(unique.front(), Calc::Epsilon)) {
        unique.pop_back();
    }
    std::vector<Point2D> kept;
    kept.reserve(unique.size());
    for (const Point2D p : unique) {
        while (kept.size() >= 2 && IsStraight(kept[kept.size() - 2], kept.back(), p)) {
            kept.pop_back();
        }
        kept.push_back(p);
    }
    // The seam: the last and the first vertices may still sit on a straight run across it.
    std::size_t first = 0;
    bool changed = true;
    while (changed && kept.size() - first >= 3) {
        changed = false;
        if (IsStraight(kept[kept.size() - 2], kept.back(), kept[first])) {
            kept.pop_back();
            changed = true;
        } else if (IsStraight(kept.back(), kept[first], kept[first + 1])) {
            ++first;
            changed = true;
        }
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(first));
    return kept;
}

std::vector<ShapeLineList> GetShapeLineLists(std::span<const Point2D> outline) {
    const int count = static_cast<int>(outline.size());
    std::vector<ShapeLine> lines;
    lines.reserve(outline.size());
    for (int i = 0; i < count; ++i) {
        lines.push_back(
            {outline[static_cast<std::size_t>(i)], outline[static_cast<std::size_t>((i + 1) % count)], i});
    }
    std::ranges::stable_sort(lines,
                             [](const ShapeLine& a, const ShapeLine& b) { return a.Length() > b.Length(); });
    std::vector<ShapeLineList> lists;
    for (const ShapeLine& line : lines) {
        const Point2D direction = line.Vector();
        auto slot = std::ranges::find_if(lists, [&](const ShapeLineList& list) {
            return 1.0 - Point2D::Dot(list.Vector(), direction) < ParallelEpsilon;
        });
        if (slot != lists.end()) {
            slot->LineList.push_back(line);
        } else if (lists.size() < 4) {
            lists.push_back({{line}, 0});
        }
    }
    return lists;
}

void SortByPosition(ShapeLineList& list) {
    const Point2D direction = list.Vector();
    std::ranges::sort(list.LineList, [&](const ShapeLine& a, const ShapeLine& b) {
        return Point2D::Dot(a.M(), direction) < Point2D::Dot(b.M(), direction);
    });
}

std::optional<std::vector<CornerBox>> CheckRegulationTurn(std::span<const Point2D> outline, Point2D vector,
                                                          std::span<const ExpectedEdge> expected) {
    const int count = static_cast<int>(outline.size());
    const int k = static_cast<int>(expected.size());
    const auto at = [&](int index) {
        return outline[static_cast<std::size_t>(((index % count) + count) % count)];
    };
    std::vector<CornerBox> boxes;
    long long walked = 0;
    for (int i = 0; i < k; ++i) {
        const ExpectedEdge previous = expected[static_cast<std::size_t>((i + k - 1) % k)];
        const ExpectedEdge current = expected[static_cast<std::size_t>(i)];
        const int gap = ((current.LineNo - previous.LineNo) % count + count) % count;
        walked += gap;
        if (gap == 0 || (gap >= 2 && !current.Curve)) {
            return std::nullopt;
        }
        if (gap == 1) {
            continue;
        }
        const Point2D a = ToFrame(at(previous.LineNo + 1), vector);
        const Point2D b = ToFrame(at(current.LineNo), vector);
        const CornerBox box{Point2D::Minimize(a, b), Point2D::Maximize(a, b)};
        for (int j = previous.LineNo + 2; j < previous.LineNo + gap; ++j) {
            const Point2D p = ToFrame(at(j), vector);
            if (!(p.X > box.Min.X - Calc::Epsilon && p.X < box.Max.X + Calc::Epsilon &&
                  p.Y > box.Min.Y - Calc::Epsilon && p.Y < box.Max.Y + Calc::Epsilon)) {
                return std::nullopt;
            }
        }
        boxes.push_back(box);
    }
    // Exactly once round: the expected edges and the curves between them cover every edge.
    if (walked != count) {
        return std::nullopt;
    }
    return boxes;
}

Point2D AverageAxis(Point2D vector, std::span<const ShapeLine> lines) {
    Point2D sum;
    for (const ShapeLine& line : lines) {
        const Point2D w = line.E - line.S;
        const std::array<Point2D, 4> turns = {w, -w, Point2D(-w.Y, w.X), Point2D(w.Y, -w.X)};
        sum += *std::ranges::max_element(
            turns, [&](Point2D a, Point2D b) { return Point2D::Dot(a, vector) < Point2D::Dot(b, vector); });
    }
    const Point2D unit = sum.UnitVector();
    return unit.IsNear(Calc::Epsilon) ? vector : unit;
}

double DistanceToRing(Point2D p, std::span<const Point2D> ring) {
    const std::size_t n = ring.size();
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        best = std::min(best, DistanceToSegment(p, ring[i], ring[(i + 1) % n]));
    }
    return best;
}

bool FitsOutline(std::span<const Point2D> points, std::span<const Point2D> ring, Point2D vector,
                 std::span<const CornerBox> boxes, bool boxesInside) {
    const Point2DArray shape(ring);
    const auto fits = [&](Point2D p) {
        if (DistanceToRing(p, ring) < FitEpsilon) {
            return true;
        }
        // A rounded corner lies inside the shape, a fillet outside its sharp outline: a corner box
        // spanned by sides that the shape follows only roughly reaches past that.
        if (shape.AlternateContains(p) != boxesInside) {
            return false;
        }
        // Not grown here: a corner only a few thousandths across, grown by the tolerance, would
        // admit points that far outside the shape.
        const Point2D f = ToFrame(p, vector);
        return std::ranges::any_of(boxes, [&](const CornerBox& box) {
            return f.X >= box.Min.X && f.X <= box.Max.X && f.Y >= box.Min.Y && f.Y <= box.Max.Y;
        });
    };
    // Vertices alone do not show a side moved along the shape's own lines (a web off centre has
    // its corners on the flanges' inner faces): the middles of the input's edges must fit too,
    // and the middle of every side of the shape must lie on the input.
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!fits(points[i]) || !fits((points[i] + points[(i + 1) % n]) / 2.0)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (!(DistanceToRing((ring[i] + ring[(i + 1) % ring.size()]) / 2.0, points) < FitEpsilon)) {
            return false;
        }
    }
    return true;
}

} // namespace Ostrel::Math::detail
