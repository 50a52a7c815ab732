#pragma once

#include "ostrel/math/vector/Point.h"

#include <iosfwd>
#include <span>
#include <string>
#include <vector>

namespace Ostrel::App {

namespace detail {
class SvgPaper;
struct SvgLayout;
} // namespace detail

/// How a layer draws its lines, areas and markers. Widths and dashes are paper
/// millimetres, so line weights stay those of the sheet whatever the scale.
struct SvgStyle {
    std::string Stroke = "#000000"; ///< Line and label colour (any SVG colour).
    double Width = 0.25;            ///< Line width on paper, mm.
    std::string Fill = "none";      ///< Fill of polygons and markers.
    std::vector<double> Dash;       ///< Dash pattern on paper, mm; empty for a solid line.
};

/// What a layer's legend entry shows beside its label.
enum class SvgSwatch { Line, Area, Marker };

/// Where a label stands relative to its anchor point.
enum class SvgAnchor { Start, Middle, End };

/// A plan drawing in model millimetres, written as one standard sheet (A4 or A3
/// landscape, the smallest on which every view gets its room) in an ISO frame: one
/// or more views side by side, each at the standard scale (1:1, 1:2, 1:2.5, 1:5,
/// 1:10 …) that fits its room, with its caption and a scale bar; a legend of the
/// layers bottom left; and a title block bottom right with the title, the figures,
/// the scales, the date and the sheet.
///
/// The sheet's user units are paper millimetres, so frame, title block, legend and
/// labels keep their size at any scale. Each view is a group scaled into place whose
/// geometry is written relative to the view's own top-left corner (Y down, so that Y
/// points up on the sheet while text stays upright): far-away model coordinates keep
/// their precision in single-precision renderers. Z is ignored. Primitives are collected and laid out by
/// `Write`, once every view's extent and with it its scale are known.
class SvgWriter {
public:
    /// An empty drawing with the given title (UTF-8).
    explicit SvgWriter(std::string title);

    /// Adds a line of figures under the title (UTF-8).
    void AddNote(std::string line);

    /// Starts a view with a caption (UTF-8; the scale is appended) drawn at the largest
    /// standard scale at which it fits `width` × `height` paper mm. Layers that follow
    /// belong to it; a drawing without a view gets one of 250 × 150 mm.
    void BeginView(std::string caption, double width, double height);

    /// Starts a layer (an SVG group with the style) in the current view; the primitives
    /// that follow go into it. A non-empty `legend` gives the layer an entry in the
    /// legend (one entry per distinct legend text, the first layer's style).
    void BeginLayer(const std::string& name, const SvgStyle& style, std::string legend = {},
                    SvgSwatch swatch = SvgSwatch::Line);

    /// An open polyline through `points`.
    void Polyline(std::span<const Math::Point> points);
    /// A closed outline through `points` (the first point is not repeated).
    void Polygon(std::span<const Math::Point> points);
    /// The segment from `a` to `b`.
    void Line(Math::Point a, Math::Point b);
    /// A round marker at `at` with a radius of `radius` paper mm.
    void Marker(Math::Point at, double radius = 0.6);
    /// A label (UTF-8) at `at`, moved by `dx`, `dy` paper mm (`dy` up), 2.5 mm high.
    void Text(Math::Point at, std::string text, double dx = 0.0, double dy = 0.0,
              SvgAnchor anchor = SvgAnchor::Start);
    /// A dimension between `a` and `b` drawn `offset` paper mm to the left of the direction
    /// a → b (negative: to the right): extension lines, the dimension line with 45° ticks at
    /// both ends, and `text` (UTF-8) centred along it, upright; lines and text in paper mm.
    void Dimension(Math::Point a, Math::Point b, double offset, std::string text);
    /// Dimensions the current view's overall extent, width below it and height to its right,
    /// as measured when the sheet is written.
    void DimensionExtent();
    /// Widens the current view's extent to take in `p` without drawing anything.
    void Include(Math::Point p);

    /// Writes the sheet. Throws `std::invalid_argument` when a view has nothing in it or
    /// a coordinate is not finite.
    void Write(std::ostream& out) const;

private:
    enum class Kind { Polyline, Polygon, Marker, Text, Dimension };
    struct Item {
        Kind kind = Kind::Polyline;
        std::vector<Math::Point> points;
        std::string text;
        double dx = 0.0;
        double dy = 0.0;
        double size = 0.0;
        SvgAnchor anchor = SvgAnchor::Start;
    };
    struct Layer {
        std::string name;
        SvgStyle style;
        std::string legend;
        SvgSwatch swatch = SvgSwatch::Line;
        std::vector<Item> items;
    };
    struct View {
        std::string caption;
        double width = 0.0;
        double height = 0.0;
        std::vector<Layer> layers;
        Math::Point min;
        Math::Point max;
        bool empty = true;
        bool finite = true;
        bool dimensioned = false;
    };

    // The view and layer being drawn into, made when there are none yet.
    View& CurrentView();
    Layer& CurrentLayer();
    // Appends an item of `kind` at `points` to the current layer.
    Item& Add(Kind kind, std::span<const Math::Point> points);
    // Writing, in SvgLayout.cpp: where everything goes, then the parts of the sheet.
    [[nodiscard]] detail::SvgLayout Layout() const;
    void WriteTitleBlock(const detail::SvgLayout& layout, std::ostream& out) const;
    void WriteViews(const detail::SvgLayout& layout, std::ostream& out) const;
    void WriteLegend(const detail::SvgLayout& layout, std::ostream& out) const;
    // A scale bar of a round length centred at paper X `centre` below paper Y `top`.
    static void WriteScaleBar(double centre, double top, double scale, std::ostream& out);
    // The geometry of the layers of `view`, relative to its top-left corner, sizes scaled from
    // paper mm by `paper`.
    static void WriteLayers(const View& view, const detail::SvgPaper& paper, std::ostream& out);
    // The labels and dimensions of the layers of `view`, in paper mm.
    static void WriteLabels(const View& view, const detail::SvgPaper& paper, std::ostream& out);
    // One dimension from paper point (ax, ay) to (bx, by), `offset` mm to the left.
    static void WriteDimension(double ax, double ay, double bx, double by, double offset,
                               const std::string& text, const SvgStyle& style, std::ostream& out);
    // The legend entries: the first layer with each distinct legend text.
    [[nodiscard]] std::vector<const Layer*> LegendLayers() const;

    std::string title_;
    std::vector<std::string> notes_;
    std::vector<View> views_;
};

} // namespace Ostrel::App
