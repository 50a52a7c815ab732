// A grid over the edges of closed rings.
#include "EdgeGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ostrel::Math::detail {
namespace {

// Cells per axis at most, which bounds the grid's size.
constexpr int MaxCells = 1024;
// Rings with no more edges than this are scanned: a grid would cost more to build.
constexpr std::size_t ScannedEdges = 32;
// Cells per edge: a few, so that most cells hold about one edge.
constexpr double CellsPerEdge = 4.0;

// The count of cells on an axis for `share` cells along it, from 1 to `MaxCells`
// (clamped before the conversion, which a vast aspect ratio would overflow).
int CellCount(double share) {
    return static_cast<int>(std::clamp(std::ceil(std::sqrt(share)), 1.0, static_cast<double>(MaxCells)));
}

// At most `count` − 1 bounds that split `values` into cells of about as many
// values each (cells of equal width would leave most edges in a few cells where
// the rings crowd together). Repeated values give one bound: no cell is empty
// by its bounds alone.
std::vector<double> Quantiles(std::vector<double> values, int count) {
    std::sort(values.begin(), values.end());
    std::vector<double> bounds;
    bounds.reserve(static_cast<std::size_t>(count));
    for (int i = 1; i < count; ++i) {
        bounds.push_back(
            values[values.size() * static_cast<std::size_t>(i) / static_cast<std::size_t>(count)]);
    }
    bounds.erase(std::unique(bounds.begin(), bounds.end()), bounds.end());
    return bounds;
}

} // namespace

EdgeGrid::EdgeGrid(std::span<const Point2DArray* const> rings) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    Point2D min(infinity, infinity);
    Point2D max(-infinity, -infinity);
    std::size_t total = 0;
    for (const Point2DArray* ring : rings) {
        total += static_cast<std::size_t>(ring->Count());
    }
    edges.reserve(total);
    for (const Point2DArray* ring : rings) {
        const int n = ring->Count();
        for (int i = 0; i < n; ++i) {
            const Point2D a = (*ring)[i == 0 ? n - 1 : i - 1];
            const Point2D b = (*ring)[i];
            edges.push_back({a, b});
            indexed = indexed && std::isfinite(b.X) && std::isfinite(b.Y);
            min = Point2D(std::min(min.X, b.X), std::min(min.Y, b.Y));
            max = Point2D(std::max(max.X, b.X), std::max(max.Y, b.Y));
        }
    }
    // A few edges, or rings with a coordinate that is not finite, get no cells:
    // every query visits every edge, as a scan would.
    indexed = indexed && edges.size() > ScannedEdges;
    if (!indexed) {
        return;
    }
    const double width = max.X - min.X;
    const double height = max.Y - min.Y;
    const double cells = CellsPerEdge * static_cast<double>(edges.size());
    const double aspect = width > 0.0 && height > 0.0 ? width / height : 1.0;
    columns = width > 0.0 ? CellCount(cells * aspect) : 1;
    rows = height > 0.0 ? CellCount(cells / aspect) : 1;
    std::vector<double> xs;
    std::vector<double> ys;
    xs.reserve(edges.size());
    ys.reserve(edges.size());
    for (const Edge& edge : edges) {
        xs.push_back(edge.B.X);
        ys.push_back(edge.B.Y);
    }
    columnBounds = Quantiles(std::move(xs), columns);
    rowBounds = Quantiles(std::move(ys), rows);
    columns = static_cast<int>(columnBounds.size()) + 1;
    rows = static_cast<int>(rowBounds.size()) + 1;
    // An edge covering more cells than a row and a column together (a long
    // diagonal) would fill too much of the grid: it goes to every query instead.
    const std::size_t limit = static_cast<std::size_t>(columns) + static_cast<std::size_t>(rows);
    const std::size_t cellCount = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
    starts.assign(cellCount + 1, 0);
    spans.reserve(edges.size());
    std::vector<std::size_t> narrow;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const Edge& edge = edges[e];
        const Span s{Column(std::min(edge.A.X, edge.B.X)), Column(std::max(edge.A.X, edge.B.X)),
                     Row(std::min(edge.A.Y, edge.B.Y)), Row(std::max(edge.A.Y, edge.B.Y))};
        spans.push_back(s);
        const auto covered = static_cast<std::size_t>(s.Column1 - s.Column0 + 1) *
                             static_cast<std::size_t>(s.Row1 - s.Row0 + 1);
        if (covered > limit) {
            wide.push_back(e);
            continue;
        }
        narrow.push_back(e);
        for (int r = s.Row0; r <= s.Row1; ++r) {
            for (int c = s.Column0; c <= s.Column1; ++c) {
                ++starts[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                         static_cast<std::size_t>(c) + 1];
            }
        }
    }
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        starts[cell + 1] += starts[cell];
    }
    entries.resize(starts[cellCount]);
    std::vector<std::size_t> fill(starts.begin(), starts.end() - 1);
    for (const std::size_t e : narrow) {
        const Span& s = spans[e];
        for (int r = s.Row0; r <= s.Row1; ++r) {
            for (int c = s.Column0; c <= s.Column1; ++c) {
                entries[fill[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                             static_cast<std::size_t>(c)]++] = e;
            }
        }
    }
    rowBands = BuildBands(rows, &Span::Row0, &Span::Row1,
                          [](const Edge& edge) { return std::max(edge.A.X, edge.B.X); });
    columnBands = BuildBands(columns, &Span::Column0, &Span::Column1,
                             [](const Edge& edge) { return std::max(edge.A.Y, edge.B.Y); });
}

EdgeGrid::Bands EdgeGrid::BuildBands(int count, int Span::*first, int Span::*last,
                                     double (*end)(const Edge&)) const {
    Bands bands;
    const auto bandCount = static_cast<std::size_t>(count);
    bands.Starts.assign(bandCount + 1, 0);
    bands.Ends.reserve(edges.size());
    for (std::size_t e = 0; e < edges.size(); ++e) {
        bands.Ends.push_back(end(edges[e]));
        for (int b = spans[e].*first; b <= spans[e].*last; ++b) {
            ++bands.Starts[static_cast<std::size_t>(b) + 1];
        }
    }
    for (std::size_t b = 0; b < bandCount; ++b) {
        bands.Starts[b + 1] += bands.Starts[b];
    }
    bands.Entries.resize(bands.Starts[bandCount]);
    std::vector<std::size_t> fill(bands.Starts.begin(), bands.Starts.end() - 1);
    for (std::size_t e = 0; e < edges.size(); ++e) {
        for (int b = spans[e].*first; b <= spans[e].*last; ++b) {
            bands.Entries[fill[static_cast<std::size_t>(b)]++] = e;
        }
    }
    for (std::size_t b = 0; b < bandCount; ++b) {
        std::sort(bands.Entries.begin() + static_cast<std::ptrdiff_t>(bands.Starts[b]),
                  bands.Entries.begin() + static_cast<std::ptrdiff_t>(bands.Starts[b + 1]),
                  [&bands](std::size_t x, std::size_t y) { return bands.Ends[x] > bands.Ends[y]; });
    }
    return bands;
}

} // namespace Ostrel::Math::detail
