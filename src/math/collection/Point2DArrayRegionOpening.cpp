// Point2DArray region operations: cutting openings out of a polygon and
// clipping it to a region, into pieces or in place.
#include "Point2DArrayRegionInternal.h"
#include "RegionCutterCache.h"

#include "ostrel/math/collection/Point2DArrayArray.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <optional>
#include <queue>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace Ostrel::Math::detail {
namespace {

struct Piece {
    Point2DArray Points;
    std::vector<int> States;
    bool Removed = false;
    bool Sound = false; ///< Whether the points passed the checks (they are a result).
};

// A working copy of the subject: without repeated points, counter-clockwise
// (the walks trace the subject in that sense).
Point2DArray PrepareSubject(const Point2DArray& source) {
    Point2DArray subject = source;
    subject.RemoveContinueNearPoint(true);
    RemoveSpikes(subject);
    if (SignedArea(subject) < 0.0) {
        subject.Reverse();
    }
    return subject;
}

// Whether the prepared subject bounds its region once, so that the results of
// single changes to it can be checked where they changed it.
bool IsSoundSubject(const Point2DArray& subject) {
    return SignedArea(subject) > 0.0 && HasSoundSides(std::span<const Point2DArray>(&subject, 1));
}

// Copies of the cutters, cleaned and oriented (openings clockwise, clip regions
// counter-clockwise), with their initial states: skipped when too small to cut.
std::vector<Point2DArray> PrepareCutters(std::span<const Point2DArray> source, RegionMode mode,
                                         std::vector<int>& states) {
    std::vector<Point2DArray> cutters(source.begin(), source.end());
    states.assign(cutters.size(), StatePending);
    for (std::size_t k = 0; k < cutters.size(); ++k) {
        Point2DArray& c = cutters[k];
        c.RemoveContinueNearPoint(true);
        RemoveSpikes(c);
        const double area = SignedArea(c);
        if ((mode == RegionMode::Opening) == (area > 0.0)) {
            c.Reverse();
        }
        if (IsDegenerate(c) || IsRefused(c)) {
            states[k] = StateSkipped;
        }
    }
    return cutters;
}

// Drives the cutters over the pieces: the split walks, removals and bridges.
class CutRun {
public:
    CutRun(RegionMode mode, std::vector<Point2DArray> cutters, bool inPlace, const Point2DArray& subject)
        : mode(mode), cutters(std::move(cutters)), inPlace(inPlace) {
        // The pieces are faces of the arrangement of all the edges, of which e edges
        // make at most e(e − 1)/2 + e + 1: a bound that valid input never reaches
        // (two interleaved combs of n teeth give some n² pieces), and that still
        // bounds the work on hostile input.
        std::size_t edges = static_cast<std::size_t>(subject.Count());
        for (const Point2DArray& c : this->cutters) {
            edges += static_cast<std::size_t>(c.Count());
        }
        maxPieces = edges * (edges + 1) / 2 + 16;
    }

    // The cache refers to the run's own cutters, so a run is never copied.
    CutRun(const CutRun&) = delete;
    CutRun& operator=(const CutRun&) = delete;

    // Processes every piece, pieces split off meanwhile in their turn.
    void Run(std::vector<Piece>& pieces) {
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            cache.Reset();
            ProcessPiece(pieces, p);
        }
    }

private:
    enum class Step { Next, Restart, Removed };

    // The pieces a hole touching the piece's boundary divides it into.
    struct Division {
        std::size_t Cutter = 0;
        std::vector<Point2DArray> Pieces;
    };

    // Marks piece p removed: it is covered (openings) or outside (clipping), so
    // this and the later cutters are settled.
    static Step RemovePiece(Piece& piece, std::size_t k) {
        piece.Removed = true;
        std::fill(piece.States.begin() + static_cast<std::ptrdiff_t>(k), piece.States.end(), StateApplied);
        return Step::Removed;
    }

    // Puts the pieces a walk produced in place of piece p, after they pass the
    // checks; the state of cutter k records the outcome.
    Step Accept(std::vector<Piece>& pieces, std::size_t p, std::size_t k, std::vector<Point2DArray> results) {
        const Point2DArray& cutter = cutters[k];
        std::vector<Point2DArray> kept;
        for (Point2DArray& r : results) {
            if (!IsDegenerate(r)) {
                kept.push_back(std::move(r));
            }
        }
        Piece& piece = pieces[p];
        if (kept.empty()) {
            // Nothing of area is left: believe it only where the checks agree
            // (the piece covered by the opening, or apart from the clip region).
            const bool confirmed = IsSoundCut(mode, piece.Points, cutter, std::span<const Point2DArray>());
            if (confirmed && !inPlace) {
                return RemovePiece(piece, k);
            }
            piece.States[k] = StateFailed;
            return Step::Next;
        }
        // A single result for a piece already checked changed it in one place,
        // and the local tests suffice.
        const bool local = piece.Sound && mode == RegionMode::Opening && kept.size() == 1;
        if ((inPlace && kept.size() > 1) || pieces.size() + kept.size() - 1 > maxPieces ||
            !(local ? IsSoundLocalCut(piece.Points, cutter, kept.front())
                    : IsSoundCut(mode, piece.Points, cutter, kept))) {
            piece.States[k] = StateFailed;
            return Step::Next;
        }
        piece.States[k] = StateApplied;
        piece.Points = std::move(kept.front());
        piece.Sound = true;
        cache.Reset();
        const std::vector<int> states = piece.States;
        for (std::size_t i = 1; i < kept.size(); ++i) {
            pieces.push_back({std::move(kept[i]), states, false, true});
        }
        return Step::Restart;
    }

    Step Classify(std::vector<Piece>& pieces, std::size_t p, std::size_t k) {
        std::vector<CrossInfo> crosses;
        const int type = cache.Classify(pieces[p].Points, k, crosses);
        int& state = pieces[p].States[k];
        const bool opening = mode == RegionMode::Opening;
        if (type == 1) {
            int flag = 0;
            Point2DArray r = OpeningCross(pieces[p].Points, cutters[k], crosses, flag);
            if (flag <= 0) {
                state = StateFailed;
                return Step::Next;
            }
            std::vector<Point2DArray> results;
            results.push_back(std::move(r));
            return Accept(pieces, p, k, std::move(results));
        }
        if (type == 2 && !inPlace) {
            int flag = 0;
            std::vector<Point2DArray> results =
                CalculateDivide(pieces[p].Points, false, &cutters[k], crosses, nullptr, flag);
            if (flag <= 0) {
                state = StateFailed;
                return Step::Next;
            }
            return Accept(pieces, p, k, std::move(results));
        }
        // A piece goes only where the checks agree that nothing of it is left: a
        // ray through collinear vertices can mislead the classification.
        const auto nothingLeft = [&] {
            return IsSoundCut(mode, pieces[p].Points, cutters[k], std::span<const Point2DArray>());
        };
        if (type == 3 && !inPlace) {
            if (opening && nothingLeft()) {
                return RemovePiece(pieces[p], k);
            }
            state = StateFailed;
            return Step::Next;
        }
        if (type == 4 && !opening && !inPlace) {
            if (nothingLeft()) {
                return RemovePiece(pieces[p], k);
            }
            state = StateFailed;
            return Step::Next;
        }
        if (type == 0 || (type == 3 && inPlace)) {
            return Step::Next; // left for the bridges
        }
        state = StateFailed;
        return Step::Next;
    }

    // Joins the first pending cutter that can be joined, trying them in the order
    // of their bridges to the piece, shortest first (ties by index); whether one
    // was. Only the cutters tried need their bridges: each waits under a lower
    // bound of its length (its nearest pair of vertices) until that bound comes
    // first, and then under its bridge's length. An entry comes out only when
    // every other lies at a greater length or index, so the order is that of
    // sorting all the bridges. A failed join leaves the piece unchanged, so the
    // bridges found stay valid.
    bool Bridge(Piece& piece, Division& division) {
        if (mode == RegionMode::Cliping) {
            return ClipInside(piece);
        }
        using Entry = std::tuple<double, std::size_t, bool>; // length, cutter, exact
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
        std::vector<BridgeEnds> bridges(cutters.size());
        for (std::size_t k = 0; k < cutters.size(); ++k) {
            if (piece.States[k] == StatePending) {
                queue.emplace(cache.NearestVertexDistance(piece.Points, k), k, false);
            }
        }
        // Every cutter comes out at most twice: once with its bound, once exact.
        while (!queue.empty()) {
            const auto [bound, k, exact] = queue.top();
            queue.pop();
            if (!exact) {
                double length = 0.0;
                if (cache.GetDistance(piece.Points, k, bridges[k], length)) {
                    queue.emplace(length, k, true);
                }
                continue;
            }
            if (DividesAtTouches(piece, k, division)) {
                return false;
            }
            const int before = piece.Points.Count();
            const int state = OpeningInclude(piece.Points, cutters[k], mode, bridges[k],
                                             cache.PlacementOf(piece.Points, k), piece.Sound);
            if (state != StatePending) {
                piece.States[k] = state;
            }
            if (state == StateApplied) {
                piece.Sound = true;
                // A hole joined with nothing merged away only added edges.
                const int holeCount = cutters[k].Count();
                if (mode == RegionMode::Opening && piece.Points.Count() == before + holeCount + 2) {
                    cache.Joined(piece.Points, bridges[k].Outline, holeCount, piece.States);
                } else {
                    cache.Reset();
                }
                return true;
            }
        }
        return false;
    }

    // Whether the hole k, about to be joined to the piece, touches its outline at
    // two or more points: it divides the piece there, and a bridge would make one
    // ring of pieces that meet only at points. The pieces go to `division`. Only
    // the static forms keep several pieces. A hole that touches holes joined
    // before is joined as before (it makes one keyhole piece).
    bool DividesAtTouches(const Piece& piece, std::size_t k, Division& division) {
        if (inPlace || undivided[k]) {
            return false;
        }
        std::vector<Point2DArray> results = DivideAtTouches(piece.Points, cutters[k], true);
        if (results.size() < 2) {
            return false;
        }
        division = {k, std::move(results)};
        return true;
    }

    // A clip region inside the piece becomes the piece; it needs no bridge, so one
    // whose corners touch the piece's sides (and has none) is taken too. Whether
    // one was.
    bool ClipInside(Piece& piece) {
        for (std::size_t k = 0; k < cutters.size(); ++k) {
            if (piece.States[k] != StatePending) {
                continue;
            }
            const int state = OpeningInclude(piece.Points, cutters[k], mode, BridgeEnds{},
                                             cache.PlacementOf(piece.Points, k), piece.Sound);
            if (state != StatePending) {
                piece.States[k] = state;
            }
            if (state == StateApplied) {
                piece.Sound = true;
                cache.Reset();
                return true;
            }
        }
        return false;
    }

    void ProcessPiece(std::vector<Piece>& pieces, std::size_t p) {
        // Every restart settles one more cutter, so there are at most as many
        // rounds as cutters (plus the last one that changes nothing); a division
        // the checks turn down costs one more round, once per cutter.
        for (std::size_t round = 0; round <= 2 * cutters.size(); ++round) {
            Step step = Step::Next;
            for (std::size_t k = 0; k < cutters.size() && step == Step::Next; ++k) {
                if (pieces[p].States[k] <= StatePending) {
                    step = Classify(pieces, p, k);
                }
            }
            if (step == Step::Removed) {
                return;
            }
            if (step == Step::Restart) {
                continue;
            }
            Division division;
            if (Bridge(pieces[p], division)) {
                continue;
            }
            if (!division.Pieces.empty()) {
                step = Divide(pieces, p, division.Cutter, std::move(division.Pieces));
                if (step == Step::Removed) {
                    return;
                }
                if (step == Step::Next) {
                    // Turned down: the hole is joined by its bridge as before.
                    pieces[p].States[division.Cutter] = StatePending;
                    undivided[division.Cutter] = true;
                }
                continue;
            }
            if (SplitAtTouches(pieces, p) != Step::Restart) {
                return;
            }
        }
    }

    // A hole without a bridge that touches the piece's boundary at points (a
    // diamond with its corners on the sides) divides the piece there. The pending
    // openings are tried in index order, up to the first that divides it.
    Step SplitAtTouches(std::vector<Piece>& pieces, std::size_t p) {
        if (mode != RegionMode::Opening) {
            return Step::Next;
        }
        for (std::size_t k = 0; k < cutters.size(); ++k) {
            if (pieces[p].States[k] != StatePending ||
                cache.PlacementOf(pieces[p].Points, k) != Placement::Inside) {
                continue;
            }
            std::vector<Point2DArray> results = DivideAtTouches(pieces[p].Points, cutters[k], false);
            if (results.empty()) {
                continue;
            }
            const Step step = Divide(pieces, p, k, std::move(results));
            if (step != Step::Next) {
                return step;
            }
        }
        return Step::Next;
    }

    // `Accept` for the pieces a hole touching the boundary divided piece p into.
    // The other openings still pending lie each in one of them (they cross
    // nothing) or in the hole: for the pieces they lie apart from they are
    // settled, as the piece no longer needs them.
    Step Divide(std::vector<Piece>& pieces, std::size_t p, std::size_t k, std::vector<Point2DArray> results) {
        const std::size_t first = pieces.size();
        const Step step = Accept(pieces, p, k, std::move(results));
        if (step != Step::Restart) {
            return step;
        }
        for (std::size_t i = first; i <= pieces.size(); ++i) {
            Piece& piece = pieces[i == pieces.size() ? p : i];
            for (std::size_t j = 0; j < cutters.size(); ++j) {
                std::vector<CrossInfo> crosses;
                if (piece.States[j] == StatePending &&
                    CheckOpeningGeometryType(piece.Points, cutters[j], crosses) == 4) {
                    piece.States[j] = StateApplied;
                }
            }
        }
        return step;
    }

    RegionMode mode;
    std::vector<Point2DArray> cutters;
    bool inPlace;
    std::vector<bool> undivided = std::vector<bool>(cutters.size(), false); ///< Divisions turned down.
    std::size_t maxPieces = 0;
    RegionCutterCache cache{cutters};
};

// One run of the cutters over the prepared subject: the pieces with their states.
std::vector<Piece> CutPieces(const Point2DArray& subject, bool sound,
                             std::span<const Point2DArray> cutterList, RegionMode mode, bool inPlace) {
    std::vector<int> states;
    std::vector<Point2DArray> cutters = PrepareCutters(cutterList, mode, states);
    if (!inPlace) {
        SkipDuplicates(cutters, states);
    }
    std::vector<Piece> pieces;
    pieces.push_back({subject, states, false, sound});
    CutRun(mode, std::move(cutters), inPlace, pieces.front().Points).Run(pieces);
    return pieces;
}

// The distinct cutters not applied to some piece left.
std::size_t CountNotApplied(const std::vector<Piece>& pieces, std::size_t count) {
    std::size_t notApplied = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const bool reported = std::any_of(pieces.begin(), pieces.end(), [k](const Piece& piece) {
            return !piece.Removed && piece.States[k] != StateApplied;
        });
        notApplied += reported ? 1 : 0;
    }
    return notApplied;
}

// The area of the pieces left.
double RemainingArea(const std::vector<Piece>& pieces) {
    double area = 0.0;
    for (const Piece& piece : pieces) {
        area += piece.Removed ? 0.0 : SignedArea(piece.Points);
    }
    return area;
}

// Openings that failed where they touch or overlap other openings (one inside
// another sharing vertices, two along each other's sides) are cut once more,
// united with the openings they touch. The second run replaces the first when it
// cuts more away; the states then speak of the original openings, each member of
// a union taking the union's state.
void RetryUnited(const Point2DArray& subject, bool sound, std::span<const Point2DArray> cutterList,
                 bool inPlace, std::vector<Piece>& pieces) {
    const std::size_t count = cutterList.size();
    std::vector<bool> failed(count, false);
    std::vector<bool> usable(count, true);
    for (const Piece& piece : pieces) {
        for (std::size_t k = 0; k < count && !piece.Removed; ++k) {
            failed[k] = failed[k] || piece.States[k] == StateFailed || piece.States[k] == StatePending;
            usable[k] = usable[k] && piece.States[k] != StateSkipped;
        }
    }
    if (std::find(failed.begin(), failed.end(), true) == failed.end()) {
        return;
    }
    const std::optional<UnitedCutters> united = UniteTouchingCutters(cutterList, failed, usable);
    if (!united) {
        return;
    }
    std::vector<Piece> again = CutPieces(subject, sound, united->Cutters, RegionMode::Opening, inPlace);
    for (Piece& piece : again) {
        std::vector<int> states(count);
        for (std::size_t k = 0; k < count; ++k) {
            states[k] = piece.States[static_cast<std::size_t>(united->NewIndex[k])];
        }
        piece.States = std::move(states);
    }
    // A failed opening that had nothing left to cut (inside one applied before)
    // stays reported: the united run must cut away more than a tolerance band
    // along the unions, and leave no more openings unapplied.
    std::vector<int> members(united->Cutters.size(), 0);
    for (const int j : united->NewIndex) {
        ++members[static_cast<std::size_t>(j)];
    }
    double band = 0.0;
    for (std::size_t j = 0; j < members.size(); ++j) {
        band += members[j] > 1 ? 0.0005 * Perimeter(united->Cutters[j]) : 0.0;
    }
    if (RemainingArea(again) < RemainingArea(pieces) - band &&
        CountNotApplied(again, count) <= CountNotApplied(pieces, count)) {
        pieces = std::move(again);
    }
}

// The static forms: `source` cut by every cutter into pieces.
Point2DArrayArray CutIntoPieces(const Point2DArray& source, std::span<const Point2DArray> cutterList,
                                RegionMode mode, std::vector<int>* errors) {
    Point2DArrayArray result;
    const std::size_t count = cutterList.size();
    Point2DArray subject = PrepareSubject(source);
    // A subject without area (too few points, or a figure-eight) or whose edges cross
    // is no outline to cut; one with a coordinate that is not finite is no piece.
    if (count == 0 || IsDegenerate(subject)) {
        for (std::size_t k = 0; k < count && errors != nullptr; ++k) {
            errors->push_back(static_cast<int>(k));
        }
        if (!HasNonFinite(source)) {
            result.Add(source);
        }
        return result;
    }
    if (IsRefused(subject)) {
        for (std::size_t k = 0; k < count && errors != nullptr; ++k) {
            errors->push_back(static_cast<int>(k));
        }
        result.Add(std::move(subject)); // cleaned and counter-clockwise, as a run leaves it
        return result;
    }
    const bool sound = IsSoundSubject(subject);
    std::vector<Piece> pieces = CutPieces(subject, sound, cutterList, mode, false);
    if (mode == RegionMode::Opening) {
        RetryUnited(subject, sound, cutterList, false, pieces);
    }
    for (Piece& piece : pieces) {
        if (piece.Removed) {
            continue;
        }
        for (std::size_t k = 0; k < count && errors != nullptr; ++k) {
            if (piece.States[k] != StateApplied) {
                errors->push_back(static_cast<int>(k));
            }
        }
        result.Add(std::move(piece.Points));
    }
    return result;
}

// The in-place forms: `subject` becomes the one piece; the cutters not applied.
std::vector<int> CutInPlace(Point2DArray& subject, std::span<const Point2DArray> cutterList,
                            RegionMode mode) {
    std::vector<int> notApplied;
    const std::size_t count = cutterList.size();
    const Point2DArray prepared = PrepareSubject(subject);
    if (IsDegenerate(prepared) || IsRefused(prepared) || count == 0) {
        for (std::size_t k = 0; k < count; ++k) {
            notApplied.push_back(static_cast<int>(k));
        }
        return notApplied;
    }
    const bool sound = IsSoundSubject(prepared);
    std::vector<Piece> pieces = CutPieces(prepared, sound, cutterList, mode, true);
    if (mode == RegionMode::Opening) {
        RetryUnited(prepared, sound, cutterList, true, pieces);
    }
    for (std::size_t k = 0; k < count; ++k) {
        if (pieces.front().States[k] != StateApplied) {
            notApplied.push_back(static_cast<int>(k));
        }
    }
    if (notApplied.size() < count) {
        subject = std::move(pieces.front().Points);
    }
    return notApplied;
}

} // namespace

} // namespace Ostrel::Math::detail

namespace Ostrel::Math {

Point2DArrayArray Point2DArray::Opening(const Point2DArray& source, const Point2DArrayArray& vtxsArray,
                                        std::vector<int>* errors) {
    const auto run = [](const Point2DArray& s, std::span<const Point2DArray> c, std::vector<int>* e) {
        return detail::CutIntoPieces(s, c, detail::RegionMode::Opening, e);
    };
    const std::span<const Point2DArray> cutters(vtxsArray.begin(), vtxsArray.end());
    // Rings that cross themselves are divided into their simple parts first.
    if (auto untwisted = detail::RunUntwisted(source, cutters, false, errors, run)) {
        return std::move(*untwisted);
    }
    return run(source, cutters, errors);
}

Point2DArrayArray Point2DArray::Opening(const Point2DArray& source, const Point2DArrayArray& vtxsArray) {
    return Opening(source, vtxsArray, nullptr);
}

std::vector<int> Point2DArray::Opening(const Point2DArrayArray& vtxsArray) {
    const auto run = [](Point2DArray& s, std::span<const Point2DArray> c) {
        return detail::CutInPlace(s, c, detail::RegionMode::Opening);
    };
    const std::span<const Point2DArray> cutters(vtxsArray.begin(), vtxsArray.end());
    if (auto untwisted = detail::RunUntwistedInPlace(*this, cutters, {run, false})) {
        return std::move(*untwisted);
    }
    return run(*this, cutters);
}

Point2DArrayArray Point2DArray::Cliping(const Point2DArray& source, const Point2DArray& vtxs,
                                        std::vector<int>* errors) {
    const auto run = [](const Point2DArray& s, std::span<const Point2DArray> c, std::vector<int>* e) {
        return detail::CutIntoPieces(s, c, detail::RegionMode::Cliping, e);
    };
    const std::span<const Point2DArray> region(&vtxs, 1);
    if (auto untwisted = detail::RunUntwisted(source, region, true, errors, run)) {
        return std::move(*untwisted);
    }
    return run(source, region, errors);
}

Point2DArrayArray Point2DArray::Cliping(const Point2DArray& source, const Point2DArray& vtxs) {
    return Cliping(source, vtxs, nullptr);
}

std::vector<int> Point2DArray::Cliping(const Point2DArray& vtxs) {
    const auto run = [](Point2DArray& s, std::span<const Point2DArray> c) {
        return detail::CutInPlace(s, c, detail::RegionMode::Cliping);
    };
    const std::span<const Point2DArray> region(&vtxs, 1);
    if (auto untwisted = detail::RunUntwistedInPlace(*this, region, {run, true})) {
        return std::move(*untwisted);
    }
    return run(*this, region);
}

} // namespace Ostrel::Math
