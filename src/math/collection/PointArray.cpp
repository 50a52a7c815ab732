// PointArray: construction, list operations, conversion and transformations.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/curve/Line.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include "PointArrayInternal.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <iterator>
#include <limits>
#include <utility>

namespace Ostrel::Math {
PointArray::PointArray(int capacity) {
    if (capacity < 0) {
        throw System::ArgumentOutOfRangeException("capacity");
    }
    points.reserve(static_cast<std::size_t>(capacity));
}

PointArray::PointArray(std::span<const Point> initPoints) : points(initPoints.begin(), initPoints.end()) {}

PointArray::PointArray(std::initializer_list<Point> initPoints) : points(initPoints) {}

PointArray PointArray::Clone() const {
    return *this;
}

void PointArray::Copy(const PointArray& source) {
    if (&source == this) {
        return; // copying a list onto itself leaves it as it is
    }
    points.clear();
    points.insert(points.end(), source.points.begin(), source.points.end());
}

void PointArray::ThrowIndexOutOfRange() {
    throw System::ArgumentOutOfRangeException("index");
}

int PointArray::Capacity() const {
    return detail::SizeToInt(points.capacity());
}

void PointArray::SetCapacity(int value) {
    detail::SetCapacity(points, value);
}

Point PointArray::CenterPoint() const {
    if (points.empty()) {
        return Point::Empty;
    }
    return GetTotalPoint() / static_cast<double>(points.size());
}

Point PointArray::LastPoint() const {
    return points.empty() ? Point::Empty : points.back();
}

void PointArray::SetLastPoint(Point value) {
    if (points.empty()) {
        points.push_back(value);
    } else {
        points.back() = value;
    }
}

void PointArray::Add(std::span<const Point> ar) {
    detail::InsertRange(points, points.size(), ar);
}

void PointArray::Add(const PointArray& ar) {
    Add(std::span<const Point>(ar.points));
}

namespace {

// Inserts `p` before the first point whose coordinate (read by `get`) is at
// least p's, so that equal points end up with the newest first.
template <typename Get>
void InsertSorted(std::vector<Point>& points, Point p, Get get) {
    const double key = get(p);
    const auto at = std::find_if(points.begin(), points.end(), [&](Point q) { return get(q) >= key; });
    points.insert(at, p);
}

} // namespace

void PointArray::AddXSort(Point p) {
    InsertSorted(points, p, [](Point q) { return q.X; });
}

void PointArray::AddYSort(Point p) {
    InsertSorted(points, p, [](Point q) { return q.Y; });
}

void PointArray::AddZSort(Point p) {
    InsertSorted(points, p, [](Point q) { return q.Z; });
}

void PointArray::Insert(int index, Point p) {
    const std::size_t at = CheckedIndex(index, points.size() + 1);
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), p);
}

void PointArray::Insert(int index, std::span<const Point> ar) {
    detail::InsertRange(points, CheckedIndex(index, points.size() + 1), ar);
}

void PointArray::Insert(int index, const PointArray& ar) {
    Insert(index, std::span<const Point>(ar.points));
}

void PointArray::Clear() {
    points.clear();
}

void PointArray::TrimExcess() {
    points.shrink_to_fit();
}

void PointArray::RemoveAt(int index) {
    const std::size_t at = CheckedIndex(index, points.size());
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
}

void PointArray::RemoveRange(int index, int count) {
    detail::RemoveRange(points, index, count);
}

std::vector<Point> PointArray::ToArray() const {
    return points;
}

std::vector<System::Drawing::PointF> PointArray::ToArray2D() const {
    std::vector<System::Drawing::PointF> result;
    result.reserve(points.size());
    for (const Point& p : points) {
        result.push_back({detail::NarrowToFloat(p.X), detail::NarrowToFloat(p.Y)});
    }
    return result;
}

std::vector<Line> PointArray::ToLines(bool close) const {
    std::vector<Line> lines;
    if (points.size() < 2) {
        return lines;
    }
    lines.reserve(points.size());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        lines.emplace_back(points[i], points[i + 1]);
    }
    if (close && points.size() >= 3) {
        lines.emplace_back(points.back(), points.front());
    }
    return lines;
}

PointArray PointArray::GetReverse() const {
    PointArray result;
    result.points.assign(points.rbegin(), points.rend());
    return result;
}

void PointArray::Reverse() {
    std::reverse(points.begin(), points.end());
}

void PointArray::Reverse(bool x, bool y, bool z) {
    for (Point& p : points) {
        p.Reverse(x, y, z);
    }
}

void PointArray::Move(Point vector) {
    for (Point& p : points) {
        p += vector;
    }
}

PointArray& PointArray::operator+=(Point p) {
    Move(p);
    return *this;
}

PointArray operator+(const PointArray& ary, Point p) {
    PointArray result = ary;
    result.Move(p);
    return result;
}

PointArray operator-(const PointArray& ary, Point p) {
    PointArray result = ary;
    result.Move(-p);
    return result;
}

void PointArray::Rotate(const Matrix& mat) {
    for (Point& p : points) {
        p = p * mat;
    }
}

PointArray& PointArray::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void PointArray::Scale(double scale) {
    for (Point& p : points) {
        p *= scale;
    }
}

PointArray& PointArray::operator*=(double s) {
    Scale(s);
    return *this;
}

void PointArray::Scale(double xscale, double yscale, double zscale) {
    for (Point& p : points) {
        p.Scale(xscale, yscale, zscale);
    }
}

void PointArray::ZClear() {
    ZClear(0.0);
}

void PointArray::ZClear(double z) {
    for (Point& p : points) {
        p.Z = z;
    }
}

PointArray PointArray::GetZClear(double z) const {
    PointArray result = *this;
    result.ZClear(z);
    return result;
}

void PointArray::Sort(Point vector) {
    // Each position is worked out once. A NaN position compares as "greater"
    // both ways in `PointComparer`, which is no ordering a sort may be given;
    // such points go last instead.
    struct Keyed {
        double key;
        Point point;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(points.size());
    for (const Point& p : points) {
        keyed.push_back({p.ComponentsOfVector(vector), p});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (std::isnan(a.key)) {
            return false;
        }
        return std::isnan(b.key) || a.key < b.key;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        points[i] = keyed[i].point;
    }
}

} // namespace Ostrel::Math
