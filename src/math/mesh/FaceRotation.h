#pragma once

#include <optional>

namespace Ostrel::Math {

// The rotation that makes the first two edges of a face non-degenerate, from which
// consecutive corner pairs are near; empty when the face collapses.
inline std::optional<int> FaceRotation(bool d01, bool d12, bool d23, bool d30) {
    if (!d01 && !d12) {
        return 0;
    }
    if (d01 && !d12) {
        return d23 ? std::nullopt : std::optional<int>(1);
    }
    if (d01) { // d12 too
        return (!d23 && !d30) ? std::optional<int>(2) : std::nullopt;
    }
    // d12 alone of the first two.
    if (!d23) {
        return d30 ? std::nullopt : std::optional<int>(2);
    }
    return d30 ? std::nullopt : std::optional<int>(3);
}

} // namespace Ostrel::Math
