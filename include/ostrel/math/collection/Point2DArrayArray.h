#pragma once

#include "ostrel/math/collection/Point2DArray.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace Ostrel::Math {

/// A list of plan polygons (`Point2DArray`), as the region operations take and
/// return them.
///
/// Holds its polygons by value: a polygon added to the list is the list's own, so
/// a later change to the caller's polygon is not seen by the list, nor the other
/// way round. The single-polygon `Add` and `Insert` take the polygon by value
/// (move it in to avoid a copy); the overloads that take several polygons copy
/// them, `Add(const Point2DArrayArray&)` too. A copy of the list is a deep copy
/// (`Clone()` and `Copy` also make one), a move is cheap. An index outside the
/// list raises `System::ArgumentOutOfRangeException`. Not synchronised: one thread
/// at a time.
class Point2DArrayArray {
public:
    using iterator = std::vector<Point2DArray>::iterator;             ///< Iterator over the polygons.
    using const_iterator = std::vector<Point2DArray>::const_iterator; ///< Read-only iterator.

    /// An empty list.
    Point2DArrayArray() = default;
    /// The polygons of `source` in order (moved in).
    explicit Point2DArrayArray(std::vector<Point2DArray> source);
    /// The given polygons in order (copied).
    Point2DArrayArray(std::initializer_list<Point2DArray> source);

    /// A copy of this list and of all its polygons.
    [[nodiscard]] Point2DArrayArray Clone() const;
    /// Replaces the contents by copies of the polygons of `source` (copying a list onto
    /// itself changes nothing).
    void Copy(const Point2DArrayArray& source);

    /// The number of polygons.
    [[nodiscard]] int Count() const;
    /// The polygon at `index`.
    [[nodiscard]] Point2DArray& operator[](int index);
    /// The polygon at `index`.
    [[nodiscard]] const Point2DArray& operator[](int index) const;

    /// Iterator to the first polygon.
    [[nodiscard]] iterator begin() { return pointsList.begin(); }
    /// Iterator past the last polygon.
    [[nodiscard]] iterator end() { return pointsList.end(); }
    /// Iterator to the first polygon.
    [[nodiscard]] const_iterator begin() const { return pointsList.begin(); }
    /// Iterator past the last polygon.
    [[nodiscard]] const_iterator end() const { return pointsList.end(); }

    /// Whether both lists hold exactly equal polygons in the same order.
    friend bool operator==(const Point2DArrayArray&, const Point2DArrayArray&) = default;

    /// Appends `ar`.
    void Add(Point2DArray ar);
    /// Appends copies of the polygons of `arArray` in order.
    void Add(std::span<const Point2DArray> arArray);
    /// Appends copies of the polygons of `arArray` in order (`arArray` may be this list).
    void Add(const Point2DArrayArray& arArray);
    /// Inserts `ar` before `index` (`index` = `Count()` appends).
    void Insert(int index, Point2DArray ar);
    /// Inserts copies of the polygons of `arArray` before `index`, keeping their order.
    void Insert(int index, std::span<const Point2DArray> arArray);
    /// Inserts copies of the polygons of `arArray` before `index`, keeping their order
    /// (`arArray` may be this list).
    void Insert(int index, const Point2DArrayArray& arArray);
    /// Removes the polygon at `index`.
    void RemoveAt(int index);
    /// Removes every polygon.
    void Clear();

    /// Whether some polygon is the same ring as `ar` within 0.001, started at any vertex and
    /// run in the same direction (`Point2DArray::IsNear`); false when empty.
    [[nodiscard]] bool Contains(const Point2DArray& ar) const;
    /// The rings of all polygons: for each polygon in order, its outline and bridged holes
    /// (`Point2DArray::GetOpeningBoundaries`); empty when the list is empty.
    [[nodiscard]] Point2DArrayArray GetOpeningBoundaryData() const;

    /// A copy of the polygons in order.
    [[nodiscard]] std::vector<Point2DArray> ToArray() const;
    /// A copy of the polygons in order.
    [[nodiscard]] std::vector<Point2DArray> ToList() const;

private:
    std::vector<Point2DArray> pointsList;
};

} // namespace Ostrel::Math
