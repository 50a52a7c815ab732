#include "PolygonCommands.h"

#include "NumberText.h"
#include "PolygonInput.h"
#include "PolygonJob.h"
#include "PolygonValidity.h"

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
// polygons, so both are capped: a few seconds at most.
constexpr int RegionPointLimit = 5000;
constexpr int RegionPolygonLimit = 64;
// Points tested by one `contains`.
constexpr int ContainsLimit = 100;

const char* const PolygonHelp =
    "Polygon: \"x,y x,y ...\", JSON [[x,y],...], or @FILE (@- standard input) holding either";

// Reads the inputs of one subcommand, saying on `err` what is wrong with the first bad one.
class Inputs {
public:
    explicit Inputs(const PolygonJob& job) : job_(job) {}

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

int RunMeasure(const PolygonArguments& arguments, const PolygonJob& job, const Inputs& read) {
    const bool open = arguments.Command == "offset" && arguments.Open;
    const std::optional<Point2DArray> polygon =
        read.Polygon("--polygon", arguments.Polygon, open ? 2 : 3, !open && arguments.Command != "contains");
    if (!polygon) {
        return 2;
    }
    if (arguments.Command == "area") {
        return RunArea(*polygon, job);
    }
    if (arguments.Command == "contains") {
        if (!read.Within("--point", static_cast<long long>(arguments.Points.size()), ContainsLimit,
                         "points")) {
            return 2;
        }
        std::vector<Point2D> points;
        for (const std::string& text : arguments.Points) {
            const std::optional<Point2D> p = read.Point("--point", text);
            if (!p) {
                return 2;
            }
            points.push_back(*p);
        }
        return RunContains(*polygon, points, job);
    }
    if (arguments.Command == "offset") {
        const std::optional<double> distance = read.Length("--distance", arguments.Distance);
        return distance ? RunOffset(*polygon, *distance, !open, job) : 2;
    }
    if (!read.Within("--polygon", polygon->Count(), TriangulationLimit, "points")) {
        return 2;
    }
    return RunTriangulate(*polygon, job);
}

int RunRegion(const PolygonArguments& arguments, const PolygonJob& job, const Inputs& read) {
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
    command->add_flag("--json", arguments.Json, "Print one JSON object instead of text");
    return command;
}

void AddPolygon(CLI::App& command, PolygonArguments& arguments) {
    command.add_option("--polygon", arguments.Polygon, PolygonHelp)->required()->type_name("POINTS");
}

} // namespace

CLI::App* AddPolygonCommands(CLI::App& app, PolygonArguments& arguments) {
    CLI::App* polygon =
        app.add_subcommand("polygon", "Plan polygons in mm: area, containment, offset, triangles, openings, "
                                      "clipping, union and cutting");
    polygon->require_subcommand(1);

    CLI::App* area = AddCommand(*polygon, arguments, "area", "Print the area and the orientation");
    AddPolygon(*area, arguments);

    CLI::App* contains = AddCommand(*polygon, arguments, "contains",
                                    "Tell for each point whether it lies inside, outside or on");
    AddPolygon(*contains, arguments);
    contains->add_option("--point", arguments.Points, "A point X,Y to test; repeat for more (at most 100)")
        ->required()
        ->type_name("X,Y");

    CLI::App* offset =
        AddCommand(*polygon, arguments, "offset", "Offset the outline in parallel, corners mitred");
    AddPolygon(*offset, arguments);
    offset
        ->add_option("--distance", arguments.Distance,
                     "Offset in mm: outwards for a closed polygon, to the right of travel with --open")
        ->required()
        ->type_name("MM");
    offset->add_flag("--open", arguments.Open, "Read the points as an open polyline (2 points or more)");

    CLI::App* triangulate =
        AddCommand(*polygon, arguments, "triangulate", "Divide the polygon into triangles (ear clipping)");
    AddPolygon(*triangulate, arguments);

    CLI::App* opening = AddCommand(*polygon, arguments, "opening", "Cut openings out of an outline");
    AddPolygon(*opening, arguments);
    opening->add_option("--hole", arguments.Holes, "An opening (same forms as --polygon); repeat for more")
        ->required()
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
        ->type_name("POINTS");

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
    std::ostream& report = arguments.Svg == "-" ? err : out;
    const PolygonJob job{"ostrel polygon " + arguments.Command, report, err, arguments.Json, arguments.Svg};
    const Inputs read(job);
    const std::string& command = arguments.Command;
    if (command == "area" || command == "contains" || command == "offset" || command == "triangulate") {
        return RunMeasure(arguments, job, read);
    }
    return RunRegion(arguments, job, read);
}

} // namespace Ostrel::App
