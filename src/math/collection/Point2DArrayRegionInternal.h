#pragma once

// The steps behind the region operations of `Point2DArray` (openings, clipping,
// union, cutting along a line) and the checks every result passes before it is
// returned.

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

using CrossInfo = Point2DArray::CrossInfo;

class EdgeGrid;

/// The state of a cutter for one piece: not applied yet, applied (or settled because the
/// piece no longer needs it), skipped (too small, or a duplicate), failed or without effect.
inline constexpr int StatePending = 0;
inline constexpr int StateApplied = 1; ///< See `StatePending`.
inline constexpr int StateSkipped = 2; ///< See `StatePending`.
inline constexpr int StateFailed = -1; ///< See `StatePending`.

/// What a cutter does to the pieces: cut an opening out of them, or clip them to itself.
enum class RegionMode { Opening, Cliping };

/// Distance within which the vertices of two inputs must match for them to be one ring.
inline constexpr double DuplicateTolerance = 0.1;

/// Whether two rings are one region given twice: their vertices match within `epsilon` from
/// some start vertex (same direction) and the area covered by only one of them is at most a
/// twentieth of the smaller one's.
[[nodiscard]] bool IsSameRegion(const Point2DArray& a, const Point2DArray& b, double epsilon);

/// Of every set of polygons that are the same region (`IsSameRegion` within
/// `DuplicateTolerance`) all but the last get `StateSkipped`; only polygons still pending take
/// part.
void SkipDuplicates(const std::vector<Point2DArray>& cutters, std::vector<int>& states);

/// Cutter order: ascending `Index2`, then ascending `Ratio2`; −1, 0 or 1.
[[nodiscard]] int CrossInfoComparer2(const CrossInfo& a, const CrossInfo& b);

/// Whether the relation says outside, off the boundary.
[[nodiscard]] bool IsOutside(SpatialResult r);

/// Whether some vertex of `points` lies outside `polygon` (not on its boundary).
[[nodiscard]] bool HasVertexOutside(const Point2DArray& polygon, const Point2DArray& points);

/// The type `CheckOpeningGeometryType` gives for the cleaned crossings `crossInfos`, when there
/// are some, with a cutter of `cutterCount` vertices: −1, 1 or 2.
[[nodiscard]] int CrossedGeometryType(const std::vector<CrossInfo>& crossInfos, int cutterCount);

/// Classifies `subject` against `cutter` and leaves their cleaned crossings in `crossInfos`:
/// 3 subject covered, 0 cutter inside, 4 disjoint, −1 odd crossings, 1 one walk, 2 several pieces.
[[nodiscard]] int CheckOpeningGeometryType(const Point2DArray& subject, const Point2DArray& cutter,
                                           std::vector<CrossInfo>& crossInfos);

/// The single walk for two or more crossings in cutter order; `flag` 1, or −1 when it is empty.
[[nodiscard]] Point2DArray OpeningCross(const Point2DArray& subject, const Point2DArray& cutter,
                                        const std::vector<CrossInfo>& crossInfos, int& flag);

/// The multi-piece walk: union pieces when `add`, else difference or intersection pieces
/// (`cutter` null for a cutting line). Cutter paths go to `paths` when it is not null. `flag`
/// 1 success, 0 inconsistent crossings, −1 an empty piece.
[[nodiscard]] std::vector<Point2DArray> CalculateDivide(const Point2DArray& subject, bool add,
                                                        const Point2DArray* cutter,
                                                        const std::vector<CrossInfo>& crossInfos,
                                                        std::vector<Point2DArray>* paths, int& flag);

/// `Point2DArray::CombineDivide` of `subject` with `vtxs`; `subjectSound` says whether the
/// subject passed the checks already, so that the result is checked where it changed.
[[nodiscard]] Point2DArray CombineDivide(const Point2DArray& subject, const Point2DArray& vtxs,
                                         const std::vector<CrossInfo>& crossInfos,
                                         Point2DArrayArray& openingList, int& flag, bool subjectSound);

/// The shortest admissible bridge from an outline vertex `k` to a hole vertex `h`.
[[nodiscard]] bool OpeningInclude_GetDistance(const Point2DArray& outline, const Point2DArray& hole, int& k,
                                              int& h, double& length);

/// `(b − a).LengthSq()`, written out so that loops over many pairs need no calls.
[[nodiscard]] inline double DistanceSq(Point2D a, Point2D b) {
    const double x = b.X - a.X;
    const double y = b.Y - a.Y;
    return x * x + y * y;
}

/// The distance of the nearest outline vertex to the nearest hole vertex: no bridge from
/// `OpeningInclude_GetDistance` is shorter.
[[nodiscard]] double NearestVertexDistance(const Point2DArray& outline, const Point2DArray& hole);
/// The square of `NearestVertexDistance`, before the root is taken.
[[nodiscard]] double NearestVertexDistanceSq(const Point2DArray& outline, const Point2DArray& hole);

/// The ends of a bridge: an outline vertex and a hole vertex.
struct BridgeEnds {
    int Outline = 0; ///< The outline vertex.
    int Hole = 0;    ///< The hole vertex.
};

/// Where a cutter lies for a join: its first vertex outside the piece (off its boundary), its
/// interior not inside the piece, or inside.
enum class Placement { FirstVertexOutside, InteriorOutside, Inside };

/// Where `cutter` lies in `piece`, from the `Spatial` relations of its first vertex and of
/// the point `FindInteriorPoint` finds.
[[nodiscard]] Placement PlacementOf(const Point2DArray& piece, const Point2DArray& cutter);

/// Joins the hole `cutter` lying inside `piece` by `bridge`, the one
/// `OpeningInclude_GetDistance` finds for them (opening mode), or replaces `piece` by it
/// (clipping mode); `placement` is `PlacementOf(piece, cutter)`, `pieceSound` whether the
/// piece passed the checks already. The cutter's new state: 1 applied, 0 not applicable now,
/// −1 without effect (the cutter's interior is not inside the piece). `piece` changes only
/// when 1.
[[nodiscard]] int OpeningInclude(Point2DArray& piece, const Point2DArray& cutter, RegionMode mode,
                                 BridgeEnds bridge, Placement placement, bool pieceSound);

/// The pieces `piece` falls into where the hole `cutter` (clockwise, inside it, without
/// crossings) touches its boundary: at cutter vertices on the piece's edges and piece vertices
/// on the cutter's edges. Empty when they do not touch, when two touches share a point, or
/// when the touches do not all lie on one ring of a keyhole piece, off its bridges; with
/// `outlineOnly` also when that ring is not the piece's outline.
[[nodiscard]] std::vector<Point2DArray> DivideAtTouches(const Point2DArray& piece, const Point2DArray& cutter,
                                                        bool outlineOnly);

/// Takes the clockwise loops out of a ring that touches itself (a union outline that encloses a
/// hole through a pinch vertex): the loops, then what is left of the ring.
[[nodiscard]] std::vector<Point2DArray> SplitOffHoles(Point2DArray ring);

/// Appends the vertices of `ring` from `from` up to and including `to`, wrapping (at most one turn).
void AppendRun(Point2DArray& out, const Point2DArray& ring, int from, int to);

/// Cutters with the cutters that touch or overlap one another united: each group that grows
/// from a `failed` cutter over the cutters it touches, and theirs, replaced by the group's
/// union in the place of its first member. A group is united only when its union is one
/// outline without holes that `Combine` reports nothing for.
struct UnitedCutters {
    std::vector<Point2DArray> Cutters; ///< The cutters after uniting.
    std::vector<int> NewIndex;         ///< For every original cutter, its place in `Cutters`.
};

/// `UnitedCutters` of `cutters` (only the `usable` ones take part); no value when no group was
/// united.
[[nodiscard]] std::optional<UnitedCutters> UniteTouchingCutters(std::span<const Point2DArray> cutters,
                                                                const std::vector<bool>& failed,
                                                                const std::vector<bool>& usable);

// Inputs (Point2DArrayRegionInput.cpp).

/// Whether a coordinate of `ring` is not finite.
[[nodiscard]] bool HasNonFinite(const Point2DArray& ring);
/// Whether `ring` is no region the operations take: a coordinate that is not finite, or
/// edges that cross each other (touching is not crossing).
[[nodiscard]] bool IsRefused(const Point2DArray& ring);
/// Takes the spikes (vertices where the ring turns back on itself) out of `ring`, with
/// `RemovePricklePoint(true)`; a ring without one stays as it was.
void RemoveSpikes(Point2DArray& ring);

// Rings that cross themselves (Point2DArrayRegionUntwist.cpp).

/// While one lives on a thread, the region operations called on that thread take their rings
/// as they are (no division of crossing rings): for the division itself, whose hole bridging
/// calls them.
class PlainRegionScope {
public:
    PlainRegionScope();
    ~PlainRegionScope();
    PlainRegionScope(const PlainRegionScope&) = delete;
    PlainRegionScope& operator=(const PlainRegionScope&) = delete;
};

/// The simple parts of `ring` for the region operations: the ring alone when its edges do
/// not cross; otherwise the loops of its region (`DivideTwist`, holes bridged in), a loop
/// lying in another's region (a second turn) left out; empty when the division gives no
/// sound result or a part that still crosses itself, so no part ever crosses itself.
[[nodiscard]] std::vector<Point2DArray> UntwistRegionInput(const Point2DArray& ring);

/// A region operation: a subject cut by cutters, the indices of the cutters not applied
/// appended to the list when it is not null.
using RegionRun =
    std::function<Point2DArrayArray(const Point2DArray&, std::span<const Point2DArray>, std::vector<int>*)>;

/// `run` applied to the parts of `subject` and of every cutter where one crosses itself:
/// every subject part with all cutter parts, or (`cutterPartsAlone`, a clip region) with
/// each cutter part alone; the pieces together, a cutter's index standing for its parts in
/// `errors`. Empty when no ring crosses itself (run the operation as it is).
[[nodiscard]] std::optional<Point2DArrayArray> RunUntwisted(const Point2DArray& subject,
                                                            std::span<const Point2DArray> cutters,
                                                            bool cutterPartsAlone, std::vector<int>* errors,
                                                            const RegionRun& run);

/// An in-place region operation: the indices of the cutters not applied.
struct RegionRunInPlace {
    std::function<std::vector<int>(Point2DArray&, std::span<const Point2DArray>)> Run;
    bool ClipsToOne = false; ///< Whether the one cutter is a clip region.
};

/// The in-place form of `RunUntwisted`: one piece, so a subject (or clip region) in several
/// parts is refused as it is; the indices of the cutters not applied, each once in
/// ascending order. Empty when no ring crosses itself.
[[nodiscard]] std::optional<std::vector<int>> RunUntwistedInPlace(Point2DArray& subject,
                                                                  std::span<const Point2DArray> cutters,
                                                                  const RegionRunInPlace& run);

/// A union with openings and errors, as `Point2DArray::Combine`.
using RegionCombine = std::function<Point2DArrayArray(const Point2DArrayArray&,
                                                      std::map<int, Point2DArrayArray>*, std::vector<int>*)>;

/// `combine` of the inputs with every one that crosses itself replaced by its parts, an
/// input's index standing for its parts in `errors`. Empty when no input crosses itself.
[[nodiscard]] std::optional<Point2DArrayArray> UntwistedCombine(const Point2DArrayArray& inputs,
                                                                std::map<int, Point2DArrayArray>* openings,
                                                                std::vector<int>* errors,
                                                                const RegionCombine& combine);

// Result checks (Point2DArrayRegionCheck.cpp).

/// The shoelace area: positive counter-clockwise; a keyhole ring gives outline minus holes; 0
/// when the sum lies within its rounding error (or is not a number).
[[nodiscard]] double SignedArea(const Point2DArray& ring);
/// The length of the closed ring.
[[nodiscard]] double Perimeter(const Point2DArray& ring);
/// The winding number of the closed ring about `p` (exact orientation tests).
[[nodiscard]] int WindingNumber(const Point2DArray& ring, Point2D p);
/// Whether `ring` has no area to speak of: fewer than 3 points, or an area below half a
/// tolerance band along its perimeter.
[[nodiscard]] bool IsDegenerate(const Point2DArray& ring);
/// Whether the relation says inside or on the boundary.
[[nodiscard]] bool IsInsideOrOn(SpatialResult r);
/// Whether the relation says inside, off the boundary.
[[nodiscard]] bool IsStrictlyInside(SpatialResult r);
/// Whether `p` lies inside `polygon` or on its boundary (`Spatial`, 0.001).
[[nodiscard]] bool IsInsideOrOn(const Point2DArray& polygon, Point2D p);
/// Whether `p` lies inside `polygon`, off its boundary (`Spatial`, 0.001).
[[nodiscard]] bool IsStrictlyInside(const Point2DArray& polygon, Point2D p);
/// A point just inside the ring (either orientation); false when none is found.
[[nodiscard]] bool FindInteriorPoint(const Point2DArray& ring, Point2D& p);
/// Whether the rings together bound a region once: just left of every edge the summed winding
/// number is 1, just right of it 0 (edges walked there and back, bridges and spikes, are
/// passed over). Every edge is checked.
[[nodiscard]] bool HasSoundSides(std::span<const Point2DArray> rings);
/// `HasSoundSides` with `grid`, the grid of the rings' edges, built already.
[[nodiscard]] bool SidesSound(std::span<const Point2DArray> rings, const EdgeGrid& grid);
/// Whether `results` can be what cutting `cutter` out of `piece` (opening mode) or clipping
/// `piece` to `cutter` leaves: counter-clockwise sound rings, an area within the bounds the
/// two areas allow, and every vertex inside-or-on the piece and outside-or-on (opening) or
/// inside-or-on (clipping) the cutter.
[[nodiscard]] bool IsSoundCut(RegionMode mode, const Point2DArray& piece, const Point2DArray& cutter,
                              std::span<const Point2DArray> results);
/// `IsSoundCut` for a hole joined to a piece that passed the checks already: `keyhole` is
/// `piece` with `cutter` (clockwise) joined by `bridge` and nothing else changed. Its edges
/// are the piece's, the hole's and the bridge there and back, so the tests need only look
/// where the hole can change their answer: beside the hole's edges, the bridge and the
/// piece's edges near the hole, at the hole's vertices and at the piece's vertices in it.
[[nodiscard]] bool IsSoundJoin(const Point2DArray& piece, const Point2DArray& cutter,
                               const Point2DArray& keyhole, BridgeEnds bridge);
/// `IsSoundCut` in opening mode for a single `result` of cutting `cutter` out of a piece that
/// passed the checks already. The result's winding numbers are the piece's with the steps of
/// the edges it added and without those of the edges it took away, so the tests need only
/// look beside those edges, the opening's and the kept edges near either, at the new
/// vertices and at the kept vertices near the opening.
[[nodiscard]] bool IsSoundLocalCut(const Point2DArray& piece, const Point2DArray& cutter,
                                   const Point2DArray& result);
/// `IsSoundUnion` for `a` that passed the checks already and changed only where `b` lies.
[[nodiscard]] bool IsSoundLocalUnion(const Point2DArray& a, const Point2DArray& b,
                                     const Point2DArray& outline, std::span<const Point2DArray> holes);
/// Whether `outline` with `holes` can be the union of `a` and `b`: sound rings, an area between
/// the larger input and the sum of both, every vertex inside-or-on one of them.
[[nodiscard]] bool IsSoundUnion(const Point2DArray& a, const Point2DArray& b, const Point2DArray& outline,
                                std::span<const Point2DArray> holes);

} // namespace Ostrel::Math::detail
