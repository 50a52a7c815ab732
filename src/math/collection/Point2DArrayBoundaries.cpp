// Point2DArray: the separate rings of a keyhole polygon.
#include "ostrel/math/collection/Point2DArray.h"

#include "ostrel/math/collection/Point2DArrayArray.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Ostrel::Math {

Point2DArrayArray Point2DArray::GetOpeningBoundaries() const {
    Point2DArrayArray result;
    // The 32-bit links: the library's own keyhole results may exceed 32767 points.
    const std::vector<std::int32_t> next = GetEndIndexOfLine32();
    const int n = Count();
    // Each vertex goes to one ring at most: a walk stops at a bridge or at a
    // vertex already taken (for a sound keyhole polygon, where it started).
    std::vector<char> taken(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        if (taken[i] != 0 || next[i] < 0) {
            continue;
        }
        Point2DArray boundary;
        for (int j = i; j >= 0 && j < n && taken[j] == 0; j = next[j]) {
            taken[j] = 1;
            boundary.Add(points[j]);
        }
        result.Add(std::move(boundary));
    }
    return result;
}

} // namespace Ostrel::Math
