// Point2DArray::DivideTriangle: ear clipping over a linked ring of the vertices,
// with the chain tests of each ear narrowed to the edges an edge tree finds near
// its diagonal, and an exact triangulation where the tolerance-based test stalls.
#include "ostrel/math/collection/Point2DArray.h"

#include "ostrel/math/core/Calc.h"

#include "ExactOrientation.h"
#include "Point2DArrayTriangulationCheck.h"
#include "Point2DArrayTriangulationExact.h"
#include "Point2DArrayTriangulationRing.h"
#include "Point2DArrayTriangulationTree.h"
#include "SegmentFrame.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math {

namespace {

constexpr double E = Calc::Epsilon;

// The largest list whose vertex indices fit the 16-bit result.
constexpr int MaximumCount = 32767;

enum class EarResult { Cut, Keep, Drop };

// The frame of a candidate ear's diagonal A → C with the inward normals of the
// triangle's sides A → B and B → C; C sits at (L, 0).
struct EarFrame {
    detail::SegmentFrame Frame;
    Point2D NormalAB;
    Point2D NormalBC;

    static double Dot(Point2D u, Point2D v) { return u.Y * v.Y + u.X * v.X; } // as Point2D::Dot

    // Whether the chain segment p → q touches the open diagonal, or enters the
    // triangle at one of its corners A or C.
    [[nodiscard]] bool Blocks(Point2D pWorld, Point2D qWorld) const {
        const Point2D p = Frame.Map(pWorld);
        const Point2D q = Frame.Map(qWorld);
        if (p.Y > -E && q.Y > -E) {
            return false; // wholly on the far side of the diagonal
        }
        double x = 0.0;
        Point2D r;
        if (p.Y >= E || q.Y >= E) {
            x = p.X - (q.X - p.X) * p.Y / (q.Y - p.Y);
            r = p.Y >= 0.0 ? q : p;
        } else if (p.Y <= -E && q.Y <= -E) {
            return false;
        } else if (p.Y <= -E && std::abs(q.Y) < E) {
            x = q.X;
            r = p;
        } else if (std::abs(p.Y) < E && q.Y <= -E) {
            x = p.X;
            r = q;
        } else {
            return false; // a coordinate is not a number
        }
        const double l = Frame.L;
        if (E <= x && x <= l - E) {
            return true;
        }
        if (x <= -E || x >= l + E) {
            return false;
        }
        if (x > E) {
            return Dot(NormalBC, r - Point2D(l, 0.0)) > E;
        }
        if (x <= E) {
            return Dot(NormalAB, r) > E;
        }
        return false;
    }
};

template <typename Index>
class EarClipper {
public:
    explicit EarClipper(std::span<const Point2D> points)
        : points_(points), ring_(static_cast<std::int32_t>(points.size())), tree_(points, ring_) {}

    /// The triangles the tolerance-based procedure cuts; `Remaining()` tells whether it
    /// stalled (three or more entries left).
    std::vector<Index> Run() {
        result_.reserve(3 * (points_.size() - 2));
        bool productive = true;
        while (productive && ring_.Count >= 3) {
            productive = false;
            // Boxes drawn round the entries that remain keep later passes, whose edges
            // are the longer diagonals left by earlier ones, as quick as the first.
            if (2 * ring_.Count < treeEntries_) {
                tree_ = detail::TriangulationTree(points_, ring_);
                treeEntries_ = ring_.Count;
            }
            if (!Pass(productive)) {
                break;
            }
        }
        return std::move(result_);
    }

    [[nodiscard]] std::int32_t Remaining() const { return ring_.Count; }

private:
    // One pass over the positions i = 0, 1, … of the shrinking ring; false when fewer
    // than 3 entries remain. Each step either removes an entry or moves i on, so a
    // pass takes at most twice the entries it started with.
    //
    // The edge from A to its successor is excluded from every test made at A, so
    // after a cut it enters the tree only when the pass moves on from A: a run of
    // cuts at one A (a fan) does not register each of its diagonals.
    bool Pass(bool& productive) {
        std::int32_t a = ring_.Head;
        bool pending = false;
        for (std::int32_t i = 0; i < ring_.Count;) {
            const std::int32_t b = ring_.Next[a];
            const EarResult r = Test(a, b, ring_.Next[b]);
            if (r == EarResult::Keep) {
                if (pending) {
                    tree_.Insert(a);
                    pending = false;
                }
                a = ring_.Next[a];
                ++i;
                continue;
            }
            if (r == EarResult::Cut) {
                result_.push_back(static_cast<Index>(a));
                result_.push_back(static_cast<Index>(b));
                result_.push_back(static_cast<Index>(ring_.Next[b]));
                productive = true;
            }
            // Removing position 0 (i is the last position) shifts A down by one.
            const bool wrapped = b == ring_.Head;
            if (!pending) {
                tree_.Remove(a);
            }
            tree_.Remove(b);
            ring_.Remove(b);
            if (ring_.Count < 3) {
                return false;
            }
            pending = true;
            if (wrapped) {
                --i;
            }
        }
        if (pending) {
            tree_.Insert(a);
        }
        return true;
    }

    [[nodiscard]] EarResult Test(std::int32_t a, std::int32_t b, std::int32_t c) {
        const Point2D pa = points_[a];
        const Point2D pc = points_[c];
        if (std::abs(pa.X - pc.X) < E && std::abs(pa.Y - pc.Y) < E) { // (pa − pc).IsNear(E)
            return EarResult::Drop;
        }
        const detail::SegmentFrame frame(pa, pc);
        const Point2D pb = frame.Map(points_[b]);
        if (pb.Y >= E) {
            return EarResult::Keep; // reflex
        }
        if (-E < pb.Y && pb.Y < E) {
            return EarResult::Drop; // on the diagonal's line
        }
        const EarFrame ear{frame, {-pb.Y, pb.X}, {pb.Y, frame.L - pb.X}};
        return TouchesChain(ear, a, b, c) ? EarResult::Keep : EarResult::Cut;
    }

    // Whether a segment of the chain C → V1 → … → Vm → A blocks the ear. Only a segment
    // that reaches within about E of the diagonal A–C can (its contact with the
    // diagonal's line lies between −E and L + E, within E of the line), so the tree is
    // asked for the edges within 2E of it, plus an allowance for rounding; the two
    // chain ends at C and A always qualify and are tested first; (A, B) and (B, C) are
    // not part of the chain.
    [[nodiscard]] bool TouchesChain(const EarFrame& ear, std::int32_t a, std::int32_t b, std::int32_t c) {
        const std::int32_t beforeA = ring_.Prev[a];
        const auto blocks = [&](std::int32_t edge) {
            return ear.Blocks(points_[edge], points_[ring_.Next[edge]]);
        };
        if (blocks(c) || (beforeA != c && blocks(beforeA))) {
            return true;
        }
        const Point2D pa = points_[a];
        const Point2D pc = points_[c];
        if (!tree_.IsIndexed(pa) || !tree_.IsIndexed(pc)) {
            for (std::int32_t v = ring_.Next[c]; v != beforeA && v != a; v = ring_.Next[v]) {
                if (blocks(v)) {
                    return true;
                }
            }
            return false;
        }
        const double reach = 2.0 * E + tree_.RoundingAllowance();
        return tree_.AnyNearSegment(a, c, {-ear.Frame.S, ear.Frame.C}, reach, [&](std::int32_t edge) {
            return edge != a && edge != b && edge != c && edge != beforeA && blocks(edge);
        });
    }

    std::span<const Point2D> points_;
    detail::TriangulationRing ring_;
    detail::TriangulationTree tree_;
    std::int32_t treeEntries_ = ring_.Count;
    std::vector<Index> result_;
};

bool AllFinite(std::span<const Point2D> points) {
    return std::all_of(points.begin(), points.end(),
                       [](Point2D p) { return std::isfinite(p.X) && std::isfinite(p.Y); });
}

// Twice the shoelace area, positive counter-clockwise.
double TwiceSignedArea(std::span<const Point2D> points) {
    double sum = 0.0;
    const Point2D o = points[0];
    for (std::size_t k = 1; k + 1 < points.size(); ++k) {
        const Point2D u = points[k] - o;
        const Point2D v = points[k + 1] - o;
        sum += u.X * v.Y - u.Y * v.X;
    }
    return sum;
}

double PerimeterBelow(std::span<const Point2D> points) {
    double sum = 0.0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const Point2D d = points[k + 1 < points.size() ? k + 1 : 0] - points[k];
        sum += std::max(std::abs(d.X), std::abs(d.Y));
    }
    return sum;
}

double Perimeter(std::span<const Point2D> points) {
    double sum = 0.0;
    for (std::size_t k = 0; k < points.size(); ++k) {
        sum += points[k].Distance(points[k + 1 < points.size() ? k + 1 : 0]);
    }
    return sum;
}

// Whether twice an area is at most that of slivers the tolerance wide along the
// ring's outline. The sum of max(|dx|, |dy|) over the edges is at most the
// perimeter: where it already bounds the area the square roots are not needed.
bool WithinSlivers(std::span<const Point2D> points, double twiceArea) {
    return twiceArea <= 2.0 * E * PerimeterBelow(points) || twiceArea <= 2.0 * E * Perimeter(points);
}

// Whether the triangles' areas add up to the ring's, within the slivers up to the
// tolerance wide along its outline that the tolerance-based cuts may skip or overlap.
template <typename Index>
bool CoversArea(std::span<const Point2D> points, const std::vector<Index>& triangles) {
    double sum = 0.0;
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        const Point2D a = points[triangles[k]];
        const Point2D u = points[triangles[k + 1]] - a;
        const Point2D v = points[triangles[k + 2]] - a;
        sum += u.X * v.Y - u.Y * v.X;
    }
    return WithinSlivers(points, std::abs(sum - TwiceSignedArea(points)));
}

// A distance far above the rounding of a few operations on the coordinates and far
// below the tolerance.
double RoundingReach(std::span<const Point2D> points) {
    double scale = 0.0;
    for (const Point2D p : points) {
        scale = std::max({scale, std::abs(p.X), std::abs(p.Y)});
    }
    return std::min(scale * 0x1p-30, 1e-3 * E);
}

// The triangles that keep a positive area in the given coordinates (slivers a
// snapped reading made may not).
template <typename Index>
std::vector<Index> Positive(std::span<const Point2D> points, const std::vector<std::int32_t>& triangles) {
    std::vector<Index> result;
    for (std::size_t k = 0; k + 2 < triangles.size(); k += 3) {
        if (detail::ExactOrientation(points[triangles[k]], points[triangles[k + 1]],
                                     points[triangles[k + 2]]) > 0) {
            result.insert(result.end(),
                          {static_cast<Index>(triangles[k]), static_cast<Index>(triangles[k + 1]),
                           static_cast<Index>(triangles[k + 2])});
        }
    }
    return result;
}

// The triangles that lie in the region of a ring that crosses itself (winding not 0
// at the centroid, no edge through the inside).
template <typename Index, typename Cut>
std::vector<Index> InRegion(std::span<const Point2D> points, const std::vector<Cut>& cut) {
    std::vector<Index> result;
    for (std::size_t k = 0; k + 2 < cut.size(); k += 3) {
        if (detail::TriangleInRegion(points, points[cut[k]], points[cut[k + 1]], points[cut[k + 2]])) {
            result.insert(result.end(), {static_cast<Index>(cut[k]), static_cast<Index>(cut[k + 1]),
                                         static_cast<Index>(cut[k + 2])});
        }
    }
    return result;
}

// Where the tolerance-based procedure stalls its cuts are not kept: it can stall on
// a ring that runs along itself after cutting triangles outside it. The ring is
// triangulated again exactly (a clockwise one gives nothing: its ears lie outside
// it). Where that leaves area uncovered and the ring crosses itself, only the
// procedure's triangles that lie in the ring's region are kept.
template <typename Index>
std::vector<Index> CompleteStalled(std::span<const Point2D> points, const std::vector<Index>& cut) {
    std::vector<Index> result;
    if (!(TwiceSignedArea(points) > 0.0)) {
        return result;
    }
    std::vector<std::int32_t> exact;
    if (detail::ExactTriangulate(points, 0.0, exact) && CoversArea(points, exact)) {
        result.assign(exact.begin(), exact.end());
        return result;
    }
    // Touches blurred by rounding (a rotated drawing) read as touches.
    std::vector<std::int32_t> snapped;
    if (detail::ExactTriangulate(points, RoundingReach(points), snapped) && CoversArea(points, snapped)) {
        return Positive<Index>(points, snapped);
    }
    // What remains of either cover is kept where it lies in the ring's region: the
    // exact one where the ring has no crossings (it may run along itself, covering a
    // stretch twice), the procedure's where it has.
    if (!detail::RingCrossesItself(points)) {
        return InRegion<Index>(points, exact);
    }
    return InRegion<Index>(points, cut);
}

// Whether every cut triangle turns counter-clockwise, as the ear test's frame says:
// that frame's rounding stays far below the tolerance up to coordinates of 2^36,
// beyond which each triangle's turn is checked exactly.
template <typename Index>
bool CutsArePositive(std::span<const Point2D> points, const std::vector<Index>& cut) {
    constexpr double Exact = 0x1p36;
    const bool small = std::all_of(points.begin(), points.end(), [](Point2D p) {
        return std::abs(p.X) <= Exact && std::abs(p.Y) <= Exact;
    });
    if (small) {
        return true;
    }
    for (std::size_t k = 0; k + 2 < cut.size(); k += 3) {
        if (detail::ExactOrientation(points[cut[k]], points[cut[k + 1]], points[cut[k + 2]]) <= 0) {
            return false;
        }
    }
    return true;
}

template <typename Index>
std::vector<Index> Divide(std::span<const Point2D> points) {
    if (points.size() < 3 || !AllFinite(points)) {
        return {};
    }
    EarClipper<Index> clipper(points);
    std::vector<Index> cut = clipper.Run();
    // A finished run whose triangles do not add up to the ring's area (it runs along
    // itself in one direction, covering a stretch twice) is completed as a stalled
    // one. Where they do, the run stands on any ring, crossing or not: every cut and
    // every drop takes its triangle off the ring, so the ring's winding number at a
    // point is the number of cut triangles over it plus a signed count of the
    // dropped slivers over it. The cut triangles, all counter-clockwise, therefore
    // reach where the winding is 0 only within dropped slivers, each within the
    // tolerance of a diagonal's line.
    if (clipper.Remaining() < 3 && CoversArea(points, cut) && CutsArePositive(points, cut)) {
        return cut;
    }
    return CompleteStalled(points, cut);
}

} // namespace

std::vector<std::int16_t> Point2DArray::DivideTriangle() const {
    if (points.size() > static_cast<std::size_t>(MaximumCount)) {
        return {};
    }
    return Divide<std::int16_t>(points);
}

std::vector<std::int32_t> Point2DArray::DivideTriangle32() const {
    if (points.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() / 4)) {
        return {};
    }
    return Divide<std::int32_t>(points);
}

} // namespace Ostrel::Math
