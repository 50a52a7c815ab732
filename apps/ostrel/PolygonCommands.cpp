#include "PolygonCommands.h"

#include "NumberText.h"
#include "PolygonInput.h"
#include "PolygonJob.h"
#include "PolygonValidity.h"
#include "Progress.h"

#include <algorithm>

#include <CLI/CLI.hpp>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point2D;
using Math::Point2DArray;
using Math::Point2DArrayArray;

// Triangle corners are 16-bit indices, so larger polygons cannot be triangulated.
constexpr int TriangulationLimit = 32767;
// The region operations take time growing about as the square of the points and of the
// polygons, so both are capped: about a second at most for walls with many openings.
constexpr int RegionPointLimit = 8000;
constexpr int RegionPolygonLimit = 1000;
// Points tested by one `contains`.
constexpr int ContainsLimit = 100000;
// Points tested times polygon points: the work of one `contains`.
constexpr long long ContainsWorkLimit = 200000000;
// Polygons in one batch.
constexpr int BatchLimit = 100000;

const char* const PolygonHelp =
    "Polygon: points \"x,y x,y ...\" (or \"x y x y ...\"), JSON [[x,y],...], GeoJSON, WKT, or @FILE (@- "
    "standard input) holding any of them; # comments and blank lines are skipped";

// Reads the inputs of one subcommand, saying on `err` what is wrong with the first bad one.
class Inputs {
public:
    explicit Inputs(const PolygonJob& job) : job_(job) {}

    // Every polygon in `text`; closed ones are also checked as rings (no repeated points, no
    // crossing edges) and their holes as lying inside the outline, apart from each other.
    std::optional<std::vector<PolygonShape>> Shapes(std::string_view option, const std::string& text,
                                                    int minimum, bool eachLine, bool closed) const {
        std::string error;
        std::optional<std::vector<PolygonShape>> shapes = ReadShapes(text, minimum, eachLine, error);
        if (!shapes) {
            Fail(option, error);
            return shapes;
        }
        for (const PolygonShape& shape : *shapes) {
            const std::optional<std::string> fault = closed ? FindShapeFault(shape) : std::nullopt;
            if (fault) {
                Fail(option, (shapes->size() > 1 ? shape.Where + ": " : std::string()) + *fault);
                return std::nullopt;
            }
        }
        return shapes;
    }

    // A closed polygon is also checked as a ring: no repeated points, no crossing edges.
    std::optional<Point2DArray> Polygon(std::string_view option, const std::string& text, int minimum = 3,
                                        bool closed = true) const {
        std::string error;
        std::optional<Point2DArray> polygon = ReadPolygon(text, minimum, error);
        if (!polygon) {
            Fail(option, error);
            return polygon;
        }
        if (const std::optional<std::string> fault = closed ? FindRingFault(*polygon) : std::nullopt) {
            Fail(option, *fault);
            return std::nullopt;
        }
        return polygon;
    }

    std::optional<Point2D> Point(std::string_view option, const std::string& text) const {
        const std::optional<Point2D> p = ReadPoint2D(text);
        if (!p) {
            Fail(option, Quoted(text) + " is not a point X,Y within +-1e12");
        }
        return p;
    }

    std::optional<double> Length(std::string_view option, const std::string& text) const {
        const std::optional<double> value = Read<double>(text);
        if (!value || std::abs(*value) > Huge) {
            Fail(option, Quoted(text) + " is not a number within +-1e12");
            return std::nullopt;
        }
        return value;
    }

    // Refuses more than `limit` of `what` in `count`.
    bool Within(std::string_view option, long long count, long long limit, std::string_view what) const {
        if (count > limit) {
            Fail(option, "more than " + std::to_string(limit) + " " + std::string(what));
            return false;
        }
        return true;
    }

    void Fail(std::string_view option, const std::string& message) const {
        job_.Err << job_.Who << ": " << option << ": " << message << '\n';
    }

private:
    const PolygonJob& job_;
};

// The polygons `texts` given to `option`, their points added to `points`, under the region caps.
std::optional<Point2DArrayArray> Polygons(const Inputs& read, std::string_view option,
                                          const std::vector<std::string>& texts, long long& points) {
    if (!read.Within(option, static_cast<long long>(texts.size()), RegionPolygonLimit, "polygons")) {
        return std::nullopt;
    }
    Point2DArrayArray polygons;
    for (const std::string& text : texts) {
        std::optional<Point2DArray> polygon = read.Polygon(option, text);
        if (!polygon) {
            return std::nullopt;
        }
        points += polygon->Count();
        if (!read.Within(option, points, RegionPointLimit, "points in all polygons together")) {
            return std::nullopt;
        }
        polygons.Add(std::move(*polygon));
    }
    return polygons;
}

// The points of `contains`: each `--point X,Y`, or `--point @FILE` holding points in the point form.
std::optional<std::vector<Point2D>> ContainsPoints(const PolygonArguments& arguments, const Inputs& read) {
    std::vector<Point2D> points;
    for (const std::string& text : arguments.Points) {
        if (text.starts_with('@')) {
            std::string error;
            const std::optional<std::vector<PolygonShape>> shapes = ReadShapes(text, 0, false, error);
            if (!shapes || shapes->size() != 1) {
                read.Fail("--point", shapes ? "a file of points in the form x,y x,y ..." : error);
                return std::nullopt;
            }
            const Point2DArray& given = (*shapes)[0].Outline;
            points.insert(points.end(), given.begin(), given.end());
        } else if (const std::optional<Point2D> p = read.Point("--point", text)) {
            points.push_back(*p);
        } else {
            return std::nullopt;
        }
        if (!read.Within("--point", static_cast<long long>(points.size()), ContainsLimit, "points")) {
            return std::nullopt;
        }
    }
    return points;
}

// One polygon of a batch.
int RunMeasure(const PolygonArguments& arguments, const PolygonShape& shape, std::span<const Point2D> points,
               double distance, const PolygonJob& job, const Inputs& read) {
    if (arguments.Command == "area") {
        return RunArea(shape, job);
    }
    if (arguments.Command == "contains") {
        if (!read.Within("--point", static_cast<long long>(points.size()) * shape.Outline.Count(),
                         ContainsWorkLimit, "points times polygon points")) {
            return 2;
        }
        return RunContains(shape, points, job);
    }
    if (arguments.Command == "offset") {
        if (shape.Holes.Count() != 0) {
            read.Fail("--polygon", shape.Where + ": offset takes polygons without holes");
            return 2;
        }
        return RunOffset(shape.Outline, distance, !arguments.Open, job);
    }
    // Each bridge repeats two points.
    long long corners = shape.Outline.Count() + 2LL * shape.Holes.Count();
    for (const Point2DArray& hole : shape.Holes) {
        corners += hole.Count();
    }
    if (!read.Within("--polygon", corners, TriangulationLimit, "points")) {
        return 2;
    }
    return RunTriangulate(shape, job);
}

// area, contains, offset and triangulate: every polygon of every `--polygon` in turn. With more
// than one, each result is headed by the polygon's number and where it was read; JSON output is
// then one object a line.
int RunMeasures(const PolygonArguments& arguments, const PolygonJob& job, const Inputs& read) {
    const bool open = arguments.Command == "offset" && arguments.Open;
    std::vector<PolygonShape> shapes;
    for (const std::string& text : arguments.Polygons) {
        std::optional<std::vector<PolygonShape>> given = read.Shapes(
            "--polygon", text, open ? 2 : 3, arguments.Lines, !open && arguments.Command != "contains");
        if (!given) {
            return 2;
        }
        for (PolygonShape& shape : *given) {
            shape.Where =
                arguments.Polygons.size() > 1
                    ? "input " + std::to_string(&text - arguments.Polygons.data()) + ", " + shape.Where
                    : shape.Where;
            shapes.push_back(std::move(shape));
        }
    }
    if (!read.Within("--polygon", static_cast<long long>(shapes.size()), BatchLimit, "polygons")) {
        return 2;
    }
    if (shapes.size() > 1 && !job.Svg.empty()) {
        read.Fail("--svg", "draws one polygon, " + std::to_string(shapes.size()) + " given");
        return 2;
    }
    std::optional<std::vector<Point2D>> points;
    if (arguments.Command == "contains" && !(points = ContainsPoints(arguments, read))) {
        return 2;
    }
    std::optional<double> distance;
    if (arguments.Command == "offset" && !(distance = read.Length("--distance", arguments.Distance))) {
        return 2;
    }
    int code = 0;
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        if (shapes.size() > 1 && !job.Json) {
            job.Out << "polygon " << i << " (" << shapes[i].Where << "):\n";
        }
        code = std::max(code, RunMeasure(arguments, shapes[i], points ? *points : std::vector<Point2D>{},
                                         distance.value_or(0.0), job, read));
        if (code == 2) {
            return code;
        }
    }
    return code;
}

int RunRegion(const PolygonArguments& arguments, const PolygonJob& job, const Inputs& read) {
    if (arguments.Command == "untwist") { // crossing edges are its input, not a fault
        const std::optional<Point2DArray> outline = read.Polygon("--polygon", arguments.Polygon, 3, false);
        return outline ? RunUntwist(*outline, job) : 2;
    }
    long long points = 0;
    const bool several = arguments.Command == "union";
    const std::vector<std::string> first = several ? arguments.Polygons : std::vector{arguments.Polygon};
    const std::optional<Point2DArrayArray> subjects = Polygons(read, "--polygon", first, points);
    if (!subjects) {
        return 2;
    }
    if (several) {
        if (subjects->Count() < 2) {
            read.Fail("--polygon", "union needs at least 2 polygons");
            return 2;
        }
        return RunUnion(*subjects, job);
    }
    const Point2DArray& subject = (*subjects)[0];
    if (arguments.Command == "opening") {
        const std::optional<Point2DArrayArray> holes = Polygons(read, "--hole", arguments.Holes, points);
        return holes ? RunOpening(subject, *holes, job) : 2;
    }
    if (arguments.Command == "clip") {
        const std::optional<Point2DArrayArray> clip = Polygons(read, "--clip", {arguments.Clip}, points);
        return clip ? RunClip(subject, (*clip)[0], job) : 2;
    }
    const std::optional<Point2D> through = read.Point("--through", arguments.Through);
    const std::optional<Point2D> direction =
        through ? read.Point("--direction", arguments.Direction) : through;
    if (!through || !direction) {
        return 2;
    }
    if (direction->Length() < 1e-9) {
        read.Fail("--direction", Quoted(arguments.Direction) + " has no length");
        return 2;
    }
    return RunCut(subject, *through, *direction, job);
}

// Refuses an empty file name, which would otherwise read as no drawing at all.
std::string NonEmptyPath(const std::string& path) {
    return path.empty() ? "the file name is empty (- for standard output)" : std::string();
}

// A subcommand with the options that all of them share.
CLI::App* AddCommand(CLI::App& polygon, PolygonArguments& arguments, const std::string& name,
                     const std::string& description) {
    CLI::App* command = polygon.add_subcommand(name, description);
    command->callback([&arguments, name] { arguments.Command = name; });
    command
        ->add_option("--svg", arguments.Svg,
                     "Draw the input and the result into FILE (SVG, mm, Y up); - writes the drawing to "
                     "standard output and the report to standard error")
        ->type_name("FILE")
        ->check(NonEmptyPath);
    command->add_flag("--quiet", arguments.Quiet, "No progress line on a terminal, no warnings");
    command->add_flag("--json", arguments.Json, "Print one JSON object instead of text (--format json)");
    command
        ->add_option("--format", arguments.Format,
                     "text (default), json, geojson (a FeatureCollection of the result) or wkt (one "
                     "statement a line)")
        ->check(CLI::IsMember({"text", "json", "geojson", "wkt"}))
        ->type_name("FORMAT");
    command
        ->add_option("--dxf", arguments.Dxf,
                     "Write the input and the result into FILE as AutoCAD R12 DXF (layers INPUT and RESULT)")
        ->type_name("FILE")
        ->check(NonEmptyPath);
    return command;
}

void AddPolygon(CLI::App& command, PolygonArguments& arguments) {
    command.add_option("--polygon", arguments.Polygon, PolygonHelp)->required()->type_name("POINTS");
}

// The input of a command that works on each polygon in turn.
void AddBatch(CLI::App& command, PolygonArguments& arguments) {
    command
        .add_option("--polygon", arguments.Polygons,
                    std::string(PolygonHelp) + "; repeat, or give a file of several, for a batch")
        ->required()
        ->allow_extra_args(false) // one value each: "[[0,0],…]" is a polygon, not a list of values
        ->type_name("POINTS");
    command.add_flag("--lines", arguments.Lines, "Read each line of the point form as a polygon of its own");
}

} // namespace

CLI::App* AddPolygonCommands(CLI::App& app, PolygonArguments& arguments) {
    CLI::App* polygon =
        app.add_subcommand("polygon", "Plan polygons in mm: area, containment, offset, triangles, openings, "
                                      "clipping, union and cutting");
    polygon->require_subcommand(1);

    CLI::App* area = AddCommand(*polygon, arguments, "area", "Print the area and the orientation");
    AddBatch(*area, arguments);

    CLI::App* contains = AddCommand(*polygon, arguments, "contains",
                                    "Tell for each point whether it lies inside, outside or on");
    AddBatch(*contains, arguments);
    contains
        ->add_option("--point", arguments.Points, "A point X,Y to test, or @FILE of points; repeat for more")
        ->required()
        ->allow_extra_args(false)
        ->type_name("X,Y");

    CLI::App* offset =
        AddCommand(*polygon, arguments, "offset", "Offset the outline in parallel, corners mitred");
    AddBatch(*offset, arguments);
    offset
        ->add_option("--distance", arguments.Distance,
                     "Offset in mm: outwards for a closed polygon, to the right of travel with --open")
        ->required()
        ->type_name("MM");
    offset->add_flag("--open", arguments.Open, "Read the points as an open polyline (2 points or more)");

    CLI::App* triangulate =
        AddCommand(*polygon, arguments, "triangulate", "Divide the polygon into triangles (ear clipping)");
    AddBatch(*triangulate, arguments);

    CLI::App* opening = AddCommand(*polygon, arguments, "opening", "Cut openings out of an outline");
    AddPolygon(*opening, arguments);
    opening->add_option("--hole", arguments.Holes, "An opening (same forms as --polygon); repeat for more")
        ->required()
        ->allow_extra_args(false)
        ->type_name("POINTS");

    CLI::App* clip =
        AddCommand(*polygon, arguments, "clip", "Keep the part of the polygon inside a clip region");
    AddPolygon(*clip, arguments);
    clip->add_option("--clip", arguments.Clip, "The clip region (same forms as --polygon)")
        ->required()
        ->type_name("POINTS");

    CLI::App* combine = AddCommand(*polygon, arguments, "union", "Merge polygons into outlines and holes");
    combine->add_option("--polygon", arguments.Polygons, std::string(PolygonHelp) + "; repeat for each input")
        ->required()
        ->allow_extra_args(false)
        ->type_name("POINTS");

    AddPolygon(*AddCommand(*polygon, arguments, "untwist", "Split a self-crossing outline into simple loops"),
               arguments);

    CLI::App* cut = AddCommand(*polygon, arguments, "cut", "Cut the polygon in two along a line");
    AddPolygon(*cut, arguments);
    cut->add_option("--through", arguments.Through, "A point of the cutting line")
        ->required()
        ->type_name("X,Y");
    cut->add_option("--direction", arguments.Direction, "The line's direction; the left side is listed first")
        ->required()
        ->type_name("DX,DY");
    return polygon;
}

int RunPolygon(const PolygonArguments& arguments, std::ostream& out, std::ostream& err) {
    // With the drawing on standard output, the report moves to standard error.
    std::ostream& report = arguments.Svg == "-" || arguments.Dxf == "-" ? err : out;
    const std::string& command = arguments.Command;
    const std::string format = arguments.Json ? "json" : arguments.Format;
    const PolygonJob job{"ostrel polygon " + arguments.Command,
                         report,
                         err,
                         format == "json",
                         arguments.Svg,
                         format,
                         arguments.Dxf};
    const Inputs read(job);
    if (command == "contains" && job.Geometry()) {
        read.Fail("--format", "contains prints no geometry; use json or text");
        return 2;
    }
    if (arguments.Svg == "-" && arguments.Dxf == "-") {
        read.Fail("--dxf", "standard output already takes the drawing");
        return 2;
    }
    if (command == "area" || command == "contains" || command == "offset" || command == "triangulate") {
        const Progress progress(job.Who, !arguments.Quiet);
        return RunMeasures(arguments, job, read);
    }
    const Progress progress(job.Who, !arguments.Quiet);
    return RunRegion(arguments, job, read);
}

} // namespace Ostrel::App
