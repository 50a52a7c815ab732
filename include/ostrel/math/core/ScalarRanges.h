#pragma once

#include "ostrel/math/core/ScalarRange.h"

#include <cstddef>
#include <vector>

namespace Ostrel::Math {

/// A list of intervals that `Normalize` keeps sorted and disjoint: a set of
/// covered stretches along one axis, from which stretches can be cut out.
///
/// A value type: a copy is a deep copy (`Clone()` also makes one). Besides the
/// interval operations it offers the list operations (append, insert, remove at
/// an index, index access, count, sort); an index outside the list raises
/// `System::ArgumentOutOfRangeException` naming "index". Not synchronised: one
/// thread at a time.
class ScalarRanges {
public:
    using iterator = std::vector<ScalarRange>::iterator;             ///< Iterator over the entries.
    using const_iterator = std::vector<ScalarRange>::const_iterator; ///< Read-only iterator.

    /// An empty list.
    ScalarRanges() = default;

    /// A copy of this list.
    [[nodiscard]] ScalarRanges Clone() const;

    /// The number of entries.
    [[nodiscard]] int Count() const;
    /// The entry at `index`.
    [[nodiscard]] ScalarRange& operator[](int index);
    /// The entry at `index`.
    [[nodiscard]] const ScalarRange& operator[](int index) const;

    /// Appends `range` unchanged.
    void Add(ScalarRange range);
    /// Appends `ScalarRange(min, max)` unchanged.
    void Add(double min, double max);
    /// Inserts `range` before the entry at `index` (`index` = `Count()` appends).
    void Insert(int index, ScalarRange range);
    /// Removes the entry at `index`.
    void RemoveAt(int index);
    /// Removes every entry.
    void Clear();
    /// Sorts the entries by `Min` (`ScalarRange::CompareTo`); entries with equal
    /// `Min` keep their order.
    void Sort();

    /// Sorts, drops empty intervals and merges neighbours that overlap or come
    /// within 0.001 of each other (`ScalarRange::Marge`).
    ///
    /// The last entry is never tested for emptiness, so a lone empty interval
    /// stays, and so does an empty interval that ends up last (for example the
    /// (10, 10) of `[(0, 5), (10, 10)]`).
    void Normalize();
    /// Removes the stretch `range` (reversed ends accepted) from the covered set,
    /// then normalises the list. An empty `range` only normalises the list.
    void RemoveRangeArea(ScalarRange range);
    /// `RemoveRangeArea(ScalarRange(min, max))`.
    void RemoveRangeArea(double min, double max);

    /// Iterator to the first entry.
    [[nodiscard]] iterator begin() { return items_.begin(); }
    /// Iterator past the last entry.
    [[nodiscard]] iterator end() { return items_.end(); }
    /// Iterator to the first entry.
    [[nodiscard]] const_iterator begin() const { return items_.begin(); }
    /// Iterator past the last entry.
    [[nodiscard]] const_iterator end() const { return items_.end(); }

    /// Whether both lists hold equal entries in the same order.
    friend bool operator==(const ScalarRanges&, const ScalarRanges&) = default;

private:
    [[nodiscard]] std::size_t CheckedIndex(int index, std::size_t limit) const;

    std::vector<ScalarRange> items_;
};

} // namespace Ostrel::Math
