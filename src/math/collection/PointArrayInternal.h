#pragma once

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {

/// The library's default tolerance, as the point-list members use it.
inline constexpr double PointArrayEpsilon = Calc::Epsilon;

// The growable-list operations the point lists share, over their vectors.

/// A list size as an `int`, saturating.
inline int SizeToInt(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, std::numeric_limits<int>::max()));
}

/// `index` as a position below `limit`; raises `ArgumentOutOfRangeException("index")` otherwise.
inline std::size_t CheckedIndex(int index, std::size_t limit) {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return static_cast<std::size_t>(index);
}

/// Whether `ar` views elements stored in `items` (inserting such a range into the
/// vector itself would read storage the insertion moves).
template <typename T>
bool Overlaps(const std::vector<T>& items, std::span<const T> ar) {
    if (items.empty() || ar.empty()) {
        return false;
    }
    const std::less<const T*> before;
    return !before(ar.data() + ar.size() - 1, items.data()) && before(ar.data(), items.data() + items.size());
}

/// Inserts the elements of `ar` at position `at`, copying them first when they are
/// `items`' own.
template <typename T>
void InsertRange(std::vector<T>& items, std::size_t at, std::span<const T> ar) {
    const auto where = items.begin() + static_cast<std::ptrdiff_t>(at);
    if (Overlaps(items, ar)) {
        const std::vector<T> copy(ar.begin(), ar.end());
        items.insert(where, copy.begin(), copy.end());
        return;
    }
    items.insert(where, ar.begin(), ar.end());
}

/// Sets the reserved capacity to exactly `value`; below the size (or negative) raises
/// `ArgumentOutOfRangeException("value")`.
template <typename T>
void SetCapacity(std::vector<T>& items, int value) {
    if (value < 0 || static_cast<std::size_t>(value) < items.size()) {
        throw System::ArgumentOutOfRangeException("value");
    }
    const auto wanted = static_cast<std::size_t>(value);
    if (wanted > items.capacity()) {
        items.reserve(wanted);
    } else if (wanted < items.capacity()) {
        std::vector<T> resized;
        resized.reserve(wanted);
        resized.insert(resized.end(), items.begin(), items.end());
        items = std::move(resized);
    }
}

/// Removes `count` elements from `index` on; a range outside the list raises
/// `ArgumentOutOfRangeException` naming the offending argument.
template <typename T>
void RemoveRange(std::vector<T>& items, int index, int count) {
    if (index < 0) {
        throw System::ArgumentOutOfRangeException("index");
    }
    if (count < 0 ||
        static_cast<std::size_t>(count) > items.size() - std::min<std::size_t>(index, items.size())) {
        throw System::ArgumentOutOfRangeException("count");
    }
    const auto first = items.begin() + index;
    items.erase(first, first + count);
}

/// Keeps the first element of every run of elements that `same` pairs with the run's
/// first element, in one pass.
template <typename T, typename Same>
void RemoveConsecutive(std::vector<T>& items, Same same) {
    if (items.empty()) {
        return;
    }
    std::size_t kept = 1;
    for (std::size_t read = 1; read < items.size(); ++read) {
        if (!same(items[kept - 1], items[read])) {
            items[kept++] = items[read];
        }
    }
    items.resize(kept);
}

} // namespace Ostrel::Math::detail
