/*
 * Turns hidden-line polylines into two styled SVG layers and counts the segments they hold.
 */
#include "MeshDrawing.h"

#include "ostrel/math/vector/Point.h"

namespace Ostrel::App {
namespace {

void DrawLayer(SvgWriter& svg, const std::vector<Math::PointFArray>& lines) {
    for (const Math::PointFArray& line : lines) {
        std::vector<Math::Point> points;
        points.reserve(static_cast<std::size_t>(line.Count()));
        for (const Math::PointF& p : line) {
            points.emplace_back(p.X, p.Y, 0.0);
        }
        svg.Polyline(points);
    }
}

} // namespace

void DrawHiddenLines(SvgWriter& svg, const std::vector<Math::PointFArray>& visible,
                     const std::vector<Math::PointFArray>& hidden) {
    // Hidden lines go first because SVG paints later elements on top, so a visible line covers a
    // dashed one it coincides with.
    svg.BeginLayer("hidden", SvgStyle{"#7a7a7a", 0.18, "none", {1.2, 0.8}}, "hidden lines");
    DrawLayer(svg, hidden);
    svg.BeginLayer("visible", SvgStyle{"#000000", 0.35, "none", {}}, "visible lines");
    DrawLayer(svg, visible);
}

int SegmentCount(const std::vector<Math::PointFArray>& lines) {
    int count = 0;
    for (const Math::PointFArray& line : lines) {
        // A polyline of n points has n - 1 segments: lines of 4 and 2 points add 3 + 1 = 4.
        count += line.Count() - 1;
    }
    return count;
}

} // namespace Ostrel::App
