#pragma once

// The steps behind `Point2DArray::DivideTwist`: splitting the edges of a self-crossing
// outline at every crossing and touching vertex, choosing how the boundary is separated
// where it meets itself, and walking the simple loops.

#include "ostrel/math/collection/Point2DArray.h"

#include <optional>
#include <vector>

namespace Ostrel::Math::detail {

/// The near tolerance of the self-crossing division, per component.
inline constexpr double TwistEpsilon = 0.001;

/// What the edge a → b adds to the winding number about `p` (+1 crossing the ray towards
/// +X upwards, −1 downwards, else 0), counted with half-open edges and without tolerance,
/// so that a point level with a vertex or a horizontal edge is judged as any other.
[[nodiscard]] inline int WindingStep(Point2D a, Point2D b, Point2D p) {
    const double side = (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
    if (a.Y <= p.Y) {
        return b.Y > p.Y && side > 0.0 ? 1 : 0;
    }
    return b.Y <= p.Y && side < 0.0 ? -1 : 0;
}

/// For each vertex of `c`, the lowest index of the vertices that lie at its place (within
/// the tolerance of each other, chained).
[[nodiscard]] std::vector<int> NearestPlaces(const Point2DArray& c);

/// `c` with every point where a non-adjacent edge crosses an edge, and every vertex that
/// touches an edge, inserted into that edge in order along it, so that each such point
/// occurs on both branches that meet there.
[[nodiscard]] Point2DArray InsertSelfContacts(const Point2DArray& c);

/// The loops of the split outline `c`, as lists of vertex indices of `c`, each passing every
/// point where the boundary meets itself at most once; empty when the boundary meets itself
/// nowhere, one empty loop when it only runs back along itself, and no list when a walk
/// passes a point twice in a way no split separates (no sound division).
[[nodiscard]] std::optional<std::vector<std::vector<int>>> WalkTwistLoops(const Point2DArray& c);

} // namespace Ostrel::Math::detail

namespace Ostrel::Math::detail {

/// The edges of the loops of a divided outline, indexed by horizontal bands so that the
/// winding of all loops about a point, and the edges near a point, are found from the edges
/// whose bands hold it.
class TwistLoopBands {
public:
    /// Indexes the edges of `loops`.
    explicit TwistLoopBands(const std::vector<const Point2DArray*>& loops);

    /// The sum of the windings of all loops about `p`, without tolerance.
    [[nodiscard]] int Winding(Point2D p) const;

    /// The number of loop edges that pass within the tolerance of `p`, counted up to `limit`.
    [[nodiscard]] int EdgesNear(Point2D p, int limit) const;

    /// The indices (in the order given to the constructor) of the loops whose winding
    /// about `p` is not 0, ascending.
    [[nodiscard]] std::vector<int> LoopsAround(Point2D p) const;

private:
    struct Edge {
        Point2D A;
        Point2D B;
        int Loop = 0;
    };

    [[nodiscard]] const std::vector<Edge>& Band(double y) const;

    double bottom = 0.0;
    double height = 1.0;
    std::vector<std::vector<Edge>> bands;
};

} // namespace Ostrel::Math::detail
