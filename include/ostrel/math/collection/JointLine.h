#pragma once

#include "ostrel/math/collection/PointFArray.h"
#include "ostrel/math/vector/PointF.h"

#include <cstddef>
#include <vector>

namespace Ostrel::Math {

/// Chains loose segments into open polylines as they are added.
///
/// Ends meet when they are near (`PointF::IsNear`, `Calc::EpsilonF`). A segment
/// extends at most one polyline, the first in the list that has an end near one of
/// its ends, and then merges it with at most one later polyline that meets the
/// extended end. Polylines before the extended one are not considered for the
/// merge, and a polyline is never closed onto itself. A segment that retraces
/// part of a polyline is not recognised: it is chained on like any other.
///
/// A value type: a copy is a deep copy, a move is cheap. Not synchronised: one
/// thread at a time.
class JointLine {
public:
    /// No polylines.
    JointLine() = default;
    /// The given polylines, in order, as a stored joiner is restored. A polyline of fewer than two
    /// points, which no segment makes, raises `System::ArgumentException`.
    explicit JointLine(std::vector<PointFArray> items);

    /// The polylines themselves, in the order they were started, not a copy.
    [[nodiscard]] const std::vector<PointFArray>& Items() const;

    /// Adds the segment `p1`–`p2`, extending and merging polylines, or starting a new one
    /// when no polyline has an end near `p1` or `p2`.
    void AddLine(PointF p1, PointF p2);
    /// Adds `vector` to every point of every polyline.
    void Move(PointF vector);

private:
    /// Joins onto the front (`atFront`) or the end of polyline `joined` the first later polyline
    /// with an end near it, and removes that polyline from the list.
    void Merge(std::size_t joined, bool atFront);

    std::vector<PointFArray> items;
};

} // namespace Ostrel::Math
