#include "DemoBeam.h"

#include "DemoWall.h"
#include "NumberText.h"
#include "PolygonReport.h"
#include "SvgWriter.h"

#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Box;
using Math::Point;
using Math::Rectangle;
using Math::ShapeOfHType;

// An H-400 × 200 × 8 × 13 beam running along X under a slab, top of steel at 3000 mm.
constexpr double BeamLength = 6000.0;
constexpr double BeamDepth = 400.0;
constexpr double FlangeWidth = 200.0;
constexpr double WebThickness = 8.0;
constexpr double FlangeThickness = 13.0;
constexpr double TopOfSteel = 3000.0;

// A 600 × 200 supply duct running along Y through the web, its bottom 100 mm above the beam's.
constexpr double DuctLength = 3000.0;
constexpr double DuctWidth = 600.0;
constexpr double DuctHeight = 200.0;
constexpr double DuctBottom = TopOfSteel - BeamDepth + 100.0;
constexpr double DuctX = 2600.0;

// Sleeve clearance round the duct, and the least web left above and below the sleeve.
constexpr double Clearance = 25.0;
constexpr double WebMargin = 40.0;

struct Layout {
    Box beam;             ///< The beam's envelope: base at the bottom flange, along X.
    ShapeOfHType section; ///< The beam's cross-section in the plane x = DuctX (Y across, Z up).
    Box duct;             ///< The duct's envelope: along Y.
    Rectangle sleeve;     ///< The duct's cross-section in the web plane, grown by the clearance.
    Rectangle web;        ///< The part of the web a sleeve may take: between the flanges, less the margin.
};

Layout Build() {
    Layout layout;
    layout.beam = Box(Point(BeamLength / 2.0, 0.0, TopOfSteel - BeamDepth), Point::ZVector, Point::XVector,
                      BeamLength, FlangeWidth, BeamDepth);
    // The section's frame: `Vector` along the flanges (world Y), `Normal` along the beam (world X), so
    // YVector = Normal × Vector is world Z.
    layout.section = ShapeOfHType(Point(DuctX, 0.0, layout.beam.Median().Z), Point::XVector, Point::YVector,
                                  FlangeWidth, BeamDepth, WebThickness, FlangeThickness);
    layout.duct =
        Box(Point(DuctX, 0.0, DuctBottom), Point::ZVector, Point::YVector, DuctLength, DuctWidth, DuctHeight);
    // The duct's cross-section through its middle has normal Y, the web plane's; it lies in it already.
    layout.sleeve = layout.duct.CentralPlaneByYVectorVector();
    layout.sleeve.Width += 2.0 * Clearance;
    layout.sleeve.Height += 2.0 * Clearance;
    layout.web = layout.beam.CentralPlaneByVectorYVector();
    layout.web.Height -= 2.0 * (FlangeThickness + WebMargin);
    return layout;
}

std::vector<Point> Corners(const Rectangle& rect) {
    const std::array<Point, 4> corners = rect.Edges();
    return {corners.begin(), corners.end()};
}

// Plan: X right, Y up; Z dropped by the writer.
void DrawPlan(const Layout& layout, SvgWriter& svg) {
    svg.BeginView("PLAN", 250.0, 110.0);
    svg.BeginLayer("beam", SvgStyle{"#000000", 0.5, "#e8e8e8", {}}, "beam (top flange)", SvgSwatch::Area);
    svg.Polygon(Corners(layout.beam.Plane(0)));
    svg.BeginLayer("web", SvgStyle{"#000000", 0.25, "none", {1.5, 1.0}}, "web (hidden)");
    const Math::Line webLine = layout.beam.CenterLineOfVector();
    svg.Line(webLine.S, webLine.E);
    svg.BeginLayer("duct", PolygonStyles::Cutter, "duct");
    svg.Polygon(Corners(layout.duct.Plane(0)));
    svg.BeginLayer("sleeve", PolygonStyles::Outline, "sleeve in the web (seen edge-on)");
    const Math::Line seen = layout.sleeve.GetSeemingLineXY();
    svg.Line(seen.S, seen.E);
    svg.BeginLayer("labels", PolygonStyles::Label);
    svg.Text(layout.beam.Plane(0).Edge(1), "H-400x200x8x13", 0.0, 2.0, SvgAnchor::Start);
    svg.Text(layout.duct.Plane(0).Edge(0), "SA " + Short(DuctWidth) + "x" + Short(DuctHeight), 1.5, 0.0,
             SvgAnchor::Start);
}

// Section across the beam at the duct, seen along +X: world Y right and Z up, drawn as (Y, Z).
Point Across(Point p) {
    return {p.Y, p.Z, 0.0};
}

std::vector<Point> AcrossAll(std::span<const Point> points) {
    std::vector<Point> result;
    for (const Point p : points) {
        result.push_back(Across(p));
    }
    return result;
}

void DrawSection(const Layout& layout, SvgWriter& svg) {
    svg.BeginView("SECTION A-A (across the beam at the duct)", 250.0, 110.0);
    svg.BeginLayer("section", SvgStyle{"#000000", 0.5, "#d0d0d0", {}}, "beam section", SvgSwatch::Area);
    const std::array<Point, 12> outline = layout.section.Edges();
    svg.Polygon(AcrossAll(outline));
    svg.BeginLayer("duct-cut", PolygonStyles::Cutter, "duct (cut at A-A)");
    svg.Polygon(AcrossAll(Corners(layout.duct.CentralPlaneByVectorYVector())));
    svg.BeginLayer("sleeve-cut", PolygonStyles::Outline, "sleeve (cut in the web)");
    const Math::Line cut = layout.sleeve.HeightLine();
    svg.Line(Across(cut.S), Across(cut.E));
    svg.BeginLayer("web-zone", PolygonStyles::Construct, "web zone a sleeve may take");
    const Math::Line zone = layout.web.HeightLine();
    svg.Line(Across(zone.S) + Point(-30.0, 0.0, 0.0), Across(zone.S) + Point(30.0, 0.0, 0.0));
    svg.Line(Across(zone.E) + Point(-30.0, 0.0, 0.0), Across(zone.E) + Point(30.0, 0.0, 0.0));
    svg.BeginLayer("section-labels", PolygonStyles::Label);
    svg.Text(Across(layout.sleeve.Top()),
             "sleeve " + Short(layout.sleeve.Width) + "x" + Short(layout.sleeve.Height), 2.0, 2.0,
             SvgAnchor::Start);
}

} // namespace

std::string BeamDrawingPath(const std::string& bendSvgPath) {
    return SiblingDrawingPath(bendSvgPath, "-beam");
}

int RunBeamDemo(std::ostream& out, std::ostream& err, const std::string& svgPath) {
    const Layout layout = Build();
    const bool crosses = layout.duct.IsOverlap(layout.beam);
    const bool fits = layout.web.Contains(layout.sleeve);
    const Point centre = layout.sleeve.Center;
    out << "\nduct through a beam web: " << Short(DuctWidth) << " x " << Short(DuctHeight)
        << " duct across an H-400x200x8x13 beam\n";
    out << "  duct box crosses the beam box (Box::IsOverlap): " << (crosses ? "yes" : "no") << '\n';
    out << "  sleeve in the web: " << Short(layout.sleeve.Width) << " x " << Short(layout.sleeve.Height)
        << " mm, centre " << Short(centre.X) << "," << Short(centre.Y) << "," << Short(centre.Z) << " ("
        << Short(Clearance) << " mm clearance)\n";
    out << "  web zone clear of the flanges: " << Short(layout.web.Width) << " x " << Short(layout.web.Height)
        << " mm; sleeve inside it (Rectangle::Contains): " << (fits ? "yes" : "NO") << '\n';

    SvgWriter svg("Duct through a beam web: sleeve " + Short(layout.sleeve.Width) + " x " +
                  Short(layout.sleeve.Height) + " mm " + (fits ? "fits" : "DOES NOT FIT"));
    svg.AddNote("Plan (Y up) and section across the beam (Y right, Z up), dimensions in mm");
    svg.AddNote("Sleeve = the duct box's cross-section in the web plane + " + Short(Clearance) +
                " mm; it must stay " + Short(WebMargin) + " mm clear of the flanges");
    DrawPlan(layout, svg);
    DrawSection(layout, svg);
    if (!WriteSvg(svg, svgPath, "ostrel demo", err)) {
        return 1;
    }
    out << "  drawing: " << svgPath << '\n';
    if (!crosses || !fits) {
        err << "ostrel demo: the duct's sleeve does not fit the beam's web\n";
        return 1;
    }
    return 0;
}

} // namespace Ostrel::App
