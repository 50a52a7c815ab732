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

// The group of view `n`: its translation and scale.
struct ViewPlace {
    double x, y, scale;
};

ViewPlace ReadView(const std::string& sheet, int n) {
    std::smatch m;
    const std::regex pattern("id=\"view-" + std::to_string(n) +
                             R"re(" transform="translate\((\S+) (\S+)\) scale\((\S+)\)")re");
    EXPECT_TRUE(std::regex_search(sheet, m, pattern));
    return {std::stod(m[1]), std::stod(m[2]), std::stod(m[3])};
}

TEST(SvgWriter, DrawsRelativeToTheViewInPaperUnitsAtAStandardScale) {
    SvgWriter svg("run");
    svg.BeginLayer("runs", SvgStyle{});
    const std::array<Point, 3> run{Point(0, 0, 7), Point(1000, 0, 7), Point(1000, 500, 7)};
    svg.Polyline(run);
    const std::string sheet = Sheet(svg);

    // Relative to the view's top-left corner (0, 500), Y down.
    EXPECT_NE(sheet.find(R"(<polyline points="0,500 1000,500 1000,0"/>)"), std::string::npos);
    const Frame frame = ReadFrame(sheet);
    EXPECT_EQ(frame.x, 0.0);
    EXPECT_EQ(frame.y, 0.0);
    EXPECT_EQ(frame.width, frame.widthMm);
    // 1000 mm fit 250 mm of paper from 1:4 on; the next standard scale is 1:5.
    const ViewPlace view = ReadView(sheet, 1);
    EXPECT_DOUBLE_EQ(view.scale, 0.2);
    EXPECT_GT(view.x, 0.0);
    EXPECT_LT(view.x + 1000 * view.scale, frame.width);
    EXPECT_NE(sheet.find("1:5<"), std::string::npos);
    // Text stays upright: nothing is mirrored.
    EXPECT_EQ(sheet.find("scale(-"), std::string::npos);
}

TEST(SvgWriter, DrawsFarAwayCoordinatesExactlyAsNearOnes) {
    // A 10 m room on a national grid, 3·10⁸ mm from the origin, with a label.
    const auto draw = [](double offset) {
        SvgWriter svg("room");
        svg.BeginLayer("walls", SvgStyle{});
        const std::array<Point, 4> room{Point(offset, offset, 0), Point(offset + 10000, offset, 0),
                                        Point(offset + 10000, offset + 5000, 0),
                                        Point(offset, offset + 5000, 0)};
        svg.Polygon(room);
        svg.Text(room[2], "corner");
        return Sheet(svg);
    };
    const std::string far = draw(3e8);
    EXPECT_EQ(far, draw(0.0));
    EXPECT_EQ(far.find("300000"), std::string::npos);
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
    const ViewPlace plan = ReadView(sheet, 1);
    const ViewPlace detail = ReadView(sheet, 2);
    EXPECT_DOUBLE_EQ(plan.scale, 0.02);
    EXPECT_DOUBLE_EQ(detail.scale, 0.2);
    // The detail's line lands on the sheet, right of the plan's line.
    const Frame frame = ReadFrame(sheet);
    EXPECT_GT(detail.x, plan.x + 5000 * plan.scale);
    EXPECT_LT(detail.x + 500 * detail.scale, frame.width);
    EXPECT_GT(detail.y, 0.0);
    EXPECT_LT(detail.y, frame.height);
}

TEST(SvgWriter, RefusesAnEmptyViewOrANonFiniteCoordinate) {
    EXPECT_THROW((void)Sheet(SvgWriter("empty")), std::invalid_argument);
    SvgWriter svg("nan");
    svg.Line(Point(0, 0, 0), Point(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_THROW((void)Sheet(svg), std::invalid_argument);
}

} // namespace
} // namespace Ostrel::App
