#include "DemoBend.h"

#include "DivideSettings.h"
#include "ProgramIo.h"
#include "SvgWriter.h"

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/platform/StringFormat.h"
#include "ostrel/platform/Utf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Arc;
using Math::Point;
using Math::PointArray;

// A long-radius sweep bend for a 150 mm drain: centre-line radius 5 D.
constexpr double BendRadius = 750.0;
constexpr std::string_view SettingName = "display";

std::string Utf8(const std::u16string& text) {
    return System::Text::Utf16ToUtf8(text);
}

std::span<const Point> Points(const PointArray& points) {
    return {points.begin(), points.end()};
}

// Everything the report and the drawing show.
struct Bend {
    Point from;
    Point corner;
    Point to;
    Arc arc;
    PointArray arcPoints;
    PointArray polyline;
    Point startTangentEnd; // where the tangent line from S ends, one tangent length on
    Point endTangentEnd;   // likewise from E
};

// Styles shared by both views, so that the legend has one entry each.
const SvgStyle RunStyle{"#000000", 0.5, "none", {}};
const SvgStyle BendStyle{"#c81e1e", 0.5, "none", {}};
const SvgStyle LabelStyle{"#000000", 0.25, "none", {}};
const SvgStyle PointStyle{"#000000", 0.25, "#000000", {}};

std::string Millimetres(double length) {
    return Utf8(System::String::Format(u"{0:f1}", length));
}

// The whole run at a small scale, with a frame round the part the detail shows.
void DrawPlan(const Bend& bend, Point detailMin, Point detailMax, SvgWriter& svg) {
    const Point s = bend.arc.S();
    const Point e = bend.arc.E();
    svg.BeginView("PLAN", 150.0, 110.0);
    svg.BeginLayer("plan-runs", RunStyle, "straight runs (pipe centre line)");
    svg.Line(bend.from, s);
    svg.Line(e, bend.to);
    svg.BeginLayer("plan-bend", BendStyle, "bend, divided");
    svg.Polyline(Points(bend.arcPoints));
    svg.BeginLayer("plan-points", PointStyle, "run points P0 to P2 (P3 under P2)", SvgSwatch::Marker);
    for (const Point& p : {bend.from, bend.corner, bend.to}) {
        svg.Marker(p, 0.5);
    }
    svg.BeginLayer("detail-frame", SvgStyle{"#606060", 0.18, "none", {3.0, 1.0}});
    const std::array<Point, 4> frame{detailMin, Point(detailMax.X, detailMin.Y, 0.0), detailMax,
                                     Point(detailMin.X, detailMax.Y, 0.0)};
    svg.Polygon(frame);
    svg.BeginLayer("plan-labels", LabelStyle);
    svg.Text(Point(detailMin.X, detailMax.Y, 0.0), "A", 0.0, 1.5, SvgAnchor::Start);
    svg.Text(bend.from, "P0", 0.0, -5.0, SvgAnchor::Middle);
    svg.Text(bend.corner, "P1", 2.0, -5.0, SvgAnchor::Start);
    svg.Text(bend.to, "P2 (riser down to P3)", -2.5, 1.5, SvgAnchor::End);
    svg.Dimension(bend.from, s, -8.0, Millimetres((s - bend.from).Length()));
    svg.Dimension(e, bend.to, -8.0, Millimetres((bend.to - e).Length()));
}

// The bend at a large scale: its division points, radii and tangent lines.
void DrawDetail(const Bend& bend, double runShown, SvgWriter& svg) {
    const Arc& arc = bend.arc;
    const Point s = arc.S();
    const Point e = arc.E();
    const Point c = arc.Center;
    svg.BeginView("DETAIL A", 110.0, 110.0);
    svg.BeginLayer("detail-runs", RunStyle, "straight runs (pipe centre line)");
    svg.Line(s + arc.GetStartTangentLineVector() * runShown, s);
    svg.Line(e, e + arc.GetEndTangentLineVector() * runShown);
    svg.BeginLayer("radii", SvgStyle{"#808080", 0.18, "none", {6.0, 1.0, 0.5, 1.0}},
                   "radius lines, centre C");
    svg.Line(c, s);
    svg.Line(c, e);
    svg.Marker(c, 0.4);
    svg.BeginLayer("tangents", SvgStyle{"#1f5fbf", 0.25, "none", {2.0, 1.0}}, "tangent lines at S and E");
    svg.Line(s, bend.startTangentEnd);
    svg.Line(e, bend.endTangentEnd);
    svg.BeginLayer("detail-bend", BendStyle, "bend, divided");
    svg.Polyline(Points(bend.arcPoints));
    svg.BeginLayer("division-points", SvgStyle{"#c81e1e", 0.18, "#ffffff", {}},
                   "division points (" + std::to_string(bend.arcPoints.Count()) + ")", SvgSwatch::Marker);
    for (const Point& p : bend.arcPoints) {
        svg.Marker(p);
    }
    svg.BeginLayer("detail-corner", PointStyle, "run points P0 to P2 (P3 under P2)", SvgSwatch::Marker);
    svg.Marker(bend.corner, 0.5);
    svg.BeginLayer("detail-labels", LabelStyle);
    svg.Text(bend.corner, "P1", 2.0, -5.0, SvgAnchor::Start);
    svg.Text(s, "S", 0.0, -5.0, SvgAnchor::Middle);
    svg.Text(e, "E", 2.5, -1.0, SvgAnchor::Start);
    svg.Text(c, "C", -2.0, 1.5, SvgAnchor::End);
    svg.Text((c + s) * 0.5, Utf8(System::String::Format(u"R {0:f0}", arc.Radius)), -1.5, 0.0, SvgAnchor::End);
    svg.Text((s + bend.startTangentEnd) * 0.5, "T " + Millimetres(s.Distance(bend.startTangentEnd)), 0.0,
             -5.0, SvgAnchor::Middle);
}

// The figures of the bend, one line each, for the report and the title block.
std::vector<std::string> Figures(const Bend& bend) {
    const Arc& arc = bend.arc;
    const PointArray& points = bend.arcPoints;
    return {
        Utf8(System::String::Format(u"fillet at P1: radius {0:f0} mm, sweep {1:f1} deg, arc {2:f1} mm",
                                    arc.Radius, arc.SweepAngle, std::abs(arc.Length()))),
        "divided with \"" + std::string(SettingName) + "\" -> " +
            Utf8(System::String::Format(u"{0} segments, {1} points; chords {2:f1} mm", points.Count() - 1,
                                        points.Count(), points.GetTotalLength())),
        Utf8(System::String::Format(u"polyline P0-S-bend-E-P2: {0} segments, {1:f1} mm",
                                    bend.polyline.Count() - 1, bend.polyline.GetTotalLength())),
    };
}

// The sheet: the figures, the plan, and a detail that takes in the bend, its centre
// and corner, and a piece of each run.
SvgWriter Drawing(const Bend& bend, const std::vector<std::string>& figures) {
    SvgWriter svg("Drain bend at P1: R " + Utf8(System::String::Format(u"{0:f0}", bend.arc.Radius)) +
                  " mm, divided with \"" + std::string(SettingName) + "\"");
    for (const std::string& line : figures) {
        svg.AddNote(line);
    }
    svg.AddNote("Plan, Y up, dimensions in mm; Z is not drawn (the run falls 1:50 towards the riser)");
    const double runShown = bend.arc.Radius * 0.4;
    Point detailMin = Point::Minimize(bend.arc.Center, bend.corner);
    Point detailMax = Point::Maximize(bend.arc.Center, bend.corner);
    for (const Point& p : {bend.arc.S() + bend.arc.GetStartTangentLineVector() * runShown,
                           bend.arc.E() + bend.arc.GetEndTangentLineVector() * runShown}) {
        detailMin = Point::Minimize(detailMin, p);
        detailMax = Point::Maximize(detailMax, p);
    }
    DrawPlan(bend, detailMin, detailMax, svg);
    DrawDetail(bend, runShown, svg);
    return svg;
}

} // namespace

int RunBendDemo(Point from, Point corner, Point to, std::ostream& out, std::ostream& err,
                const std::string& svgPath) {
    Bend bend;
    bend.from = from;
    bend.corner = corner;
    bend.to = to;
    if (!bend.arc.SetArc(from, corner, to, BendRadius)) {
        err << "ostrel demo: the corner cannot take a bend of radius " << BendRadius << " mm\n";
        return 1;
    }
    bend.arcPoints = bend.arc.Divide(&FindDivideSetting(SettingName)->Setting);
    bend.polyline.Add(from);
    bend.polyline.Add(bend.arcPoints);
    bend.polyline.Add(to);

    // The tangent lines at the bend's ends, drawn back to where they meet: the corner.
    const double tangentLength = std::abs(bend.arc.GetHalfAngleTanLength());
    bend.startTangentEnd = bend.arc.S() - bend.arc.GetStartTangentLineVector() * tangentLength;
    bend.endTangentEnd = bend.arc.E() - bend.arc.GetEndTangentLineVector() * tangentLength;
    const double miss = std::max(bend.startTangentEnd.Distance(corner), bend.endTangentEnd.Distance(corner));

    const std::vector<std::string> figures = Figures(bend);
    out << "\npipe bend in plan: the corridor corner P1 filleted\n";
    out << "  " << figures[0] << '\n';
    out << "  S " << Utf8(bend.arc.S().ToRoundString(1)) << "   E " << Utf8(bend.arc.E().ToRoundString(1))
        << "   C " << Utf8(bend.arc.Center.ToRoundString(1)) << '\n';
    for (std::size_t i = 1; i < figures.size(); ++i) {
        out << "  " << figures[i] << '\n';
    }
    out << "  tangent lines from S and E meet at P1 within " << Utf8(System::String::Format(u"{0:f6}", miss))
        << " mm\n";

    const SvgWriter drawing = Drawing(bend, figures);
    if (!WriteOutputFile(
            svgPath, [&drawing](std::ostream& file) { drawing.Write(file); }, "ostrel demo", err)) {
        return 1;
    }
    out << "  drawing: " << svgPath << '\n';
    return 0;
}

} // namespace Ostrel::App
