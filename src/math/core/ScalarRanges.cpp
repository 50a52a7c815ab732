#include "ostrel/math/core/ScalarRanges.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace Ostrel::Math {

ScalarRanges ScalarRanges::Clone() const {
    return *this;
}

int ScalarRanges::Count() const {
    return static_cast<int>(items_.size());
}

std::size_t ScalarRanges::CheckedIndex(int index, std::size_t limit) const {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
        throw System::ArgumentOutOfRangeException("index");
    }
    return static_cast<std::size_t>(index);
}

ScalarRange& ScalarRanges::operator[](int index) {
    return items_[CheckedIndex(index, items_.size())];
}

const ScalarRange& ScalarRanges::operator[](int index) const {
    return items_[CheckedIndex(index, items_.size())];
}

void ScalarRanges::Add(ScalarRange range) {
    items_.push_back(range);
}

void ScalarRanges::Add(double min, double max) {
    items_.emplace_back(min, max);
}

void ScalarRanges::Insert(int index, ScalarRange range) {
    const std::size_t at = CheckedIndex(index, items_.size() + 1);
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), range);
}

void ScalarRanges::RemoveAt(int index) {
    const std::size_t at = CheckedIndex(index, items_.size());
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
}

void ScalarRanges::Clear() {
    items_.clear();
}

void ScalarRanges::Sort() {
    std::stable_sort(items_.begin(), items_.end(),
                     [](const ScalarRange& a, const ScalarRange& b) { return a.CompareTo(b) < 0; });
}

void ScalarRanges::Normalize() {
    Sort();
    std::size_t i = 0;
    while (i + 1 < items_.size()) {
        const auto next = items_.begin() + static_cast<std::ptrdiff_t>(i + 1);
        if (items_[i].IsEmpty()) {
            items_.erase(std::prev(next));
        } else if (items_[i].Marge(*next)) {
            items_.erase(next);
        } else {
            ++i;
        }
    }
}

void ScalarRanges::RemoveRangeArea(ScalarRange range) {
    range.Normalize();
    Normalize();
    if (range.IsEmpty()) {
        return;
    }
    // The piece a split leaves behind the cut is visited next but never split
    // again: for a cut exactly 0.001 wide that piece would still hold the cut
    // within tolerance and be split forever.
    bool splitPiece = false;
    std::size_t i = 0;
    while (i < items_.size()) {
        ScalarRange& e = items_[i];
        const bool isSplitPiece = std::exchange(splitPiece, false);
        if (range.Include(e)) {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!isSplitPiece && e.Include(range)) {
            const ScalarRange back(range.Max, e.Max);
            e = ScalarRange(e.Min, range.Min);
            items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i + 1), back);
            splitPiece = true;
        } else if (range.Include(e.Min)) {
            e = ScalarRange(range.Max, e.Max);
        } else if (range.Include(e.Max)) {
            e = ScalarRange(e.Min, range.Min);
        }
        ++i;
    }
    Normalize();
}

void ScalarRanges::RemoveRangeArea(double min, double max) {
    RemoveRangeArea(ScalarRange(min, max));
}

} // namespace Ostrel::Math
