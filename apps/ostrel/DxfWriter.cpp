/*
 * Collects polylines by layer and writes them out as a complete ASCII DXF file. Polyline checks
 * the layer name and stores a copy of the points; Write goes over the stored entities twice, first
 * for the extents and layer list that the header and tables need, then for the entities
 * themselves.
 */
#include "DxfWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace Ostrel::App {
namespace {

using Math::Point2D;

// A group: its code on one line, its value on the next.
void Group(std::ostream& out, int code, std::string_view value) {
    out << code << '\n' << value << '\n';
}

// Coordinates at full precision, the shortest text that reads back to the same double.
void Group(std::ostream& out, int code, double value) {
    // Polyline does not check coordinates, so this throw comes during Write, when part of the file
    // is already in the stream.
    if (!std::isfinite(value)) {
        throw std::invalid_argument("DXF coordinates must be finite");
    }
    std::array<char, 32> buffer{};
    // Adding 0.0 turns -0.0 into 0.0, so no "-0" is written. The shortest form of a double takes
    // at most 24 characters, so the buffer suffices, and to_chars writes a decimal point in every
    // locale.
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value + 0.0);
    Group(out, code, std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

// Y and Z use the code of X plus 10 and 20, so code 10 gives 10, 20 and 30.
void Point(std::ostream& out, int code, Point2D p) {
    Group(out, code, p.X);
    Group(out, code + 10, p.Y);
    Group(out, code + 20, 0.0);
}

} // namespace

void DxfWriter::Polyline(const std::string& layer, std::span<const Point2D> points, bool closed) {
    const bool valid = !layer.empty() && std::all_of(layer.begin(), layer.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
    });
    if (!valid) {
        throw std::invalid_argument("DXF layer names take letters, digits, '_' and '-'");
    }
    entities_.push_back({layer, std::vector<Point2D>(points.begin(), points.end()), closed});
}

void DxfWriter::Write(std::ostream& out) const {
    // The box starts inside out so that the first point replaces both corners; if it is still so
    // after the loop, there were no points.
    Point2D low(std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    Point2D high(-low.X, -low.Y);
    std::vector<std::string> layers;
    for (const Entity& entity : entities_) {
        for (const Point2D& p : entity.points) {
            low = Point2D(std::min(low.X, p.X), std::min(low.Y, p.Y));
            high = Point2D(std::max(high.X, p.X), std::max(high.Y, p.Y));
        }
        if (std::find(layers.begin(), layers.end(), entity.layer) == layers.end()) {
            layers.push_back(entity.layer);
        }
    }
    if (low.X > high.X) {
        low = high = Point2D(0.0, 0.0);
    }
    Group(out, 0, "SECTION");
    Group(out, 2, "HEADER");
    Group(out, 9, "$ACADVER");
    Group(out, 1, "AC1009");
    Group(out, 9, "$EXTMIN");
    Point(out, 10, low);
    Group(out, 9, "$EXTMAX");
    Point(out, 10, high);
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "TABLES");
    Group(out, 0, "TABLE");
    Group(out, 2, "LAYER");
    Group(out, 70, std::to_string(layers.size()));
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Group(out, 0, "LAYER");
        Group(out, 2, layers[i]);
        Group(out, 70, "0");
        // Colours go by order of first use and repeat after seven: the eighth layer gets 1 again.
        Group(out, 62, std::to_string(1 + i % 7)); // the standard colours red to white
        Group(out, 6, "CONTINUOUS");
    }
    Group(out, 0, "ENDTAB");
    Group(out, 0, "ENDSEC");
    Group(out, 0, "SECTION");
    Group(out, 2, "ENTITIES");
    for (const Entity& entity : entities_) {
        Group(out, 0, "POLYLINE");
        Group(out, 8, entity.layer);
        // Announces that VERTEX records follow, up to SEQEND; the coordinates are in those, so the
        // point here is just zeros.
        Group(out, 66, "1");
        Point(out, 10, Point2D(0.0, 0.0));
        Group(out, 70, entity.closed ? "1" : "0");
        for (const Point2D& p : entity.points) {
            Group(out, 0, "VERTEX");
            Group(out, 8, entity.layer);
            Point(out, 10, p);
        }
        Group(out, 0, "SEQEND");
        Group(out, 8, entity.layer);
    }
    Group(out, 0, "ENDSEC");
    Group(out, 0, "EOF");
}

} // namespace Ostrel::App
