#pragma once

// The building blocks of plan shape recognition: the cleaned outline, its edges grouped by
// direction, the walk that checks the expected edges follow each other round the outline, and the
// final check that a recognised shape fits every vertex of its input.

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Point2D.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// How far a recognised shape may lie from its outline, and two measures of the outline that
/// must agree may differ: twice the tolerance, since coordinates stored on the 0.001 grid are
/// each up to 0.0007 from where they were meant to be and such comparisons take two of them.
inline constexpr double FitEpsilon = 2.0 * Calc::Epsilon;

/// One edge of the cleaned outline: edge `LineNo` runs from vertex `LineNo` to the next.
struct ShapeLine {
    Point2D S;      ///< Start vertex.
    Point2D E;      ///< End vertex.
    int LineNo = 0; ///< Index of the edge.

    /// The mid-point.
    [[nodiscard]] Point2D M() const { return (S + E) / 2.0; }
    /// The length.
    [[nodiscard]] double Length() const { return S.Distance(E); }
    /// The unit direction.
    [[nodiscard]] Point2D Vector() const { return (E - S).UnitVector(); }
};

/// The edges that run in one direction.
struct ShapeLineList {
    std::vector<ShapeLine> LineList; ///< The edges, longest first until sorted by position.
    unsigned DirectionID = 0;        ///< The role given by the recogniser (0 before).

    /// The direction of the first edge.
    [[nodiscard]] Point2D Vector() const {
        return LineList.empty() ? Point2D::XVector : LineList[0].Vector();
    }
};

/// The outline without repeated vertices and without vertices in the middle of a straight run
/// (within half the tolerance of the line through their neighbours), read as closed.
[[nodiscard]] std::vector<Point2D> CleanOutline(std::span<const Point2D> points);

/// The edges of `outline` grouped into the four directions of the longest edges, in the order
/// the directions were met (longest edge first); an edge in no such direction is left out.
/// Fewer than four entries when the outline has fewer directions.
[[nodiscard]] std::vector<ShapeLineList> GetShapeLineLists(std::span<const Point2D> outline);

/// Sorts the edges of `list` by the position of their mid-points along their direction.
void SortByPosition(ShapeLineList& list);

/// An axis-aligned box in the frame (v, perp): the corner between two straight sides.
struct CornerBox {
    Point2D Min; ///< Smallest (along v, along perp).
    Point2D Max; ///< Largest (along v, along perp).
};

/// One expected edge of the walk: its edge index and whether a run of other edges (a curve)
/// may come before it.
struct ExpectedEdge {
    int LineNo = 0;     ///< The edge index in the cleaned outline.
    bool Curve = false; ///< Whether other edges may precede it.
};

/// Walks the cleaned outline once round from `expected[0]`: each expected edge must follow the
/// previous one directly, or after a curve where allowed, whose vertices lie in the box spanned by
/// the end of the previous edge and the start of this one (in the frame of `vector`); the stretch
/// from the last expected edge back to the first is checked the same way. The corner boxes of the
/// curves, or nothing when the walk fails.
[[nodiscard]] std::optional<std::vector<CornerBox>>
CheckRegulationTurn(std::span<const Point2D> outline, Point2D vector, std::span<const ExpectedEdge> expected);

/// The unit direction nearest `vector` that best fits the given edges, each turned by a multiple
/// of 90° towards `vector` and weighted by its length.
[[nodiscard]] Point2D AverageAxis(Point2D vector, std::span<const ShapeLine> lines);

/// Whether every point of `points` and the middle of each of its edges lies within `FitEpsilon` of
/// the closed outline `ring`, or in one of `boxes` (frame of `vector`, not grown) and inside `ring`
/// when `boxesInside` (rounded corners), outside it otherwise (fillets), and
/// the middle of every side of `ring` lies on the outline `points`.
[[nodiscard]] bool FitsOutline(std::span<const Point2D> points, std::span<const Point2D> ring, Point2D vector,
                               std::span<const CornerBox> boxes, bool boxesInside);

/// The component of `p` along `vector` and along its counter-clockwise perpendicular.
[[nodiscard]] Point2D ToFrame(Point2D p, Point2D vector);

} // namespace Ostrel::Math::detail
