#include "SvgWriter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace Ostrel::App {

using Math::Point;

SvgWriter::SvgWriter(std::string title) : title_(std::move(title)) {}

void SvgWriter::AddNote(std::string line) {
    notes_.push_back(std::move(line));
}

void SvgWriter::BeginView(std::string caption, double width, double height) {
    View view;
    view.caption = std::move(caption);
    view.width = width;
    view.height = height;
    views_.push_back(std::move(view));
}

void SvgWriter::BeginLayer(const std::string& name, const SvgStyle& style, std::string legend,
                           SvgSwatch swatch) {
    Layer layer;
    layer.name = name;
    layer.style = style;
    layer.legend = std::move(legend);
    layer.swatch = swatch;
    CurrentView().layers.push_back(std::move(layer));
}

SvgWriter::View& SvgWriter::CurrentView() {
    if (views_.empty()) {
        BeginView({}, 250.0, 150.0);
    }
    return views_.back();
}

SvgWriter::Layer& SvgWriter::CurrentLayer() {
    if (CurrentView().layers.empty()) {
        BeginLayer("drawing", SvgStyle{});
    }
    return views_.back().layers.back();
}

SvgWriter::Item& SvgWriter::Add(Kind kind, std::span<const Point> points) {
    Layer& layer = CurrentLayer();
    for (const Point& p : points) {
        Include(p);
    }
    Item item;
    item.kind = kind;
    item.points.assign(points.begin(), points.end());
    layer.items.push_back(std::move(item));
    return layer.items.back();
}

void SvgWriter::Include(Point p) {
    View& view = CurrentView();
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) {
        view.finite = false;
        return;
    }
    if (view.empty) {
        view.min = view.max = p;
        view.empty = false;
        return;
    }
    view.min.X = std::min(view.min.X, p.X);
    view.min.Y = std::min(view.min.Y, p.Y);
    view.max.X = std::max(view.max.X, p.X);
    view.max.Y = std::max(view.max.Y, p.Y);
}

void SvgWriter::Polyline(std::span<const Point> points) {
    Add(Kind::Polyline, points);
}

void SvgWriter::Polygon(std::span<const Point> points) {
    Add(Kind::Polygon, points);
}

void SvgWriter::Line(Point a, Point b) {
    const std::array<Point, 2> ends{a, b};
    Add(Kind::Polyline, ends);
}

void SvgWriter::Marker(Point at, double radius) {
    Add(Kind::Marker, std::span<const Point>(&at, 1)).size = radius;
}

void SvgWriter::Text(Point at, std::string text, double dx, double dy, SvgAnchor anchor) {
    Item& item = Add(Kind::Text, std::span<const Point>(&at, 1));
    item.text = std::move(text);
    item.dx = dx;
    item.dy = dy;
    item.anchor = anchor;
}

void SvgWriter::DimensionExtent() {
    CurrentView().dimensioned = true;
}

void SvgWriter::Dimension(Point a, Point b, double offset, std::string text) {
    const std::array<Point, 2> ends{a, b};
    Item& item = Add(Kind::Dimension, ends);
    item.text = std::move(text);
    item.dx = offset;
}

std::vector<const SvgWriter::Layer*> SvgWriter::LegendLayers() const {
    std::vector<const Layer*> layers;
    for (const View& view : views_) {
        for (const Layer& layer : view.layers) {
            const bool known = std::any_of(layers.begin(), layers.end(), [&layer](const Layer* seen) {
                return seen->legend == layer.legend;
            });
            if (!layer.legend.empty() && !known) {
                layers.push_back(&layer);
            }
        }
    }
    return layers;
}

} // namespace Ostrel::App
