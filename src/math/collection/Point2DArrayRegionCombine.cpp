// Point2DArray region operations: the union of polygons, with the holes the
// union encloses.
#include "Point2DArrayRegionInternal.h"
#include "PositiveWindingBoundary.h"

#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/core/Calc.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

namespace Ostrel::Math {

Point2DArray Point2DArray::CombineDivide(const Point2DArray& vtxs, const std::vector<CrossInfo>& crossInfos,
                                         Point2DArrayArray& openingList, int& flag) const {
    return detail::CombineDivide(*this, vtxs, crossInfos, openingList, flag, false);
}

} // namespace Ostrel::Math

namespace Ostrel::Math::detail {

Point2DArray CombineDivide(const Point2DArray& subject, const Point2DArray& vtxs,
                           const std::vector<CrossInfo>& crossInfos, Point2DArrayArray& openingList,
                           int& flag, bool subjectSound) {
    std::vector<Point2DArray> pieces = CalculateDivide(subject, true, &vtxs, crossInfos, nullptr, flag);
    Point2DArray outline;
    double outlineArea = 0.0;
    std::vector<Point2DArray> holes;
    for (Point2DArray& walked : pieces) {
        for (Point2DArray& piece : SplitOffHoles(std::move(walked))) {
            piece.RemoveOnLinePoint(true, Calc::VectorEpsilon);
            // A collinear overlap leaves a zero-width spike, which would spoil the
            // orientation of its ring.
            piece.RemovePricklePoint(true);
            if (IsDegenerate(piece)) {
                continue;
            }
            const double area = SignedArea(piece);
            if (area < 0.0) {
                holes.push_back(std::move(piece));
            } else if (area > outlineArea) {
                outlineArea = area;
                outline = std::move(piece);
            }
        }
    }
    // A subject already checked changed where `vtxs` lies only, and the local
    // tests suffice.
    if (flag > 0 && (outline.Count() == 0 || !(subjectSound ? IsSoundLocalUnion(subject, vtxs, outline, holes)
                                                            : IsSoundUnion(subject, vtxs, outline, holes)))) {
        flag = -1;
    }
    if (flag <= 0) {
        return {};
    }
    for (Point2DArray& hole : holes) {
        openingList.Add(std::move(hole));
    }
    return outline;
}

std::vector<Point2DArray> SplitOffHoles(Point2DArray ring) {
    std::vector<Point2DArray> rings;
    // Every split takes at least two points off the ring.
    for (int round = 0, limit = ring.Count(); round < limit; ++round) {
        // The first pair i < j − 1 of vertices near each other whose loop from i up to j
        // is clockwise. Only vertices within the tolerance in X can be near, so each
        // vertex looks at its neighbours in X order (within twice the tolerance, which
        // covers the rounding of the differences), in ascending order of index.
        const int n = ring.Count();
        const bool ordered =
            std::all_of(ring.begin(), ring.end(), [](Point2D p) { return !std::isnan(p.X); });
        std::vector<int> byX(static_cast<std::size_t>(n));
        std::iota(byX.begin(), byX.end(), 0);
        if (ordered) {
            std::sort(byX.begin(), byX.end(), [&ring](int a, int b) { return ring[a].X < ring[b].X; });
        }
        std::vector<int> rank(static_cast<std::size_t>(n));
        for (int r = 0; r < n; ++r) {
            rank[static_cast<std::size_t>(byX[static_cast<std::size_t>(r)])] = r;
        }
        std::vector<int> candidates;
        bool split = false;
        for (int i = 0; i < n && !split; ++i) {
            candidates.clear();
            if (ordered) {
                const double x = ring[i].X;
                const int r = rank[static_cast<std::size_t>(i)];
                for (int t = r - 1;
                     t >= 0 && x - ring[byX[static_cast<std::size_t>(t)]].X < 2.0 * Calc::Epsilon; --t) {
                    candidates.push_back(byX[static_cast<std::size_t>(t)]);
                }
                for (int t = r + 1;
                     t < n && ring[byX[static_cast<std::size_t>(t)]].X - x < 2.0 * Calc::Epsilon; ++t) {
                    candidates.push_back(byX[static_cast<std::size_t>(t)]);
                }
                std::sort(candidates.begin(), candidates.end());
            } else {
                for (int j = 0; j < n; ++j) {
                    candidates.push_back(j);
                }
            }
            for (const int j : candidates) {
                if (j < i + 2 || !ring[i].IsNear(ring[j], Calc::Epsilon)) {
                    continue;
                }
                Point2DArray loop;
                for (int m = i; m < j; ++m) {
                    loop.Add(ring[m]);
                }
                if (SignedArea(loop) < 0.0) {
                    ring.RemoveRange(i, j - i);
                    rings.push_back(std::move(loop));
                    split = true;
                    break;
                }
            }
        }
        if (!split) {
            break;
        }
    }
    rings.push_back(std::move(ring));
    return rings;
}

namespace {

struct UnionResult {
    Point2DArray Outline;
    std::vector<int> States;
    bool Sound = false; ///< Whether the outline passed the checks (it is a result).
};

// Copies of the inputs, cleaned and counter-clockwise, with their initial
// states: skipped when too small or no region (`refused`, in index order), or the
// same ring as a later input.
std::vector<Point2DArray> PrepareInputs(const Point2DArrayArray& vtxsArray, std::vector<int>& states,
                                        std::vector<int>& refused) {
    std::vector<Point2DArray> inputs(vtxsArray.begin(), vtxsArray.end());
    states.assign(inputs.size(), StatePending);
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        inputs[k].RemoveContinueNearPoint(true);
        RemoveSpikes(inputs[k]);
        if (SignedArea(inputs[k]) < 0.0) {
            inputs[k].Reverse();
        }
        if (IsDegenerate(inputs[k]) || IsRefused(inputs[k])) {
            states[k] = StateSkipped;
            refused.push_back(static_cast<int>(k));
        }
    }
    return inputs;
}

// The union of `input` and `outline` walked from the input's side; `flag` as for
// `CombineDivide`, −1 when the pair does not cross from that side.
Point2DArray MergeFromInput(const Point2DArray& input, const Point2DArray& outline, Point2DArrayArray& holes,
                            int& flag) {
    std::vector<CrossInfo> crosses;
    const int type = CheckOpeningGeometryType(input, outline, crosses);
    flag = -1;
    if (type != 1 && type != 2) {
        return {};
    }
    holes.Clear();
    return input.CombineDivide(outline, crosses, holes, flag);
}

// The rings bounding where `a` and `b` together wind positively (see
// `PositiveWindingBoundary`), their pinched loops split off, cleaned as the walk's
// pieces are, slivers left out; `std::nullopt` where they cannot be traced.
std::optional<std::vector<Point2DArray>> TracedRings(const Point2DArray& a, const Point2DArray& b) {
    const Point2DArray pair[] = {a, b};
    const std::optional<std::vector<Point2DArray>> traced = PositiveWindingBoundary(pair, Calc::Epsilon);
    if (!traced) {
        return std::nullopt;
    }
    std::vector<Point2DArray> rings;
    for (const Point2DArray& ring : *traced) {
        for (Point2DArray& piece : SplitOffHoles(ring)) {
            piece.RemoveOnLinePoint(true, Calc::VectorEpsilon);
            piece.RemovePricklePoint(true);
            if (!IsDegenerate(piece)) {
                rings.push_back(std::move(piece));
            }
        }
    }
    return rings;
}

// The union of `input` and `outline` traced from the winding numbers of their edges
// instead of walked from crossing to crossing: for pairs whose crossings the walk
// cannot use (rings that share most of their vertices, or run along each other).
// `flag` 1 when it gives one outline that passes the checks, else −1.
Point2DArray TracedUnion(const Point2DArray& outline, const Point2DArray& input, Point2DArrayArray& holes,
                         int& flag) {
    flag = -1;
    std::optional<std::vector<Point2DArray>> rings = TracedRings(outline, input);
    if (!rings) {
        return {};
    }
    Point2DArray merged;
    std::vector<Point2DArray> enclosed;
    for (Point2DArray& piece : *rings) {
        if (SignedArea(piece) < 0.0) {
            enclosed.push_back(std::move(piece));
        } else if (merged.Count() > 0) {
            return {}; // the two do not overlap: each stays an outline of its own
        } else {
            merged = std::move(piece);
        }
    }
    if (merged.Count() == 0 || !IsSoundUnion(outline, input, merged, enclosed)) {
        return {};
    }
    flag = 1;
    holes.Clear();
    for (Point2DArray& hole : enclosed) {
        holes.Add(std::move(hole));
    }
    return merged;
}

// Whether the boxes of `a` and `b`, widened by the tolerance, overlap.
bool BoxesMeet(const Point2DArray& a, const Point2DArray& b) {
    const Point2D aLo = a.Minimum();
    const Point2D aHi = a.Maximum();
    const Point2D bLo = b.Minimum();
    const Point2D bHi = b.Maximum();
    return !(bLo.X - aHi.X > Calc::Epsilon || aLo.X - bHi.X > Calc::Epsilon ||
             bLo.Y - aHi.Y > Calc::Epsilon || aLo.Y - bHi.Y > Calc::Epsilon);
}

// Grows the outline of `result` by every pending input that overlaps it; `unmerged`
// receives the inputs that meet the outline but could not be merged with it.
void MergeInto(UnionResult& result, std::size_t index, const std::vector<Point2DArray>& inputs,
               std::map<int, Point2DArrayArray>* openings, std::vector<std::size_t>& unmerged) {
    std::vector<char> met(inputs.size(), 0);
    // Every restart settles one more input.
    for (std::size_t round = 0; round <= inputs.size(); ++round) {
        bool restart = false;
        for (std::size_t k = 0; k < inputs.size() && !restart; ++k) {
            if (result.States[k] > StatePending) {
                continue;
            }
            std::vector<CrossInfo> crosses;
            const int type = CheckOpeningGeometryType(result.Outline, inputs[k], crosses);
            met[k] = type >= 0 && type <= 3 ? 1 : met[k];
            int flag = 0;
            Point2DArrayArray holes;
            Point2DArray merged;
            // An input is absorbed, or takes the outline's place, only where the
            // checks agree: a ray through collinear vertices can mislead the
            // classification.
            if (type == 0) {
                if (IsSoundUnion(result.Outline, inputs[k], result.Outline, {})) {
                    result.States[k] = StateFailed;
                    continue;
                }
            } else if (type == 3) {
                if (IsSoundUnion(result.Outline, inputs[k], inputs[k], {})) {
                    merged = inputs[k];
                    flag = 1;
                }
            } else if (type == 1 || type == 2) {
                merged = CombineDivide(result.Outline, inputs[k], crosses, holes, flag, result.Sound);
                if (flag <= 0) {
                    // The union does not depend on which side walks: where the outline's
                    // crossings are inconsistent (a ring that touches itself), the input's
                    // may not be.
                    merged = MergeFromInput(inputs[k], result.Outline, holes, flag);
                }
            }
            // Where the steps above could not settle the pair (crossings the walk cannot
            // use, an odd count of them, or a classification the checks do not bear
            // out), it is traced from the winding numbers. Inputs read as disjoint are
            // so when their boundaries do not meet (the vertex tests then hold).
            if (flag <= 0 && (type != 4 || (BoxesMeet(result.Outline, inputs[k]) &&
                                            BoundariesMeet(result.Outline, inputs[k], Calc::Epsilon)))) {
                merged = TracedUnion(result.Outline, inputs[k], holes, flag);
            }
            // A failed step leaves the input pending: it may start an outline of its own.
            if (flag > 0) {
                result.Outline = std::move(merged);
                result.Sound = true;
                result.States[k] = StateApplied;
                if (openings != nullptr && holes.Count() > 0) {
                    (*openings)[static_cast<int>(index)].Add(holes);
                }
                restart = true;
            }
        }
        if (!restart) {
            break;
        }
    }
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        if (met[k] != 0 && result.States[k] == StatePending) {
            unmerged.push_back(k);
        }
    }
}

// An input that meets an outline but could not be merged with it (crossings that
// do not make a consistent walk, as where the two share many vertices) is not
// left to start an outline of its own, which would cover the overlap twice: what
// of it lies outside the outline, and outside what was added for such inputs
// before, is added as outlines of their own (touching the outline, never
// overlapping it). Where that cut cannot be made either (inputs that only touch
// the outline are read as meeting it), the input stays pending and starts an
// outline of its own.
void AddOutsideParts(std::vector<UnionResult>& results, std::size_t r, std::size_t k,
                     const std::vector<Point2DArray>& inputs, std::size_t& added) {
    Point2DArrayArray cutters{results[r].Outline};
    for (std::size_t a = results.size() - added; a < results.size(); ++a) {
        cutters.Add(results[a].Outline);
    }
    std::vector<int> errors;
    const Point2DArrayArray outside = Point2DArray::Opening(inputs[k], cutters, &errors);
    if (!errors.empty()) {
        return;
    }
    results[r].States[k] = StateApplied;
    for (const Point2DArray& piece : outside) {
        results.push_back({piece, results[r].States, false});
        ++added;
    }
}

// Cuts the clockwise `cutter` out of every piece, traced from the winding numbers of
// their edges: for a cutter the opening walk could not apply (one sharing most of a
// piece's vertices). Only where every piece's rest is simple outlines that pass the
// checks do the pieces change; whether they did is returned.
bool TracedCut(Point2DArrayArray& pieces, const Point2DArray& cutter) {
    Point2DArrayArray cut;
    for (const Point2DArray& piece : pieces) {
        const std::optional<std::vector<Point2DArray>> rest = TracedRings(piece, cutter);
        // A clockwise ring is an island the hole would have to take in by a bridge.
        if (!rest ||
            std::any_of(rest->begin(), rest->end(),
                        [](const Point2DArray& r) { return SignedArea(r) < 0.0; }) ||
            !IsSoundCut(RegionMode::Opening, piece, cutter, *rest)) {
            return false;
        }
        for (const Point2DArray& part : *rest) {
            cut.Add(part);
        }
    }
    pieces = std::move(cut);
    return true;
}

// Takes from the holes of an outline what the other inputs cover; the inputs that
// could not be cut out of a hole (the hole then stays whole) go to `errors`.
void ReduceHoles(Point2DArrayArray& holes, const std::vector<Point2DArray>& inputs,
                 const std::vector<int>& initialStates, std::size_t seed, std::vector<int>* errors) {
    Point2DArrayArray cutters;
    std::vector<int> source;
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        if (k != seed && initialStates[k] < StateSkipped) {
            Point2DArray c = inputs[k];
            c.Reverse();
            cutters.Add(std::move(c));
            source.push_back(static_cast<int>(k));
        }
    }
    std::vector<std::pair<Point2D, Point2D>> boxes;
    boxes.reserve(static_cast<std::size_t>(cutters.Count()));
    for (const Point2DArray& c : cutters) {
        boxes.emplace_back(c.Minimum(), c.Maximum());
    }
    Point2DArrayArray reduced;
    for (const Point2DArray& hole : holes) {
        Point2DArray outline = hole;
        outline.Reverse();
        // Only the inputs whose boxes come near the hole's can cover part of it:
        // the others lie apart from it, are classified so and change nothing. A
        // box that is not a number keeps its input.
        const Point2D lo = outline.Minimum();
        const Point2D hi = outline.Maximum();
        const double margin =
            1.0 + 1e-9 * std::max({std::abs(lo.X), std::abs(lo.Y), std::abs(hi.X), std::abs(hi.Y)});
        Point2DArrayArray near;
        std::vector<int> nearSource;
        for (int k = 0; k < cutters.Count(); ++k) {
            const auto& [cMin, cMax] = boxes[static_cast<std::size_t>(k)];
            const bool apart = cMin.X - hi.X > margin || lo.X - cMax.X > margin || cMin.Y - hi.Y > margin ||
                               lo.Y - cMax.Y > margin;
            if (!apart) {
                near.Add(cutters[k]);
                nearSource.push_back(source[static_cast<std::size_t>(k)]);
            }
        }
        std::vector<int> failed;
        Point2DArrayArray pieces = Point2DArray::Opening(outline, near, &failed);
        for (const int f : failed) {
            // A cutter that lies apart from the hole is reported as not applied too.
            std::vector<CrossInfo> crosses;
            const int type = CheckOpeningGeometryType(outline, near[f], crosses);
            if (type != 4 && !TracedCut(pieces, near[f]) && errors != nullptr) {
                errors->push_back(nearSource[static_cast<std::size_t>(f)]);
            }
        }
        for (Point2DArray& piece : pieces) {
            piece.Reverse();
            reduced.Add(std::move(piece));
        }
    }
    holes = std::move(reduced);
}

} // namespace
} // namespace Ostrel::Math::detail

namespace Ostrel::Math {

Point2DArrayArray Point2DArray::Combine(const Point2DArrayArray& vtxsArray,
                                        std::map<int, Point2DArrayArray>* openings,
                                        std::vector<int>* errors) {
    using namespace detail;
    // Rings that cross themselves are divided into their simple parts first.
    const auto combine = [](const Point2DArrayArray& v, std::map<int, Point2DArrayArray>* o,
                            std::vector<int>* e) { return Combine(v, o, e); };
    if (auto untwisted = UntwistedCombine(vtxsArray, openings, errors, combine)) {
        return std::move(*untwisted);
    }
    std::vector<int> states;
    std::vector<int> refused;
    const std::vector<Point2DArray> inputs = PrepareInputs(vtxsArray, states, refused);
    const std::size_t start = errors != nullptr ? errors->size() : 0;
    if (errors != nullptr) {
        errors->insert(errors->end(), refused.begin(), refused.end());
    }
    Point2DArrayArray result;
    // The first input with an area starts the first outline.
    std::size_t seed = 0;
    while (seed < inputs.size() && states[seed] == StateSkipped) {
        ++seed;
    }
    if (seed == inputs.size()) {
        return result;
    }
    SkipDuplicates(inputs, states);
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        if (k != seed && states[k] <= StatePending &&
            IsSameRegion(inputs[k], inputs[seed], DuplicateTolerance)) {
            states[k] = StateSkipped;
        }
    }
    const std::vector<int> initialStates = states;
    states[seed] = StateApplied;
    std::vector<UnionResult> results;
    results.push_back({inputs[seed], states});
    // Every further outline is started by a distinct pending input, or is a part of
    // an input that could not be merged (each such input is settled once).
    for (std::size_t r = 0; r < results.size(); ++r) {
        std::vector<std::size_t> unmerged;
        MergeInto(results[r], r, inputs, openings, unmerged);
        std::size_t added = 0;
        for (const std::size_t k : unmerged) {
            AddOutsideParts(results, r, k, inputs, added);
        }
        std::vector<int> next = results[r].States;
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            if (next[k] == StatePending) {
                next[k] = StateApplied;
                results.push_back({inputs[k], next});
                break;
            }
        }
        if (openings != nullptr) {
            const auto entry = openings->find(static_cast<int>(r));
            if (entry != openings->end()) {
                ReduceHoles(entry->second, inputs, initialStates, seed, errors);
            }
        }
    }
    for (UnionResult& r : results) {
        result.Add(std::move(r.Outline));
    }
    if (errors != nullptr) {
        std::sort(errors->begin() + static_cast<std::ptrdiff_t>(start), errors->end());
        errors->erase(std::unique(errors->begin() + static_cast<std::ptrdiff_t>(start), errors->end()),
                      errors->end());
    }
    return result;
}

Point2DArrayArray Point2DArray::Combine(const Point2DArrayArray& vtxsArray,
                                        std::map<int, Point2DArrayArray>* openings) {
    return Combine(vtxsArray, openings, nullptr);
}

Point2DArrayArray Point2DArray::Combine(const Point2DArrayArray& vtxsArray) {
    return Combine(vtxsArray, nullptr, nullptr);
}

} // namespace Ostrel::Math
