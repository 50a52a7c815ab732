#include "NumberText.h"
#include "PolygonJob.h"
#include "PolygonOutput.h"
#include "PolygonReport.h"

#include "ostrel/math/vector/SpatialResult.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point;
using Math::Point2D;
using Math::Point2DArray;
using Math::Point2DArrayArray;
using Math::SpatialResult;

// Writes the drawing when one is asked for; the exit code.
int Finish(const SvgWriter& svg, const PolygonJob& job) {
    return WriteSvg(svg, job.Svg, job.Who, job.Err) ? 0 : 1;
}

// The flags of `result` by name, boundary flags first: "OnLine|OutSide".
std::string SpatialText(SpatialResult result) {
    constexpr std::array<std::pair<SpatialResult, const char*>, 4> Names{
        {{SpatialResult::OnLine, "OnLine"},
         {SpatialResult::OnEdge, "OnEdge"},
         {SpatialResult::InSide, "InSide"},
         {SpatialResult::OutSide, "OutSide"}}};
    std::string text;
    for (const auto& [flag, name] : Names) {
        if ((static_cast<unsigned>(result) & static_cast<unsigned>(flag)) != 0) {
            text.append(text.empty() ? "" : "|").append(name);
        }
    }
    return text.empty() ? "None" : text;
}

bool Has(SpatialResult result, SpatialResult flag) {
    return (static_cast<unsigned>(result) & static_cast<unsigned>(flag)) != 0;
}

std::string Orientation(const Point2DArray& polygon) {
    return polygon.IsClockwise() ? "clockwise" : "counter-clockwise";
}

Point At(Point2D p) {
    return {p.X, p.Y, 0.0};
}

// The relation of `p` to the polygon less its holes: a point on a hole's boundary is on the
// boundary, one inside a hole is outside.
SpatialResult ShapeSpatial(const PolygonShape& shape, Point2D p) {
    const SpatialResult outline = shape.Outline.Spatial(p);
    if (!Has(outline, SpatialResult::InSide) || Has(outline, SpatialResult::OnLine)) {
        return outline;
    }
    for (const Point2DArray& hole : shape.Holes) {
        const SpatialResult inHole = hole.Spatial(p);
        const unsigned boundary =
            static_cast<unsigned>(inHole) &
            (static_cast<unsigned>(SpatialResult::OnLine) | static_cast<unsigned>(SpatialResult::OnEdge));
        if (boundary != 0) {
            return static_cast<SpatialResult>(boundary | static_cast<unsigned>(SpatialResult::OutSide));
        }
        if (Has(inHole, SpatialResult::InSide)) {
            return SpatialResult::OutSide;
        }
    }
    return outline;
}

void DrawHoles(const PolygonShape& shape, SvgWriter& svg) {
    if (shape.Holes.Count() == 0) {
        return;
    }
    svg.BeginLayer("holes", SvgStyle{"#c81e1e", 0.5, "#ffffff", {}}, "holes", SvgSwatch::Area);
    for (const Point2DArray& hole : shape.Holes) {
        svg.Polygon(Points3D(hole));
    }
}

// The outline with its holes joined by bridges into one keyhole polygon; nothing, with a
// message, when the holes cannot all be joined.
std::optional<Point2DArray> Joined(const PolygonShape& shape, const PolygonJob& job) {
    if (shape.Holes.Count() == 0) {
        return shape.Outline.Clone();
    }
    std::vector<int> errors;
    Point2DArrayArray pieces = Point2DArray::Opening(shape.Outline, shape.Holes, &errors);
    if (pieces.Count() != 1 || !errors.empty()) {
        job.Err << job.Who << ": the holes could not be joined to the outline\n";
        return std::nullopt;
    }
    return std::move(pieces[0]);
}

} // namespace

int RunArea(const PolygonShape& shape, const PolygonJob& job) {
    const Point2DArray& polygon = shape.Outline;
    double area = polygon.GetArea();
    for (const Point2DArray& hole : shape.Holes) {
        area -= hole.GetArea();
    }
    const int winding = polygon.CheckClockwise();
    OutputShape result{shape, {{"area", area}, {"clockwise", polygon.IsClockwise()}, {"winding", winding}}};
    const int exported = Export(job, {}, {result});
    if (job.Geometry()) {
    } else if (job.Json) {
        nlohmann::ordered_json json;
        json["points"] = polygon.Count();
        json["area"] = area;
        json["clockwise"] = polygon.IsClockwise();
        json["winding"] = winding;
        if (shape.Holes.Count() != 0) {
            json["holes"] = shape.Holes.Count();
            json["outlineArea"] = polygon.GetArea();
        }
        job.Out << json.dump() << '\n';
    } else {
        job.Out << "area " << Short(area) << '\n';
        job.Out << "orientation " << Orientation(polygon) << ", winding " << winding << '\n';
        if (shape.Holes.Count() != 0) {
            job.Out << "holes " << shape.Holes.Count() << ", outline area " << Short(polygon.GetArea())
                    << '\n';
        }
    }
    if (job.Svg.empty()) {
        return exported;
    }
    SvgWriter svg =
        PlanSheet("Polygon: area " + Short(area) + " mm², " + Orientation(polygon),
                  {std::to_string(polygon.Count()) + " points, winding " + std::to_string(winding)});
    svg.BeginLayer("polygon", PolygonStyles::Result, "polygon", SvgSwatch::Area);
    svg.Polygon(Points3D(polygon));
    DrawHoles(shape, svg);
    svg.BeginLayer("vertex-labels", PolygonStyles::Label);
    LabelVertices(polygon, svg);
    return std::max(exported, Finish(svg, job));
}

int RunContains(const PolygonShape& shape, std::span<const Point2D> points, const PolygonJob& job) {
    const Point2DArray& polygon = shape.Outline;
    std::vector<SpatialResult> results;
    for (const Point2D& p : points) {
        results.push_back(ShapeSpatial(shape, p));
    }
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < points.size(); ++i) {
        bool evenOdd = polygon.AlternateContains(points[i]);
        for (const Point2DArray& hole : shape.Holes) {
            evenOdd = evenOdd != hole.AlternateContains(points[i]);
        }
        if (job.Json) {
            json.push_back({{"point", {Tidy(points[i].X), Tidy(points[i].Y)}},
                            {"spatial", SpatialText(results[i])},
                            {"evenOdd", evenOdd}});
        } else {
            job.Out << Short(points[i].X) << ',' << Short(points[i].Y) << ' ' << SpatialText(results[i])
                    << ", even-odd " << (evenOdd ? "inside" : "outside") << '\n';
        }
    }
    if (job.Json) {
        job.Out << nlohmann::ordered_json{{"points", json}}.dump() << '\n';
    }
    if (job.Svg.empty()) {
        return 0;
    }
    SvgWriter svg = PlanSheet("Polygon: " + std::to_string(points.size()) + " points tested",
                              {"Spatial flags at each point; the polygon has " +
                               std::to_string(polygon.Count()) + " points, " + Orientation(polygon)});
    svg.BeginLayer("polygon", PolygonStyles::Input, "polygon");
    svg.Polygon(Points3D(polygon));
    for (const Point2DArray& hole : shape.Holes) {
        svg.Polygon(Points3D(hole));
    }
    struct Kind {
        const char* name;
        SvgStyle style;
        const char* legend;
    };
    const std::array<Kind, 3> kinds{
        {{"on-boundary", {"#d07000", 0.25, "#d07000", {}}, "on the boundary (OnLine)"},
         {"inside", {"#1e8c3c", 0.25, "#1e8c3c", {}}, "inside"},
         {"outside", {"#000000", 0.25, "#ffffff", {}}, "outside"}}};
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        svg.BeginLayer(kinds[k].name, kinds[k].style, kinds[k].legend, SvgSwatch::Marker);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::size_t kind = Has(results[i], SpatialResult::OnLine)   ? 0
                                     : Has(results[i], SpatialResult::InSide) ? 1
                                                                              : 2;
            if (kind == k) {
                svg.Marker(At(points[i]));
            }
        }
    }
    svg.BeginLayer("point-labels", PolygonStyles::Label);
    for (std::size_t i = 0; i < points.size(); ++i) {
        svg.Text(At(points[i]), SpatialText(results[i]), 1.5, 1.5, SvgAnchor::Start);
    }
    return Finish(svg, job);
}

int RunOffset(const Point2DArray& polygon, double distance, bool closed, const PolygonJob& job) {
    const Point2DArray result = polygon.Expend(closed, distance);
    const std::string how = closed ? "closed, outwards" : "open, to the right";
    OutputShape exportedShape = InputShape(result, !closed);
    exportedShape.Properties["distance"] = distance;
    const int exported = Export(job, {InputShape(polygon, !closed)}, {exportedShape});
    if (job.Geometry()) {
    } else if (job.Json) {
        nlohmann::ordered_json json;
        json["distance"] = distance;
        json["closed"] = closed;
        json["points"] = PolygonJson(result);
        if (closed) {
            json["area"] = result.GetArea();
        }
        job.Out << json.dump() << '\n';
    } else {
        job.Out << "offset " << Short(distance) << " (" << how << "): " << result.Count() << " points";
        job.Out << (closed ? ", area " + Short(result.GetArea()) : std::string()) << '\n';
        if (result.Count() > 0) {
            job.Out << "  " << PointsText(result) << '\n';
        }
    }
    if (job.Svg.empty()) {
        return exported;
    }
    SvgWriter svg = PlanSheet("Offset " + Short(distance) + " mm (" + how + ")",
                              {std::to_string(polygon.Count()) + " points in, " +
                               std::to_string(result.Count()) + " out; corners mitred"});
    svg.BeginLayer("input", PolygonStyles::Input, closed ? "polygon as given" : "polyline as given");
    const std::vector<Point> input = Points3D(polygon);
    closed ? svg.Polygon(input) : svg.Polyline(input);
    svg.BeginLayer("offset", PolygonStyles::Outline, "offset");
    const std::vector<Point> output = Points3D(result);
    if (!output.empty()) {
        closed ? svg.Polygon(output) : svg.Polyline(output);
    }
    return std::max(exported, Finish(svg, job));
}

int RunTriangulate(const PolygonShape& shape, const PolygonJob& job) {
    // Holes are joined to the outline by bridges first; the triangles then index that keyhole
    // outline, which is printed with them.
    std::optional<Point2DArray> joined = Joined(shape, job);
    if (!joined) {
        return 1;
    }
    const Point2DArray& polygon = *joined;
    // Ear clipping wants a counter-clockwise outline: a clockwise one is reversed, and its
    // triangles are mapped back to the indices of the input.
    const bool clockwise = polygon.IsClockwise();
    Point2DArray outline = polygon.Clone();
    if (clockwise) {
        outline.Reverse();
    }
    std::vector<std::int16_t> triangles = outline.DivideTriangle();
    if (clockwise) {
        for (std::int16_t& index : triangles) {
            index = static_cast<std::int16_t>(polygon.Count() - 1 - index);
        }
    }
    const double area = TrianglesArea(polygon, triangles);
    const double polygonArea = NetArea(outline);
    const std::size_t count = triangles.size() / 3;
    // The triangles must cover the polygon: anything else is no triangulation of it.
    const bool covers = count > 0 && std::abs(area - polygonArea) <= 1e-9 * std::max(1.0, polygonArea);
    std::vector<OutputShape> results;
    for (std::size_t i = 0; i < count; ++i) {
        results.push_back(InputShape(Point2DArray{polygon[triangles[3 * i]], polygon[triangles[3 * i + 1]],
                                                  polygon[triangles[3 * i + 2]]}));
    }
    const int exported = Export(job, {OutputShape{shape}}, results);
    if (job.Geometry()) {
    } else if (job.Json) {
        nlohmann::ordered_json json;
        json["triangles"] = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < count; ++i) {
            json["triangles"].push_back({triangles[3 * i], triangles[3 * i + 1], triangles[3 * i + 2]});
        }
        json["area"] = area;
        json["polygonArea"] = polygonArea;
        if (shape.Holes.Count() != 0) {
            json["points"] = PolygonJson(polygon);
        }
        job.Out << json.dump() << '\n';
    } else {
        job.Out << "triangles " << count << ", area " << Short(area) << " (polygon " << Short(polygonArea)
                << ")\n";
        if (shape.Holes.Count() != 0) {
            job.Out << "holes joined: " << polygon.Count() << " points " << PointsText(polygon) << '\n';
        }
        if (clockwise) {
            job.Out << "clockwise polygon: triangulated in reverse, indices are those of the input\n";
        }
        for (std::size_t i = 0; i < count; ++i) {
            job.Out << triangles[3 * i] << ' ' << triangles[3 * i + 1] << ' ' << triangles[3 * i + 2] << '\n';
        }
    }
    const int code = covers ? 0 : 1;
    if (!covers) {
        job.Err << job.Who << ": the triangles do not cover the polygon\n";
    }
    if (job.Svg.empty()) {
        return std::max(code, exported);
    }
    SvgWriter svg =
        PlanSheet("Triangulated: " + std::to_string(count) + " triangles, " + Short(area) + " mm²",
                  {"polygon " + std::to_string(polygon.Count()) + " points, " + Orientation(polygon) +
                   ", area " + Short(polygonArea) + " mm²"});
    svg.BeginLayer("polygon", PolygonStyles::Result, "polygon", SvgSwatch::Area);
    svg.Polygon(Points3D(polygon));
    svg.BeginLayer("triangles", PolygonStyles::Triangle, "triangles");
    DrawTriangles(polygon, triangles, svg);
    svg.BeginLayer("vertex-labels", PolygonStyles::Label);
    LabelVertices(polygon, svg);
    return std::max({code, exported, Finish(svg, job)});
}

} // namespace Ostrel::App
