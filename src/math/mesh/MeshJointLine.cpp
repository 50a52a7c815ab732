#include "MeshJointLine.h"

#include <algorithm>
#include <utility>

namespace Ostrel::Math {

void Mesh::JointLine::Chain::PushFront(PointF p) {
    (flipped ? back : front).push_back(p);
}

void Mesh::JointLine::Chain::PushBack(PointF p) {
    (flipped ? front : back).push_back(p);
}

PointF Mesh::JointLine::Chain::At(std::size_t i) const {
    const std::size_t j = flipped ? Size() - 1 - i : i;
    return j < front.size() ? front[front.size() - 1 - j] : back[j - front.size()];
}

// The first live polyline after position `after` with an end at `u` or `w`
// (`w` may be null); −1 when there is none.
int Mesh::JointLine::FirstAt(const Vertex* u, const Vertex* w, int after) const {
    int first = -1;
    for (const Vertex* vertex : {u, w}) {
        const auto found = vertex == nullptr ? ends.end() : ends.find(vertex);
        if (found == ends.end()) {
            continue;
        }
        for (const int item : found->second) {
            if (item > after && (first < 0 || item < first)) {
                first = item;
            }
        }
    }
    return first;
}

void Mesh::JointLine::AddEnd(const Vertex* vertex, int item) {
    ends[vertex].push_back(item);
}

void Mesh::JointLine::DropEnd(const Vertex* vertex, int item) {
    auto& list = ends[vertex];
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) {
        list.erase(found);
    }
}

void Mesh::JointLine::AddLine(const Vertex* vertex1, const Vertex* vertex2) {
    const Vertex* u = vertex1;
    const Vertex* w = vertex2;
    const int at = FirstAt(u, w, -1);
    if (at < 0) {
        Item item;
        item.chain.PushBack(u->Point);
        item.chain.PushBack(w->Point);
        item.head = u;
        item.tail = w;
        const int id = static_cast<int>(items.size());
        items.push_back(std::move(item));
        AddEnd(u, id);
        AddEnd(w, id);
        return;
    }
    Item& item = items[static_cast<std::size_t>(at)];
    // The tests in their order: head at u, head at w, tail at u, tail at w.
    const Vertex* extended = nullptr;
    if (item.head == u || item.head == w) {
        extended = item.head == u ? w : u;
        DropEnd(item.head, at);
        item.chain.PushFront(extended->Point);
        item.head = extended;
    } else {
        extended = item.tail == u ? w : u;
        DropEnd(item.tail, at);
        item.chain.PushBack(extended->Point);
        item.tail = extended;
    }
    AddEnd(extended, at);
    Merge(at, extended);
}

// Merges into polyline `into` the first later polyline with an end at `end`, which
// is one of `into`'s ends. The result runs L then R, sharing the point at `end`.
void Mesh::JointLine::Merge(int into, const Vertex* end) {
    const int other = FirstAt(end, nullptr, into);
    if (other < 0) {
        return;
    }
    Item& a = items[static_cast<std::size_t>(into)];
    Item& b = items[static_cast<std::size_t>(other)];
    const bool atHead = a.head == end;
    const bool otherHead = b.head == end;
    DropEnd(end, into);
    DropEnd(b.head, other);
    DropEnd(b.tail, other);
    if (atHead == otherHead) {
        b.chain.flipped = !b.chain.flipped; // head meets head or tail meets tail
        std::swap(b.head, b.tail);
    }
    Item& left = atHead ? b : a;
    Item& right = atHead ? a : b;
    const Vertex* head = left.head;
    const Vertex* tail = right.tail;
    Chain joined;
    if (left.chain.Size() >= right.chain.Size()) {
        for (std::size_t i = 1; i < right.chain.Size(); ++i) {
            left.chain.PushBack(right.chain.At(i));
        }
        joined = std::move(left.chain);
    } else {
        for (std::size_t i = left.chain.Size() - 1; i-- > 0;) {
            right.chain.PushFront(left.chain.At(i));
        }
        joined = std::move(right.chain);
    }
    a.chain = std::move(joined);
    a.head = head;
    a.tail = tail;
    b.alive = false;
    b.chain = Chain();
    // `a` kept the end it did not extend; it now also ends where `b` ended.
    AddEnd(atHead ? head : tail, into);
}

void Mesh::JointLine::AppendTo(std::vector<PointFArray>& output) const {
    for (const Item& item : items) {
        if (!item.alive) {
            continue;
        }
        PointFArray points(static_cast<int>(item.chain.Size()));
        for (std::size_t i = 0; i < item.chain.Size(); ++i) {
            points.Add(item.chain.At(i));
        }
        output.push_back(std::move(points));
    }
}

} // namespace Ostrel::Math
