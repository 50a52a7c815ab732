#include "CurveCommands.h"

#include "DivideSettings.h"
#include "NumberText.h"

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/core/DivideSetting.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/serialization/Serialization.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Ostrel::App {
namespace {

using Math::Arc;
using Math::Point;

static_assert(SegmentLimit <= Arc::MaximumDivideCount);

std::optional<Point> ReadPoint(std::string_view text) {
    std::array<double, 3> xyz{};
    if (!ReadCoordinates(text, xyz)) {
        return std::nullopt;
    }
    return Point(xyz[0], xyz[1], xyz[2]);
}

// Reads the arguments into an arc and a setting, or says on `err` what is wrong.
class Reader {
public:
    explicit Reader(std::ostream& err) : err_(err) {}

    [[nodiscard]] bool Failed() const { return failed_; }

    // A number between `low` and `high`; `open` excludes `low` itself.
    double Number(std::string_view option, const std::string& text, double low, double high, bool open,
                  std::string_view expected) {
        const std::optional<double> value = Read<double>(text);
        if (!value || *value < low || *value > high || (open && *value == low)) {
            Fail(option, text, expected);
            return 0.0;
        }
        return *value;
    }

    // Replaces `field` by the count in `text` unless `text` is empty.
    void Count(std::string_view option, const std::string& text, int low, std::int32_t& field) {
        if (text.empty()) {
            return;
        }
        const std::optional<int> value = Read<int>(text);
        if (!value || *value < low || *value > SegmentLimit) {
            Fail(option, text,
                 "a whole number from " + std::to_string(low) + " to " + std::to_string(SegmentLimit));
            return;
        }
        field = *value;
    }

    void Fail(std::string_view option, const std::string& text, std::string_view expected) {
        err_ << "ostrel arc divide: " << option << " must be " << expected << ", got \"" << text << "\"\n";
        failed_ = true;
    }

private:
    std::ostream& err_;
    bool failed_ = false;
};

void PrintText(const Math::PointArray& points, std::ostream& out) {
    for (const Point& p : points) {
        out << Fixed(p.X, 3) << ',' << Fixed(p.Y, 3) << ',' << Fixed(p.Z, 3) << '\n';
    }
}

// The arc, the setting and the points in the library's stored forms, so that a host reads each
// back with `Ostrel::Serialization::FromJson`.
void PrintJson(const Arc& arc, std::string_view name, const Math::DivideSetting& setting,
               const Math::PointArray& points, std::ostream& out) {
    nlohmann::ordered_json json;
    json["arc"] = Serialization::ToJson(arc);
    json["setting"] = {{"name", name}, {"value", Serialization::ToJson(setting)}};
    json["segments"] = points.Count() - 1;
    json["length"] = points.GetTotalLength();
    json["points"] = Serialization::ToJson(points);
    out << json.dump() << '\n';
}

} // namespace

CLI::App* AddArcCommands(CLI::App& app, ArcDivideArguments& arguments) {
    CLI::App* arc = app.add_subcommand(
        "arc", "Arcs in the XY plane (angle 0 along +X): \"arc divide\" prints the points of a division");
    arc->require_subcommand(1);
    CLI::App* divide = arc->add_subcommand("divide", "Print the points that divide an arc into a polyline");
    divide->add_option("--center", arguments.Center, "Centre X,Y,Z in mm")->required()->type_name("X,Y,Z");
    divide->add_option("--radius", arguments.Radius, "Radius in mm, above 0")->required()->type_name("MM");
    divide->add_option("--start", arguments.Start, "Start angle in degrees from +X (default 0)")
        ->type_name("DEG");
    divide
        ->add_option("--sweep", arguments.Sweep,
                     "Sweep in degrees, -360 to 360 but not 0; positive runs "
                     "counter-clockwise")
        ->required()
        ->type_name("DEG");
    divide->add_option("--setting", arguments.Setting, "Division setting: display (default), fine or coarse")
        ->type_name("NAME");
    divide->add_option("--epsilon", arguments.Epsilon, "Override: largest sagitta in mm (0: no limit)")
        ->type_name("MM");
    divide->add_option("--pitch", arguments.Pitch, "Override: largest angle per segment in degrees")
        ->type_name("DEG");
    divide
        ->add_option("--max-segments", arguments.MaximumSegments,
                     "Override: most segments of a full circle (before rounding up to a multiple of 4) "
                     "and of any arc, 3 to " +
                         std::to_string(SegmentLimit))
        ->type_name("N");
    divide
        ->add_option("--min-segments", arguments.MinimumSegments,
                     "Override: fewest segments of a full circle, 0 to " + std::to_string(SegmentLimit) +
                         ", at most --max-segments; an arc gets its share of the circle's count, never fewer "
                         "than 3")
        ->type_name("N");
    divide->add_flag("--json", arguments.Json, "Print JSON: the arc, the setting, the length and the points");
    divide->footer(DivideSettingsHelp());
    return divide;
}

int RunArcDivide(const ArcDivideArguments& arguments, std::ostream& out, std::ostream& err) {
    Reader read(err);
    const std::optional<Point> center = ReadPoint(arguments.Center);
    if (!center) {
        read.Fail("--center", arguments.Center, "three numbers X,Y,Z within +-1e12");
    }
    const double radius =
        read.Number("--radius", arguments.Radius, 0.0, Huge, true, "a number above 0, up to 1e12");
    const double start =
        read.Number("--start", arguments.Start, -Huge, Huge, false, "a number within +-1e12");
    const double sweep =
        read.Number("--sweep", arguments.Sweep, -360.0, 360.0, false, "a number from -360 to 360");
    if (!read.Failed() && sweep == 0.0) {
        read.Fail("--sweep", arguments.Sweep, "a number other than 0");
    }

    const NamedDivideSetting* named = FindDivideSetting(arguments.Setting);
    Math::DivideSetting setting;
    if (named == nullptr) {
        read.Fail("--setting", arguments.Setting, "display, fine or coarse");
    } else {
        setting = named->Setting;
    }
    if (!arguments.Epsilon.empty()) {
        setting.Epsilon =
            read.Number("--epsilon", arguments.Epsilon, 0.0, Huge, false, "a number from 0 to 1e12");
    }
    if (!arguments.Pitch.empty()) {
        setting.AnglePitchMaximum =
            read.Number("--pitch", arguments.Pitch, 0.0, 360.0, true, "a number above 0, up to 360");
    }
    // An arc never gets fewer than 3 segments, so a maximum below 3 could not hold.
    read.Count("--max-segments", arguments.MaximumSegments, 3, setting.Maximum);
    read.Count("--min-segments", arguments.MinimumSegments, 0, setting.Minimum);
    if (!read.Failed() && setting.Minimum > setting.Maximum) {
        if (arguments.MinimumSegments.empty()) {
            read.Fail("--max-segments", arguments.MaximumSegments,
                      "at least the setting's full-circle minimum " + std::to_string(setting.Minimum) +
                          " (lower it with --min-segments)");
        } else {
            read.Fail("--min-segments", arguments.MinimumSegments,
                      "at most the maximum " + std::to_string(setting.Maximum));
        }
    }
    if (read.Failed()) {
        return 2;
    }

    // Both bounds are capped, so the count is too: a full circle takes at most the
    // minimum rounded up to four, any other arc at most the maximum.
    const Arc arc(*center, Point::ZVector, Point::XVector, radius, start, sweep);
    const Math::PointArray points = arc.Divide(&setting);
    if (arguments.Json) {
        PrintJson(arc, arguments.Setting, setting, points, out);
    } else {
        PrintText(points, out);
    }
    return 0;
}

std::string DivideSettingsHelp() {
    std::string text = "Division settings (arc divide --setting NAME):\n";
    for (const NamedDivideSetting& named : DivideSettings()) {
        text.append("  ").append(named.Name).append(": ").append(named.Description).append("\n");
    }
    return text;
}

} // namespace Ostrel::App
