/*
 * Computes divisions and plan crossings of cubic Bezier curves for the command line and prints
 * them as text or JSON, with an SVG drawing on request. `AddBezierCommands` has to run before
 * parsing: it binds the options to one `BezierArguments` and stores the two subcommand pointers
 * there, by which `BezierCommandParsed` and `RunBezier` later tell what was typed. The chosen
 * runner checks its input, computes a `PointArray`, draws and prints last, so when the drawing
 * fails nothing has reached `out`.
 */
#include "BezierCommands.h"

#include "DivideSettings.h"
#include "NumberText.h"
#include "ProgramIo.h"
#include "SvgWriter.h"

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Bezier.h"
#include "ostrel/serialization/Serialization.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Bezier;
using Math::Point;
using Math::PointArray;

/// The most spans a division may have: as many as an arc's.
constexpr int MaximumCount = 100000;

/// `count` points "X,Y,Z" separated by white space, or nothing.
std::optional<std::vector<Point>> ReadPoints(const std::string& text, std::size_t count) {
    std::istringstream words(text);
    std::vector<Point> points;
    std::string word;
    // The bound lets one point too many through: with `count` 4 a fifth is still stored, the size
    // becomes 5 and the check below refuses the text, while the rest of a longer text is never
    // read.
    while (words >> word && points.size() <= count) {
        std::array<double, 3> xyz{};
        if (!ReadCoordinates(word, xyz)) {
            return std::nullopt;
        }
        points.emplace_back(xyz[0], xyz[1], xyz[2]);
    }
    if (points.size() != count) {
        return std::nullopt;
    }
    return points;
}

/// The curve S C1 C2 E given in `text`, or nothing with a message on `err`.
std::optional<Bezier> ReadCurve(const std::string& text, std::string_view option, std::ostream& err) {
    const std::optional<std::vector<Point>> p = ReadPoints(text, 4);
    if (!p) {
        err << "ostrel bezier: " << option
            << " must be four points X,Y,Z (start, two control points, end) separated by spaces, each "
               "coordinate within +-1e12, got \""
            << text << "\"\n";
        return std::nullopt;
    }
    // The text gives the points along the control polygon, but the constructor takes both ends
    // first and then the control points, hence the order 0, 3, 1, 2.
    return Bezier((*p)[0], (*p)[3], (*p)[1], (*p)[2]);
}

std::string Text(Point p) {
    return Fixed(p.X, 3) + ',' + Fixed(p.Y, 3) + ',' + Fixed(p.Z, 3);
}

/// The plan drawing of the curve (its 24-chord polyline), the control polygon and `marks`.
bool Draw(const std::string& path, const std::string& title, const std::vector<const Bezier*>& curves,
          const PointArray& result, bool polyline, std::ostream& err) {
    SvgWriter svg(title);
    svg.BeginView("plan", 250, 150);
    SvgStyle control;
    control.Stroke = "#888888";
    control.Dash = {1.5, 1.0};
    svg.BeginLayer("control", control, "control polygon");
    for (const Bezier* curve : curves) {
        const std::array<Point, 4> legs{curve->S, curve->C1, curve->C2, curve->E};
        svg.Polyline(legs);
    }
    SvgStyle line;
    svg.BeginLayer("curve", line, "curve");
    for (const Bezier* curve : curves) {
        // The curve is drawn at this fixed count whatever `--count` or `--setting` gave, so a
        // coarse division can be seen departing from it.
        const PointArray chords = curve->Divide(Bezier::DivideMaxCount);
        svg.Polyline(chords.ToArray());
    }
    SvgStyle marks;
    marks.Stroke = "#c00000";
    marks.Fill = "#c00000";
    svg.BeginLayer("result", marks, polyline ? "division" : "crossings", SvgSwatch::Marker);
    // The points of a division follow one another along the curve and may be joined; crossings are
    // separate places and get markers only.
    if (polyline) {
        svg.Polyline(result.ToArray());
    }
    for (const Point& p : result) {
        svg.Marker(p);
    }
    svg.DimensionExtent();
    // A false result here becomes exit code 1 in both runners.
    return WriteOutputFile(
        path, [&svg](std::ostream& file) { svg.Write(file); }, "ostrel bezier", err);
}

int RunDivide(const BezierArguments& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<Bezier> curve = ReadCurve(arguments.Points, "--points", err);
    if (!curve) {
        return 2;
    }
    // The name is looked up even when `--count` makes the setting unnecessary, so an unknown
    // `--setting` is refused in either case.
    const NamedDivideSetting* setting = FindDivideSetting(arguments.Setting);
    if (setting == nullptr) {
        err << "ostrel bezier divide: unknown --setting \"" << arguments.Setting << "\"\n";
        return 2;
    }
    // A typed count wins: `--count 10` asks for 10 spans under any setting. Otherwise the setting
    // and the shape of this curve decide.
    const int count = arguments.Count != 0 ? arguments.Count : curve->GetDivideCount(&setting->Setting);
    const PointArray points = curve->Divide(count);
    if (!arguments.Svg.empty() && !Draw(arguments.Svg, "Bezier division", {&*curve}, points, true, err)) {
        return 1;
    }
    if (arguments.Json) {
        // The curve and the points in their stored forms, which a host reads back as they are.
        nlohmann::ordered_json json;
        json["curve"] = Serialization::ToJson(*curve);
        // Both ends are among the points, so there is one span fewer than points: five points make
        // 4 segments.
        json["segments"] = points.Count() - 1;
        json["points"] = Serialization::ToJson(points);
        out << json.dump() << '\n';
        return 0;
    }
    for (const Point& p : points) {
        out << Text(p) << '\n';
    }
    return 0;
}

int RunCross(const BezierArguments& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<Bezier> curve = ReadCurve(arguments.Points, "--points", err);
    if (!curve) {
        return 2;
    }
    // The two tests are equal when neither option is given and also when both are, so exactly one
    // of them gets past this line.
    if (arguments.With.empty() == arguments.Line.empty()) {
        err << "ostrel bezier cross: give either --line (two points) or --with (a second curve)\n";
        return 2;
    }
    std::vector<double> ts;
    std::optional<Bezier> other;
    if (!arguments.Line.empty()) {
        const std::optional<std::vector<Point>> line = ReadPoints(arguments.Line, 2);
        // Points that differ only in Z, such as 0,0,0 and 0,0,5, have a plan distance of 0 and
        // give the line no direction in plan. The test for a missing `line` must stay first, since
        // the second half dereferences it.
        if (!line || ((*line)[1] - (*line)[0]).LengthXY() == 0) {
            err << "ostrel bezier cross: --line must be two points X,Y,Z apart in plan, got \""
                << arguments.Line << "\"\n";
            return 2;
        }
        ts = curve->GetCrossPointProjectInterpolaterXY((*line)[0], (*line)[1]);
    } else {
        other = ReadCurve(arguments.With, "--with", err);
        if (!other) {
            return 2;
        }
        ts = curve->GetCrossPointProjectInterpolaterXY(*other);
    }
    // `points[i]` belongs to `ts[i]`, and both outputs below pair them by index, so the two lists
    // must keep the same order and length. The parameters refer to the `--points` curve, and so
    // does the Z of the points, even when the other curve passes at another height.
    PointArray points;
    for (const double t : ts) {
        points.Add(curve->Lerp(t));
    }
    // These pointers refer into the optionals `curve` and `other`, which therefore have to live
    // until the drawing is done.
    std::vector<const Bezier*> curves{&*curve};
    if (other) {
        curves.push_back(&*other);
    }
    if (!arguments.Svg.empty() && !Draw(arguments.Svg, "Bezier crossings", curves, points, false, err)) {
        return 1;
    }
    if (arguments.Json) {
        // Starting from an explicit array makes a result without crossings print as `[]`; a
        // default-constructed value would print as null. Finding no crossing is an answer, not an
        // error, and returns 0 in both formats.
        nlohmann::ordered_json crossings = nlohmann::ordered_json::array();
        for (std::size_t i = 0; i < ts.size(); ++i) {
            crossings.push_back(
                {{"t", ts[i]}, {"point", Serialization::ToJson(points[static_cast<int>(i)])}});
        }
        out << nlohmann::ordered_json{{"crossings", crossings}}.dump() << '\n';
        return 0;
    }
    for (std::size_t i = 0; i < ts.size(); ++i) {
        out << "t " << Short(ts[i], 12) << " at " << Text(points[static_cast<int>(i)]) << '\n';
    }
    if (ts.empty()) {
        out << "no crossing\n";
    }
    return 0;
}

} // namespace

// CLI11 keeps references to the fields and fills them during parsing, so `arguments` must stay
// alive and in place until then.
void AddBezierCommands(CLI::App& app, BezierArguments& arguments) {
    CLI::App* bezier = app.add_subcommand("bezier", "Cubic Bezier curves in mm: divide, cross");
    // Exactly one subcommand is demanded, which lets `RunBezier` take anything that is not
    // `divide` as `cross`.
    bezier->require_subcommand(1);
    // Both subcommands bind the same three fields. They cannot overwrite each other's values,
    // because one command line holds just one of them.
    const auto common = [&arguments](CLI::App* command) {
        command->add_option("--points", arguments.Points, "The curve: start, two control points, end")
            ->required()
            ->type_name("\"X,Y,Z X,Y,Z X,Y,Z X,Y,Z\"");
        command
            ->add_option("--svg", arguments.Svg, "Draw the curve, its control polygon and the result in plan")
            ->type_name("FILE");
        command->add_flag("--json", arguments.Json, "One JSON object, full precision");
    };
    arguments.Divide = bezier->add_subcommand(
        "divide", "The curve as a polyline: the points at equal parameter steps, start and end included");
    common(arguments.Divide);
    // The range is checked on typed values only. The default 0 lies outside it and so remains a
    // clear sign that no count was given.
    arguments.Divide
        ->add_option("--count", arguments.Count,
                     "Spans (1 to 100000); by default the curve's own count (4 to 24) from --setting")
        ->check(CLI::Range(1, MaximumCount));
    arguments.Divide->add_option("--setting", arguments.Setting, "display (default), fine or coarse");
    arguments.Cross = bezier->add_subcommand(
        "cross", "Where the curve crosses an infinite line or another curve in plan: parameters and points");
    common(arguments.Cross);
    arguments.Cross->add_option("--line", arguments.Line, "Two points of the line")
        ->type_name("\"X,Y,Z X,Y,Z\"");
    arguments.Cross->add_option("--with", arguments.With, "The other curve's four points");
}

// The pointers are null until `AddBezierCommands` has run, and the answer is then false.
bool BezierCommandParsed(const BezierArguments& arguments) {
    return (arguments.Divide != nullptr && arguments.Divide->parsed()) ||
           (arguments.Cross != nullptr && arguments.Cross->parsed());
}

// Call this only after `BezierCommandParsed` returned true: `Divide` is dereferenced here without
// a null test.
int RunBezier(const BezierArguments& arguments, std::ostream& out, std::ostream& err) {
    return arguments.Divide->parsed() ? RunDivide(arguments, out, err) : RunCross(arguments, out, err);
}

} // namespace Ostrel::App
