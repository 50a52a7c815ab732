// Point2DArray: construction, list operations, conversion and transformations.
#include "ostrel/math/collection/Point2DArray.h"

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/platform/Exceptions.h"

#include "PointArrayInternal.h"

#include <algorithm>
#include <cstddef>

namespace Ostrel::Math {
namespace {

// `fold` applied to every point in turn, starting from the first; `Point2D::Empty`
// for no points.
template <typename Fold>
Point2D Folded(const std::vector<Point2D>& points, Fold fold) {
    if (points.empty()) {
        return Point2D::Empty;
    }
    Point2D result = points.front();
    for (const Point2D p : points) {
        fold(result, p);
    }
    return result;
}

} // namespace

Point2DArray::Point2DArray(int capacity) {
    if (capacity < 0) {
        throw System::ArgumentOutOfRangeException("capacity");
    }
    points.reserve(static_cast<std::size_t>(capacity));
}

Point2DArray::Point2DArray(const PointArray& pts) {
    points.reserve(static_cast<std::size_t>(pts.Count()));
    for (const Point& p : pts) {
        points.emplace_back(p);
    }
}

Point2DArray::Point2DArray(std::span<const Point2D> initPoints)
    : points(initPoints.begin(), initPoints.end()) {}

Point2DArray::Point2DArray(std::initializer_list<Point2D> initPoints) : points(initPoints) {}

Point2DArray Point2DArray::Clone() const {
    return *this;
}

void Point2DArray::Copy(const Point2DArray& ar) {
    if (&ar == this) {
        return; // copying a list onto itself leaves it as it is
    }
    points.assign(ar.points.begin(), ar.points.end());
}

void Point2DArray::ThrowIndexOutOfRange() {
    throw System::ArgumentOutOfRangeException("index");
}

int Point2DArray::Capacity() const {
    return detail::SizeToInt(points.capacity());
}

void Point2DArray::SetCapacity(int value) {
    detail::SetCapacity(points, value);
}

Point2D Point2DArray::CenterPoint() const {
    if (points.empty()) {
        return Point2D::Empty;
    }
    Point2D sum;
    for (const Point2D p : points) {
        sum += p;
    }
    return sum / static_cast<double>(points.size());
}

void Point2DArray::Add(Point2D p) {
    points.push_back(p);
}

void Point2DArray::Add(std::span<const Point2D> ar) {
    detail::InsertRange(points, points.size(), ar);
}

void Point2DArray::Add(const Point2DArray& ar) {
    Add(std::span<const Point2D>(ar.points));
}

void Point2DArray::Add(System::Drawing::PointF p) {
    points.emplace_back(p);
}

void Point2DArray::Add(std::span<const System::Drawing::PointF> ar) {
    points.reserve(points.size() + ar.size());
    for (const System::Drawing::PointF p : ar) {
        points.emplace_back(p);
    }
}

void Point2DArray::Insert(int index, Point2D p) {
    const std::size_t at = detail::CheckedIndex(index, points.size() + 1);
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), p);
}

void Point2DArray::Insert(int index, std::span<const Point2D> ar) {
    detail::InsertRange(points, detail::CheckedIndex(index, points.size() + 1), ar);
}

void Point2DArray::Insert(int index, const Point2DArray& ar) {
    Insert(index, std::span<const Point2D>(ar.points));
}

void Point2DArray::Clear() {
    points.clear();
}

void Point2DArray::TrimExcess() {
    points.shrink_to_fit();
}

void Point2DArray::RemoveAt(int index) {
    const std::size_t at = detail::CheckedIndex(index, points.size());
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
}

void Point2DArray::RemoveRange(int index, int count) {
    detail::RemoveRange(points, index, count);
}

bool Point2DArray::Contains(Point2D point) const {
    return std::any_of(points.begin(), points.end(), [point](Point2D p) { return (p - point).IsNear(); });
}

void Point2DArray::ExceptWith(const Point2DArray& ar) {
    if (&ar == this) {
        points.clear(); // every point is contained in its own list
        return;
    }
    std::erase_if(points, [&ar](Point2D p) { return ar.Contains(p); });
}

std::vector<Point2D> Point2DArray::ToArray() const {
    return points;
}

std::vector<System::Drawing::PointF> Point2DArray::ToPointFArray() const {
    return {points.begin(), points.end()};
}

PointArray Point2DArray::GetPointArray() const {
    PointArray result(Count());
    for (const Point2D p : points) {
        result.Add(p);
    }
    return result;
}

void Point2DArray::Reverse() {
    std::reverse(points.begin(), points.end());
}

void Point2DArray::Reverse(bool x, bool y) {
    for (Point2D& p : points) {
        p.Reverse(x, y);
    }
}

void Point2DArray::Move(Point2D vector) {
    for (Point2D& p : points) {
        p += vector;
    }
}

void Point2DArray::Rotate(double angle) {
    for (Point2D& p : points) {
        p.Rotate(angle);
    }
}

void Point2DArray::Scale(double scale) {
    for (Point2D& p : points) {
        p *= scale;
    }
}

Point2DArray& Point2DArray::operator*=(double s) {
    Scale(s);
    return *this;
}

Point2D Point2DArray::Maximum() const {
    return Folded(points, [](Point2D& result, Point2D p) { result.Maximize(p); });
}

Point2D Point2DArray::Minimum() const {
    return Folded(points, [](Point2D& result, Point2D p) { result.Minimize(p); });
}

int Point2DArray::CorrectIndexByLoop(int index) const {
    if (points.empty()) {
        throw System::ArgumentOutOfRangeException("index");
    }
    // The remainder gives what adding or subtracting `Count()` until the index
    // falls in range gives, in one step however far out the index is.
    const int count = Count();
    const int wrapped = index % count;
    return wrapped < 0 ? wrapped + count : wrapped;
}

} // namespace Ostrel::Math
