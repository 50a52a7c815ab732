// JointLine: chaining segments into polylines.
#include "ostrel/math/collection/JointLine.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>

namespace Ostrel::Math {
namespace {

// The points of `line` without its first point (`dropFirst`) or without its
// last, in order or reversed.
std::vector<PointF> Trimmed(const PointFArray& line, bool dropFirst, bool reversed) {
    std::vector<PointF> piece(line.begin() + (dropFirst ? 1 : 0), line.end() - (dropFirst ? 0 : 1));
    if (reversed) {
        std::reverse(piece.begin(), piece.end());
    }
    return piece;
}

} // namespace

JointLine::JointLine(std::vector<PointFArray> items) : items(std::move(items)) {
    for (const PointFArray& line : this->items) {
        if (line.Count() < 2) {
            throw System::ArgumentException("A polyline needs at least two points.", "items");
        }
    }
}

const std::vector<PointFArray>& JointLine::Items() const {
    return items;
}

void JointLine::AddLine(PointF p1, PointF p2) {
    for (std::size_t k = 0; k < items.size(); ++k) {
        PointFArray& line = items[k];
        const PointF first = line[0];
        const PointF last = line[line.Count() - 1];
        if (p1.IsNear(first)) {
            line.Insert(0, p2);
            Merge(k, true);
            return;
        }
        if (p2.IsNear(first)) {
            line.Insert(0, p1);
            Merge(k, true);
            return;
        }
        if (p1.IsNear(last)) {
            line.Add(p2);
            Merge(k, false);
            return;
        }
        if (p2.IsNear(last)) {
            line.Add(p1);
            Merge(k, false);
            return;
        }
    }
    items.push_back(PointFArray{p1, p2});
}

void JointLine::Merge(std::size_t joined, bool atFront) {
    PointFArray& line = items[joined];
    const PointF end = atFront ? line[0] : line[line.Count() - 1];
    for (std::size_t q = joined + 1; q < items.size(); ++q) {
        const PointFArray& other = items[q];
        const bool firstMeets = end.IsNear(other[0]);
        if (!firstMeets && !end.IsNear(other[other.Count() - 1])) {
            continue;
        }
        // The meeting point of `other` is dropped and the rest runs away from `line`:
        // reversed when a front meets a front or an end meets an end.
        const std::vector<PointF> piece = Trimmed(other, firstMeets, firstMeets == atFront);
        if (atFront) {
            line.Insert(0, std::span<const PointF>(piece));
        } else {
            line.Add(std::span<const PointF>(piece));
        }
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(q));
        return;
    }
}

void JointLine::Move(PointF vector) {
    for (PointFArray& line : items) {
        line.Move(vector);
    }
}

} // namespace Ostrel::Math
