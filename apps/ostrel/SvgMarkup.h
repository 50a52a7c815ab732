#pragma once

#include "SvgWriter.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

// Markup helpers of the SVG writer; not part of its interface.
namespace Ostrel::App::detail {

/// Maps paper millimetres (origin at the sheet's top left, down positive) to the user units of a
/// view: model millimetres relative to the view's top-left corner, Y down.
class SvgPaper {
public:
    /// `scale` model mm per paper mm; the paper origin lies at user (`originX`, `originY`).
    SvgPaper(double originX, double originY, double scale) : x_(originX), y_(originY), k_(scale) {}
    /// User X of paper X.
    [[nodiscard]] double X(double paperX) const { return x_ + paperX * k_; }
    /// User Y of paper Y.
    [[nodiscard]] double Y(double paperY) const { return y_ + paperY * k_; }
    /// A paper length in user units.
    [[nodiscard]] double Size(double paperLength) const { return paperLength * k_; }

private:
    double x_;
    double y_;
    double k_;
};

/// One XML element, written attribute by attribute; values are escaped.
class SvgTag {
public:
    /// Starts `<name`.
    SvgTag(std::ostream& out, std::string_view name);
    /// Adds name="value".
    SvgTag& Attribute(std::string_view name, std::string_view value);
    /// Adds name="value" with at most three decimals.
    SvgTag& Attribute(std::string_view name, double value);
    /// Adds fill and stroke of `style`, widths and dashes scaled from paper to user units.
    SvgTag& Style(const SvgStyle& style, const SvgPaper& paper);
    /// Ends an empty element.
    void Close();
    /// Ends the start tag of an element whose children follow.
    void Open();
    /// Writes `text` as the content and the end tag.
    void Content(std::string_view text);

private:
    std::ostream& out_;
    std::string_view name_;
};

/// Fixed text with at most three decimals (micrometres in model units), no trailing zeros, no "-0".
[[nodiscard]] std::string SvgNumber(double value);
/// The shortest text that reads back as `value`.
[[nodiscard]] std::string SvgShortest(double value);
/// `text` with & < > " ' escaped.
[[nodiscard]] std::string SvgEscape(std::string_view text);
/// A layer name as an XML id: "layer-" and the name with anything but letters, digits, '-' and '_' as '_'.
[[nodiscard]] std::string SvgIdentifier(const std::string& name);
/// The smallest standard scale denominator (1, 2, 2.5, 5 times a power of ten) at which `width` ×
/// `height` model mm fit `fitWidth` × `fitHeight` paper mm.
[[nodiscard]] double SvgFitScale(double width, double height, double fitWidth, double fitHeight);
/// The points as "x,y x,y …" relative to `origin` with Y down: x − origin.X, origin.Y − y.
[[nodiscard]] std::string SvgPointList(const std::vector<Math::Point>& points, Math::Point origin);
/// A line element in user units.
void SvgLine(std::ostream& out, double x1, double y1, double x2, double y2);
/// A started text element in user units; a `halo` above 0 outlines it in white to read over lines.
[[nodiscard]] SvgTag SvgText(std::ostream& out, double x, double y, double size, const std::string& colour,
                             SvgAnchor anchor, double halo = 0.0);

} // namespace Ostrel::App::detail
