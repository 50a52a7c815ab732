#pragma once

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/vector/Point.h"

#include <vector>

namespace Ostrel::Math {

/// A polyline whose vertices carry a corner radius (0 for a sharp corner).
///
/// The vertices and the radii are two parallel lists that every member changes
/// together, so they always have the same length. A value type: a copy is a deep
/// copy, a move is cheap. An index outside the list raises
/// `System::ArgumentOutOfRangeException`. Not synchronised: one thread at a time.
class PointRArray {
public:
    /// An empty list.
    PointRArray() = default;

    /// The number of vertices.
    [[nodiscard]] int Count() const;
    /// The vertex point at `index` (its radius is read with `Radius`).
    [[nodiscard]] Point& operator[](int index);
    /// The vertex point at `index`.
    [[nodiscard]] const Point& operator[](int index) const;
    /// The radius at vertex `index`.
    [[nodiscard]] double Radius(int index) const;
    /// The vertex points themselves, not a copy.
    ///
    /// Read-only: editing this list could change its length without the radii, so points
    /// are changed through `operator[]` and the members of this class.
    [[nodiscard]] const Math::PointArray& PointArray() const;

    /// Appends vertex `p` with radius `r`.
    void Add(Point p, double r);
    /// Appends the vertices and radii of `p` in order (`p` may be this list).
    void Add(const PointRArray& p);
    /// Inserts vertex `p` with radius `r` before `index` (`index` = `Count()` appends).
    void Insert(int index, Point p, double r);
    /// Removes the vertex at `index` with its radius.
    void RemoveAt(int index);

    /// Removes consecutive vertices near each other (3D, per component, `epsilon`): of two
    /// such, the earlier goes when the later has a radius greater than 0, else the later.
    /// The survivor is then compared with the vertex after it.
    void RemoveNearPoint(double epsilon = 0.001);
    /// `RemoveNearPoint(epsilon)`, then removes every vertex lying on the segment between its
    /// neighbours (`Line::IsOnLine` with `epsilon`), whatever its radius. After a removal the
    /// next vertex is tested against the same preceding one.
    void RemoveOnLinePoint(double epsilon = 0.001);

private:
    /// Copies vertex `from` and its radius over vertex `to`.
    void SetVertex(int to, int from);
    /// Keeps the first `count` vertices and radii.
    void Truncate(int count);

    Math::PointArray points;
    std::vector<double> radiusList;
};

} // namespace Ostrel::Math
