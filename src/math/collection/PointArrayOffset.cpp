// PointArray: plan parallel offset with mitred corners.
#include "ostrel/math/collection/PointArray.h"

#include "ostrel/math/curve/Line.h"

#include <cstddef>

namespace Ostrel::Math {

PointArray PointArray::ExpendXY(bool closed, double offset) const {
    const bool clockwise = IsClockwiseXY();
    PointArray c = *this;
    c.RemoveNearPointXY(closed);
    const std::vector<Point>& v = c.points;
    const std::size_t count = v.size();
    PointArray result;
    if (count < (closed ? 3u : 2u)) {
        return result;
    }
    if (!closed && count == 2) {
        const Point n = (v[1] - v[0]).Vertical();
        result.Add(v[0] + n * offset);
        result.Add(v[1] + n * offset);
        return result;
    }
    // `Point::Vertical` turns to the right of travel, which is outwards for a
    // counter-clockwise outline; a clockwise outline turns the other way.
    const double side = closed && clockwise ? -offset : offset;
    const std::size_t first = closed ? 0 : 1;
    const std::size_t last = closed ? count - 1 : count - 2;
    result.points.reserve(count);
    for (std::size_t i = first; i <= last; ++i) {
        const Point prev = v[i == 0 ? count - 1 : i - 1];
        const Point next = v[i + 1 == count ? 0 : i + 1];
        const Point nIn = (v[i] - prev).Vertical() * side;
        const Point nOut = (next - v[i]).Vertical() * side;
        const Point a1 = prev + nIn;
        const Point b1 = v[i] + nIn;
        const Point a2 = v[i] + nOut;
        const Point b2 = next + nOut;
        if (!closed && i == first) {
            result.Add(a1);
        }
        // The mitre corner keeps the Z of its vertex; parallel offset lines
        // meet nowhere, and the corner is then the offset vertex.
        Point corner = v[i];
        if (!Line::GetCrossPointXY(a1, b1, a2, b2, corner)) {
            corner = b1;
        }
        result.Add(corner);
        if (!closed && i == last) {
            result.Add(b2);
        }
    }
    return result;
}

PointArray PointArray::ExpendXY(double offset) const {
    return ExpendXY(true, offset);
}

} // namespace Ostrel::Math
