#pragma once

#include <cstdint>
#include <vector>

namespace Ostrel::Math::detail {

/// The working vertex list of the ear clipper as a doubly linked ring over the
/// vertex indices 0 … n − 1. Positions count from `Head` along `Next`, so removing
/// the head entry shifts every position down by one, as erasing the first entry of
/// a list would.
struct TriangulationRing {
    std::vector<std::int32_t> Next; ///< The entry after each vertex.
    std::vector<std::int32_t> Prev; ///< The entry before each vertex.
    std::int32_t Head = 0;          ///< The vertex at position 0.
    std::int32_t Count = 0;         ///< The number of entries.

    /// The ring 0, 1, …, `count` − 1.
    explicit TriangulationRing(std::int32_t count) : Next(count), Prev(count), Count(count) {
        for (std::int32_t i = 0; i < count; ++i) {
            Next[i] = i + 1 < count ? i + 1 : 0;
            Prev[i] = i > 0 ? i - 1 : count - 1;
        }
    }

    /// Unlinks `vertex`; when it was the head, its successor becomes position 0.
    void Remove(std::int32_t vertex) {
        const std::int32_t before = Prev[vertex];
        const std::int32_t after = Next[vertex];
        Next[before] = after;
        Prev[after] = before;
        if (vertex == Head) {
            Head = after;
        }
        --Count;
    }
};

} // namespace Ostrel::Math::detail
