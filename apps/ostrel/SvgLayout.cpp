#include "SvgMarkup.h"
#include "SvgWriter.h"

#include "ostrel/platform/DateTime.h"
#include "ostrel/platform/Utf.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Ostrel::App {
namespace {

using detail::SvgLine;
using detail::SvgNumber;
using detail::SvgPaper;
using detail::SvgTag;
using detail::SvgText;
using Math::Point;

// Sheet layout, paper mm. The frame follows ISO 5457: 20 mm filing margin on the left,
// 10 mm elsewhere; the title block sits in the bottom-right corner, 180 mm wide.
constexpr double FrameLeft = 20.0;
constexpr double FrameOther = 10.0;
constexpr double TitleWidth = 180.0;
constexpr double Padding = 4.0;         // inside the title block and the legend
constexpr double Gap = 6.0;             // between the drawing area and the bottom band
constexpr double Around = 14.0;         // room for labels around a view's drawn extent
constexpr double TitleSize = 5.0;       // title text height
constexpr double NoteSize = 2.5;        // figure lines under the title
constexpr double LabelSize = 2.5;       // labels in the drawing and the legend
constexpr double FieldSize = 2.5;       // the scale, date and sheet fields
constexpr double FieldRow = 8.0;        // their row at the foot of the title block
constexpr double LineGap = 1.6;         // baseline distance per text height
constexpr double CaptionSize = 3.5;     // view captions
constexpr double ScaleBarRoom = 9.0;    // under a caption: the scale bar and its figures
constexpr double ScaleBarLength = 40.0; // about this much paper, rounded to a round model length
constexpr double LegendRow = 6.0;
constexpr double Swatch = 10.0;
constexpr double CharacterWidth = 0.62; // a generous average advance per text height (DejaVu Sans)

const SvgStyle Ink{"#000000", 0.35, "none", {}};

struct Sheet {
    const char* name;
    double width;
    double height;
};

// Landscape sheets, smallest first: the first on which every view fits at its requested size.
constexpr std::array<Sheet, 2> Sheets{{{"A4", 297.0, 210.0}, {"A3", 420.0, 297.0}}};

// The text's width on paper, generously.
double TextWidth(const std::string& text, double size) {
    return CharacterWidth * size * static_cast<double>(text.size());
}

// `size`, or smaller when `text` would not fit `width` at it.
double FitSize(const std::string& text, double size, double width) {
    return std::min(size, width / std::max(1.0, CharacterWidth * static_cast<double>(text.size())));
}

// A round model length (1, 2 or 5 times a power of ten mm) close to `target` mm and not above it.
double RoundLength(double target) {
    double decade = std::pow(10.0, std::floor(std::log10(target)));
    for (const double step : {5.0, 2.0, 1.0}) {
        if (step * decade <= target) {
            return step * decade;
        }
    }
    return decade;
}

// A length for the scale bar: "500 mm", "2 m", "1.5 km" style.
std::string LengthText(double mm) {
    if (mm >= 1e6) {
        return SvgNumber(mm / 1e6) + " km";
    }
    return mm >= 1000.0 ? SvgNumber(mm / 1000.0) + " m" : SvgNumber(mm) + " mm";
}

} // namespace

namespace detail {

/// Where the parts of a sheet go, in paper mm.
struct SvgLayout {
    std::string sheetName;       ///< A4 or A3.
    std::vector<double> scales;  ///< Scale denominator of each view.
    std::vector<SvgPaper> views; ///< Paper to each view's own model coordinates.
    std::vector<double> centres; ///< Paper X of each view's caption.
    double captionBaseline = 0.0;
    double titleLeft = 0.0; ///< The title block.
    double titleTop = 0.0;
    double legendTop = 0.0;
    double legendColumn = 0.0; ///< Width of one legend entry.
    double columns = 1.0;      ///< Legend entries in a row.
    double width = 0.0;        ///< The sheet.
    double height = 0.0;
};

} // namespace detail

detail::SvgLayout SvgWriter::Layout() const {
    // The bottom band holds the legend on the left and the title block on the right; the views
    // stand side by side above it, each centred in a box of its own with its caption and scale
    // bar under it. The sheet is the smallest on which every view gets its requested room;
    // on the largest the views shrink to fit.
    detail::SvgLayout layout;
    std::size_t longest = 0;
    const std::vector<const Layer*> legend = LegendLayers();
    for (const Layer* layer : legend) {
        longest = std::max(longest, layer->legend.size());
    }
    const double titleHeight = Padding + TitleSize * LineGap +
                               static_cast<double>(notes_.size()) * NoteSize * LineGap + FieldRow +
                               Padding * 0.5;
    // Room round the drawn extents: enough for labels, and for the farthest dimension line.
    constexpr double ExtentOffset = 8.0;
    double around = Around;
    for (const View& view : views_) {
        around = view.dimensioned ? std::max(around, ExtentOffset + 2.0 * LabelSize + 2.0) : around;
        for (const Layer& layer : view.layers) {
            for (const Item& item : layer.items) {
                around = item.kind == Kind::Dimension
                             ? std::max(around, std::abs(item.dx) + 2.0 * LabelSize + 2.0)
                             : around;
            }
        }
    }
    double requestedWidth = 0.0;
    double requestedHeight = 0.0;
    for (const View& view : views_) {
        requestedWidth += view.width + 2.0 * around;
        requestedHeight = std::max(requestedHeight, view.height);
    }
    layout.legendColumn = Swatch + 6.0 + CharacterWidth * LabelSize * static_cast<double>(longest);
    double fit = 1.0;
    double drawingBottom = 0.0;
    for (const Sheet& sheet : Sheets) {
        layout.sheetName = sheet.name;
        layout.width = sheet.width;
        layout.height = sheet.height;
        const double legendWidth = sheet.width - FrameLeft - FrameOther - TitleWidth - Gap;
        layout.columns = std::max(1.0, std::floor(legendWidth / layout.legendColumn));
        const double legendHeight =
            std::ceil(static_cast<double>(legend.size()) / layout.columns) * LegendRow + Padding;
        const double band = std::max(titleHeight, legendHeight);
        layout.titleLeft = sheet.width - FrameOther - TitleWidth;
        layout.titleTop = sheet.height - FrameOther - band;
        layout.legendTop = layout.titleTop;
        drawingBottom = layout.titleTop - Gap;
        const double roomWidth = sheet.width - FrameLeft - FrameOther;
        const double roomHeight = drawingBottom - FrameOther - 2.0 * around - CaptionSize - ScaleBarRoom;
        fit = std::min({1.0, roomWidth / requestedWidth, roomHeight / requestedHeight});
        if (fit == 1.0) {
            break;
        }
    }

    std::vector<double> boxWidths;
    double viewsWidth = 0.0;
    double drawnHeight = 0.0;
    for (const View& view : views_) {
        const double k = detail::SvgFitScale(view.max.X - view.min.X, view.max.Y - view.min.Y,
                                             view.width * fit, view.height * fit);
        const double captionWidth = TextWidth(view.caption + " 1:" + SvgNumber(k), CaptionSize);
        layout.scales.push_back(k);
        boxWidths.push_back(std::max({(view.max.X - view.min.X) / k, captionWidth, ScaleBarLength}) +
                            2.0 * around);
        viewsWidth += boxWidths.back();
        drawnHeight = std::max(drawnHeight, (view.max.Y - view.min.Y) / k);
    }
    const double blockHeight = drawnHeight + 2.0 * around + CaptionSize + ScaleBarRoom;
    const double drawingTop =
        FrameOther + std::max(0.0, (drawingBottom - FrameOther - blockHeight) * 0.5) + around;
    layout.captionBaseline = drawingTop + drawnHeight + around + CaptionSize;
    double boxLeft = FrameLeft + std::max(0.0, (layout.width - FrameLeft - FrameOther - viewsWidth) * 0.5);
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
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    SvgTag svg(out, "svg");
    svg.Attribute("xmlns", "http://www.w3.org/2000/svg");
    svg.Attribute("width", SvgNumber(layout.width) + "mm")
        .Attribute("height", SvgNumber(layout.height) + "mm");
    svg.Attribute("viewBox", "0 0 " + SvgNumber(layout.width) + " " + SvgNumber(layout.height));
    svg.Attribute("font-family", "DejaVu Sans, Arial, Helvetica, sans-serif").Open();
    SvgTag(out, "title").Content(title_);
    SvgTag(out, "rect")
        .Attribute("x", 0.0)
        .Attribute("y", 0.0)
        .Attribute("width", layout.width)
        .Attribute("height", layout.height)
        .Attribute("fill", "#ffffff")
        .Close();
    WriteTitleBlock(layout, out);
    WriteViews(layout, out);
    WriteLegend(layout, out);
    out << "</svg>\n";
}

void SvgWriter::WriteTitleBlock(const detail::SvgLayout& layout, std::ostream& out) const {
    const double right = layout.width - FrameOther;
    const double bottom = layout.height - FrameOther;
    SvgTag(out, "g").Attribute("id", "sheet").Style(Ink, SvgPaper(0.0, 0.0, 1.0)).Open();
    SvgTag(out, "rect")
        .Attribute("id", "frame")
        .Attribute("x", FrameLeft)
        .Attribute("y", FrameOther)
        .Attribute("width", right - FrameLeft)
        .Attribute("height", bottom - FrameOther)
        .Attribute("stroke-width", 0.7)
        .Close();
    SvgTag(out, "rect")
        .Attribute("id", "title-block")
        .Attribute("x", layout.titleLeft)
        .Attribute("y", layout.titleTop)
        .Attribute("width", TitleWidth)
        .Attribute("height", bottom - layout.titleTop)
        .Attribute("stroke-width", 0.5)
        .Close();
    // Title and figures, then a row of fields: scale, date, sheet.
    const double left = layout.titleLeft + Padding;
    double baseline = layout.titleTop + Padding + TitleSize;
    const double room = TitleWidth - 2.0 * Padding;
    SvgText(out, left, baseline, FitSize(title_, TitleSize, room), Ink.Stroke, SvgAnchor::Start)
        .Attribute("font-weight", "bold")
        .Content(title_);
    baseline += TitleSize * (LineGap - 1.0);
    for (const std::string& note : notes_) {
        baseline += NoteSize * LineGap;
        SvgText(out, left, baseline, FitSize(note, NoteSize, room), Ink.Stroke, SvgAnchor::Start)
            .Content(note);
    }
    const double row = bottom - FieldRow;
    SvgLine(out, layout.titleLeft, row, right, row);
    std::string scales;
    for (const double k : layout.scales) {
        scales.append(scales.empty() ? "1:" : ", 1:").append(SvgNumber(k));
    }
    const std::array<std::pair<const char*, std::string>, 3> fields{
        {{"SCALE", scales},
         {"DATE", System::Text::Utf16ToUtf8(System::DateTime::Today().ToString(u"yyyy-MM-dd"))},
         {"SHEET", layout.sheetName + " 1/1"}}};
    const double fieldWidth = TitleWidth / static_cast<double>(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const double x = layout.titleLeft + fieldWidth * static_cast<double>(i);
        if (i > 0) {
            SvgLine(out, x, row, x, bottom);
        }
        SvgText(out, x + 2.0, row + FieldRow * 0.5 + FieldSize * 0.35, FieldSize, Ink.Stroke,
                SvgAnchor::Start)
            .Content(std::string(fields[i].first) + "  " + fields[i].second);
    }
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const std::string caption = views_[i].caption.empty() ? "" : views_[i].caption + "  ";
        SvgText(out, layout.centres[i], layout.captionBaseline, CaptionSize, Ink.Stroke, SvgAnchor::Middle)
            .Content(caption + "1:" + SvgNumber(layout.scales[i]));
        WriteScaleBar(layout.centres[i], layout.captionBaseline + 2.5, layout.scales[i], out);
    }
    out << "</g>\n";
}

void SvgWriter::WriteScaleBar(double centre, double top, double scale, std::ostream& out) {
    // Four segments, alternately filled, of a round model length about 40 mm long on paper.
    const double length = RoundLength(ScaleBarLength * scale);
    const double paper = length / scale;
    const double left = centre - paper * 0.5;
    constexpr double Height = 1.5;
    SvgTag(out, "g").Attribute("id", "scale-bar").Attribute("stroke-width", 0.25).Open();
    for (int i = 0; i < 4; ++i) {
        SvgTag(out, "rect")
            .Attribute("x", left + paper * 0.25 * i)
            .Attribute("y", top)
            .Attribute("width", paper * 0.25)
            .Attribute("height", Height)
            .Attribute("fill", i % 2 == 0 ? "#000000" : "#ffffff")
            .Close();
    }
    const double baseline = top + Height + 2.8;
    SvgText(out, left, baseline, 2.0, Ink.Stroke, SvgAnchor::Middle).Content("0");
    SvgText(out, left + paper, baseline, 2.0, Ink.Stroke, SvgAnchor::Middle).Content(LengthText(length));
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
            FrameLeft + Padding + std::fmod(static_cast<double>(entry), layout.columns) * layout.legendColumn;
        const double y = layout.legendTop + Padding * 0.5 + row * LegendRow + LegendRow * 0.5;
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
            case Kind::Dimension:
                break; // in paper mm, by WriteLabels
            }
        }
        out << "</g>\n";
    }
}

void SvgWriter::WriteLabels(const View& view, const SvgPaper& paper, std::ostream& out) {
    // The paper position of a model point: the inverse of the view's mapping.
    const auto paperX = [&](const Point& p) { return (p.X - view.min.X - paper.X(0.0)) / paper.Size(1.0); };
    const auto paperY = [&](const Point& p) { return (view.max.Y - p.Y - paper.Y(0.0)) / paper.Size(1.0); };
    for (const Layer& layer : view.layers) {
        const bool labelled = std::any_of(layer.items.begin(), layer.items.end(), [](const Item& item) {
            return item.kind == Kind::Text || item.kind == Kind::Dimension;
        });
        if (!labelled) {
            continue;
        }
        SvgTag(out, "g").Attribute("id", detail::SvgIdentifier(layer.name) + "-labels").Open();
        for (const Item& item : layer.items) {
            const Point& at = item.points.front();
            if (item.kind == Kind::Text) {
                SvgText(out, paperX(at) + item.dx, paperY(at) - item.dy, LabelSize, layer.style.Stroke,
                        item.anchor, 0.8)
                    .Content(item.text);
            } else if (item.kind == Kind::Dimension) {
                const Point& to = item.points.back();
                WriteDimension(paperX(at), paperY(at), paperX(to), paperY(to), item.dx, item.text,
                               layer.style, out);
            }
        }
        out << "</g>\n";
    }
    if (view.dimensioned) {
        // Overall width below the drawing, overall height to its right.
        SvgTag(out, "g").Attribute("id", "extent-dimensions").Open();
        const Point low(view.min.X, view.min.Y, 0.0);
        const Point right(view.max.X, view.min.Y, 0.0);
        const Point high(view.max.X, view.max.Y, 0.0);
        WriteDimension(paperX(low), paperY(low), paperX(right), paperY(right), -8.0,
                       SvgNumber(view.max.X - view.min.X), Ink, out);
        WriteDimension(paperX(right), paperY(right), paperX(high), paperY(high), -8.0,
                       SvgNumber(view.max.Y - view.min.Y), Ink, out);
        out << "</g>\n";
    }
}

void SvgWriter::WriteDimension(double ax, double ay, double bx, double by, double offset,
                               const std::string& text, const SvgStyle& style, std::ostream& out) {
    const double length = std::hypot(bx - ax, by - ay);
    if (length == 0.0) {
        return;
    }
    // Along the line and to its left as seen on the model (Y up), in paper coordinates (Y down).
    const double ux = (bx - ax) / length;
    const double uy = (by - ay) / length;
    const double nx = uy;
    const double ny = -ux;
    constexpr double Clear = 1.0;  // gap between the object and an extension line
    constexpr double Beyond = 1.5; // extension lines run on past the dimension line
    constexpr double Tick = 1.25;  // half a tick
    const double side = offset < 0.0 ? -1.0 : 1.0;
    SvgTag(out, "g")
        .Attribute("class", "dimension")
        .Attribute("stroke", style.Stroke)
        .Attribute("stroke-width", 0.18)
        .Attribute("fill", "none")
        .Open();
    for (const auto& [x, y] : {std::pair(ax, ay), std::pair(bx, by)}) {
        SvgLine(out, x + nx * Clear * side, y + ny * Clear * side, x + nx * (offset + Beyond * side),
                y + ny * (offset + Beyond * side));
        const double cx = x + nx * offset;
        const double cy = y + ny * offset;
        // A 45° tick across the dimension line.
        const double tx = (ux + nx) * Tick / std::sqrt(2.0);
        const double ty = (uy + ny) * Tick / std::sqrt(2.0);
        SvgTag(out, "line")
            .Attribute("x1", cx - tx)
            .Attribute("y1", cy - ty)
            .Attribute("x2", cx + tx)
            .Attribute("y2", cy + ty)
            .Attribute("stroke-width", 0.35)
            .Close();
    }
    SvgLine(out, ax + nx * offset - ux * Beyond, ay + ny * offset - uy * Beyond,
            bx + nx * offset + ux * Beyond, by + ny * offset + uy * Beyond);
    out << "</g>\n";
    // The text stands upright (reading left to right, or bottom to top) on the line's far
    // side from the object: its baseline just past the line when its top points away from
    // the object, a text height further when it points back.
    double angle = std::atan2(uy, ux) * 180.0 / 3.14159265358979323846;
    if (angle >= 90.0) {
        angle -= 180.0;
    } else if (angle < -90.0) {
        angle += 180.0;
    }
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double away = std::sin(radians) * nx * side - std::cos(radians) * ny * side; // text's up · side
    const double shift = side * (away > 0.0 ? 0.8 : 0.8 + LabelSize * 0.75);
    const double mx = (ax + bx) * 0.5 + nx * (offset + shift);
    const double my = (ay + by) * 0.5 + ny * (offset + shift);
    SvgText(out, mx, my, LabelSize, style.Stroke, SvgAnchor::Middle, 0.8)
        .Attribute("transform",
                   "rotate(" + SvgNumber(angle) + " " + SvgNumber(mx) + " " + SvgNumber(my) + ")")
        .Content(text);
}

} // namespace Ostrel::App
