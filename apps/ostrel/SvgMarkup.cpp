#include "SvgMarkup.h"

#include <array>
#include <charconv>
#include <ostream>

namespace Ostrel::App::detail {
namespace {

using Math::Point;

const char* AnchorName(SvgAnchor anchor) {
    switch (anchor) {
    case SvgAnchor::Middle:
        return "middle";
    case SvgAnchor::End:
        return "end";
    case SvgAnchor::Start:
        break;
    }
    return "start";
}

} // namespace

SvgTag::SvgTag(std::ostream& out, std::string_view name) : out_(out), name_(name) {
    out_ << '<' << name;
}

SvgTag& SvgTag::Attribute(std::string_view name, std::string_view value) {
    out_ << ' ' << name << "=\"" << SvgEscape(value) << '"';
    return *this;
}

SvgTag& SvgTag::Attribute(std::string_view name, double value) {
    return Attribute(name, SvgNumber(value));
}

SvgTag& SvgTag::Style(const SvgStyle& style, const SvgPaper& paper) {
    Attribute("fill", style.Fill).Attribute("stroke", style.Stroke);
    Attribute("stroke-width", paper.Size(style.Width));
    Attribute("stroke-linecap", "round").Attribute("stroke-linejoin", "round");
    if (!style.Dash.empty()) {
        std::string dashes;
        for (const double dash : style.Dash) {
            dashes.append(dashes.empty() ? "" : " ").append(SvgNumber(paper.Size(dash)));
        }
        Attribute("stroke-dasharray", dashes);
    }
    return *this;
}

void SvgTag::Close() {
    out_ << "/>\n";
}

void SvgTag::Open() {
    out_ << ">\n";
}

void SvgTag::Content(std::string_view text) {
    out_ << '>' << SvgEscape(text) << "</" << name_ << ">\n";
}

std::string SvgNumber(double value) {
    std::array<char, 400> buffer{}; // room for any finite double
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 3);
    std::string text(buffer.data(), result.ptr);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string SvgShortest(double value) {
    std::array<char, 400> buffer{};
    return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

std::string SvgEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string SvgIdentifier(const std::string& name) {
    std::string id = "layer-";
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_';
        id += plain ? c : '_';
    }
    return id;
}

double SvgFitScale(double width, double height, double fitWidth, double fitHeight) {
    constexpr std::array<double, 4> steps{1.0, 2.0, 2.5, 5.0};
    double decade = 1.0;
    for (int i = 0; i < 30; ++i, decade *= 10.0) {
        for (const double step : steps) {
            const double k = step * decade;
            if (width / k <= fitWidth && height / k <= fitHeight) {
                return k;
            }
        }
    }
    return decade;
}

std::string SvgPointList(const std::vector<Point>& points, Point origin) {
    std::string text;
    for (const Point& p : points) {
        text.append(text.empty() ? "" : " ")
            .append(SvgNumber(p.X - origin.X))
            .append(",")
            .append(SvgNumber(origin.Y - p.Y));
    }
    return text;
}

void SvgLine(std::ostream& out, double x1, double y1, double x2, double y2) {
    SvgTag(out, "line")
        .Attribute("x1", x1)
        .Attribute("y1", y1)
        .Attribute("x2", x2)
        .Attribute("y2", y2)
        .Close();
}

SvgTag SvgText(std::ostream& out, double x, double y, double size, const std::string& colour,
               SvgAnchor anchor, double halo) {
    SvgTag tag(out, "text");
    tag.Attribute("x", x).Attribute("y", y).Attribute("font-size", size).Attribute("fill", colour);
    tag.Attribute("text-anchor", AnchorName(anchor));
    if (halo > 0.0) {
        tag.Attribute("stroke", "#ffffff").Attribute("stroke-width", halo).Attribute("paint-order", "stroke");
    } else {
        tag.Attribute("stroke", "none");
    }
    return tag;
}

} // namespace Ostrel::App::detail
