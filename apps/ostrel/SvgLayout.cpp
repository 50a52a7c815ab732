#include "SvgMarkup.h"
#include "SvgWriter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using detail::SvgLine;
using detail::SvgNumber;
using detail::SvgPaper;
using detail::SvgTag;
using detail::SvgText;
using Math::Point;

// Sheet layout, paper mm.
constexpr double Frame = 5.0;       // border line inset from the sheet edge
constexpr double Padding = 8.0;     // inside the border
constexpr double Around = 14.0;     // room for labels around the drawn extent
constexpr double TitleSize = 5.0;   // title text height
constexpr double NoteSize = 3.0;    // figure lines under the title
constexpr double LabelSize = 2.5;   // labels in the drawing and the legend
constexpr double LineGap = 1.6;     // baseline distance per text height
constexpr double CaptionSize = 3.5; // view captions
constexpr double LegendRow = 6.0;
constexpr double Swatch = 10.0;
constexpr double CharacterWidth = 0.62;  // a generous average advance per text height (DejaVu Sans)
constexpr double MinimumContent = 180.0; // narrowest content width, for the title block

const SvgStyle Ink{"#000000", 0.35, "none", {}};

} // namespace

namespace detail {

/// Where the parts of a sheet go, in paper mm.
struct SvgLayout {
    std::vector<double> scales;  ///< Scale denominator of each view.
    std::vector<SvgPaper> views; ///< Paper to each view's own model coordinates.
    std::vector<double> centres; ///< Paper X of each view's caption.
    double titleRule = 0.0;      ///< Rule under the title block.
    double captionBaseline = 0.0;
    double legendTop = 0.0;
    double legendColumn = 0.0; ///< Width of one legend entry.
    double columns = 1.0;      ///< Legend entries in a row.
    double width = 0.0;        ///< The sheet.
    double height = 0.0;
};

} // namespace detail

detail::SvgLayout SvgWriter::Layout() const {
    // Top to bottom: border, title block, the views side by side with their captions on
    // one baseline, the legend. Each view sits centred in a box of its own.
    detail::SvgLayout layout;
    std::vector<double> boxWidths;
    double viewsWidth = 0.0;
    double drawnHeight = 0.0;
    for (const View& view : views_) {
        const double k =
            detail::SvgFitScale(view.max.X - view.min.X, view.max.Y - view.min.Y, view.width, view.height);
        const double captionWidth =
            CharacterWidth * CaptionSize * static_cast<double>(view.caption.size() + 8);
        layout.scales.push_back(k);
        boxWidths.push_back(std::max((view.max.X - view.min.X) / k, captionWidth) + 2.0 * Around);
        viewsWidth += boxWidths.back();
        drawnHeight = std::max(drawnHeight, (view.max.Y - view.min.Y) / k);
    }
    std::size_t longest = 0;
    const std::vector<const Layer*> legend = LegendLayers();
    for (const Layer* layer : legend) {
        longest = std::max(longest, layer->legend.size());
    }
    const double contentWidth = std::max(viewsWidth, MinimumContent);
    const double top = Frame + Padding;
    const double titleHeight = TitleSize * LineGap + static_cast<double>(notes_.size()) * NoteSize * LineGap;
    const double drawingTop = top + titleHeight + Around;
    layout.titleRule = top + titleHeight + Padding * 0.5;
    layout.captionBaseline = drawingTop + drawnHeight + Around * 0.5 + CaptionSize;
    layout.legendTop = layout.captionBaseline + Around * 0.5;
    layout.legendColumn = Swatch + 6.0 + CharacterWidth * LabelSize * static_cast<double>(longest);
    layout.columns = std::max(1.0, std::floor(contentWidth / layout.legendColumn));
    layout.width = contentWidth + 2.0 * (Frame + Padding);
    layout.height = layout.legendTop +
                    std::ceil(static_cast<double>(legend.size()) / layout.columns) * LegendRow + Padding +
                    Frame;

    double boxLeft = Frame + Padding + (contentWidth - viewsWidth) * 0.5;
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const View& view = views_[i];
        const double k = layout.scales[i];
        const double left = boxLeft + (boxWidths[i] - (view.max.X - view.min.X) / k) * 0.5;
        const double viewTop = drawingTop + (drawnHeight - (view.max.Y - view.min.Y) / k) * 0.5;
        layout.views.emplace_back(-left * k, -viewTop * k, k);
        layout.centres.push_back(boxLeft + boxWidths[i] * 0.5);
        boxLeft += boxWidths[i];
    }
    return layout;
}

void SvgWriter::Write(std::ostream& out) const {
    const bool drawable = !views_.empty() && std::all_of(views_.begin(), views_.end(), [](const View& view) {
        return !view.empty && view.finite;
    });
    if (!drawable) {
        throw std::invalid_argument("every view of a drawing needs finite geometry");
    }
    const detail::SvgLayout layout = Layout();
    // The sheet's user units are paper mm; each view is a group scaled from its own model mm.
    const SvgPaper sheet(0.0, 0.0, 1.0);

    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    SvgTag svg(out, "svg");
    svg.Attribute("xmlns", "http://www.w3.org/2000/svg");
    svg.Attribute("width", SvgNumber(layout.width) + "mm")
        .Attribute("height", SvgNumber(layout.height) + "mm");
    svg.Attribute("viewBox", SvgNumber(sheet.X(0.0)) + " " + SvgNumber(sheet.Y(0.0)) + " " +
                                 SvgNumber(sheet.Size(layout.width)) + " " +
                                 SvgNumber(sheet.Size(layout.height)));
    svg.Attribute("font-family", "DejaVu Sans, Arial, Helvetica, sans-serif").Open();
    SvgTag(out, "title").Content(title_);
    SvgTag(out, "rect")
        .Attribute("x", sheet.X(0.0))
        .Attribute("y", sheet.Y(0.0))
        .Attribute("width", sheet.Size(layout.width))
        .Attribute("height", sheet.Size(layout.height))
        .Attribute("fill", "#ffffff")
        .Close();
    WriteTitleBlock(layout, out);
    WriteViews(layout, out);
    WriteLegend(layout, out);
    out << "</svg>\n";
}

void SvgWriter::WriteTitleBlock(const detail::SvgLayout& layout, std::ostream& out) const {
    const SvgPaper sheet(0.0, 0.0, 1.0);
    const double left = Frame + Padding;
    SvgTag(out, "g").Attribute("id", "sheet").Style(Ink, sheet).Open();
    SvgTag(out, "rect")
        .Attribute("x", sheet.X(Frame))
        .Attribute("y", sheet.Y(Frame))
        .Attribute("width", sheet.Size(layout.width - 2.0 * Frame))
        .Attribute("height", sheet.Size(layout.height - 2.0 * Frame))
        .Attribute("stroke-width", sheet.Size(0.5))
        .Close();
    double baseline = Frame + Padding + TitleSize;
    SvgText(out, sheet.X(left), sheet.Y(baseline), sheet.Size(TitleSize), Ink.Stroke, SvgAnchor::Start)
        .Attribute("font-weight", "bold")
        .Content(title_);
    baseline += TitleSize * (LineGap - 1.0);
    for (const std::string& note : notes_) {
        baseline += NoteSize * LineGap;
        SvgText(out, sheet.X(left), sheet.Y(baseline), sheet.Size(NoteSize), Ink.Stroke, SvgAnchor::Start)
            .Content(note);
    }
    for (const double rule : {layout.titleRule, layout.legendTop - Padding * 0.5}) {
        SvgLine(out, sheet.X(Frame), sheet.Y(rule), sheet.X(layout.width - Frame), sheet.Y(rule));
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const std::string caption = views_[i].caption.empty() ? "" : views_[i].caption + "  ";
        SvgText(out, sheet.X(layout.centres[i]), sheet.Y(layout.captionBaseline), sheet.Size(CaptionSize),
                Ink.Stroke, SvgAnchor::Middle)
            .Content(caption + "1:" + SvgNumber(layout.scales[i]));
    }
    out << "</g>\n";
}

void SvgWriter::WriteViews(const detail::SvgLayout& layout, std::ostream& out) const {
    // Geometry goes into a group per view, written relative to the view's top-left corner so
    // that far-away coordinates (national grids, 10^8 mm and more) keep their precision in
    // single-precision renderers, and scaled into place. Labels follow in paper mm, so that
    // they keep their size at any scale.
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const SvgPaper& local = layout.views[i];
        const double k = layout.scales[i];
        SvgTag group(out, "g");
        group.Attribute("id", "view-" + std::to_string(i + 1));
        group.Attribute("transform", "translate(" + SvgNumber(-local.X(0.0) / k) + " " +
                                         SvgNumber(-local.Y(0.0) / k) + ") scale(" +
                                         detail::SvgShortest(1.0 / k) + ")");
        group.Open();
        WriteLayers(views_[i], local, out);
        out << "</g>\n";
        WriteLabels(views_[i], local, out);
    }
}

void SvgWriter::WriteLegend(const detail::SvgLayout& layout, std::ostream& out) const {
    // A swatch in the layer's style and its label, in rows of columns.
    const SvgPaper sheet(0.0, 0.0, 1.0);
    const std::vector<const Layer*> legend = LegendLayers();
    SvgTag(out, "g").Attribute("id", "legend").Open();
    for (std::size_t entry = 0; entry < legend.size(); ++entry) {
        const Layer& layer = *legend[entry];
        const double row = std::floor(static_cast<double>(entry) / layout.columns);
        const double x =
            Frame + Padding + std::fmod(static_cast<double>(entry), layout.columns) * layout.legendColumn;
        const double y = layout.legendTop + row * LegendRow + LegendRow * 0.5;
        SvgTag(out, "g").Style(layer.style, sheet).Open();
        switch (layer.swatch) {
        case SvgSwatch::Line:
            SvgLine(out, sheet.X(x), sheet.Y(y), sheet.X(x + Swatch), sheet.Y(y));
            break;
        case SvgSwatch::Area:
            SvgTag(out, "rect")
                .Attribute("x", sheet.X(x))
                .Attribute("y", sheet.Y(y - 1.5))
                .Attribute("width", sheet.Size(Swatch))
                .Attribute("height", sheet.Size(3.0))
                .Close();
            break;
        case SvgSwatch::Marker:
            SvgTag(out, "circle")
                .Attribute("cx", sheet.X(x + Swatch * 0.5))
                .Attribute("cy", sheet.Y(y))
                .Attribute("r", sheet.Size(0.6))
                .Close();
            break;
        }
        out << "</g>\n";
        SvgText(out, sheet.X(x + Swatch + 2.0), sheet.Y(y + LabelSize * 0.35), sheet.Size(LabelSize),
                Ink.Stroke, SvgAnchor::Start)
            .Content(layer.legend);
    }
    out << "</g>\n";
}

void SvgWriter::WriteLayers(const View& view, const SvgPaper& paper, std::ostream& out) {
    const Point origin(view.min.X, view.max.Y, 0.0);
    for (const Layer& layer : view.layers) {
        SvgTag(out, "g").Attribute("id", detail::SvgIdentifier(layer.name)).Style(layer.style, paper).Open();
        for (const Item& item : layer.items) {
            const Point& at = item.points.front();
            switch (item.kind) {
            case Kind::Polyline:
                SvgTag(out, "polyline")
                    .Attribute("points", detail::SvgPointList(item.points, origin))
                    .Close();
                break;
            case Kind::Polygon:
                SvgTag(out, "polygon").Attribute("points", detail::SvgPointList(item.points, origin)).Close();
                break;
            case Kind::Marker:
                SvgTag(out, "circle")
                    .Attribute("cx", at.X - origin.X)
                    .Attribute("cy", origin.Y - at.Y)
                    .Attribute("r", paper.Size(item.size))
                    .Close();
                break;
            case Kind::Text:
                break; // in paper mm, by WriteLabels
            }
        }
        out << "</g>\n";
    }
}

void SvgWriter::WriteLabels(const View& view, const SvgPaper& paper, std::ostream& out) {
    for (const Layer& layer : view.layers) {
        const bool labelled = std::any_of(layer.items.begin(), layer.items.end(),
                                          [](const Item& item) { return item.kind == Kind::Text; });
        if (!labelled) {
            continue;
        }
        SvgTag(out, "g").Attribute("id", detail::SvgIdentifier(layer.name) + "-labels").Open();
        for (const Item& item : layer.items) {
            if (item.kind != Kind::Text) {
                continue;
            }
            // The paper position of the anchor: the inverse of the view's mapping.
            const Point& at = item.points.front();
            const double x = (at.X - view.min.X - paper.X(0.0)) / paper.Size(1.0);
            const double y = (view.max.Y - at.Y - paper.Y(0.0)) / paper.Size(1.0);
            SvgText(out, x + item.dx, y - item.dy, LabelSize, layer.style.Stroke, item.anchor, 0.8)
                .Content(item.text);
        }
        out << "</g>\n";
    }
}

} // namespace Ostrel::App
