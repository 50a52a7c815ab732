// Fuzzes the plan polygon list: clean-up, orientation, area, containment,
// offset, crossings and ring links. None may crash or hang on duplicates,
// collinear runs, huge or non-finite coordinates, and these must hold:
// - the clean-up members never add points and leave no pair they target; the
//   one-pass straight-run walk removes exactly what the walk removal by removal
//   removes, open and closed;
// - reversing a list keeps its area (up to rounding); whole turns and the
//   clockwise test agree;
// - every finite vertex is on the boundary (`OnEdge`) for `Spatial`;
// - `Expend` gives one point per vertex of the cleaned outline (none for a
//   closed one moved inwards past its inradius, or a simple part inside it where
//   it is pinched apart), with a mitre limit one or two;
// - crossings come in subject order with indices in range, an even number of
//   them, entries and exits alternating;
// - link and triangle tables hold indices in range (or −1 for a link);
// - the ring crossing test gives one answer by the sweep line alone and by edge
//   pairs alone (both exact);
// - the triangles of a simple counter-clockwise polygon cover it: none of
//   negative area, their areas adding up to the polygon's within 0.001 × its
//   perimeter;
// - the triangles of any short ring cover at most 0.001 × its perimeter where its
//   winding number is 0.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/collection/detail/RingCrossing.h"
#include "ostrel/math/core/Calc.h"

#include "FuzzInput.h"
#include "TriangleCoverage.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

namespace {

using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Point2DArrayArray;
using Ostrel::Math::SpatialResult;
using CrossInfo = Point2DArray::CrossInfo;

class Reader : public Ostrel::Fuzz::CoordinateReader {
public:
    using CoordinateReader::CoordinateReader;

    Point2DArray Points(std::size_t limit) {
        Point2DArray points;
        const std::size_t count = Byte() % (limit + 1);
        for (std::size_t i = 0; i < count && !Empty(); ++i) {
            const double x = Coordinate();
            points.Add(Point2D(x, Coordinate()));
        }
        return points;
    }
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool AllFinite(const Point2DArray& points) {
    for (const Point2D p : points) {
        if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
            return false;
        }
    }
    return true;
}

bool SameBits(const Point2DArray& a, const std::vector<Point2D>& b) {
    return a.Count() == static_cast<int>(b.size()) &&
           (b.empty() || std::memcmp(&a[0], b.data(), b.size() * sizeof(Point2D)) == 0);
}

// The straight-run walk done literally, by position and removal by removal.
void LiteralRemoveOnLinePoint(std::vector<Point2D>& p, bool loop, double vectorEpsilon) {
    std::size_t i = loop ? 0 : 2;
    while (i < p.size() && p.size() >= 3) {
        const std::size_t n = p.size();
        const std::size_t a = (i + n - 2) % n;
        const std::size_t b = (i + n - 1) % n;
        const Point2D A = p[a], B = p[b], C = p[i];
        bool remove = (A - B).IsNear(0.001) || (C - B).IsNear(0.001);
        if (!remove) {
            const double d = Point2D::Dot((A - B).UnitVector(), (B - C).UnitVector());
            remove = Ostrel::Math::Calc::IsNearValue(d, 1.0, vectorEpsilon);
        }
        if (remove) {
            p.erase(p.begin() + static_cast<std::ptrdiff_t>(b));
        } else {
            ++i;
        }
    }
}

void CheckCleanUp(const Point2DArray& list, Reader& in) {
    const int count = list.Count();
    const bool loop = (in.Byte() & 1) != 0;
    Point2DArray same = list;
    same.RemoveContinueSamePoint(loop);
    Check(same.Count() <= count);
    for (int i = 1; i < same.Count(); ++i) {
        Check(!(same[i - 1] == same[i]));
    }
    Point2DArray near = list;
    const double epsilon = std::abs(in.Coordinate());
    near.RemoveContinueNearPoint(loop, epsilon);
    Check(near.Count() <= count);
    for (int i = 1; i < near.Count(); ++i) {
        Check(!(near[i - 1] - near[i]).IsNear(epsilon));
    }
    const double vectorEpsilon = in.Coordinate();
    Point2DArray onLine = list;
    onLine.RemoveOnLinePoint(loop, vectorEpsilon);
    std::vector<Point2D> literal = list.ToArray();
    LiteralRemoveOnLinePoint(literal, loop, vectorEpsilon);
    Check(SameBits(onLine, literal));
    Point2DArray prickle = list;
    prickle.RemovePricklePoint(loop);
    Check(prickle.Count() <= count);
}

void CheckOrientationAndArea(const Point2DArray& list) {
    const int turns = list.CheckClockwise();
    if (turns != 0) {
        Check(list.IsClockwise() == (turns < 0));
    }
    const double area = list.GetArea();
    Point2DArray reversed = list;
    reversed.Reverse();
    const double reversedArea = reversed.GetArea();
    if (list.Count() < 3 || !AllFinite(list)) {
        return;
    }
    double magnitude = 0.0;
    for (int i = 0; i < list.Count(); ++i) {
        const Point2D p = list[i];
        const Point2D q = list[(i + 1) % list.Count()];
        magnitude += std::abs(p.X * q.Y) + std::abs(p.Y * q.X);
    }
    if (std::isfinite(magnitude)) {
        Check(area >= 0.0);
        Check(std::abs(area - reversedArea) <= 1e-12 * magnitude + 1e-300);
    }
}

void CheckContainment(const Point2DArray& list, const Point2DArray& other, Point2D p) {
    for (const Point2D v : list) {
        const auto bits = static_cast<std::uint16_t>(list.Spatial(v));
        if (std::isfinite(v.X) && std::isfinite(v.Y)) {
            Check((bits & static_cast<std::uint16_t>(SpatialResult::OnEdge)) != 0);
        }
    }
    (void)list.Spatial(p);
    (void)list.AlternateContains(p);
    (void)list.Spatial(other);
    (void)other.Spatial(list, 0.01);
}

// Whether `part` is a simple ring whose finite vertices lie inside `outline` or on it.
bool IsSimplePartOf(const Point2DArray& part, const Point2DArray& outline) {
    if (Ostrel::Math::detail::RingCrossesItself(std::span<const Point2D>(part.begin(), part.end()))) {
        return false;
    }
    return std::all_of(part.begin(), part.end(),
                       [&outline](Point2D p) { return outline.Spatial(p) != SpatialResult::OutSide; });
}

void CheckOffset(const Point2DArray& list, bool closed, double offset) {
    Point2DArray cleaned = list;
    cleaned.RemoveContinueNearPoint(closed);
    const int minimum = closed ? 3 : 2;
    const int expected = cleaned.Count() >= minimum ? cleaned.Count() : 0;
    const bool inward = closed && offset < 0.0;
    // Moved inwards, a closed outline leaves nothing past its inradius, and where it is
    // pinched apart only simple parts inside it: one of them as the list, several as parts.
    const Point2DArray single = list.Expend(closed, offset);
    Check(single.Count() == expected || (inward && (single.Count() == 0 || IsSimplePartOf(single, cleaned))));
    if (inward) {
        const Point2DArrayArray parts = list.ExpendParts(offset);
        Check(parts.Count() == 1 ? parts[0].Count() == single.Count() : single.Count() == 0);
        for (const Point2DArray& part : parts) {
            Check(parts.Count() == 1 || IsSimplePartOf(part, cleaned));
        }
    }
    // A bevel replaces a corner by two points.
    const Point2DArray bevelled = list.Expend(closed, offset, 2.0);
    const int b = bevelled.Count();
    Check((b >= expected && b <= 2 * expected) || (inward && (b == 0 || IsSimplePartOf(bevelled, cleaned))));
}

void CheckCrossings(const std::vector<CrossInfo>& crossings, int subjectCount, int cutterCount) {
    Check(crossings.size() % 2 == 0);
    for (std::size_t k = 0; k < crossings.size(); ++k) {
        const CrossInfo& c = crossings[k];
        Check(c.Index1 >= 0 && c.Index1 < subjectCount);
        Check(c.Index2 >= 0 && c.Index2 < cutterCount);
        Check(c.Clockwise != crossings[(k + 1) % crossings.size()].Clockwise);
        if (k > 0) {
            const CrossInfo& before = crossings[k - 1];
            Check(before.Index1 < c.Index1 || (before.Index1 == c.Index1 && !(c.Ratio1 < before.Ratio1)));
        }
    }
}

// The link table with the partner of each edge found by trying every later edge
// in turn, against which the bucketed search is compared.
std::vector<std::int16_t> PlainEndIndexOfLine(const Point2DArray& p) {
    const int n = p.Count();
    std::vector<int> next(n), prev(n);
    for (int i = 0; i < n; ++i) {
        next[i] = (i + 1) % n;
        prev[i] = (i + n - 1) % n;
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; next[i] >= 0 && j < n; ++j) {
            const int ni = next[i], nj = next[j];
            if (nj < 0 || !p[i].IsNear(p[nj]) || !p[ni].IsNear(p[j])) {
                continue;
            }
            const int pi = prev[i], pj = prev[j];
            next[i] = next[j] = prev[i] = prev[j] = -1;
            if (pi >= 0 && next[pi] >= 0) {
                next[pi] = nj;
                prev[nj] = pi;
            }
            if (pj >= 0 && next[pj] >= 0) {
                next[pj] = ni;
                prev[ni] = pj;
            }
        }
    }
    bool anyRing = false;
    for (const int k : next) {
        anyRing = anyRing || k >= 0;
    }
    for (int i = 0; i < n && !anyRing; ++i) {
        next[i] = (i + 1) % n;
    }
    return {next.begin(), next.end()};
}

// The turn a → b → c, read as straight when within a margin far above the
// rounding: the simplicity test below errs towards "not simple".
int Turn(Point2D a, Point2D b, Point2D c) {
    const double t = (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X);
    const double margin = 1e-9 * (a.Distance(b) + 1.0) * (a.Distance(c) + 1.0);
    return (t > margin) - (t < -margin);
}

// Whether c lies in the box of a–b, widened by the same kind of margin.
bool Between(Point2D a, Point2D b, Point2D c) {
    const double m = 1e-7 * (1.0 + std::max({std::abs(a.X), std::abs(a.Y), std::abs(b.X), std::abs(b.Y)}));
    return std::min(a.X, b.X) - m <= c.X && c.X <= std::max(a.X, b.X) + m && std::min(a.Y, b.Y) - m <= c.Y &&
           c.Y <= std::max(a.Y, b.Y) + m;
}

bool SegmentsMeet(Point2D a, Point2D b, Point2D c, Point2D d) {
    const int abc = Turn(a, b, c);
    const int abd = Turn(a, b, d);
    const int cda = Turn(c, d, a);
    const int cdb = Turn(c, d, b);
    if (abc * abd < 0 && cda * cdb < 0) {
        return true;
    }
    return (abc == 0 && Between(a, b, c)) || (abd == 0 && Between(a, b, d)) ||
           (cda == 0 && Between(c, d, a)) || (cdb == 0 && Between(c, d, b));
}

// A polygon whose edges meet only where neighbours share an end, with finite
// coordinates of moderate size and no edge shorter than the tolerance.
bool IsSimple(const Point2DArray& list) {
    const int n = list.Count();
    if (n < 3) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        const Point2D a = list[i];
        const Point2D b = list[(i + 1) % n];
        if (!(std::abs(a.X) < 1e6 && std::abs(a.Y) < 1e6) || a.Distance(b) < 0.01) {
            return false;
        }
        for (int j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            const Point2D c = list[j];
            const Point2D d = list[(j + 1) % n];
            if (neighbours) {
                // Only the shared end; a neighbour folding back along the edge overlaps it.
                const Point2D far = j == i + 1 ? d : c;
                const Point2D near = j == i + 1 ? a : b;
                if (Turn(a, b, far) == 0 && Between(a, b, far)) {
                    return false;
                }
                if (Turn(c, d, near) == 0 && Between(c, d, near)) {
                    return false;
                }
                continue;
            }
            if (SegmentsMeet(a, b, c, d)) {
                return false;
            }
        }
    }
    return true;
}

void CheckCoverage(const Point2DArray& list, const std::vector<std::int16_t>& triangles) {
    if (!IsSimple(list) || list.IsClockwise()) {
        return;
    }
    Check(Ostrel::Fuzz::CoversPolygon(list, triangles));
}

// The triangles of any ring, crossing or not, lie where its winding number is not 0,
// up to slivers of the tolerance; the area outside is measured exactly, so only on
// short rings of moderate coordinates.
void CheckRegion(const Point2DArray& list, const std::vector<std::int16_t>& triangles) {
    constexpr int MaximumCount = 12;
    const int n = list.Count();
    double extent = 0.0;
    double perimeter = 0.0;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(list[i].X) || !std::isfinite(list[i].Y)) {
            return;
        }
        extent = std::max({extent, std::abs(list[i].X), std::abs(list[i].Y)});
        perimeter += list[i].Distance(list[(i + 1) % n]);
    }
    if (n > MaximumCount || extent > 1e6) {
        return;
    }
    double outside = 0.0;
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        outside += Ostrel::Fuzz::AreaOutsideRegion(list, list[triangles[k]], list[triangles[k + 1]],
                                                   list[triangles[k + 2]]);
    }
    Check(outside <= 0.001 * perimeter + 1e-9 * extent * extent);
}

void CheckLinksAndTriangles(const Point2DArray& list) {
    const int count = list.Count();
    const std::vector<std::int16_t> links = list.GetEndIndexOfLine();
    Check(links == PlainEndIndexOfLine(list));
    for (const std::int16_t next : links) {
        Check(next >= -1 && next < count);
    }
    const std::vector<std::int16_t> triangles = list.DivideTriangle();
    Check(triangles.size() % 3 == 0);
    for (const std::int16_t index : triangles) {
        Check(index >= 0 && index < count);
    }
    CheckCoverage(list, triangles);
    CheckRegion(list, triangles);
}

void CheckVertexTests(const Point2DArray& list, Reader& in, Point2D p) {
    if (list.Count() == 0) {
        return;
    }
    const int raw = static_cast<int>(in.Byte()) - 128;
    const int index = list.CorrectIndexByLoop(raw * 1000003);
    Check(index >= 0 && index < list.Count());
    (void)list.IsLeft(index, p);
    (void)list.IsCross(index, p);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const bool closed = (in.Byte() & 1) != 0;
    const Point2DArray list = in.Points(48);
    const Point2DArray other = in.Points(24);
    const double x = in.Coordinate();
    const Point2D p(x, in.Coordinate());
    const Point2D vector(in.Coordinate(), in.Coordinate());

    CheckCleanUp(list, in);
    CheckOrientationAndArea(list);
    const std::span<const Point2D> ring(list.begin(), list.end());
    Check(Ostrel::Math::detail::RingCrossesItself(ring, 0) ==
          Ostrel::Math::detail::RingCrossesItself(ring, SIZE_MAX));
    CheckContainment(list, other, p);
    CheckOffset(list, closed, in.Coordinate());
    CheckCrossings(list.GetCrossInfo(other), list.Count(), other.Count());
    CheckCrossings(list.GetCrossInfo(p, vector), list.Count(), 1);
    CheckLinksAndTriangles(list);
    CheckVertexTests(list, in, p);
    return 0;
}
