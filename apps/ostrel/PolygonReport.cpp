#include "PolygonReport.h"

#include "NumberText.h"
#include "ProgramIo.h"

#include "ostrel/serialization/Serialization.h"

#include <ostream>
#include <utility>

namespace Ostrel::App {

using Math::Point;
using Math::Point2D;
using Math::Point2DArray;
using Math::Point2DArrayArray;

const SvgStyle PolygonStyles::Input{"#707070", 0.35, "none", {}};
const SvgStyle PolygonStyles::Cutter{"#1f5fbf", 0.35, "none", {2.0, 1.0}};
const SvgStyle PolygonStyles::Result{"#c81e1e", 0.5, "#f6d5d5", {}};
const SvgStyle PolygonStyles::Outline{"#c81e1e", 0.5, "none", {}};
const SvgStyle PolygonStyles::Triangle{"#606060", 0.13, "none", {}};
const SvgStyle PolygonStyles::Label{"#000000", 0.25, "none", {}};
const SvgStyle PolygonStyles::Construct{"#1f5fbf", 0.25, "none", {6.0, 1.0, 0.5, 1.0}};
const SvgStyle PolygonStyles::Bridge{"#1f5fbf", 0.5, "none", {}};

namespace {

// Vertex labels beyond this count would only blacken the drawing.
constexpr int LabelledVertices = 40;

} // namespace

std::string PointsText(const Point2DArray& points) {
    std::string text;
    for (const Point2D& p : points) {
        text.append(text.empty() ? "" : " ").append(Short(p.X)).append(",").append(Short(p.Y));
    }
    return text;
}

nlohmann::ordered_json PointsJson(const Point2DArray& points) {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const Point2D& p : points) {
        json.push_back({Tidy(p.X), Tidy(p.Y)});
    }
    return json;
}

nlohmann::ordered_json PolygonJson(const Point2DArray& points) {
    return Serialization::ToJson(points);
}

std::vector<Point> Points3D(const Point2DArray& points) {
    std::vector<Point> result;
    result.reserve(static_cast<std::size_t>(points.Count()));
    for (const Point2D& p : points) {
        result.emplace_back(p.X, p.Y, 0.0);
    }
    return result;
}

double NetArea(const Point2DArray& piece) {
    const Point2DArrayArray rings = piece.GetOpeningBoundaries();
    if (rings.Count() == 0) {
        return piece.GetArea();
    }
    double area = 0.0;
    for (const Point2DArray& ring : rings) {
        area += ring.IsClockwise() ? -ring.GetArea() : ring.GetArea();
    }
    return area;
}

double TrianglesArea(const Point2DArray& points, std::span<const std::int16_t> triangles) {
    double area = 0.0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        area +=
            Point2DArray{points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]}.GetArea();
    }
    return area;
}

void PrintPiece(std::string_view label, int number, const Point2DArray& piece, std::ostream& out) {
    out << label << ' ' << number << ": " << piece.Count() << " points, area " << Short(NetArea(piece))
        << '\n';
    out << "  " << PointsText(piece) << '\n';
    const Point2DArrayArray rings = piece.GetOpeningBoundaries();
    if (rings.Count() > 1) {
        for (const Point2DArray& ring : rings) {
            out << (ring.IsClockwise() ? "  hole " : "  outline ") << PointsText(ring) << '\n';
        }
    }
}

nlohmann::ordered_json PieceJson(const Point2DArray& piece) {
    nlohmann::ordered_json json;
    json["points"] = PolygonJson(piece);
    json["area"] = NetArea(piece);
    const Point2DArrayArray rings = piece.GetOpeningBoundaries();
    if (rings.Count() > 1) {
        json["rings"] = nlohmann::ordered_json::array();
        for (const Point2DArray& ring : rings) {
            json["rings"].push_back({{"hole", ring.IsClockwise()}, {"points", PolygonJson(ring)}});
        }
    }
    return json;
}

void DrawBridges(const Point2DArray& piece, SvgWriter& svg) {
    const std::vector<std::int16_t> next = piece.GetEndIndexOfLine();
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (next[i] < 0) {
            const Point2D a = piece[static_cast<int>(i)];
            const Point2D b = piece[piece.CorrectIndexByLoop(static_cast<int>(i) + 1)];
            svg.Line(Point(a.X, a.Y, 0.0), Point(b.X, b.Y, 0.0));
        }
    }
}

void DrawTriangles(const Point2DArray& points, std::span<const std::int16_t> triangles, SvgWriter& svg) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::vector<Point> corners =
            Points3D(Point2DArray{points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]});
        svg.Polygon(corners);
    }
}

void LabelVertices(const Point2DArray& points, SvgWriter& svg) {
    if (points.Count() > LabelledVertices) {
        return;
    }
    for (int i = 0; i < points.Count(); ++i) {
        svg.Text(Point(points[i].X, points[i].Y, 0.0), std::to_string(i), 1.0, 1.0, SvgAnchor::Start);
    }
}

std::string IndexList(std::span<const int> indices) {
    std::string text;
    for (const int index : indices) {
        text.append(text.empty() ? "" : ", ").append(std::to_string(index + 1));
    }
    return text.empty() ? "none" : text;
}

SvgWriter PlanSheet(std::string title, const std::vector<std::string>& figures) {
    SvgWriter svg(std::move(title));
    for (const std::string& line : figures) {
        svg.AddNote(line);
    }
    svg.AddNote("Plan, Y up, dimensions in mm; overall extent dimensioned");
    svg.BeginView("PLAN", 230.0, 100.0); // fits an A4 sheet with its caption and scale bar
    svg.DimensionExtent();
    return svg;
}

bool WriteSvg(const SvgWriter& svg, const std::string& path, std::string_view who, std::ostream& err) {
    return WriteOutputFile(
        path, [&svg](std::ostream& out) { svg.Write(out); }, who, err);
}

} // namespace Ostrel::App
