// PointFArray: the single-precision point list.
#include "ostrel/math/collection/PointFArray.h"

#include "ostrel/platform/Exceptions.h"

#include "PointArrayInternal.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace Ostrel::Math {

PointFArray::PointFArray(int capacity) {
    if (capacity < 0) {
        throw System::ArgumentOutOfRangeException("capacity");
    }
    points.reserve(static_cast<std::size_t>(capacity));
}

PointFArray::PointFArray(std::span<const PointF> initPoints) : points(initPoints.begin(), initPoints.end()) {}

PointFArray::PointFArray(std::initializer_list<PointF> initPoints) : points(initPoints) {}

PointFArray PointFArray::Clone() const {
    return *this;
}

void PointFArray::Copy(const PointFArray& source) {
    if (&source == this) {
        return; // copying a list onto itself leaves it as it is
    }
    points.assign(source.points.begin(), source.points.end());
}

int PointFArray::Count() const {
    return detail::SizeToInt(points.size());
}

PointF& PointFArray::operator[](int index) {
    return points[detail::CheckedIndex(index, points.size())];
}

const PointF& PointFArray::operator[](int index) const {
    return points[detail::CheckedIndex(index, points.size())];
}

PointF PointFArray::CenterPoint() const {
    if (points.empty()) {
        return PointF::Empty;
    }
    PointF sum;
    for (const PointF p : points) {
        sum += p;
    }
    return sum / static_cast<float>(points.size());
}

bool PointFArray::IsEqual(const PointFArray& source) const {
    return points == source.points;
}

void PointFArray::Add(PointF p) {
    points.push_back(p);
}

void PointFArray::Add(std::span<const PointF> ar) {
    detail::InsertRange(points, points.size(), ar);
}

void PointFArray::Add(const PointFArray& ar) {
    Add(std::span<const PointF>(ar.points));
}

void PointFArray::Insert(int index, PointF p) {
    const std::size_t at = detail::CheckedIndex(index, points.size() + 1);
    points.insert(points.begin() + static_cast<std::ptrdiff_t>(at), p);
}

void PointFArray::Insert(int index, std::span<const PointF> ar) {
    detail::InsertRange(points, detail::CheckedIndex(index, points.size() + 1), ar);
}

void PointFArray::Insert(int index, const PointFArray& ar) {
    Insert(index, std::span<const PointF>(ar.points));
}

void PointFArray::Clear() {
    points.clear();
}

void PointFArray::RemoveAt(int index) {
    const std::size_t at = detail::CheckedIndex(index, points.size());
    points.erase(points.begin() + static_cast<std::ptrdiff_t>(at));
}

void PointFArray::RemoveContinueSamePoint() {
    detail::RemoveConsecutive(points, [](PointF kept, PointF p) { return kept == p; });
}

void PointFArray::RemoveContinueSamePointXY() {
    detail::RemoveConsecutive(points, [](PointF kept, PointF p) { return kept.IsEqualXY(p); });
}

void PointFArray::RemoveNearPoint() {
    std::size_t kept = 0;
    for (std::size_t read = 0; read < points.size(); ++read) {
        const PointF p = points[read];
        const auto keptEnd = points.begin() + static_cast<std::ptrdiff_t>(kept);
        if (std::none_of(points.begin(), keptEnd, [p](PointF q) { return q.IsNear(p); })) {
            points[kept++] = p;
        }
    }
    points.resize(kept);
}

void PointFArray::Sort(PointF vector) {
    if (points.size() < 2) {
        return;
    }
    const PointF origin = points.front();
    std::vector<float> keys;
    keys.reserve(points.size());
    for (const PointF p : points) {
        keys.push_back(PointF::Dot(vector, p - origin));
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(points[i], points[j]);
            }
        }
    }
}

void PointFArray::Move(PointF vector) {
    for (PointF& p : points) {
        p += vector;
    }
}

std::vector<PointF> PointFArray::ToArray() const {
    return points;
}

std::vector<System::Drawing::PointF> PointFArray::ToArray2D() const {
    return std::vector<System::Drawing::PointF>(points.begin(), points.end());
}

} // namespace Ostrel::Math
