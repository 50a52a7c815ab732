#include "SvgWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Ostrel::App {
namespace {

using Math::Point;

std::string Sheet(const SvgWriter& svg) {
    std::ostringstream out;
    svg.Write(out);
    return out.str();
}

// The four numbers of the viewBox and the sheet's width in mm.
struct Frame {
    double x, y, width, height, widthMm;
};

Frame ReadFrame(const std::string& sheet) {
    std::smatch m;
    const std::regex pattern(
        R"re(width="([0-9.]+)mm" height="[0-9.]+mm" viewBox="(\S+) (\S+) (\S+) (\S+)")re");
    EXPECT_TRUE(std::regex_search(sheet, m, pattern)) << sheet.substr(0, 300);
    return {std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), std::stod(m[5]), std::stod(m[1])};
}

TEST(SvgWriter, KeepsModelCoordinatesWithYUpInsideAMarginAtAStandardScale) {
    SvgWriter svg("run");
    svg.BeginLayer("runs", SvgStyle{});
    const std::array<Point, 3> run{Point(0, 0, 7), Point(1000, 0, 7), Point(1000, 500, 7)};
    svg.Polyline(run);
    const std::string sheet = Sheet(svg);

    EXPECT_NE(sheet.find(R"(<polyline points="0,0 1000,0 1000,-500"/>)"), std::string::npos);
    const Frame frame = ReadFrame(sheet);
    EXPECT_LT(frame.x, 0.0);
    EXPECT_GT(frame.x + frame.width, 1000.0);
    EXPECT_LT(frame.y, -500.0);
    EXPECT_GT(frame.y + frame.height, 0.0);
    // 1000 mm fit 250 mm of paper from 1:4 on; the next standard scale is 1:5.
    EXPECT_NEAR(frame.width / frame.widthMm, 5.0, 1e-9);
    // Text stays upright: nothing is mirrored.
    EXPECT_EQ(sheet.find("scale(-"), std::string::npos);
}

TEST(SvgWriter, EscapesTextAndNamesAndListsEachLegendOnce) {
    SvgWriter svg("a < b & \"c\"");
    svg.BeginLayer("pipe <1>", SvgStyle{}, "pipe");
    svg.Line(Point(0, 0, 0), Point(10, 0, 0));
    svg.BeginLayer("pipe again", SvgStyle{}, "pipe");
    svg.Line(Point(0, 5, 0), Point(10, 5, 0));
    svg.Text(Point(5, 5, 0), "R'5 > 4");
    const std::string sheet = Sheet(svg);

    EXPECT_NE(sheet.find("a &lt; b &amp; &quot;c&quot;"), std::string::npos);
    EXPECT_NE(sheet.find("R&apos;5 &gt; 4"), std::string::npos);
    EXPECT_NE(sheet.find(R"(id="layer-pipe__1_")"), std::string::npos);
    const std::string legend = sheet.substr(sheet.find(R"(id="legend")"));
    EXPECT_EQ(legend.find(">pipe<"), legend.rfind(">pipe<"));
    EXPECT_NE(legend.find(">pipe<"), std::string::npos);
}

TEST(SvgWriter, ScalesAFurtherViewIntoPlaceBesideTheFirst) {
    SvgWriter svg("views");
    svg.BeginView("PLAN", 100.0, 100.0);
    svg.Line(Point(0, 0, 0), Point(5000, 0, 0)); // 1:50
    svg.BeginView("DETAIL", 100.0, 100.0);
    svg.Line(Point(0, 0, 0), Point(500, 0, 0)); // 1:5
    const std::string sheet = Sheet(svg);

    EXPECT_NE(sheet.find("PLAN  1:50"), std::string::npos);
    EXPECT_NE(sheet.find("DETAIL  1:5<"), std::string::npos);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        sheet, m, std::regex(R"re(id="view-2" transform="translate\((\S+) (\S+)\) scale\((\S+)\)")re")));
    const double f = std::stod(m[3]);
    EXPECT_DOUBLE_EQ(f, 10.0);
    // Both ends of the detail's line land on the sheet, right of the plan's line.
    const Frame frame = ReadFrame(sheet);
    for (const double x : {0.0, 500.0}) {
        const double sheetX = std::stod(m[1]) + f * x;
        const double sheetY = std::stod(m[2]);
        EXPECT_GT(sheetX, 5000.0);
        EXPECT_LT(sheetX, frame.x + frame.width);
        EXPECT_GT(sheetY, frame.y);
        EXPECT_LT(sheetY, frame.y + frame.height);
    }
}

TEST(SvgWriter, RefusesAnEmptyViewOrANonFiniteCoordinate) {
    EXPECT_THROW((void)Sheet(SvgWriter("empty")), std::invalid_argument);
    SvgWriter svg("nan");
    svg.Line(Point(0, 0, 0), Point(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_THROW((void)Sheet(svg), std::invalid_argument);
}

} // namespace
} // namespace Ostrel::App
