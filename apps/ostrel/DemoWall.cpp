#include "DemoWall.h"

#include "DivideSettings.h"
#include "NumberText.h"
#include "PolygonReport.h"
#include "SvgWriter.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/curve/Circle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Circle;
using Math::Point;
using Math::Point2DArray;
using Math::Point2DArrayArray;

// A plant-room wall seen in elevation: X along the wall, Y up from the floor, mm.
constexpr double WallLength = 6000.0;
constexpr double WallHeight = 3000.0;

// The three reckonings of the net area must agree this closely, mm².
constexpr double AreaTolerance = 0.001;

// A rectangular sleeve for a supply duct at high level.
struct Sleeve {
    double left, bottom, width, height;
};
constexpr Sleeve DuctSleeve{800.0, 2200.0, 1000.0, 500.0};

// Round sleeves: three pipes side by side at high level, one drain low down.
struct Pipe {
    double x, y, diameter;
    const char* name;
};
constexpr std::array<Pipe, 4> Pipes{{{3000.0, 2450.0, 200.0, "CHW F"},
                                     {3400.0, 2450.0, 200.0, "CHW R"},
                                     {3800.0, 2450.0, 200.0, "LTHW"},
                                     {4800.0, 500.0, 250.0, "drain"}}};

// An area in square metres with four decimals (1 cm²), followed by `unit`.
std::string SquareMetres(double squareMillimetres, const std::string& unit) {
    return Fixed(squareMillimetres * 1e-6, 4) + " " + unit;
}

Point2DArray Rectangle(double left, double bottom, double width, double height) {
    return {{left, bottom}, {left + width, bottom}, {left + width, bottom + height}, {left, bottom + height}};
}

// The pipe's sleeve as the polygon the display setting divides its circle into.
Point2DArray Polygonised(const Pipe& pipe) {
    const Circle circle(Point(pipe.x, pipe.y, 0.0), Point::ZVector, Point::XVector, pipe.diameter / 2.0);
    return Point2DArray(circle.Divide(&FindDivideSetting("display")->Setting));
}

// What the report and the drawing show.
struct Wall {
    Point2DArray outline;
    Point2DArrayArray openings;
    Point2DArrayArray pieces;
    std::vector<int> notApplied;
    std::vector<std::int16_t> triangles;
    double grossArea = 0.0;
    double openingsArea = 0.0;
    double netArea = 0.0;
    double trianglesArea = 0.0;
    int bridges = 0;
};

Wall Build() {
    Wall wall;
    wall.outline = Rectangle(0.0, 0.0, WallLength, WallHeight);
    wall.openings.Add(Rectangle(DuctSleeve.left, DuctSleeve.bottom, DuctSleeve.width, DuctSleeve.height));
    for (const Pipe& pipe : Pipes) {
        wall.openings.Add(Polygonised(pipe));
    }
    wall.pieces = Point2DArray::Opening(wall.outline, wall.openings, &wall.notApplied);
    wall.grossArea = wall.outline.GetArea();
    for (const Point2DArray& opening : wall.openings) {
        wall.openingsArea += opening.GetArea();
    }
    for (const Point2DArray& piece : wall.pieces) {
        wall.netArea += NetArea(piece);
        const std::vector<std::int16_t> triangles = piece.DivideTriangle();
        wall.trianglesArea += TrianglesArea(piece, triangles);
        // A bridge is walked there and back: two edges that are on no ring.
        const std::vector<std::int16_t> next = piece.GetEndIndexOfLine();
        wall.bridges += static_cast<int>(std::count(next.begin(), next.end(), std::int16_t{-1})) / 2;
        wall.triangles.insert(wall.triangles.end(), triangles.begin(), triangles.end());
    }
    return wall;
}

// The largest disagreement between the three ways of reckoning the net area.
double Disagreement(const Wall& wall) {
    const double subtracted = wall.grossArea - wall.openingsArea;
    return std::max({std::abs(subtracted - wall.netArea), std::abs(subtracted - wall.trianglesArea),
                     std::abs(wall.netArea - wall.trianglesArea)});
}

// The figures, one line each, with areas in `unit` (plain "m2" for the terminal, "m²" on the sheet).
std::vector<std::string> Figures(const Wall& wall, const std::string& unit) {
    const int points = wall.pieces.Count() == 0 ? 0 : wall.pieces[0].Count();
    return {
        "wall " + Short(WallLength) + " x " + Short(WallHeight) +
            " mm: " + SquareMetres(wall.grossArea, unit) + "; openings " +
            SquareMetres(wall.openingsArea, unit) + " (duct sleeve " + Short(DuctSleeve.width) + " x " +
            Short(DuctSleeve.height) + ", pipe sleeves dia 200 x 3 and dia 250, as " +
            std::to_string(wall.openings[1].Count()) + "-gons)",
        "net wall (Opening): " + std::to_string(wall.pieces.Count()) + " piece, " + std::to_string(points) +
            " points, " + std::to_string(wall.bridges) + " bridges, openings not applied: " +
            IndexList(wall.notApplied) + ", " + SquareMetres(wall.netArea, unit),
        "triangulated (DivideTriangle): " + std::to_string(wall.triangles.size() / 3) + " triangles, " +
            SquareMetres(wall.trianglesArea, unit),
    };
}

void DrawElevation(const Wall& wall, SvgWriter& svg) {
    svg.BeginView("ELEVATION", 250.0, 125.0);
    svg.BeginLayer("net-wall", PolygonStyles::Result, "net wall (one keyhole polygon)", SvgSwatch::Area);
    for (const Point2DArray& piece : wall.pieces) {
        svg.Polygon(Points3D(piece));
    }
    svg.BeginLayer("triangles", PolygonStyles::Triangle, "triangles");
    for (const Point2DArray& piece : wall.pieces) {
        DrawTriangles(piece, piece.DivideTriangle(), svg);
    }
    svg.BeginLayer("bridges", PolygonStyles::Bridge, "bridges joining openings to the outline");
    for (const Point2DArray& piece : wall.pieces) {
        DrawBridges(piece, svg);
    }
    svg.BeginLayer("openings", PolygonStyles::Cutter, "openings as given");
    for (const Point2DArray& opening : wall.openings) {
        svg.Polygon(Points3D(opening));
    }
    svg.BeginLayer("wall-outline", SvgStyle{"#000000", 0.7, "none", {}}, "wall outline");
    svg.Polygon(Points3D(wall.outline));
    svg.BeginLayer("labels", PolygonStyles::Label);
    svg.BeginLayer("dimensions", PolygonStyles::Label);
    svg.Dimension(Point(0.0, WallHeight, 0.0), Point(WallLength, WallHeight, 0.0), 8.0, Short(WallLength));
    svg.Dimension(Point(0.0, 0.0, 0.0), Point(0.0, WallHeight, 0.0), 8.0, Short(WallHeight));
    // Sleeve setting-out: each centre from the wall's left end (below) and from the floor (right).
    std::vector<Point> centres{
        Point(DuctSleeve.left + DuctSleeve.width / 2.0, DuctSleeve.bottom + DuctSleeve.height / 2.0, 0.0)};
    for (const Pipe& pipe : Pipes) {
        centres.emplace_back(pipe.x, pipe.y, 0.0);
    }
    std::sort(centres.begin(), centres.end(), [](const Point& a, const Point& b) { return a.X < b.X; });
    for (std::size_t i = 0; i < centres.size(); ++i) {
        svg.Dimension(Point(0.0, 0.0, 0.0), Point(centres[i].X, 0.0, 0.0),
                      -8.0 - 6.0 * static_cast<double>(i), Short(centres[i].X));
    }
    // Heights once each: sleeves on one level share their dimension.
    std::vector<double> heights;
    for (const Point& centre : centres) {
        heights.push_back(centre.Y);
    }
    std::sort(heights.begin(), heights.end());
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    for (std::size_t i = 0; i < heights.size(); ++i) {
        svg.Dimension(Point(WallLength, 0.0, 0.0), Point(WallLength, heights[i], 0.0),
                      -8.0 - 6.0 * static_cast<double>(i), Short(heights[i]));
    }
    svg.BeginLayer("centres", PolygonStyles::Construct, "sleeve centres (setting-out points)");
    for (const Point& centre : centres) {
        svg.Marker(centre, 0.4);
    }
    svg.BeginLayer("labels", PolygonStyles::Label);
    svg.Text(Point(DuctSleeve.left + DuctSleeve.width / 2.0, DuctSleeve.bottom + DuctSleeve.height, 0.0),
             "duct sleeve " + Short(DuctSleeve.width) + " x " + Short(DuctSleeve.height), 0.0, 2.0,
             SvgAnchor::Middle);
    for (const Pipe& pipe : Pipes) {
        svg.Text(Point(pipe.x, pipe.y + pipe.diameter / 2.0, 0.0), "Ø" + Short(pipe.diameter), 0.0, 1.5,
                 SvgAnchor::Middle);
        svg.Text(Point(pipe.x, pipe.y - pipe.diameter / 2.0, 0.0), pipe.name, 0.0, -4.0, SvgAnchor::Middle);
    }
}

} // namespace

std::string SiblingDrawingPath(const std::string& bendSvgPath, const std::string& suffix) {
    const std::size_t slash = bendSvgPath.find_last_of("/\\");
    const std::size_t dot = bendSvgPath.rfind('.');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    std::string path = bendSvgPath;
    return extension ? path.insert(dot, suffix) : path + suffix;
}

std::string WallDrawingPath(const std::string& bendSvgPath) {
    return SiblingDrawingPath(bendSvgPath, "-wall");
}

int RunWallDemo(std::ostream& out, std::ostream& err, const std::string& svgPath) {
    const Wall wall = Build();
    const std::vector<std::string> figures = Figures(wall, "m2");
    out << "\nwall elevation: a duct sleeve and four pipe sleeves cut out of a plant-room wall\n";
    for (const std::string& line : figures) {
        out << "  " << line << '\n';
    }
    const double miss = Disagreement(wall);
    const bool agree = miss < AreaTolerance;
    out << "  check: wall - openings = net = sum of triangles, largest difference " << Fixed(miss, 6)
        << " mm2: " << (agree ? "agree" : "DISAGREE") << '\n';

    SvgWriter svg("Plant-room wall: net " + SquareMetres(wall.netArea, "m²") + " after " +
                  std::to_string(wall.openings.Count()) + " openings, " +
                  std::to_string(wall.triangles.size() / 3) + " triangles");
    for (const std::string& line : Figures(wall, "m²")) {
        svg.AddNote(line);
    }
    svg.AddNote(std::string("Elevation, Y up, dimensions in mm; wall - openings = net = sum of triangles: ") +
                (agree ? "agree" : "DISAGREE") + ", largest difference " + Fixed(miss, 6) + " mm²");
    DrawElevation(wall, svg);
    if (!WriteSvg(svg, svgPath, "ostrel demo", err)) {
        return 1;
    }
    out << "  drawing: " << svgPath << '\n';
    if (!agree) {
        err << "ostrel demo: the wall's areas disagree by " << Fixed(miss, 6) << " mm2\n";
        return 1;
    }
    return 0;
}

} // namespace Ostrel::App
