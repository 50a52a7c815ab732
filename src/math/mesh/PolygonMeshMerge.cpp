// Adding many vertices with merging, as the sorted scan of `AddVertex` would, without its n².
//
// With the list sorted by X, the sorted scan of `AddVertex(point, epsilon, true)` tests every
// vertex of X up to the point's X and then the first vertex of larger X (where it would insert),
// and returns the first near one in list order. List order is ascending (X, arrival), so that
// vertex is the near vertex of smallest (X, arrival) rank among those of X up to the point's,
// else the vertex that follows the point's X if it is near. The first set is found in a hash of
// cells two tolerances wide (each point's tolerance box meets at most two per axis), the
// follower in a bitset over the ranks of all points, and the list is put in rank order at the end.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/platform/Exceptions.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <utility>

namespace Ostrel::Math {

namespace {

constexpr std::uint32_t None = std::numeric_limits<std::uint32_t>::max();
constexpr double CellLimit = 4.6e18; // within the range of std::int64_t

struct CellKey {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t z = 0;
    friend bool operator==(const CellKey&, const CellKey&) = default;
};

// Open-addressing table from a cell to the newest point in it; `next` chains older ones.
// It doubles at half load, so its size follows the number of cells in use.
class CellTable {
public:
    CellTable() { Reset(16); }

    // The newest point in the cell, or `None`.
    [[nodiscard]] std::uint32_t Head(const CellKey& key) const { return heads[Find(key)]; }

    // Makes `id` the newest point of the cell; returns the previous newest.
    std::uint32_t Push(const CellKey& key, std::uint32_t id) {
        if ((used + 1) * 2 > heads.size()) {
            Grow();
        }
        const std::size_t at = Find(key);
        if (heads[at] == None) {
            keys[at] = key;
            ++used;
        }
        return std::exchange(heads[at], id);
    }

private:
    [[nodiscard]] static std::size_t Hash(const CellKey& key) {
        auto h = static_cast<std::uint64_t>(key.x) * 0x9E3779B97F4A7C15ULL;
        h ^= static_cast<std::uint64_t>(key.y) * 0xC2B2AE3D27D4EB4FULL + (h >> 29);
        h ^= static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ULL + (h >> 32);
        return static_cast<std::size_t>(h ^ (h >> 31));
    }

    // The entry of the cell, or the free entry where it would go; the table is never full.
    [[nodiscard]] std::size_t Find(const CellKey& key) const {
        std::size_t at = Hash(key) & mask;
        while (heads[at] != None && !(keys[at] == key)) {
            at = (at + 1) & mask;
        }
        return at;
    }

    void Reset(std::size_t capacity) {
        keys.assign(capacity, CellKey{});
        heads.assign(capacity, None);
        mask = capacity - 1;
        used = 0;
    }

    // Doubles the table, keeping every cell's newest point (older ones hang off `next`).
    void Grow() {
        const std::vector<CellKey> oldKeys = std::move(keys);
        const std::vector<std::uint32_t> oldHeads = std::move(heads);
        Reset(oldHeads.size() * 2);
        for (std::size_t i = 0; i < oldHeads.size(); ++i) {
            if (oldHeads[i] != None) {
                const std::size_t at = Find(oldKeys[i]);
                keys[at] = oldKeys[i];
                heads[at] = oldHeads[i];
                ++used;
            }
        }
    }

    std::vector<CellKey> keys;
    std::vector<std::uint32_t> heads;
    std::size_t mask = 0;
    std::size_t used = 0;
};

// Set bits over ranks with a summary word per 64 words, for "first set rank from r".
class RankSet {
public:
    explicit RankSet(std::size_t count) : words((count + 63) / 64, 0), summary((words.size() + 63) / 64, 0) {}

    void Set(std::size_t rank) {
        words[rank / 64] |= std::uint64_t{1} << (rank % 64);
        summary[rank / 4096] |= std::uint64_t{1} << ((rank / 64) % 64);
    }

    // The first set rank at or after `rank`, or `None`.
    [[nodiscard]] std::uint32_t Next(std::size_t rank) const {
        std::size_t word = rank / 64;
        if (word >= words.size()) {
            return None;
        }
        const std::uint64_t here = words[word] & (~std::uint64_t{0} << (rank % 64));
        if (here != 0) {
            return static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(here)));
        }
        ++word;
        for (std::size_t block = word / 64; block < summary.size(); ++block) {
            std::uint64_t bits = summary[block];
            if (block == word / 64) {
                bits &= word % 64 == 0 ? ~std::uint64_t{0} : (~std::uint64_t{0} << (word % 64));
            }
            if (bits != 0) {
                const std::size_t found = block * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                return static_cast<std::uint32_t>(found * 64 +
                                                  static_cast<std::size_t>(std::countr_zero(words[found])));
            }
        }
        return None;
    }

private:
    std::vector<std::uint64_t> words;
    std::vector<std::uint64_t> summary;
};

std::int64_t CellOf(double t, double size) {
    const double q = std::floor(t / size);
    if (std::isnan(q)) {
        return 0;
    }
    return static_cast<std::int64_t>(std::clamp(q, -CellLimit, CellLimit));
}

// A point's exact value as bits: adding +0 turns −0 into +0, so that equal keys are exactly the
// equal points of `PointF::IsEqual` (for points without NaN).
struct ExactKey {
    std::uint64_t xy = 0;
    std::uint32_t z = 0;
};

ExactKey KeyOf(PointF p) {
    const std::array<float, 2> xy{p.X + 0.0f, p.Y + 0.0f};
    const float z = p.Z + 0.0f;
    ExactKey key;
    std::memcpy(&key.xy, xy.data(), sizeof key.xy);
    std::memcpy(&key.z, &z, sizeof key.z);
    return key;
}

// Open-addressing table of the distinct points of an exact merge: each entry holds a key and
// the position of the first point kept with it (callers keep NaN points out). Keys are stored
// in the entries, so that a probe reads one place. It doubles at half load, so it follows the
// number of distinct points rather than of all points.
class ExactTable {
public:
    explicit ExactTable(std::size_t expected) {
        std::size_t capacity = 16;
        while (capacity < 2 * expected) {
            capacity *= 2;
        }
        Reset(capacity);
    }

    // The position recorded for `key`; else records `position` for it and returns `None`.
    std::uint32_t FindOrAdd(const ExactKey& key, std::uint32_t position) {
        if ((used + 1) * 2 > entries.size()) {
            Grow();
        }
        for (std::size_t at = Hash(key) & mask;; at = (at + 1) & mask) {
            Entry& entry = entries[at];
            if (entry.position == None) {
                entry = {key.xy, key.z, position};
                ++used;
                return None;
            }
            if (entry.xy == key.xy && entry.z == key.z) {
                return entry.position;
            }
        }
    }

    // Asks the processor to fetch the entry where `key` starts its probe (only a hint).
    void Prefetch(const ExactKey& key) const { __builtin_prefetch(&entries[Hash(key) & mask]); }

    // Whether the table is larger than a core's own cache (a smaller one is there already).
    [[nodiscard]] bool IsLarge() const { return entries.size() > LargeTable; }

private:
    static constexpr std::size_t LargeTable = std::size_t{1} << 15; // 512 KiB

    // 16 bytes, so that no entry straddles two cache lines.
    struct Entry {
        std::uint64_t xy = 0;
        std::uint32_t z = 0;
        std::uint32_t position = None;
        [[nodiscard]] ExactKey Key() const { return {xy, z}; }
    };
    static_assert(sizeof(Entry) == 16);

    [[nodiscard]] static std::size_t Hash(const ExactKey& key) {
        const std::uint64_t h = (key.xy * 0x9E3779B97F4A7C15ULL) ^ ((key.xy >> 32) * 0xC2B2AE3D27D4EB4FULL) ^
                                (static_cast<std::uint64_t>(key.z) * 0x165667B19E3779F9ULL);
        return static_cast<std::size_t>(h ^ (h >> 29));
    }

    void Reset(std::size_t capacity) {
        entries.assign(capacity, Entry{});
        mask = capacity - 1;
        used = 0;
    }

    // Doubles the table; its keys are distinct, so each entry goes to the first free place.
    void Grow() {
        const std::vector<Entry> old = std::move(entries);
        Reset(old.size() * 2);
        for (const Entry& entry : old) {
            if (entry.position != None) {
                std::size_t at = Hash(entry.Key()) & mask;
                while (entries[at].position != None) {
                    at = (at + 1) & mask;
                }
                entries[at] = entry;
                ++used;
            }
        }
    }

    std::vector<Entry> entries;
    std::size_t mask = 0;
    std::size_t used = 0;
};

// The cells of a tolerance merge, and those that can hold a point near a given one.
class MergeCells {
public:
    explicit MergeCells(float epsilon) {
        // Float subtraction may read a difference slightly above the tolerance as below it.
        reach = static_cast<double>(epsilon) * (1.0 + 1e-6);
        size = 2.0 * reach;
        if (!std::isfinite(size)) {
            size = std::numeric_limits<double>::max();
        }
    }

    [[nodiscard]] CellKey Home(PointF p) const {
        return {CellOf(p.X, size), CellOf(p.Y, size), CellOf(p.Z, size)};
    }

    // Calls `visit` for each cell a point near `p` may lie in.
    template <typename Visit>
    void ForEachNeighbour(PointF p, Visit visit) const {
        const CellKey lo{CellOf(p.X - reach, size), CellOf(p.Y - reach, size), CellOf(p.Z - reach, size)};
        const CellKey hi{CellOf(p.X + reach, size), CellOf(p.Y + reach, size), CellOf(p.Z + reach, size)};
        for (std::int64_t x = lo.x; x <= hi.x; ++x) {
            for (std::int64_t y = lo.y; y <= hi.y; ++y) {
                for (std::int64_t z = lo.z; z <= hi.z; ++z) {
                    visit(CellKey{x, y, z});
                }
            }
        }
    }

private:
    double reach = 0.0;
    double size = 1.0;
};

bool HasNaN(PointF p) {
    return std::isnan(p.X) || std::isnan(p.Y) || std::isnan(p.Z);
}

// An unsigned key in the order of X, with −0 and +0 equal (X is not NaN here).
std::uint32_t OrderKey(float x) {
    const float normal = x == 0.0f ? 0.0f : x;
    std::uint32_t bits = 0;
    std::memcpy(&bits, &normal, sizeof bits);
    return (bits & 0x80000000U) != 0 ? ~bits : bits | 0x80000000U;
}

// `ids` sorted by X, equal X keeping their order: a stable radix sort, three passes of 11 bits.
std::vector<std::uint32_t> OrderByX(std::vector<std::uint32_t> ids, const std::vector<PointF>& at) {
    std::vector<std::uint32_t> keys(at.size());
    for (const std::uint32_t id : ids) {
        keys[id] = OrderKey(at[id].X);
    }
    std::vector<std::uint32_t> sorted(ids.size());
    for (int shift = 0; shift < 33; shift += 11) {
        std::vector<std::size_t> start(2049, 0);
        for (const std::uint32_t id : ids) {
            ++start[((keys[id] >> shift) & 2047U) + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        for (const std::uint32_t id : ids) {
            sorted[start[(keys[id] >> shift) & 2047U]++] = id;
        }
        ids.swap(sorted);
    }
    return ids;
}

// Items (X order key << 32 | position) sorted by key, equal keys keeping their order: a stable
// radix sort of the upper half in three digits of 11 bits, all counted in one pass; a digit
// that all items share is skipped.
void SortByKey(std::vector<std::uint64_t>& items) {
    constexpr std::array<int, 3> Shifts{32, 43, 54};
    std::vector<std::array<std::size_t, 2048>> start(Shifts.size());
    for (const std::uint64_t item : items) {
        for (std::size_t d = 0; d < Shifts.size(); ++d) {
            ++start[d][(item >> Shifts[d]) & 2047U];
        }
    }
    std::vector<std::uint64_t> sorted(items.size());
    for (std::size_t d = 0; d < Shifts.size(); ++d) {
        if (std::find(start[d].begin(), start[d].end(), items.size()) != start[d].end()) {
            continue;
        }
        std::exclusive_scan(start[d].begin(), start[d].end(), start[d].begin(), std::size_t{0});
        for (const std::uint64_t item : items) {
            sorted[start[d][(item >> Shifts[d]) & 2047U]++] = item;
        }
        items.swap(sorted);
    }
}

} // namespace

bool PolygonMesh::IsSortedByX() const {
    for (std::size_t i = 0; i < vertexs.size(); ++i) {
        const float x = vertexSlots[vertexs[i].Slot].point.X;
        if (std::isnan(x) || (i > 0 && x < vertexSlots[vertexs[i - 1].Slot].point.X)) {
            return false;
        }
    }
    return true;
}

std::vector<PolygonMesh::Vertex> PolygonMesh::AddVertexs(std::span<const PointF> points, float epsilon) {
    return MergeSorted(points, epsilon, false);
}

std::vector<PolygonMesh::Vertex> PolygonMesh::AddVertexs(std::span<const PointF> points) {
    return MergeSorted(points, 0.0f, true);
}

std::vector<PolygonMesh::Vertex> PolygonMesh::MergeSorted(std::span<const PointF> points, float epsilon,
                                                          bool exact) {
    // List positions are `int`, and the merge numbers all points in 32 bits.
    if (points.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()) - vertexs.size()) {
        throw System::ArgumentOutOfRangeException("points");
    }
    // The ranks below assume the sorted list; a NaN X lands wherever the scan leaves it.
    if (!IsSortedByX() ||
        std::any_of(points.begin(), points.end(), [](PointF p) { return std::isnan(p.X); })) {
        std::vector<Vertex> found;
        found.reserve(points.size());
        for (const PointF point : points) {
            found.push_back(exact ? AddVertex(point, true) : AddVertex(point, epsilon, true));
        }
        return found;
    }
    if (exact) {
        return MergeExact(points);
    }
    // Ids: the existing vertices in list order, then the points in order.
    const std::size_t existing = vertexs.size();
    const std::size_t total = existing + points.size();
    std::vector<PointF> at(total);
    std::vector<Vertex> handle(total);
    for (std::size_t i = 0; i < existing; ++i) {
        at[i] = vertexSlots[vertexs[i].Slot].point;
        handle[i] = vertexs[i];
    }
    std::copy(points.begin(), points.end(), at.begin() + static_cast<std::ptrdiff_t>(existing));

    // Ranks in (X, arrival) order.
    std::vector<std::uint32_t> ids(total);
    std::iota(ids.begin(), ids.end(), 0U);
    const std::vector<std::uint32_t> order = OrderByX(std::move(ids), at);
    std::vector<std::uint32_t> rank(total);
    std::vector<float> sortedX(total);
    for (std::size_t r = 0; r < total; ++r) {
        rank[order[r]] = static_cast<std::uint32_t>(r);
        sortedX[r] = at[order[r]].X;
    }
    const bool merging = epsilon > 0.0f; // a tolerance of 0 or NaN finds nothing near
    const MergeCells cells(epsilon);
    CellTable table;
    std::vector<std::uint32_t> next(total, None);
    RankSet present(total);
    const auto place = [&](std::uint32_t id) {
        present.Set(rank[id]);
        if (merging && !HasNaN(at[id])) {
            next[id] = table.Push(cells.Home(at[id]), id);
        }
    };
    const auto isNear = [epsilon](PointF p, PointF q) { return p.IsNear(q, epsilon); };
    for (std::uint32_t id = 0; id < existing; ++id) {
        place(id);
    }

    std::vector<Vertex> found(points.size());
    for (std::size_t j = 0; j < points.size(); ++j) {
        const auto id = static_cast<std::uint32_t>(existing + j);
        const PointF p = at[id];
        std::uint32_t best = None;
        if (merging && !HasNaN(p)) {
            cells.ForEachNeighbour(p, [&](const CellKey& key) {
                for (std::uint32_t c = table.Head(key); c != None; c = next[c]) {
                    if (at[c].X <= p.X && isNear(p, at[c]) && (best == None || rank[c] < rank[best])) {
                        best = c;
                    }
                }
            });
        }
        if (best == None) {
            const auto above = static_cast<std::size_t>(
                std::upper_bound(sortedX.begin(), sortedX.end(), p.X) - sortedX.begin());
            const std::uint32_t follower = present.Next(above);
            if (follower != None && isNear(p, at[order[follower]])) {
                best = order[follower];
            }
        }
        if (best == None) {
            handle[id] = NewVertex(p);
            vertexs.push_back(handle[id]);
            place(id);
            best = id;
        }
        found[j] = handle[best];
    }

    // The list in (X, arrival) order, as the sorted scan leaves it.
    std::size_t position = 0;
    for (const std::uint32_t id : order) {
        if (!handle[id].IsNull()) {
            vertexs[position++] = handle[id];
        }
    }
    RenumberVertexs(0);
    return found;
}

// Exact merging finds the first equal vertex in list order, which is the first one kept (an
// equal point has equal X, so the scan meets it before its insertion position). One pass finds
// each point's kept position, then the new vertices are made and listed once: sorted by X
// and placed after the existing vertices of equal X, as the scan inserts them.
std::vector<PolygonMesh::Vertex> PolygonMesh::MergeExact(std::span<const PointF> points) {
    const std::size_t existing = vertexs.size();
    std::vector<PointF> kept; // the existing vertices in list order, then the new points
    kept.reserve(existing + points.size() / 4 + 16);
    // A closed triangle mesh lists each vertex about six times; the table grows past this guess
    // (a growth on the way costs about as much as the probes until then).
    ExactTable table(existing + points.size() / 6);
    for (const Vertex vertex : vertexs) {
        const PointF p = vertexSlots[vertex.Slot].point;
        if (!HasNaN(p)) {
            static_cast<void>(table.FindOrAdd(KeyOf(p), static_cast<std::uint32_t>(kept.size())));
        }
        kept.push_back(p);
    }
    std::vector<Vertex> found; // the kept position in `Slot` until the handles exist
    found.reserve(points.size());
    // The first sight of each distinct point reads a table entry far from the last: fetching
    // it some points ahead overlaps those waits instead of taking them one after another.
    constexpr std::size_t Ahead = 16;
    const bool fetchAhead = table.IsLarge();
    for (std::size_t j = 0; j < points.size(); ++j) {
        if (fetchAhead && j + Ahead < points.size()) {
            table.Prefetch(KeyOf(points[j + Ahead]));
        }
        const PointF p = points[j];
        const auto position = static_cast<std::uint32_t>(kept.size());
        std::uint32_t entry = HasNaN(p) ? None : table.FindOrAdd(KeyOf(p), position);
        if (entry == None) { // NaN is equal to nothing, not even itself
            kept.push_back(p);
            entry = position;
        }
        found.push_back({entry, 0});
    }

    std::vector<std::uint64_t> order(kept.size() - existing);
    for (std::size_t i = existing; i < kept.size(); ++i) {
        order[i - existing] = (static_cast<std::uint64_t>(OrderKey(kept[i].X)) << 32) | i;
    }
    SortByKey(order);
    // Slots in arrival order, as the faces that follow are likely to name them.
    std::vector<Vertex> handle(kept.size());
    std::copy(vertexs.begin(), vertexs.end(), handle.begin());
    vertexSlots.reserve(vertexSlots.size() + order.size());
    for (std::size_t i = existing; i < kept.size(); ++i) {
        handle[i] = NewVertex(kept[i]);
    }
    std::vector<Vertex> list;
    list.reserve(kept.size());
    const auto append = [&](Vertex vertex) {
        vertexSlots[vertex.Slot].index = static_cast<int>(list.size());
        list.push_back(vertex);
    };
    std::size_t next = 0; // the next existing vertex
    for (const std::uint64_t item : order) {
        const auto position = static_cast<std::uint32_t>(item);
        while (next < existing && !(kept[position].X < kept[next].X)) {
            append(handle[next++]);
        }
        append(handle[position]);
    }
    while (next < existing) {
        append(handle[next++]);
    }
    vertexs = std::move(list);
    for (Vertex& vertex : found) {
        vertex = handle[vertex.Slot];
    }
    return found;
}

} // namespace Ostrel::Math
