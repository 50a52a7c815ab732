#pragma once

#include "ostrel/math/collection/PointFArray.h"
#include "ostrel/math/mesh/Mesh.h"

#include <cstddef>
#include <vector>

namespace Ostrel::Fuzz {

/// The plain edge joiner of the mesh line extraction, as a reference: a list of
/// polylines scanned in order for the first with an end at either vertex (head at u,
/// head at w, tail at u, tail at w, in this order), extended there, then merged with
/// the first later polyline meeting the extended end; otherwise a new polyline.
class MeshJoinReference {
public:
    void AddLine(const Math::Mesh::Vertex* u, const Math::Mesh::Vertex* w) {
        for (std::size_t k = 0; k < items.size(); ++k) {
            Item& item = items[k];
            if (item.head == u || item.head == w) {
                const Math::Mesh::Vertex* added = item.head == u ? w : u;
                item.points.insert(item.points.begin(), added->Point);
                item.head = added;
                Merge(k, true);
                return;
            }
            if (item.tail == u || item.tail == w) {
                const Math::Mesh::Vertex* added = item.tail == u ? w : u;
                item.points.push_back(added->Point);
                item.tail = added;
                Merge(k, false);
                return;
            }
        }
        items.push_back({{u->Point, w->Point}, u, w});
    }

    [[nodiscard]] std::vector<std::vector<Math::PointF>> Lines() const {
        std::vector<std::vector<Math::PointF>> lines;
        for (const Item& item : items) {
            lines.push_back(item.points);
        }
        return lines;
    }

private:
    struct Item {
        std::vector<Math::PointF> points;
        const Math::Mesh::Vertex* head;
        const Math::Mesh::Vertex* tail;
    };

    void Merge(std::size_t k, bool atHead) {
        const Math::Mesh::Vertex* end = atHead ? items[k].head : items[k].tail;
        for (std::size_t q = k + 1; q < items.size(); ++q) {
            Item other = items[q];
            if (other.head != end && other.tail != end) {
                continue;
            }
            if (other.head != end) { // make `other` start at the shared end
                std::vector<Math::PointF> reversed(other.points.rbegin(), other.points.rend());
                other.points = reversed;
                std::swap(other.head, other.tail);
            }
            Item& item = items[k];
            if (atHead) {
                item.points.insert(item.points.begin(), other.points.rbegin(), other.points.rend() - 1);
                item.head = other.tail;
            } else {
                item.points.insert(item.points.end(), other.points.begin() + 1, other.points.end());
                item.tail = other.tail;
            }
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(q));
            return;
        }
    }

    std::vector<Item> items;
};

} // namespace Ostrel::Fuzz
