// What the region operations do with a ring whose edges cross each other: they divide it
// into the simple loops of its region (non-zero winding) and operate on those.
#include "Point2DArrayRegionInternal.h"

#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/collection/detail/RingCrossing.h"

#include "PolygonXY.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

// How deep the calling thread is inside a division of a crossing ring. The division bridges
// holes with the in-place opening; that call must not divide its rings again (the keyhole
// it bridges into could be taken for a crossing ring, without end).
thread_local int untwisting = 0;

} // namespace

PlainRegionScope::PlainRegionScope() {
    ++untwisting;
}

PlainRegionScope::~PlainRegionScope() {
    --untwisting;
}

namespace {

// Whether `ring`, cleaned as the operations clean it, has edges that cross each other. The
// ring as given is tested first: a ring that does not cross itself needs no copy.
bool CrossesItself(const Point2DArray& ring) {
    if (HasNonFinite(ring) || !RingCrossesItself(std::span<const Point2D>(ring.begin(), ring.end()))) {
        return false;
    }
    Point2DArray cleaned = ring;
    cleaned.RemoveContinueNearPoint(true);
    RemoveSpikes(cleaned);
    return RingCrossesItself(std::span<const Point2D>(cleaned.begin(), cleaned.end()));
}

// Where `p` lies for the region of `outline` less `holes`: +1 inside, −1 outside, 0 on a
// boundary.
int RegionSide(const Point2DArray& outline, const Point2DArrayArray* holes, Point2D p) {
    const auto side = [p](const Point2DArray& ring) {
        const SpatialResult r = ring.Spatial(p);
        return HasFlag(r, SpatialResult::OnLine) ? 0 : HasFlag(r, SpatialResult::InSide) ? 1 : -1;
    };
    int inside = side(outline);
    for (int h = 0; holes != nullptr && h < holes->Count() && inside > 0; ++h) {
        const int hole = side((*holes)[h]);
        inside = hole > 0 ? -1 : hole == 0 ? 0 : inside;
    }
    return inside;
}

// Whether loop `a` lies in the region of loop `b` (its outline less its holes): a second
// turn of the outline kept as a loop of its own, which the operations must not count twice.
// The loops never cross, so the first vertex or edge middle of `a` off every boundary of `b`
// decides; the same loop twice lies in the earlier one.
bool LiesInRegion(const Point2DArray& a, const Point2DArray& b, const Point2DArrayArray* holes, bool later) {
    const int n = a.Count();
    for (int i = 0; i < n; ++i) {
        for (const Point2D p : {(a[i] + a[i + 1 == n ? 0 : i + 1]) * 0.5, a[i]}) {
            if (const int side = RegionSide(b, holes, p); side != 0) {
                return side > 0;
            }
        }
    }
    return later;
}

} // namespace

std::vector<Point2DArray> UntwistRegionInput(const Point2DArray& ring) {
    if (!CrossesItself(ring)) {
        return {ring};
    }
    const PlainRegionScope scope;
    std::map<int, Point2DArrayArray> holes;
    const Point2DArrayArray loops = ring.DivideTwist(true, &holes);
    const Point2DArrayArray keyholes = ring.DivideTwist(true, nullptr);
    if (loops.Count() == 0 || keyholes.Count() != loops.Count()) {
        return {};
    }
    const auto holesOf = [&holes](int i) -> const Point2DArrayArray* {
        const auto found = holes.find(i);
        return found != holes.end() ? &found->second : nullptr;
    };
    std::vector<Point2DArray> parts;
    for (int j = 0; j < loops.Count(); ++j) {
        bool covered = false;
        for (int i = 0; i < loops.Count() && !covered; ++i) {
            covered = i != j && LiesInRegion(loops[j], loops[i], holesOf(i), j > i);
        }
        if (!covered) {
            parts.push_back(keyholes[j]);
        }
    }
    // A part the operations would still refuse (a bridge that crosses an edge by less than
    // the division's tolerance) leaves no sound input: the ring is refused whole.
    const bool refused = std::any_of(parts.begin(), parts.end(), [](const Point2DArray& part) {
        return RingCrossesItself(std::span<const Point2D>(part.begin(), part.end()));
    });
    return refused ? std::vector<Point2DArray>{} : parts;
}

namespace {

// Whether some ring of `rings` crosses itself.
bool AnyCrossesItself(std::span<const Point2DArray> rings) {
    return std::any_of(rings.begin(), rings.end(),
                       [](const Point2DArray& ring) { return CrossesItself(ring); });
}

// The rings with every one that crosses itself replaced by its parts; `from` receives the
// index in `rings` of each. A ring the division cannot make sound stays, for the operation
// to refuse and report.
std::vector<Point2DArray> UntwistAll(std::span<const Point2DArray> rings, std::vector<int>& from) {
    std::vector<Point2DArray> result;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        std::vector<Point2DArray> parts = UntwistRegionInput(rings[k]);
        if (parts.empty()) {
            parts.push_back(rings[k]);
        }
        for (Point2DArray& part : parts) {
            result.push_back(std::move(part));
            from.push_back(static_cast<int>(k));
        }
    }
    return result;
}

// `subject` as the operations take it: its parts, or the ring itself when it does not cross
// itself or its division gives no sound result (the operation then refuses it).
std::vector<Point2DArray> SubjectParts(const Point2DArray& subject) {
    std::vector<Point2DArray> parts = UntwistRegionInput(subject);
    if (parts.empty()) {
        parts.push_back(subject);
    }
    return parts;
}

// Appends `indices`, mapped through `from`, to `out`.
void MapIndices(const std::vector<int>& indices, const std::vector<int>& from, std::vector<int>& out) {
    for (const int i : indices) {
        out.push_back(from[static_cast<std::size_t>(i)]);
    }
}

// Sorts the indices past `start` and keeps each once.
void SortUnique(std::vector<int>& indices, std::size_t start) {
    const auto first = indices.begin() + static_cast<std::ptrdiff_t>(start);
    std::sort(first, indices.end());
    indices.erase(std::unique(first, indices.end()), indices.end());
}

} // namespace

std::optional<Point2DArrayArray> RunUntwisted(const Point2DArray& subject,
                                              std::span<const Point2DArray> cutters, bool cutterPartsAlone,
                                              std::vector<int>* errors, const RegionRun& run) {
    if (untwisting > 0) {
        return std::nullopt;
    }
    const bool cuttersCross = AnyCrossesItself(cutters);
    if (!cuttersCross && !CrossesItself(subject)) {
        return std::nullopt;
    }
    std::vector<int> from;
    const std::vector<Point2DArray> parts = UntwistAll(cutters, from);
    Point2DArrayArray result;
    const auto runOn = [&](const Point2DArray& s, std::span<const Point2DArray> c,
                           std::span<const int> index) {
        std::vector<int> failed;
        for (Point2DArray& piece : run(s, c, errors != nullptr ? &failed : nullptr)) {
            result.Add(std::move(piece));
        }
        for (const int i : failed) {
            errors->push_back(index[static_cast<std::size_t>(i)]);
        }
    };
    for (const Point2DArray& s : SubjectParts(subject)) {
        if (!cutterPartsAlone) {
            runOn(s, parts, from);
            continue;
        }
        // A clip region in parts: the subject's part inside each, together. A cutter's
        // own index stands for all its parts.
        for (std::size_t k = 0; k < parts.size(); ++k) {
            runOn(s, std::span<const Point2DArray>(&parts[k], 1), std::span<const int>(&from[k], 1));
        }
    }
    return result;
}

std::optional<std::vector<int>> RunUntwistedInPlace(Point2DArray& subject,
                                                    std::span<const Point2DArray> cutters,
                                                    const RegionRunInPlace& run) {
    if (untwisting > 0 || (!AnyCrossesItself(cutters) && !CrossesItself(subject))) {
        return std::nullopt;
    }
    std::vector<int> from;
    const std::vector<Point2DArray> parts = UntwistAll(cutters, from);
    const std::vector<Point2DArray> subjects = SubjectParts(subject);
    std::vector<int> notApplied;
    // In place the result is one piece: a subject in several parts is refused as it is,
    // and so is a clip region in several parts (run with the ring as given).
    const bool clipInParts = cutters.size() == 1 && parts.size() > 1 && run.ClipsToOne;
    const std::vector<Point2DArray> whole(cutters.begin(), cutters.end());
    Point2DArray piece = subjects.size() == 1 ? subjects.front() : subject;
    std::vector<int> identity(cutters.size());
    std::iota(identity.begin(), identity.end(), 0);
    const std::vector<int> failed = run.Run(piece, clipInParts ? whole : parts);
    MapIndices(failed, clipInParts ? identity : from, notApplied);
    SortUnique(notApplied, 0);
    if (notApplied.size() < cutters.size()) {
        subject = std::move(piece);
    }
    return notApplied;
}

std::optional<Point2DArrayArray> UntwistedCombine(const Point2DArrayArray& inputs,
                                                  std::map<int, Point2DArrayArray>* openings,
                                                  std::vector<int>* errors, const RegionCombine& combine) {
    const std::span<const Point2DArray> rings(inputs.begin(), inputs.end());
    if (untwisting > 0 || !AnyCrossesItself(rings)) {
        return std::nullopt;
    }
    // An input the division cannot make sound is reported here, as the union reports a
    // ring that crosses itself; the parts `combine` is given never cross themselves.
    std::vector<int> partFrom;
    std::vector<int> reported;
    Point2DArrayArray parts;
    for (std::size_t k = 0; k < rings.size(); ++k) {
        std::vector<Point2DArray> untwisted = UntwistRegionInput(rings[k]);
        if (untwisted.empty()) {
            reported.push_back(static_cast<int>(k));
        }
        for (Point2DArray& part : untwisted) {
            parts.Add(std::move(part));
            partFrom.push_back(static_cast<int>(k));
        }
    }
    std::vector<int> partErrors;
    Point2DArrayArray result = combine(parts, openings, errors != nullptr ? &partErrors : nullptr);
    if (errors != nullptr) {
        const std::size_t start = errors->size();
        errors->insert(errors->end(), reported.begin(), reported.end());
        MapIndices(partErrors, partFrom, *errors);
        SortUnique(*errors, start);
    }
    return result;
}

} // namespace Ostrel::Math::detail
