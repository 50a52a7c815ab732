// `ostrel polygon untwist`: a self-crossing outline as simple loops and their holes.
#include "NumberText.h"
#include "PolygonJob.h"
#include "PolygonOutput.h"
#include "PolygonReport.h"

#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point2DArray;
using Math::Point2DArrayArray;

// HolesOf returns a reference, so its empty answer needs an object that outlives the call.
const Point2DArrayArray NoHoles;

const Point2DArrayArray& HolesOf(const std::map<int, Point2DArrayArray>& openings, int loop) {
    const auto found = openings.find(loop);
    // A loop without an entry has no holes. Using find rather than operator[] leaves the map
    // unchanged, so it can stay const.
    return found == openings.end() ? NoHoles : found->second;
}

// The loop's area less its holes.
double LoopArea(const Point2DArray& loop, const Point2DArrayArray& holes) {
    double area = loop.GetArea();
    for (const Point2DArray& hole : holes) {
        area -= hole.GetArea();
    }
    return area;
}

// Draws the sheet and returns an exit code: 0 when the file was written, 1 when not.
int Draw(const Point2DArray& outline, const Point2DArrayArray& loops,
         const std::map<int, Point2DArrayArray>& openings, const std::string& summary,
         const PolygonJob& job) {
    SvgWriter svg = PlanSheet("Untwisted outline: " + summary + " mm²", {"holes are drawn blank"});
    svg.BeginLayer("result", PolygonStyles::Result, "simple loops", SvgSwatch::Area);
    for (const Point2DArray& loop : loops) {
        svg.Polygon(Points3D(loop));
    }
    // Holes are not cut out of the loops but painted over them in white, so this layer has to
    // follow the result layer.
    svg.BeginLayer("holes", SvgStyle{"#c81e1e", 0.5, "#ffffff", {}}, "holes of the loops", SvgSwatch::Area);
    for (const auto& [index, holes] : openings) {
        for (const Point2DArray& hole : holes) {
            svg.Polygon(Points3D(hole));
        }
    }
    // The given outline comes last and has no fill, so its dashes stay visible over both filled
    // layers.
    svg.BeginLayer("input", PolygonStyles::Cutter, "outline as given");
    svg.Polygon(Points3D(outline));
    return WriteSvg(svg, job.Svg, job.Who, job.Err) ? 0 : 1;
}

} // namespace

// Splits the outline once, then builds the JSON and the export shapes in a single pass over the
// loops. The export runs first, then the report is printed, then the drawing is made if a file was
// named.
int RunUntwist(const Point2DArray& outline, const PolygonJob& job) {
    std::map<int, Point2DArrayArray> openings;
    // The map is keyed by the position of a loop in the returned list, which is why HolesOf is
    // called with the loop index i.
    const Point2DArrayArray loops = outline.DivideTwist(true, &openings);
    double total = 0.0;
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    std::vector<OutputShape> results;
    for (int i = 0; i < loops.Count(); ++i) {
        const Point2DArrayArray& holes = HolesOf(openings, i);
        const double area = LoopArea(loops[i], holes);
        total += area;
        nlohmann::ordered_json holesJson = nlohmann::ordered_json::array();
        for (const Point2DArray& hole : holes) {
            holesJson.push_back(PointsJson(hole));
        }
        json.push_back({{"points", PointsJson(loops[i])}, {"area", area}, {"holes", holesJson}});
        results.push_back({{loops[i].Clone(), holes.Clone(), {}}, {{"area", area}}});
    }
    // The total is already net of holes: loops of 50 and 30, the first with a hole of 5, give "2
    // loops, area 75".
    const std::string summary =
        std::to_string(loops.Count()) + (loops.Count() == 1 ? " loop" : " loops") + ", area " + Short(total);
    const int exported = Export(job, {InputShape(outline)}, results);
    // When Geometry() is true neither the JSON nor the text report is printed, even if Json is set
    // too.
    if (job.Geometry()) {
    } else if (job.Json) {
        job.Out << nlohmann::ordered_json{{"loops", json}}.dump() << '\n';
    } else {
        job.Out << summary << '\n';
        for (int i = 0; i < loops.Count(); ++i) {
            // Loops are numbered from 1 in the text, while json is indexed from 0; entry i holds
            // the net area computed above.
            job.Out << "loop " << i + 1 << ": " << loops[i].Count() << " points, area "
                    << Short(json[static_cast<std::size_t>(i)]["area"].get<double>()) << '\n';
            job.Out << "  " << PointsText(loops[i]) << '\n';
            for (const Point2DArray& hole : HolesOf(openings, i)) {
                job.Out << "  hole " << PointsText(hole) << '\n';
            }
        }
    }
    if (job.Svg.empty()) {
        return exported;
    }
    // The drawing is attempted even after a failed export, and the larger code wins: 0 and 1 give
    // 1, 2 and 1 give 2.
    return std::max(exported, Draw(outline, loops, openings, summary, job));
}

} // namespace Ostrel::App
