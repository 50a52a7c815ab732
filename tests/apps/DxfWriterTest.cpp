/*
 * Writes polylines through DxfWriter into a string stream, parses the text back and compares the
 * result with the input. Groups splits the text into pairs of a code line and a value line, and
 * ReadBack walks these pairs in order to rebuild layer, closed flag and points. The first test
 * also scans the raw pairs for the version and the layer table, and the second covers input that
 * is refused with an exception.
 */
#include "DxfWriter.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point2D;

struct Group {
    int code = 0;
    std::string value;
};

// The group pairs of a DXF file; fails the test on a code that is not a whole number.
std::vector<Group> Groups(const std::string& text) {
    std::istringstream in(text);
    std::vector<Group> groups;
    std::string code;
    std::string value;
    while (std::getline(in, code) && std::getline(in, value)) {
        Group group;
        // from_chars skips no leading spaces, and the check on end rejects trailing characters, so
        // both " 10" and "10x" fail the test.
        const auto [end, ec] = std::from_chars(code.data(), code.data() + code.size(), group.code);
        EXPECT_TRUE(ec == std::errc() && end == code.data() + code.size()) << "group code " << code;
        group.value = value;
        groups.push_back(group);
    }
    return groups;
}

struct Polyline {
    std::string layer;
    bool closed = false;
    std::vector<Point2D> points;
};

double Number(const std::string& text) {
    // from_chars leaves the value untouched when it fails, so unreadable text yields NaN, which
    // equals no expected coordinate.
    double value = std::numeric_limits<double>::quiet_NaN();
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// The polylines of the ENTITIES section, read the way a CAD program reads R12.
std::vector<Polyline> ReadBack(const std::vector<Group>& groups) {
    std::vector<Polyline> lines;
    bool entities = false;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const Group& g = groups[i];
        if (g.code == 2 && g.value == "ENTITIES") {
            entities = true;
        } else if (entities && g.code == 0 && g.value == "POLYLINE") {
            lines.emplace_back();
        } else if (entities && g.code == 0 && g.value == "VERTEX") {
            // Codes 10 and 20 count as coordinates once a vertex exists, so a point in the
            // polyline's own header is passed over.
            lines.back().points.emplace_back();
        } else if (entities && !lines.empty() && g.code == 8 && lines.back().layer.empty()) {
            // The first code 8 after POLYLINE names the layer; those of the vertices find it
            // already filled.
            lines.back().layer = g.value;
        } else if (entities && !lines.empty() && lines.back().points.empty() && g.code == 70) {
            // Before the first vertex, code 70 holds the polyline's flags, whose lowest bit means
            // closed; a vertex's own code 70 must not overwrite it.
            lines.back().closed = (std::stoi(g.value) & 1) != 0;
        } else if (entities && !lines.empty() && !lines.back().points.empty() &&
                   (g.code == 10 || g.code == 20)) {
            (g.code == 10 ? lines.back().points.back().X : lines.back().points.back().Y) = Number(g.value);
        } else if (g.code == 0 && g.value == "ENDSEC") {
            entities = false;
        }
    }
    return lines;
}

TEST(DxfWriter, PolylinesReadBackExactlyOnTheirLayers) {
    // 1/3 has no finite decimal form and -1e-7 vanishes under fixed rounding, so both need enough
    // digits written to read back unchanged.
    const std::vector<Point2D> room{{0.0, 0.0}, {0.1, -1e-7}, {-123456789.123, 3e8}, {1.0 / 3.0, 2.5}};
    const std::vector<Point2D> run{{5.0, 5.0}, {6.0, 7.0}};
    DxfWriter dxf;
    dxf.Polyline("INPUT", room, true);
    dxf.Polyline("RESULT-HOLES", run, false);
    std::ostringstream out;
    dxf.Write(out);
    const std::vector<Group> groups = Groups(out.str());

    ASSERT_GE(groups.size(), 2u);
    EXPECT_EQ(groups.back().code, 0);
    EXPECT_EQ(groups.back().value, "EOF");
    const std::vector<Polyline> lines = ReadBack(groups);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].layer, "INPUT");
    EXPECT_TRUE(lines[0].closed);
    EXPECT_EQ(lines[0].points, room);
    EXPECT_EQ(lines[1].layer, "RESULT-HOLES");
    EXPECT_FALSE(lines[1].closed);
    EXPECT_EQ(lines[1].points, run);

    // R12, and both layers declared in the layer table before the entities.
    std::vector<std::string> declared;
    bool version = false;
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) {
        version = version || (groups[i].value == "$ACADVER" && groups[i + 1].value == "AC1009");
        // The table's own header carries LAYER under code 2, so asking for code 0 picks the
        // entries alone.
        if (groups[i].code == 0 && groups[i].value == "LAYER" && groups[i + 1].code == 2) {
            declared.push_back(groups[i + 1].value);
        }
    }
    EXPECT_TRUE(version);
    EXPECT_EQ(declared, (std::vector<std::string>{"INPUT", "RESULT-HOLES"}));
}

TEST(DxfWriter, RefusesWhatCadProgramsCannotRead) {
    DxfWriter dxf;
    const std::vector<Point2D> bad{{0.0, std::numeric_limits<double>::infinity()}};
    EXPECT_THROW(dxf.Polyline("A B", bad, false), std::invalid_argument);
    // The same points are accepted here, so the throw above came from the space in the layer name;
    // the infinity is refused in Write.
    dxf.Polyline("A", bad, false);
    std::ostringstream out;
    EXPECT_THROW(dxf.Write(out), std::invalid_argument);
}

} // namespace
} // namespace Ostrel::App
