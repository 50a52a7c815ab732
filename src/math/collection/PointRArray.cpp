// PointRArray: a polyline with a corner radius at each vertex.
#include "ostrel/math/collection/PointRArray.h"

#include "ostrel/math/curve/Line.h"

#include "PointArrayInternal.h"

#include <cstddef>
#include <span>

namespace Ostrel::Math {

int PointRArray::Count() const {
    return points.Count();
}

Point& PointRArray::operator[](int index) {
    return points[index];
}

const Point& PointRArray::operator[](int index) const {
    return points[index];
}

double PointRArray::Radius(int index) const {
    return radiusList[detail::CheckedIndex(index, radiusList.size())];
}

const Math::PointArray& PointRArray::PointArray() const {
    return points;
}

void PointRArray::Add(Point p, double r) {
    points.Add(p);
    radiusList.push_back(r);
}

void PointRArray::Add(const PointRArray& p) {
    points.Add(p.points);
    detail::InsertRange(radiusList, radiusList.size(), std::span<const double>(p.radiusList));
}

void PointRArray::Insert(int index, Point p, double r) {
    points.Insert(index, p); // checks `index`
    radiusList.insert(radiusList.begin() + static_cast<std::ptrdiff_t>(index), r);
}

void PointRArray::RemoveAt(int index) {
    points.RemoveAt(index); // checks `index`
    radiusList.erase(radiusList.begin() + static_cast<std::ptrdiff_t>(index));
}

void PointRArray::SetVertex(int to, int from) {
    points[to] = points[from];
    radiusList[static_cast<std::size_t>(to)] = radiusList[static_cast<std::size_t>(from)];
}

void PointRArray::Truncate(int count) {
    points.RemoveRange(count, points.Count() - count);
    radiusList.resize(static_cast<std::size_t>(count));
}

// Both clean-ups keep vertices in one pass, writing each survivor at `kept`:
// the same result as removing one vertex at a time and testing the same
// position again, in linear time.

void PointRArray::RemoveNearPoint(double epsilon) {
    const int count = Count();
    if (count < 2) {
        return;
    }
    int kept = 1;
    for (int read = 1; read < count; ++read) {
        if (!points[kept - 1].IsNear(points[read], epsilon)) {
            SetVertex(kept++, read);
        } else if (Radius(read) > 0.0) {
            SetVertex(kept - 1, read); // the later vertex carries a radius: it replaces the earlier one
        }
    }
    Truncate(kept);
}

void PointRArray::RemoveOnLinePoint(double epsilon) {
    RemoveNearPoint(epsilon);
    const int count = Count();
    if (count < 3) {
        return;
    }
    int kept = 1;
    for (int read = 1; read + 1 < count; ++read) {
        if (!Line::IsOnLine(points[kept - 1], points[read + 1], points[read], epsilon)) {
            SetVertex(kept++, read);
        }
    }
    SetVertex(kept++, count - 1);
    Truncate(kept);
}

} // namespace Ostrel::Math
