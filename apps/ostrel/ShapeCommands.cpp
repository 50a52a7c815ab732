/*
 * Turns the typed text of two geometry commands into points and sizes, runs one query on them, and
 * writes the answer to one stream and errors to another, with an exit code. AddShapeCommands must
 * run first, because it binds the options to the ShapeArguments and stores the subcommand pointers
 * that ShapeCommandParsed and RunShape test after parsing. Values stay strings until a Run
 * function reads them, so an error message can quote exactly what was typed.
 */
#include "ShapeCommands.h"

#include "BoxOutput.h"
#include "NumberText.h"

#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/serialization/Serialization.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Box;
using Math::Point;
using Math::Rectangle;

// Succeeds or fails as a whole: when ReadCoordinates rejects the text, no partly filled point gets
// out.
std::optional<Point> ReadPoint(std::string_view text) {
    std::array<double, 3> xyz{};
    if (!ReadCoordinates(text, xyz)) {
        return std::nullopt;
    }
    return Point(xyz[0], xyz[1], xyz[2]);
}

// Eight points separated by white space, or nothing.
std::optional<std::vector<Point>> ReadCorners(const std::string& text) {
    std::istringstream words(text);
    std::vector<Point> points;
    std::string word;
    // The limit lets a ninth point in on purpose: nine words leave nine points, the loop stops,
    // and the size check below rejects them. Stopping at eight would silently accept a longer
    // list, while this bound still avoids reading all of a very long one.
    while (words >> word && points.size() <= 8) {
        const std::optional<Point> p = ReadPoint(word);
        if (!p) {
            return std::nullopt;
        }
        points.push_back(*p);
    }
    if (points.size() != 8) {
        return std::nullopt;
    }
    return points;
}

std::string Text(Point p) {
    return PointText(p);
}

/// A point in its stored form, `{"X":…,"Y":…,"Z":…}`.
nlohmann::ordered_json Json(Point p) {
    return Serialization::ToJson(p);
}

int RunFromCorners(const ShapeArguments& arguments, std::ostream& out, std::ostream& err) {
    const std::optional<std::vector<Point>> corners = ReadCorners(arguments.Corners);
    if (!corners) {
        err << "ostrel box from-corners: --corners must be eight points X,Y,Z separated by spaces, each "
               "coordinate within +-1e12, got \""
            << arguments.Corners << "\"\n";
        return 2;
    }
    Box box;
    const bool found = Box::TryCreateBoxFrom8Vertex(*corners, box);
    // Called before the failure check so that the output stream gets a result either way. The box
    // is passed only when found; a null pointer stands for no box.
    WriteBox(found ? &box : nullptr, arguments.Json, out);
    if (!found) {
        err << "ostrel box from-corners: the eight points are not the corners of a box (0.001 mm)\n";
        return 1;
    }
    return 0;
}

// A number within ±1e12 and at least 0, or nothing.
std::optional<double> ReadSize(const std::string& text) {
    const std::optional<double> value = Read<double>(text);
    // Zero passes, so a rectangle may have no extent in one or both directions.
    if (!value || *value < 0.0 || *value > Huge) {
        return std::nullopt;
    }
    return value;
}

// Checks the options independently before giving up, so one run reports every unreadable one. An
// answer of "outside" still returns 0; callers must read the output to tell it from "inside".
int RunContains(const ShapeArguments& arguments, std::ostream& out, std::ostream& err) {
    bool failed = false;
    const auto fail = [&](std::string_view option, const std::string& text, std::string_view expected) {
        err << "ostrel rectangle contains: " << option << " must be " << expected << ", got \"" << text
            << "\"\n";
        failed = true;
    };
    const std::optional<Point> center = ReadPoint(arguments.Center);
    const std::optional<Point> normal = ReadPoint(arguments.Normal);
    const std::optional<Point> vector = ReadPoint(arguments.Vector);
    const std::optional<Point> point = ReadPoint(arguments.Point);
    const std::optional<double> width = ReadSize(arguments.Width);
    const std::optional<double> height = ReadSize(arguments.Height);
    constexpr std::string_view xyz = "three numbers X,Y,Z within +-1e12";
    if (!center) {
        fail("--center", arguments.Center, xyz);
    }
    if (!point) {
        fail("--point", arguments.Point, xyz);
    }
    if (!width) {
        fail("--width", arguments.Width, "a number from 0 to 1e12");
    }
    if (!height) {
        fail("--height", arguments.Height, "a number from 0 to 1e12");
    }
    // The frame must be a plane: a normal and a width direction that are not zero and not parallel.
    if (!normal || normal->Length() < 1e-9) {
        fail("--normal", arguments.Normal, "a non-zero direction X,Y,Z");
    }
    if (!vector || vector->Length() < 1e-9) {
        fail("--vector", arguments.Vector, "a non-zero direction X,Y,Z");
    }
    // From here on every optional holds a value, which the dereferences below rely on. The
    // parallel test has to wait until now because it needs both directions.
    if (failed) {
        return 2;
    }
    // Removes the part of the width direction that lies along the normal, leaving it in the plane.
    // The normal must have unit length first, or the dot product would not be that part's length.
    // For normal 0,0,2 and vector 3,0,4 the unit normal is 0,0,1, the dot product 4, and 3,0,0
    // remains, which becomes 1,0,0.
    const Point unitNormal = normal->UnitVector();
    const Point inPlane = *vector - unitNormal * Point::Dot(*vector, unitNormal);
    // Relative to the typed vector's length, so the test depends on the angle to the normal and
    // not on how long the vector is. It also keeps UnitVector below from being given a vanishing
    // remainder.
    if (inPlane.Length() < 1e-9 * vector->Length()) {
        fail("--vector", arguments.Vector, "a direction not parallel to --normal");
        return 2;
    }
    const Rectangle rect(*center, unitNormal, inPlane.UnitVector(), *width, *height);
    const bool inside = rect.Contains(*point);
    if (arguments.Json) {
        // The ordered type keeps keys in insertion order, so the order of these assignments is the
        // order printed.
        nlohmann::ordered_json json;
        json["point"] = Json(*point);
        json["contains"] = inside;
        json["corners"] = nlohmann::ordered_json::array();
        for (const Point corner : rect.Edges()) {
            json["corners"].push_back(Json(corner));
        }
        out << json.dump() << '\n';
    } else {
        out << Text(*point) << (inside ? " inside" : " outside") << '\n';
    }
    return 0;
}

} // namespace

// CLI11 keeps references to the bound fields, so `arguments` must stay alive and in place until
// parsing is done.
void AddShapeCommands(CLI::App& app, ShapeArguments& arguments) {
    CLI::App* box =
        app.add_subcommand("box", "Boxes: \"box from-corners\" finds the box of eight corner points");
    // Exactly one subcommand is demanded, so a bare `box` is a parse error and never reaches
    // RunShape.
    box->require_subcommand(1);
    arguments.FromCorners = box->add_subcommand(
        "from-corners", "Find the oriented box whose corners are eight points (any order, any orientation)");
    arguments.FromCorners
        ->add_option("--corners", arguments.Corners, "Eight points X,Y,Z in mm, separated by spaces")
        ->required()
        ->type_name("\"X,Y,Z ...\"");
    arguments.FromCorners->add_flag("--json", arguments.Json,
                                    "Print JSON: the box, or null when there is none");

    CLI::App* rectangle =
        app.add_subcommand("rectangle", "Oriented rectangles: \"rectangle contains\" tests a point");
    rectangle->require_subcommand(1);
    arguments.Contains = rectangle->add_subcommand(
        "contains", "Whether a point lies in an oriented rectangle, boundary included (0.001 mm)");
    CLI::App* contains = arguments.Contains;
    contains->add_option("--center", arguments.Center, "Centre X,Y,Z in mm")->required()->type_name("X,Y,Z");
    contains->add_option("--width", arguments.Width, "Extent along --vector, mm")
        ->required()
        ->type_name("MM");
    contains->add_option("--height", arguments.Height, "Extent across it in the plane, mm")
        ->required()
        ->type_name("MM");
    // Not required: when omitted, the field keeps its initial text from ShapeArguments and is read
    // like typed input. The default quoted in the help is a separate copy, so change both
    // together.
    contains->add_option("--normal", arguments.Normal, "Normal of the plane (default 0,0,1)")
        ->type_name("X,Y,Z");
    contains->add_option("--vector", arguments.Vector, "Width direction (default 1,0,0)")->type_name("X,Y,Z");
    contains->add_option("--point", arguments.Point, "The point to test")->required()->type_name("X,Y,Z");
    contains->add_flag("--json", arguments.Json, "Print JSON: the point, the answer and the corners");
}

// The null checks make this return false, not crash, when the commands were never added.
bool ShapeCommandParsed(const ShapeArguments& arguments) {
    return (arguments.FromCorners != nullptr && arguments.FromCorners->parsed()) ||
           (arguments.Contains != nullptr && arguments.Contains->parsed());
}

// Call only once ShapeCommandParsed has returned true: whatever is not `from-corners` is run as
// `contains`, without a further check.
int RunShape(const ShapeArguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.FromCorners != nullptr && arguments.FromCorners->parsed()) {
        return RunFromCorners(arguments, out, err);
    }
    return RunContains(arguments, out, err);
}

} // namespace Ostrel::App
