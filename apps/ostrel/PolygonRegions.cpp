#include "NumberText.h"
#include "PolygonJob.h"
#include "PolygonOutput.h"
#include "PolygonReport.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point;
using Math::Point2D;
using Math::Point2DArray;
using Math::Point2DArrayArray;

const SvgStyle RightStyle{"#1f5fbf", 0.5, "#d5e2f6", {}};

int Finish(const SvgWriter& svg, const PolygonJob& job) {
    return WriteSvg(svg, job.Svg, job.Who, job.Err) ? 0 : 1;
}

double TotalArea(const Point2DArrayArray& pieces) {
    double area = 0.0;
    for (const Point2DArray& piece : pieces) {
        area += NetArea(piece);
    }
    return area;
}

std::string Pieces(const Point2DArrayArray& pieces) {
    return std::to_string(pieces.Count()) + (pieces.Count() == 1 ? " piece" : " pieces") + ", area " +
           Short(TotalArea(pieces));
}

void PrintPieces(const Point2DArrayArray& pieces, std::ostream& out) {
    for (int i = 0; i < pieces.Count(); ++i) {
        PrintPiece("piece", i + 1, pieces[i], out);
    }
}

nlohmann::ordered_json PiecesJson(const Point2DArrayArray& pieces) {
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (const Point2DArray& piece : pieces) {
        json.push_back(PieceJson(piece));
    }
    return json;
}

void DrawPieces(const Point2DArrayArray& pieces, const std::string& legend, SvgWriter& svg) {
    svg.BeginLayer("result", PolygonStyles::Result, legend, SvgSwatch::Area);
    for (const Point2DArray& piece : pieces) {
        svg.Polygon(Points3D(piece));
    }
}

// On top of everything else, so that they are not hidden under the outlines they follow.
void DrawAllBridges(const Point2DArrayArray& pieces, SvgWriter& svg) {
    svg.BeginLayer("bridges", PolygonStyles::Bridge, "bridges joining holes to their outline");
    for (const Point2DArray& piece : pieces) {
        DrawBridges(piece, svg);
    }
}

void DrawOutlines(const std::string& name, const SvgStyle& style, const std::string& legend,
                  const Point2DArrayArray& polygons, SvgWriter& svg) {
    svg.BeginLayer(name, style, legend);
    for (const Point2DArray& polygon : polygons) {
        svg.Polygon(Points3D(polygon));
    }
}

// The area of a union outline less its holes.
double UnionArea(const Point2DArray& outline, const Point2DArrayArray* holes) {
    double area = NetArea(outline);
    for (int i = 0; holes != nullptr && i < holes->Count(); ++i) {
        area += NetArea((*holes)[i]); // holes run clockwise, so this subtracts them
    }
    return area;
}

// The cutting line drawn across the whole polygon, a little beyond it.
void DrawCuttingLine(const Point2DArray& polygon, Point2D through, Point2D direction, SvgWriter& svg) {
    const Point2D unit = direction * (1.0 / direction.Length());
    double low = 0.0;
    double high = 0.0;
    for (const Point2D& p : polygon) {
        const double t = (p.X - through.X) * unit.X + (p.Y - through.Y) * unit.Y;
        low = std::min(low, t);
        high = std::max(high, t);
    }
    const double margin = 0.1 * (high - low);
    const Point2D a = through + unit * (low - margin);
    const Point2D b = through + unit * (high + margin);
    svg.Line(Point(a.X, a.Y, 0.0), Point(b.X, b.Y, 0.0));
    svg.Marker(Point(b.X, b.Y, 0.0), 0.5);
}

bool Has(Math::SpatialResult result, Math::SpatialResult flag) {
    return (static_cast<unsigned>(result) & static_cast<unsigned>(flag)) != 0;
}

// Whether neither polygon has a vertex inside or on the other and their boundaries do not
// cross: then they share no area for certain. (Touching polygons count as inside, so they are
// not proven apart.)
bool Apart(const Point2DArray& a, const Point2DArray& b) {
    return !Has(a.Spatial(b), Math::SpatialResult::InSide) && !Has(b.Spatial(a), Math::SpatialResult::InSide);
}

// The openings the region operation reported as not applied that still overlap a piece of
// the result: those it failed on. An opening apart from every piece had nothing to cut.
std::vector<int> FailedOpenings(const Point2DArrayArray& pieces, const Point2DArrayArray& holes,
                                std::vector<int> errors) {
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    std::vector<int> failed;
    for (const int index : errors) {
        for (const Point2DArray& piece : pieces) {
            if (!Apart(piece, holes[index])) {
                failed.push_back(index);
                break;
            }
        }
    }
    return failed;
}

// The distinct indices of `errors` not in `failed`.
std::vector<int> Unfailed(std::vector<int> errors, const std::vector<int>& failed) {
    std::sort(errors.begin(), errors.end());
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    std::erase_if(errors,
                  [&](int index) { return std::find(failed.begin(), failed.end(), index) != failed.end(); });
    return errors;
}

// 1-based numbers of 0-based indices.
std::vector<int> Numbers(std::vector<int> indices) {
    for (int& index : indices) {
        ++index;
    }
    return indices;
}

// How a clip the region operation did not apply stands: "inside" when the polygon lies within
// the clip region (the result is the polygon), "outside" when the two are apart (the result is
// empty), "failed" otherwise.
std::string UnappliedClip(const Point2DArray& polygon, const Point2DArray& clip,
                          const Point2DArrayArray& pieces) {
    if (!Has(clip.Spatial(polygon), Math::SpatialResult::OutSide) && pieces.Count() == 1 &&
        std::abs(NetArea(pieces[0]) - polygon.GetArea()) <= 1e-9 * polygon.GetArea()) {
        return "inside";
    }
    if (Apart(polygon, clip) && pieces.Count() == 0) {
        return "outside";
    }
    return "failed";
}

} // namespace

int RunOpening(const Point2DArray& outline, const Point2DArrayArray& holes, const PolygonJob& job) {
    std::vector<int> errors;
    const Point2DArrayArray pieces = Point2DArray::Opening(outline, holes, &errors);
    const std::vector<int> failed = FailedOpenings(pieces, holes, errors);
    std::vector<OutputShape> inputs{InputShape(outline)};
    for (const Point2DArray& hole : holes) {
        inputs.push_back(InputShape(hole));
    }
    const int exported = Export(job, inputs, PieceShapes(pieces));
    if (job.Geometry()) {
    } else if (job.Json) {
        const std::vector<int> numbers = Numbers(failed);
        job.Out << nlohmann::ordered_json{{"pieces", PiecesJson(pieces)},
                                          {"notApplied", numbers},
                                          {"nothingToCut", Numbers(Unfailed(errors, failed))}}
                       .dump()
                << '\n';
    } else {
        job.Out << Pieces(pieces) << '\n';
        PrintPieces(pieces, job.Out);
        job.Out << "openings not applied: " << IndexList(failed) << '\n';
        if (const std::vector<int> apart = Unfailed(errors, failed); !apart.empty()) {
            job.Out << "openings outside the outline, nothing to cut: " << IndexList(apart) << '\n';
        }
    }
    const int code = failed.empty() ? 0 : 1;
    if (!failed.empty()) {
        job.Err << job.Who << ": openings " << IndexList(failed) << " could not be cut out\n";
    }
    if (job.Svg.empty()) {
        return std::max(code, exported);
    }
    SvgWriter svg = PlanSheet(
        "Outline minus " + std::to_string(holes.Count()) + " openings: " + Pieces(pieces) + " mm²",
        {"outline " + Short(outline.GetArea()) + " mm², openings not applied: " + IndexList(failed)});
    DrawPieces(pieces, "result (holes bridged into the outline)", svg);
    DrawOutlines("outline", PolygonStyles::Input, "outline as given", {outline}, svg);
    DrawOutlines("openings", PolygonStyles::Cutter, "openings", holes, svg);
    DrawAllBridges(pieces, svg);
    return std::max({code, exported, Finish(svg, job)});
}

int RunClip(const Point2DArray& polygon, const Point2DArray& clip, const PolygonJob& job) {
    std::vector<int> errors;
    const Point2DArrayArray pieces = Point2DArray::Cliping(polygon, clip, &errors);
    const std::string status = errors.empty() ? "applied" : UnappliedClip(polygon, clip, pieces);
    const std::string applied = status == "applied"   ? "yes"
                                : status == "inside"  ? "no, the polygon lies inside the clip region"
                                : status == "outside" ? "no, the polygon lies outside the clip region"
                                                      : "no, the clip failed";
    const int exported = Export(job, {InputShape(polygon), InputShape(clip)}, PieceShapes(pieces));
    if (job.Geometry()) {
    } else if (job.Json) {
        job.Out << nlohmann::ordered_json{{"pieces", PiecesJson(pieces)},
                                          {"applied", errors.empty()},
                                          {"status", status}}
                       .dump()
                << '\n';
    } else {
        job.Out << Pieces(pieces) << '\n';
        PrintPieces(pieces, job.Out);
        job.Out << "clip applied: " << applied << '\n';
    }
    const int code = status == "failed" ? 1 : 0;
    if (code != 0) {
        job.Err << job.Who << ": the clip could not be applied; the polygon is printed unclipped\n";
    }
    if (job.Svg.empty()) {
        return std::max(code, exported);
    }
    SvgWriter svg = PlanSheet("Polygon clipped: " + Pieces(pieces) + " mm²",
                              {"polygon " + Short(polygon.GetArea()) + " mm², clip region " +
                               Short(clip.GetArea()) + " mm², clip applied: " + applied});
    DrawPieces(pieces, "result", svg);
    DrawOutlines("polygon", PolygonStyles::Input, "polygon as given", {polygon}, svg);
    DrawOutlines("clip", PolygonStyles::Cutter, "clip region", {clip}, svg);
    DrawAllBridges(pieces, svg);
    return std::max({code, exported, Finish(svg, job)});
}

int RunUnion(const Point2DArrayArray& polygons, const PolygonJob& job) {
    std::map<int, Point2DArrayArray> openings;
    const Point2DArrayArray outlines = Point2DArray::Combine(polygons, &openings);
    double total = 0.0;
    nlohmann::ordered_json json = nlohmann::ordered_json::array();
    for (int i = 0; i < outlines.Count(); ++i) {
        const auto found = openings.find(i);
        const Point2DArrayArray* holes = found == openings.end() ? nullptr : &found->second;
        const double area = UnionArea(outlines[i], holes);
        total += area;
        nlohmann::ordered_json holesJson = nlohmann::ordered_json::array();
        for (int h = 0; holes != nullptr && h < holes->Count(); ++h) {
            holesJson.push_back(PolygonJson((*holes)[h]));
        }
        json.push_back({{"points", PolygonJson(outlines[i])}, {"area", area}, {"holes", holesJson}});
    }
    const std::string summary = std::to_string(outlines.Count()) +
                                (outlines.Count() == 1 ? " outline" : " outlines") + ", area " + Short(total);
    std::vector<OutputShape> results;
    for (int i = 0; i < outlines.Count(); ++i) {
        const auto found = openings.find(i);
        OutputShape result{
            {outlines[i].Clone(), found == openings.end() ? Point2DArrayArray() : found->second, {}},
            {{"area", json[static_cast<std::size_t>(i)]["area"]}}};
        results.push_back(std::move(result));
    }
    std::vector<OutputShape> inputs;
    for (const Point2DArray& polygon : polygons) {
        inputs.push_back(InputShape(polygon));
    }
    const int exported = Export(job, inputs, results);
    if (job.Geometry()) {
    } else if (job.Json) {
        job.Out << nlohmann::ordered_json{{"outlines", json}}.dump() << '\n';
    } else {
        job.Out << summary << '\n';
        for (int i = 0; i < outlines.Count(); ++i) {
            job.Out << "outline " << i + 1 << ": " << outlines[i].Count() << " points, area "
                    << Short(json[static_cast<std::size_t>(i)]["area"].get<double>()) << '\n';
            job.Out << "  " << PointsText(outlines[i]) << '\n';
            const auto found = openings.find(i);
            for (int h = 0; found != openings.end() && h < found->second.Count(); ++h) {
                job.Out << "  hole " << PointsText(found->second[h]) << '\n';
            }
        }
    }
    if (job.Svg.empty()) {
        return exported;
    }
    SvgWriter svg =
        PlanSheet("Union of " + std::to_string(polygons.Count()) + " polygons: " + summary + " mm²",
                  {"holes enclosed by the union are drawn blank"});
    svg.BeginLayer("result", PolygonStyles::Result, "union", SvgSwatch::Area);
    for (const Point2DArray& outline : outlines) {
        svg.Polygon(Points3D(outline));
    }
    svg.BeginLayer("holes", SvgStyle{"#c81e1e", 0.5, "#ffffff", {}}, "holes of the union", SvgSwatch::Area);
    for (const auto& [index, holes] : openings) {
        for (const Point2DArray& hole : holes) {
            svg.Polygon(Points3D(hole));
        }
    }
    DrawOutlines("inputs", PolygonStyles::Cutter, "polygons as given", polygons, svg);
    return std::max(exported, Finish(svg, job));
}

int RunCut(const Point2DArray& polygon, Point2D through, Point2D direction, const PolygonJob& job) {
    // The cut walks a counter-clockwise outline; each side is the left of one direction.
    Point2DArray subject = polygon.Clone();
    if (subject.IsClockwise()) {
        subject.Reverse();
    }
    Point2DArrayArray segments;
    Point2DArrayArray unused;
    int leftFlag = 0;
    int rightFlag = 0;
    const Point2DArrayArray left =
        subject.ClipingDivide(subject.GetCrossInfo(through, direction), segments, leftFlag);
    const Point2DArrayArray right =
        subject.ClipingDivide(subject.GetCrossInfo(through, -direction), unused, rightFlag);
    if (leftFlag != 1 || rightFlag != 1) {
        job.Err << job.Who << ": the cut failed (the line's crossings are inconsistent)\n";
        return 1;
    }
    std::vector<OutputShape> results = PieceShapes(left, {{"side", "left"}});
    for (OutputShape& piece : PieceShapes(right, {{"side", "right"}})) {
        results.push_back(std::move(piece));
    }
    const int exported = Export(job, {InputShape(polygon)}, results);
    if (job.Geometry()) {
    } else if (job.Json) {
        nlohmann::ordered_json json;
        json["left"] = PiecesJson(left);
        json["right"] = PiecesJson(right);
        json["segments"] = nlohmann::ordered_json::array();
        for (const Point2DArray& segment : segments) {
            json["segments"].push_back(PolygonJson(segment));
        }
        job.Out << json.dump() << '\n';
    } else if (segments.Count() == 0) {
        job.Out << "the line does not cut the polygon\n";
    } else {
        job.Out << "left of the line: " << Pieces(left) << '\n';
        PrintPieces(left, job.Out);
        job.Out << "right of the line: " << Pieces(right) << '\n';
        PrintPieces(right, job.Out);
        job.Out << "cut segments " << segments.Count() << '\n';
        for (const Point2DArray& segment : segments) {
            job.Out << "  " << PointsText(segment) << '\n';
        }
    }
    if (job.Svg.empty()) {
        return exported;
    }
    SvgWriter svg = PlanSheet("Cut along the line through " + Short(through.X) + "," + Short(through.Y) +
                                  ", direction " + Short(direction.X) + "," + Short(direction.Y),
                              {"left: " + Pieces(left) + " mm²; right: " + Pieces(right) + " mm²"});
    svg.BeginLayer("left", PolygonStyles::Result, "left of the line", SvgSwatch::Area);
    for (const Point2DArray& piece : left) {
        svg.Polygon(Points3D(piece));
    }
    svg.BeginLayer("right", RightStyle, "right of the line", SvgSwatch::Area);
    for (const Point2DArray& piece : right) {
        svg.Polygon(Points3D(piece));
    }
    DrawOutlines("polygon", PolygonStyles::Input, "polygon as given", {polygon}, svg);
    svg.BeginLayer("cutting-line", PolygonStyles::Construct, "cutting line (dot at its head)");
    DrawCuttingLine(polygon, through, direction, svg);
    return std::max(exported, Finish(svg, job));
}

} // namespace Ostrel::App
