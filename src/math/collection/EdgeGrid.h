#pragma once

// A grid over the edges of closed rings, its cell bounds at quantiles of the
// vertex coordinates (so crowded parts get more cells), for tests that only care about
// the edges near a point or a box, or crossing a ray towards +X.

#include "ostrel/math/collection/Point2DArray.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

namespace Ostrel::Math::detail {

/// The edges of closed rings bucketed by the grid cells their boxes cover.
class EdgeGrid {
public:
    /// An edge a → b of one of the rings.
    struct Edge {
        Point2D A;
        Point2D B;
    };

    /// The grid over every edge of `rings` (the closing edges included).
    explicit EdgeGrid(std::span<const Point2DArray* const> rings);

    /// Calls `visit(edge)` once for every edge whose box may meet the box [lo, hi], and
    /// possibly for others: a query box with a NaN bound, a few edges only, or rings with a
    /// coordinate that is not finite, visit every edge.
    template <typename Visit>
    void ForEdgesNear(Point2D lo, Point2D hi, Visit visit) const {
        if (!indexed || !(lo.X <= hi.X && lo.Y <= hi.Y)) {
            for (const Edge& edge : edges) {
                visit(edge);
            }
            return;
        }
        for (const std::size_t e : wide) {
            visit(edges[e]);
        }
        const int c0 = Column(lo.X);
        const int c1 = Column(hi.X);
        const int r0 = Row(lo.Y);
        const int r1 = Row(hi.Y);
        for (int r = r0; r <= r1; ++r) {
            for (int c = c0; c <= c1; ++c) {
                const std::size_t cell = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                                         static_cast<std::size_t>(c);
                for (std::size_t k = starts[cell]; k < starts[cell + 1]; ++k) {
                    const std::size_t e = entries[k];
                    // An edge spanning several cells of the query is visited in the
                    // first of them only.
                    const Span& s = spans[e];
                    if (c == std::max(c0, s.Column0) && r == std::max(r0, s.Row0)) {
                        visit(edges[e]);
                    }
                }
            }
        }
    }

    /// Calls `visit(edge)` once for every edge whose box meets the band [yLo, yHi] in Y and
    /// reaches `xFrom` or beyond in X, and possibly for others: a NaN bound, a few edges
    /// only, or rings with a coordinate that is not finite, visit every edge.
    template <typename Visit>
    void ForEdgesRightOf(double xFrom, double yLo, double yHi, Visit visit) const {
        if (!indexed || !(yLo <= yHi) || std::isnan(xFrom)) {
            VisitAll(visit);
            return;
        }
        ForEdgesReaching(rowBands, Row(yLo), Row(yHi), xFrom, &Span::Row0, visit);
    }

    /// Calls `visit(edge)` once for every edge whose box meets the band [xLo, xHi] in X and
    /// reaches `yFrom` or beyond in Y, and possibly for others, as `ForEdgesRightOf` does
    /// across the rows.
    template <typename Visit>
    void ForEdgesAbove(double yFrom, double xLo, double xHi, Visit visit) const {
        if (!indexed || !(xLo <= xHi) || std::isnan(yFrom)) {
            VisitAll(visit);
            return;
        }
        ForEdgesReaching(columnBands, Column(xLo), Column(xHi), yFrom, &Span::Column0, visit);
    }

    /// Whether a scan up from `p` is likely to meet fewer edges than a scan to its right:
    /// its column holds fewer edges than its row.
    [[nodiscard]] bool FewerAbove(Point2D p) const {
        if (!indexed || std::isnan(p.X) || std::isnan(p.Y)) {
            return false;
        }
        const auto r = static_cast<std::size_t>(Row(p.Y));
        const auto c = static_cast<std::size_t>(Column(p.X));
        return columnBands.Starts[c + 1] - columnBands.Starts[c] <
               rowBands.Starts[r + 1] - rowBands.Starts[r];
    }

private:
    /// The cells an edge's box covers.
    struct Span {
        int Column0;
        int Column1;
        int Row0;
        int Row1;
    };

    /// The edges of every row (or column) their boxes cover, each band's sorted by the far
    /// end of their boxes across it (the right end for rows, the top for columns), farthest
    /// first.
    struct Bands {
        std::vector<double> Ends;        ///< Per edge, the far end of its box.
        std::vector<std::size_t> Starts; ///< Per band, where its edges begin in `Entries`.
        std::vector<std::size_t> Entries;
    };

    /// The bands of `count` rows (`first`, `last` the span's rows) or columns, far ends by `end`.
    [[nodiscard]] Bands BuildBands(int count, int Span::*first, int Span::*last,
                                   double (*end)(const Edge&)) const;

    template <typename Visit>
    void VisitAll(Visit visit) const {
        for (const Edge& edge : edges) {
            visit(edge);
        }
    }

    /// Visits the edges of bands b0 to b1 whose far end reaches `from`, each once (in the
    /// first of those bands its span, from `first`, covers).
    template <typename Visit>
    void ForEdgesReaching(const Bands& bands, int b0, int b1, double from, int Span::*first,
                          Visit visit) const {
        for (int b = b0; b <= b1; ++b) {
            const auto band = static_cast<std::size_t>(b);
            for (std::size_t k = bands.Starts[band]; k < bands.Starts[band + 1]; ++k) {
                const std::size_t e = bands.Entries[k];
                if (!(bands.Ends[e] >= from)) {
                    break;
                }
                if (b == std::max(b0, spans[e].*first)) {
                    visit(edges[e]);
                }
            }
        }
    }
    // The cell of a coordinate on an axis: how many of the ascending bounds lie at
    // or below it. Monotone, so an edge whose box reaches a coordinate covers its cell.
    [[nodiscard]] int Column(double x) const {
        return static_cast<int>(std::upper_bound(columnBounds.begin(), columnBounds.end(), x) -
                                columnBounds.begin());
    }
    [[nodiscard]] int Row(double y) const {
        return static_cast<int>(std::upper_bound(rowBounds.begin(), rowBounds.end(), y) - rowBounds.begin());
    }

    std::vector<Edge> edges;
    std::vector<Span> spans;
    std::vector<std::size_t> wide;   ///< Edges covering too many cells, visited by every query.
    std::vector<std::size_t> starts; ///< Per cell, where its edges begin in `entries`.
    std::vector<std::size_t> entries;
    Bands rowBands;
    Bands columnBands;
    bool indexed = true;              ///< Whether the cells sort the edges (else one cell holds them all).
    std::vector<double> columnBounds; ///< Where the columns after the first begin.
    std::vector<double> rowBounds;    ///< Where the rows after the first begin.
    int columns = 1;
    int rows = 1;
};

} // namespace Ostrel::Math::detail
