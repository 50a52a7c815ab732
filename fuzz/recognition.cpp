// Fuzzes shape recognition and the selection window on random outlines and on rectangles and
// H-sections with perturbed vertices: nothing may crash or hang, and every success must fit its
// outline, where its coordinates are moderate (no vertex outside the shape, every side of the shape on the
// outline, a trapezoid's corners the outline's, a circle through every vertex). A segment's window answer is
// the same with and without a points list.
#include "FuzzInput.h"
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

using namespace Ostrel::Math;
using Ostrel::Fuzz::CoordinateReader;

constexpr double Slack = 0.0021; // twice the tolerance, and a hair for rounding

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

double DistanceToRing(Point2D p, const std::vector<Point2D>& ring) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Point2D a = ring[i];
        const Point2D ab = ring[(i + 1) % ring.size()] - a;
        const double t = std::clamp(Point2D::Dot(p - a, ab) / ab.LengthSq(), 0.0, 1.0);
        best = std::min(best, p.Distance(a + ab * t));
    }
    return best;
}

template <std::size_t N>
std::vector<Point2D> Plan(const std::array<Point, N>& corners) {
    std::vector<Point2D> result;
    for (const Point p : corners) {
        result.emplace_back(p.X, p.Y);
    }
    return result;
}

// Every side of the shape lies on the input; every input vertex lies in the shape's extent
// (`grow` widens it for the fillets an H-section may carry outside its sharp outline).
void CheckFits(const std::vector<Point2D>& shape, const Point2DArray& input, double grow) {
    const std::vector<Point2D> in = input.ToArray();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        Check(DistanceToRing((shape[i] + shape[(i + 1) % shape.size()]) / 2.0, in) < Slack);
    }
    const Point2DArray region(shape);
    for (const Point2D p : in) {
        Check(region.AlternateContains(p) || DistanceToRing(p, shape) < Slack + grow);
    }
}

Point2DArray Outline(CoordinateReader& in) {
    Point2DArray outline;
    const int mode = in.Byte() % 3;
    if (mode == 0) {
        const int count = 3 + in.Byte() % 40;
        for (int i = 0; i < count; ++i) {
            const double x = in.Coordinate();
            outline.Add(Point2D(x, in.Coordinate()));
        }
        return outline;
    }
    // A rectangle or an H about a moved centre, some vertices nudged.
    const double w = 10.0 + in.Byte() * 4.0;
    const double h = 10.0 + in.Byte() * 4.0;
    const double cx = in.Coordinate();
    const double cy = in.Coordinate();
    std::vector<Point2D> corners;
    if (mode == 1) {
        corners = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    } else {
        const double f = w * 0.03;
        const double t = h / 2 - h * 0.08;
        corners = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, -t}, {f, -t}, {f, t},   {w / 2, t},
                   {w / 2, h / 2},   {-w / 2, h / 2}, {-w / 2, t}, {-f, t}, {-f, -t}, {-w / 2, -t}};
    }
    for (const Point2D c : corners) {
        outline.Add(Point2D(c.X + cx, c.Y + cy));
    }
    const int nudges = in.Byte() % 4;
    for (int i = 0; i < nudges && outline.Count() > 0; ++i) {
        const int k = in.Byte() % outline.Count();
        const double dx = (in.Byte() - 128) * 0.0001;
        const double dy = (in.Byte() - 128) * 0.0001;
        outline[k] += Point2D(dx, dy);
    }
    return outline;
}

// Coordinates whose spacing of doubles stays far below the tolerance, where a fit within it can be
// checked at all (at 10^13 neighbouring doubles are 0.002 apart).
bool Moderate(const Point2DArray& outline) {
    return std::ranges::all_of(outline,
                               [](Point2D p) { return std::abs(p.X) <= 1e9 && std::abs(p.Y) <= 1e9; });
}

void FuzzRecognition(const Point2DArray& outline) {
    if (!Moderate(outline)) {
        Rectangle r;
        ShapeOfHType h;
        Trapezoid t;
        Circle c;
        (void)outline.TryGetRectangle(r);
        (void)outline.TryGetShapeOfHType(h);
        (void)outline.TryGetTrapezoid(t);
        (void)outline.TryGetCircle(c);
        return;
    }
    Rectangle r;
    if (outline.TryGetRectangle(r)) {
        CheckFits(Plan(r.Edges()), outline, 0.0);
    }
    ShapeOfHType h;
    if (outline.TryGetShapeOfHType(h)) {
        // Fillets lie within the web's corners: at most the smaller clear span from the web face.
        CheckFits(Plan(h.Edges()), outline, std::min(h.Width - h.FlangeWidth, h.Height - 2 * h.FlangeHeight));
    }
    Trapezoid t;
    if (outline.TryGetTrapezoid(t)) {
        const std::vector<Point2D> corners = Plan(t.Edges());
        CheckFits(corners, outline, 0.0);
        for (const Point2D c : corners) {
            Check(std::ranges::any_of(outline, [&](Point2D p) { return p.Distance(c) < Slack * 1.5; }));
        }
    }
    Circle c;
    if (outline.TryGetCircle(c)) {
        for (const Point2D p : outline) {
            Check(std::abs(p.Distance(Point2D(c.Center.X, c.Center.Y)) - c.Radius) < Slack);
        }
    }
}

void FuzzWindow(CoordinateReader& in, const Point2DArray& outline) {
    const double x = in.Coordinate();
    const double y = in.Coordinate();
    const Rectangle window(Point(x, y, 0), Point::ZVector, Point::XVector, std::abs(in.Coordinate()),
                           std::abs(in.Coordinate()));
    PointArray polyline;
    for (int i = 0; i < outline.Count(); ++i) {
        polyline.Add(Point(outline[i].X, outline[i].Y, 0));
    }
    for (int i = 1; i < polyline.Count(); ++i) {
        const Line segment(polyline[i - 1], polyline[i]);
        PointArray points;
        Check(window.IntersectPlane(segment, &points) == window.ContainsPlane(segment));
        Check(points.Count() >= 2 && points.Count() <= 6);
    }
    PointArray copy = polyline;
    (void)window.ContainsPlane(polyline);
    (void)window.StretchShape(copy, Point(1, 1, 0));
    Check(copy.Count() == polyline.Count());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CoordinateReader in(data, size);
    const Point2DArray outline = Outline(in);
    FuzzRecognition(outline);
    FuzzWindow(in, outline);
    return 0;
}
