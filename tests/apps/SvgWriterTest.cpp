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

// A number attribute of an element's text, NaN when missing.
double Number(const std::string& element, const std::string& name) {
    std::smatch m;
    if (!std::regex_search(element, m, std::regex(" " + name + R"re(="([-0-9.e]+)")re"))) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::stod(m[1]);
}

TEST(SvgWriter, LaysEveryTextOfAStandardSheetInsideItsFrame) {
    // Two views, labels at the extremes, a long title and many legend entries.
    SvgWriter svg("A title long enough to need most of the title block's width, 1234567890");
    svg.AddNote("figures: 17.3574 m2, 160 triangles");
    svg.BeginView("PLAN", 150.0, 110.0);
    for (int layer = 0; layer < 9; ++layer) {
        svg.BeginLayer("layer" + std::to_string(layer), SvgStyle{},
                       "legend entry number " + std::to_string(layer));
        svg.Line(Point(0, 0, 0), Point(5000, 3000, 0));
    }
    svg.Text(Point(0, 0, 0), "bottom left", -3.0, -3.0, SvgAnchor::End);
    svg.Text(Point(5000, 3000, 0), "top right", 3.0, 3.0, SvgAnchor::Start);
    svg.Dimension(Point(0, 0, 0), Point(5000, 0, 0), -20.0, "5000");
    svg.Dimension(Point(5000, 0, 0), Point(5000, 3000, 0), -20.0, "3000");
    svg.BeginView("DETAIL", 110.0, 110.0);
    svg.Line(Point(3e8, 3e8, 0), Point(3e8 + 500, 3e8 + 500, 0));
    svg.Text(Point(3e8 + 500, 3e8 + 500, 0), "far away", 1.0, 1.0);
    const std::string sheet = Sheet(svg);

    const Frame paper = ReadFrame(sheet);
    const bool a4 = paper.widthMm == 297.0 && paper.height == 210.0;
    const bool a3 = paper.widthMm == 420.0 && paper.height == 297.0;
    EXPECT_TRUE(a4 || a3) << paper.widthMm << " x " << paper.height;
    EXPECT_EQ(paper.x, 0.0);
    EXPECT_EQ(paper.width, paper.widthMm);

    std::smatch m;
    ASSERT_TRUE(std::regex_search(sheet, m, std::regex(R"re(<rect id="frame"[^>]*>)re")));
    const std::string frame = m[0];
    const double left = Number(frame, "x");
    const double top = Number(frame, "y");
    const double right = left + Number(frame, "width");
    const double bottom = top + Number(frame, "height");
    EXPECT_GT(left, 0.0);
    EXPECT_GT(top, 0.0);
    EXPECT_LT(right, paper.width);
    EXPECT_LT(bottom, paper.height);
    ASSERT_TRUE(std::regex_search(sheet, m, std::regex(R"re(<rect id="title-block"[^>]*>)re")));
    EXPECT_NEAR(Number(m[0], "x") + Number(m[0], "width"), right, 1e-9); // bottom-right corner
    EXPECT_NEAR(Number(m[0], "y") + Number(m[0], "height"), bottom, 1e-9);

    // Every text, its extent estimated generously from its length, lies inside the frame.
    const std::regex text(R"re(<text ([^>]*)>([^<]*)</text>)re");
    int texts = 0;
    for (auto it = std::sregex_iterator(sheet.begin(), sheet.end(), text); it != std::sregex_iterator();
         ++it) {
        const std::string attributes = " " + (*it)[1].str();
        const double x = Number(attributes, "x");
        const double y = Number(attributes, "y");
        const double size = Number(attributes, "font-size");
        // Each escaped character (&apos; …) counts once.
        const std::string content = std::regex_replace((*it)[2].str(), std::regex("&[a-z]+;"), "x");
        const double width = 0.62 * size * static_cast<double>(content.size());
        const std::string anchor = attributes.find("text-anchor=\"end\"") != std::string::npos      ? "end"
                                   : attributes.find("text-anchor=\"middle\"") != std::string::npos ? "middle"
                                                                                                    : "start";
        const double start = anchor == "start" ? x : anchor == "end" ? x - width : x - width * 0.5;
        EXPECT_GE(start, left) << (*it)[2];
        EXPECT_LE(start + width, right) << (*it)[2];
        EXPECT_GE(y - size, top) << (*it)[2];
        EXPECT_LE(y, bottom) << (*it)[2];
        ++texts;
    }
    EXPECT_GE(texts, 9 + 3 + 2 + 3 + 4); // legend, labels, captions, fields, title and scale bars
    EXPECT_NE(sheet.find("far away"), std::string::npos);
    EXPECT_NE(sheet.find(R"(id="scale-bar")"), std::string::npos);
    // The vertical dimension's text reads from bottom to top.
    EXPECT_NE(sheet.find(R"(class="dimension")"), std::string::npos);
    EXPECT_NE(sheet.find("rotate(-90 "), std::string::npos);
}

TEST(SvgWriter, RefusesAnEmptyViewOrANonFiniteCoordinate) {
    EXPECT_THROW((void)Sheet(SvgWriter("empty")), std::invalid_argument);
    SvgWriter svg("nan");
    svg.Line(Point(0, 0, 0), Point(std::numeric_limits<double>::quiet_NaN(), 0, 0));
    EXPECT_THROW((void)Sheet(svg), std::invalid_argument);
}

} // namespace
} // namespace Ostrel::App
