// Shape recognition and window classification (no peer library does these jobs):
// - recognition of 10^4 outlines per kind: rectangles with corners rounded by three chords, turned
//   and moved (16 vertices); H-sections with web fillets of four chords (28 vertices); trapezoids
//   (4); regular 24-gons (circles). The counter `found` counts the outlines recognised;
// - growth with outline size: a rounded rectangle and a regular polygon of 16 to 10^4 vertices;
// - window classification (`Contains3D`) of 10^5 mixed points, segments, circles and rectangles
//   against one turned window; the counter `inside` counts the shapes found inside.
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/curve/Line.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/ShapeOfHType.h"
#include "ostrel/math/shape/Trapezoid.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <variant>
#include <vector>

namespace {

using namespace Ostrel::Math;

constexpr int OutlineCount = 10000;

struct Corner {
    double X, Y, Radius;
};

// The closed outline through `corners`, each rounded by its radius with `chords` chords, turned by
// `degrees` and moved by (dx, dy).
Point2DArray Build(const std::vector<Corner>& corners, int chords, double degrees, double dx, double dy) {
    const std::size_t n = corners.size();
    const double a = degrees * std::numbers::pi / 180.0;
    Point2DArray result;
    const auto add = [&](Point2D p) {
        result.Add(
            Point2D(p.X * std::cos(a) - p.Y * std::sin(a) + dx, p.X * std::sin(a) + p.Y * std::cos(a) + dy));
    };
    for (std::size_t i = 0; i < n; ++i) {
        const Corner& c = corners[i];
        const Point2D corner(c.X, c.Y);
        if (c.Radius <= 0.0) {
            add(corner);
            continue;
        }
        const Point2D in =
            (corner - Point2D(corners[(i + n - 1) % n].X, corners[(i + n - 1) % n].Y)).UnitVector();
        const Point2D out = (Point2D(corners[(i + 1) % n].X, corners[(i + 1) % n].Y) - corner).UnitVector();
        const Point2D centre = corner - in * c.Radius + out * c.Radius;
        for (int k = 0; k <= chords; ++k) {
            const double phi = std::numbers::pi / 2.0 * k / chords;
            add(centre - out * (c.Radius * std::cos(phi)) + in * (c.Radius * std::sin(phi)));
        }
    }
    return result;
}

Point2DArray RoundedRectangle(double w, double h, double r, int chords, double degrees, double dx,
                              double dy) {
    return Build({{-w / 2, -h / 2, r}, {w / 2, -h / 2, r}, {w / 2, h / 2, r}, {-w / 2, h / 2, r}}, chords,
                 degrees, dx, dy);
}

Point2DArray Section(double b, double h, double r, double degrees, double dx, double dy) {
    const double x = b / 2, y = h / 2, f = b * 0.03, t = y - h * 0.06;
    return Build({{-x, -y, 0},
                  {x, -y, 0},
                  {x, -t, 0},
                  {f, -t, r},
                  {f, t, r},
                  {x, t, 0},
                  {x, y, 0},
                  {-x, y, 0},
                  {-x, t, 0},
                  {-f, t, r},
                  {-f, -t, r},
                  {-x, -t, 0}},
                 4, degrees, dx, dy);
}

Point2DArray RegularPolygon(int n, double radius, double dx, double dy) {
    Point2DArray result;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * std::numbers::pi * i / n;
        result.Add(Point2D(dx + radius * std::cos(a), dy + radius * std::sin(a)));
    }
    return result;
}

enum class Kind { Rectangle, Section, Trapezoid, Circle };

const std::vector<Point2DArray>& Outlines(Kind kind) {
    static const auto make = [](Kind k) {
        std::mt19937 random(16 + static_cast<int>(k));
        std::uniform_real_distribution<double> unit(0.0, 1.0);
        std::vector<Point2DArray> list;
        for (int i = 0; i < OutlineCount; ++i) {
            const double w = 100 + unit(random) * 2000;
            const double h = 100 + unit(random) * 2000;
            const double dx = unit(random) * 1e5;
            const double dy = unit(random) * 1e5;
            switch (k) {
            case Kind::Rectangle:
                list.push_back(RoundedRectangle(w, h, std::min(w, h) * 0.1, 3, unit(random) * 360, dx, dy));
                break;
            case Kind::Section:
                list.push_back(Section(w, h, std::min(w, h) * 0.02, unit(random) * 360, dx, dy));
                break;
            case Kind::Trapezoid:
                list.push_back(
                    Point2DArray{{dx, dy}, {dx + w, dy}, {dx + w * 0.7, dy + h}, {dx + w * 0.2, dy + h}});
                break;
            case Kind::Circle:
                list.push_back(RegularPolygon(24, w, dx, dy));
                break;
            }
        }
        return list;
    };
    static const std::vector<Point2DArray> lists[4] = {make(Kind::Rectangle), make(Kind::Section),
                                                       make(Kind::Trapezoid), make(Kind::Circle)};
    return lists[static_cast<int>(kind)];
}

template <Kind K>
void BM_Recognise(benchmark::State& state) {
    const auto& outlines = Outlines(K);
    int found = 0;
    for (auto _ : state) {
        found = 0;
        for (const Point2DArray& outline : outlines) {
            bool ok = false;
            if constexpr (K == Kind::Rectangle) {
                Rectangle r;
                ok = outline.TryGetRectangle(r);
            } else if constexpr (K == Kind::Section) {
                ShapeOfHType s;
                ok = outline.TryGetShapeOfHType(s);
            } else if constexpr (K == Kind::Trapezoid) {
                Trapezoid t;
                ok = outline.TryGetTrapezoid(t);
            } else {
                Circle c;
                ok = outline.TryGetCircle(c);
            }
            found += ok ? 1 : 0;
        }
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = found;
    state.SetItemsProcessed(state.iterations() * OutlineCount);
}
BENCHMARK(BM_Recognise<Kind::Rectangle>)->Name("Recognition/Rectangle")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recognise<Kind::Section>)->Name("Recognition/ShapeOfHType")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recognise<Kind::Trapezoid>)->Name("Recognition/Trapezoid")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Recognise<Kind::Circle>)->Name("Recognition/Circle")->Unit(benchmark::kMillisecond);

void BM_RectangleBySize(benchmark::State& state) {
    const int chords = std::max(1, static_cast<int>(state.range(0)) / 4 - 1);
    const Point2DArray outline = RoundedRectangle(3000, 2000, 300, chords, 17, 5e4, 5e4);
    bool ok = false;
    for (auto _ : state) {
        Rectangle r;
        ok = outline.TryGetRectangle(r);
        benchmark::DoNotOptimize(r);
    }
    state.counters["found"] = ok ? 1 : 0;
    state.counters["vertices"] = outline.Count();
    state.SetComplexityN(outline.Count());
}
BENCHMARK(BM_RectangleBySize)
    ->Name("Recognition/RectangleBySize")
    ->RangeMultiplier(10)
    ->Range(16, 10000)
    ->Complexity();

void BM_CircleBySize(benchmark::State& state) {
    const Point2DArray outline = RegularPolygon(static_cast<int>(state.range(0)), 1000, 5e4, 5e4);
    bool ok = false;
    for (auto _ : state) {
        Circle c;
        ok = outline.TryGetCircle(c);
        benchmark::DoNotOptimize(c);
    }
    state.counters["found"] = ok ? 1 : 0;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CircleBySize)
    ->Name("Recognition/CircleBySize")
    ->RangeMultiplier(10)
    ->Range(16, 10000)
    ->Complexity();

using Shape = std::variant<Point, Line, Circle, Rectangle>;

void BM_WindowClassify(benchmark::State& state) {
    std::mt19937 random(1616);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<Shape> shapes;
    for (int i = 0; i < 100000; ++i) {
        const Point p(unit(random) * 2000, unit(random) * 2000, unit(random) * 10);
        switch (i % 4) {
        case 0:
            shapes.emplace_back(p);
            break;
        case 1:
            shapes.emplace_back(Line(p, p + Point(unit(random) * 300, unit(random) * 300, 0)));
            break;
        case 2:
            shapes.emplace_back(Circle(p, Point::ZVector, Point::XVector, 20 + 100 * std::abs(unit(random))));
            break;
        default:
            shapes.emplace_back(Rectangle(p, Point::ZVector, Point::XVector, 50, 80));
            break;
        }
    }
    const Rectangle window(Point(100, 50, 0), Point::ZVector, Point(1, 0.3, 0).UnitVector(), 1500, 900);
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const Shape& shape : shapes) {
            const auto r = std::visit([&](const auto& s) { return window.Contains3D(s); }, shape);
            inside += r == Rectangle::ContainsRes::InSide ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
    state.SetItemsProcessed(state.iterations() * static_cast<long>(shapes.size()));
}
BENCHMARK(BM_WindowClassify)->Name("Window/Contains3D")->Unit(benchmark::kMillisecond);

} // namespace
