/*
 * Adds and runs two commands: one recognises a standard shape in an outline, the other classifies
 * shapes against a rectangular window. AddRecognitionCommands binds the options to a shared
 * RecognitionArguments, CLI11 fills it while parsing, and RunRecognition then picks the command
 * that was parsed. The Read functions turn JSON into geometry and throw on bad input; RunClassify
 * catches that and turns it into a message and exit code 2.
 */
#include "RecognitionCommands.h"

#include "NumberText.h"
#include "PolygonInput.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"

#include <CLI/CLI.hpp>

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Ostrel::App {
namespace {

using Math::Point;
using Math::Rectangle;
using Json = nlohmann::ordered_json;

constexpr std::size_t ShapeLimit = 1000000;

Json ToJson(Point p) {
    return Json::array({Tidy(p.X), Tidy(p.Y), Tidy(p.Z)});
}

// Gives X and Y only, with up to 6 decimals; Z appears just in the JSON form.
std::string Text(Point p) {
    return Short(p.X, 6) + ',' + Short(p.Y, 6);
}

// The recognised shape's name and parameters, or nothing.
std::optional<Json> Recognise(const Math::Point2DArray& outline) {
    // The tests run in a fixed order and the first match decides, so an outline that satisfies
    // several of them is reported as the earliest. Reordering them can change results.
    if (Rectangle r; outline.TryGetRectangle(r)) {
        return Json{{"shape", "rectangle"},
                    {"center", ToJson(r.Center)},
                    {"vector", ToJson(r.Vector)},
                    {"width", Tidy(r.Width)},
                    {"height", Tidy(r.Height)}};
    }
    if (Math::ShapeOfHType h; outline.TryGetShapeOfHType(h)) {
        return Json{{"shape", "h-section"},
                    {"basePoint", ToJson(h.BasePoint)},
                    {"vector", ToJson(h.Vector)},
                    {"width", Tidy(h.Width)},
                    {"height", Tidy(h.Height)},
                    {"flangeWidth", Tidy(h.FlangeWidth)},
                    {"flangeHeight", Tidy(h.FlangeHeight)}};
    }
    if (Math::Trapezoid t; outline.TryGetTrapezoid(t)) {
        return Json{{"shape", "trapezoid"},
                    {"basePoint", ToJson(t.BasePoint)},
                    {"vector", ToJson(t.Vector)},
                    {"widthOfBottom", Tidy(t.WidthOfBottom)},
                    {"widthOfTop", Tidy(t.WidthOfTop)},
                    {"height", Tidy(t.Height)},
                    {"offsetOfXVector", Tidy(t.OffsetOfXVector)}};
    }
    if (Math::Circle c; outline.TryGetCircle(c)) {
        return Json{{"shape", "circle"}, {"center", ToJson(c.Center)}, {"radius", Tidy(c.Radius)}};
    }
    return std::nullopt;
}

// Exit code 2 means the outline could not be read, 1 that no shape matched, and 0 that one did. A
// missing match is still reported on out, as text or as {"shape":null}.
int RunRecognise(const RecognitionArguments& arguments, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<Math::Point2DArray> outline = ReadPolygon(arguments.Polygon, 3, error);
    if (!outline) {
        err << "ostrel polygon recognise: " << error << '\n';
        return 2;
    }
    const std::optional<Json> shape = Recognise(*outline);
    if (arguments.Json) {
        out << (shape ? *shape : Json{{"shape", nullptr}}).dump() << '\n';
    } else if (!shape) {
        out << "no shape recognised\n";
    } else {
        out << (*shape)["shape"].get<std::string>();
        // ordered_json keeps the keys in the order Recognise listed them, so a rectangle prints as
        // "rectangle center 5,2.5 vector 1,0 width 10 height 5".
        for (const auto& [key, value] : shape->items()) {
            if (key == "shape") {
                continue;
            }
            // Assumes that each value besides the name is either a point array or a number. A new
            // parameter of another type in Recognise would make get<double> throw here.
            out << ' ' << key << ' '
                << (value.is_array() ? Text(Point(value[0].get<double>(), value[1].get<double>(), 0))
                                     : Short(value.get<double>(), 6));
        }
        out << '\n';
    }
    return shape ? 0 : 1;
}

double Number(const Json& value) {
    // The type test comes first, because get<double> on a string would throw the library's own
    // error and not this message. The limit itself is accepted: 1e12 passes, 2e12 does not.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || std::abs(value.get<double>()) > 1e12) {
        throw std::invalid_argument("a number within +-1e12 was expected, got " + value.dump());
    }
    return value.get<double>();
}

Point ReadPoint(const Json& value) {
    if (!value.is_array() || (value.size() != 2 && value.size() != 3)) {
        throw std::invalid_argument("a point [x, y] or [x, y, z] was expected, got " + value.dump());
    }
    // A point given as [3, 4] lies in the plane Z = 0.
    return Point(Number(value[0]), Number(value[1]), value.size() == 3 ? Number(value[2]) : 0.0);
}

// Returns the vector scaled to length 1, so [0, 0, 5] becomes 0,0,1. The fallback serves only for
// an absent key; a key that is present but malformed is an error.
Point ReadUnit(const Json& object, const char* key, Point fallback) {
    if (!object.contains(key)) {
        return fallback;
    }
    const Point p = ReadPoint(object.at(key));
    // A zero vector has no direction, so it is refused before UnitVector is asked to scale it.
    if (!(p.Length() > 0.0)) {
        throw std::invalid_argument(std::string(key) + " must not be the zero vector");
    }
    return p.UnitVector();
}

Rectangle ReadRectangle(const Json& object) {
    if (!object.is_object()) {
        throw std::invalid_argument("a rectangle object was expected, got " + object.dump());
    }
    // at() throws when "center", "width" or "height" is missing, which RunClassify reports like
    // any other bad input. Only the two directions have defaults.
    return Rectangle(ReadPoint(object.at("center")), ReadUnit(object, "normal", Point::ZVector),
                     ReadUnit(object, "vector", Point::XVector), Number(object.at("width")),
                     Number(object.at("height")));
}

// The single key of the object names the kind of shape and its value holds the data. Each branch
// builds the matching geometry and leaves the decision to the window's Contains3D.
Rectangle::ContainsRes Classify(const Rectangle& window, const Json& shape) {
    if (!shape.is_object() || shape.size() != 1) {
        throw std::invalid_argument("each shape is an object with one key, got " + shape.dump());
    }
    const std::string kind = shape.begin().key();
    const Json& value = shape.begin().value();
    if (kind == "point") {
        return window.Contains3D(ReadPoint(value));
    }
    // A known kind whose value has the wrong form fails this condition and falls through to the
    // final throw, so {"line":[[0,0]]} is reported as malformed.
    if (kind == "line" && value.is_array() && value.size() == 2) {
        return window.Contains3D(Math::Line(ReadPoint(value[0]), ReadPoint(value[1])));
    }
    if (kind == "polyline" && value.is_array() && value.size() <= static_cast<std::size_t>(PointLimit)) {
        Math::PointArray points;
        for (const Json& p : value) {
            points.Add(ReadPoint(p));
        }
        return window.Contains3D(points);
    }
    if (kind == "circle" && value.is_object()) {
        return window.Contains3D(
            Math::Circle(ReadPoint(value.at("center")), ReadUnit(value, "normal", Point::ZVector),
                         ReadUnit(value, "vector", Point::XVector), Number(value.at("radius"))));
    }
    if (kind == "rectangle") {
        // No check of the value is needed here, as ReadRectangle makes its own; the same holds for
        // a point and ReadPoint.
        return window.Contains3D(ReadRectangle(value));
    }
    throw std::invalid_argument("unknown or malformed shape " + shape.dump());
}

std::string Name(Rectangle::ContainsRes r) {
    // The printed words come from the enum's name table, so a renamed entry there changes the
    // output of the command.
    for (const auto& entry : Math::EnumNames<Rectangle::ContainsRes>::Values) {
        if (entry.Value == r) {
            return std::string(entry.Name.begin(), entry.Name.end());
        }
    }
    // Reached only by a value that has no entry in the table.
    return "None";
}

// All or nothing: results are collected first, so one bad shape ends the run with code 2 and
// nothing on out. Otherwise the answers keep the order of the input, and an empty array prints no
// lines, or an empty "results" list as JSON.
int RunClassify(const RecognitionArguments& arguments, std::ostream& out, std::ostream& err) {
    Json results = Json::array();
    try {
        const Rectangle window = ReadRectangle(Json::parse(arguments.Window));
        const Json shapes = Json::parse(arguments.Shapes);
        if (!shapes.is_array() || shapes.size() > ShapeLimit) {
            // The number in this text repeats ShapeLimit, so the two must be changed together.
            throw std::invalid_argument("--shapes must be a JSON array of at most 1000000 shapes");
        }
        for (const Json& shape : shapes) {
            results.push_back(Name(Classify(window, shape)));
        }
    } catch (const std::exception& e) {
        err << "ostrel window classify: " << e.what() << '\n';
        return 2;
    }
    if (arguments.Json) {
        out << Json{{"results", results}}.dump() << '\n';
    } else {
        for (const Json& r : results) {
            out << r.get<std::string>() << '\n';
        }
    }
    return 0;
}

} // namespace

// The "polygon" subcommand must already be in app, because CLI11's get_subcommand throws for an
// unknown name. CLI11 keeps references to the fields bound here, so arguments must stay alive and
// in place until parsing is done.
void AddRecognitionCommands(CLI::App& app, RecognitionArguments& arguments) {
    CLI::App* polygon = app.get_subcommand("polygon");
    arguments.Recognise = polygon->add_subcommand(
        "recognise",
        "Recognise a rectangle (rounded corners allowed), an H-section, a trapezoid or a circle in "
        "the outline and print its parameters; exit 1 when it is none of them");
    arguments.Recognise
        ->add_option("--polygon", arguments.Polygon, "The outline: X,Y points separated by spaces")
        ->required();
    arguments.Recognise->add_flag("--json", arguments.Json, "Print one JSON object");
    CLI::App* window = app.add_subcommand("window", "A rectangle used as a selection window");
    window->require_subcommand(1);
    arguments.Classify = window->add_subcommand(
        "classify", "Classify shapes against the window: InSide, OutSide, OnLine (on or across its outline)");
    arguments.Classify
        ->add_option("--window", arguments.Window,
                     "The window as JSON: {\"center\":[x,y,z],\"width\":w,\"height\":h} with optional "
                     "\"normal\" and \"vector\"")
        ->required();
    arguments.Classify
        ->add_option("--shapes", arguments.Shapes,
                     "A JSON array of {\"point\":[x,y,z]}, {\"line\":[p,q]}, {\"polyline\":[p,...]}, "
                     "{\"circle\":{\"center\":p,\"radius\":r}} or {\"rectangle\":{...}}")
        ->required();
    // Both commands set the same Json field, which works because RunRecognition runs only one of
    // them.
    arguments.Classify->add_flag("--json", arguments.Json, "Print one JSON object");
}

bool RecognitionCommandParsed(const RecognitionArguments& arguments) {
    // The pointers are tested for null first, so arguments whose commands were not added count as
    // not parsed.
    return (arguments.Recognise != nullptr && arguments.Recognise->parsed()) ||
           (arguments.Classify != nullptr && arguments.Classify->parsed());
}

int RunRecognition(const RecognitionArguments& arguments, std::ostream& out, std::ostream& err) {
    if (arguments.Recognise != nullptr && arguments.Recognise->parsed()) {
        return RunRecognise(arguments, out, err);
    }
    // Everything but a parsed recognise ends up here, so call this only after
    // RecognitionCommandParsed has returned true.
    return RunClassify(arguments, out, err);
}

} // namespace Ostrel::App
