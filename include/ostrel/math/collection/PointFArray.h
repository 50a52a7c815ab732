#pragma once

#include "ostrel/math/vector/PointF.h"
#include "ostrel/platform/drawing/PointF.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace Ostrel::Math {

/// A list of single-precision 3D points (`PointF`), as the lightweight drawing
/// paths use it.
///
/// A value type: a copy is a deep copy (`Clone()` also makes one), a move is
/// cheap. Order matters and duplicates are allowed. Near tests use `Calc::EpsilonF`.
/// An index outside the list raises `System::ArgumentOutOfRangeException`. Not
/// synchronised: one thread at a time.
class PointFArray {
public:
    using iterator = std::vector<PointF>::iterator;             ///< Iterator over the points.
    using const_iterator = std::vector<PointF>::const_iterator; ///< Read-only iterator.

    /// An empty list.
    PointFArray() = default;
    /// An empty list with room for `capacity` points (a negative capacity raises).
    explicit PointFArray(int capacity);
    /// The given points in order.
    explicit PointFArray(std::span<const PointF> initPoints);
    /// The given points in order.
    PointFArray(std::initializer_list<PointF> initPoints);

    /// A copy of this list (its capacity is its count).
    [[nodiscard]] PointFArray Clone() const;
    /// Replaces the contents by those of `source` (copying a list onto itself changes nothing).
    void Copy(const PointFArray& source);

    /// The number of points.
    [[nodiscard]] int Count() const;
    /// The point at `index`.
    [[nodiscard]] PointF& operator[](int index);
    /// The point at `index`.
    [[nodiscard]] const PointF& operator[](int index) const;
    /// The sum of the points divided by their count, both in single precision; `PointF::Empty`
    /// when empty.
    [[nodiscard]] PointF CenterPoint() const;

    /// Iterator to the first point.
    [[nodiscard]] iterator begin() { return points.begin(); }
    /// Iterator past the last point.
    [[nodiscard]] iterator end() { return points.end(); }
    /// Iterator to the first point.
    [[nodiscard]] const_iterator begin() const { return points.begin(); }
    /// Iterator past the last point.
    [[nodiscard]] const_iterator end() const { return points.end(); }

    /// Whether the counts match and every point equals `source`'s exactly, index by index.
    [[nodiscard]] bool IsEqual(const PointFArray& source) const;
    /// Whether both lists hold exactly equal points in the same order.
    friend bool operator==(const PointFArray&, const PointFArray&) = default;

    /// Appends `p`.
    void Add(PointF p);
    /// Appends the points of `ar` in order.
    void Add(std::span<const PointF> ar);
    /// Appends the points of `ar` in order (`ar` may be this list).
    void Add(const PointFArray& ar);
    /// Inserts `p` before `index` (`index` = `Count()` appends).
    void Insert(int index, PointF p);
    /// Inserts the points of `ar` before `index`, keeping their order.
    void Insert(int index, std::span<const PointF> ar);
    /// Inserts the points of `ar` before `index`, keeping their order (`ar` may be this list).
    void Insert(int index, const PointFArray& ar);
    /// Removes every point.
    void Clear();
    /// Removes the point at `index`.
    void RemoveAt(int index);

    /// Removes each point exactly equal to its predecessor; the last point is not compared
    /// with the first.
    void RemoveContinueSamePoint();
    /// Removes each point whose X and Y equal its predecessor's exactly; the last point is not
    /// compared with the first.
    void RemoveContinueSamePointXY();
    /// Removes every point near an earlier point that stays (`PointF::IsNear`), adjacent or not.
    /// Compares each point with every point kept before it: quadratic in the worst case.
    void RemoveNearPoint();
    /// Orders the points by their single-precision position `PointF::Dot(vector, p − first)`
    /// along `vector` (not normalised), from the first point as it was before sorting.
    ///
    /// An exchange sort, quadratic in the count: for each position in turn, every later point
    /// with a smaller key is swapped into it. Which of several equal keys comes first follows
    /// from that procedure; NaN keys are never swapped.
    void Sort(PointF vector);
    /// Adds `vector` to every point.
    void Move(PointF vector);

    /// A copy of the points.
    [[nodiscard]] std::vector<PointF> ToArray() const;
    /// The X and Y of each point.
    [[nodiscard]] std::vector<System::Drawing::PointF> ToArray2D() const;

private:
    std::vector<PointF> points;
};

} // namespace Ostrel::Math
