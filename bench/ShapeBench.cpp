// Shapes against CGAL, side by side on the same generated input:
// - box recognition: `Box::TryCreateBoxFrom8Vertex` against CGAL's `oriented_bounding_box` (Optimal
//   bounding box package, Epick, eight-point output) on 10^4 random boxes (random orientation, sizes
//   100–3000 mm, one box in four with two equal sizes), each given as its eight corners; the counter
//   `same` counts the results whose volume matches the box's to 1e-6 relative;
// - minimum rectangle: `Point2DArray::GetVectorForMinumumRectangle` then `GetRectangleIncludeVector`
//   against `convex_hull_2` + `min_rectangle_2`, on a turned rectangle's outline sampled with 10^3 to
//   10^5 vertices; the counter `areaError` is the relative area difference;
// - containment: `Triangle::Contains` and `Rectangle::Contains` against Epick's exact
//   `Triangle_3::has_on` on 4096 points in the plane of a level triangle (half inside).
#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/shape/Triangle.h"
#include "ostrel/math/vector/Matrix.h"

#include <benchmark/benchmark.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_2.h>
#include <CGAL/convex_hull_2.h>
#include <CGAL/min_quadrilateral_2.h>
#include <CGAL/optimal_bounding_box.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Ostrel::Math::Box;
using Ostrel::Math::Matrix;
using Ostrel::Math::Point;
using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Rectangle;
using Ostrel::Math::Triangle;
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

// A box together with its shuffled corners: the corners are the input, the box is the reference
// the result is checked against.
struct BoxCase {
    Box box;
    std::array<Point, 8> corners;
};

const std::vector<BoxCase>& Boxes() {
    static const std::vector<BoxCase> boxes = [] {
        std::mt19937 random(11);
        std::uniform_real_distribution<double> size(100.0, 3000.0);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        std::uniform_real_distribution<double> angle(0.0, 360.0);
        std::vector<BoxCase> result;
        for (int i = 0; i < 10000; ++i) {
            const double w = size(random);
            // Every fourth box repeats w as h, giving 2500 of the 10000 boxes two equal sizes,
            // where the sizes alone can't tell two of the axes apart.
            const double h = i % 4 == 0 ? w : size(random);
            Box box(Point(unit(random), unit(random), unit(random)) * 1e5, Point::ZVector, Point::XVector, w,
                    h, size(random));
            Point axis(unit(random), unit(random), unit(random));
            // A very short random vector has a poorly defined direction, and a zero one can't be
            // normalised, so anything under 0.1 is replaced by the Z axis.
            if (axis.Length() < 0.1) {
                axis = Point::ZVector;
            }
            box.Rotate(Matrix::RotationV(axis.UnitVector(), angle(random)));
            BoxCase c{box, {}};
            for (int k = 0; k < 8; ++k) {
                // Steps of 5 modulo 8 visit the corners as 0, 5, 2, 7, 4, 1, 6, 3. As 5 and 8
                // share no factor, each corner appears exactly once, but not in the order Edge
                // numbers them. The corners are read after the rotation, so they match the stored
                // box.
                c.corners[static_cast<std::size_t>(k)] = box.Edge((k * 5) % 8);
            }
            result.push_back(c);
        }
        return result;
    }();
    return boxes;
}

double Volume(const Box& box) {
    return box.Width * box.Height * box.Depth;
}

void BM_BoxFrom8Vertex_Ostrel(benchmark::State& state) {
    const auto& boxes = Boxes();
    int same = 0;
    for (auto _ : state) {
        // Reset on each iteration, so the counter reports one pass over the boxes however many
        // iterations the library chooses.
        same = 0;
        for (const BoxCase& c : boxes) {
            Box found;
            const bool ok = Box::TryCreateBoxFrom8Vertex(c.corners, found);
            // IsSameBox runs only when recognition succeeded. This check compares the boxes
            // themselves, whereas the CGAL benchmark below compares volumes, and its cost is part
            // of the timing.
            same += ok && found.IsSameBox(c.box) ? 1 : 0;
            benchmark::DoNotOptimize(found);
        }
    }
    state.counters["same"] = same;
}

void BM_BoxFrom8Vertex_CGAL(benchmark::State& state) {
    const auto& boxes = Boxes();
    // The corners are converted to CGAL points before the loop, so the conversion isn't timed.
    std::vector<std::vector<Kernel::Point_3>> inputs;
    for (const BoxCase& c : boxes) {
        std::vector<Kernel::Point_3> points;
        for (const Point p : c.corners) {
            points.emplace_back(p.X, p.Y, p.Z);
        }
        inputs.push_back(points);
    }
    int same = 0;
    for (auto _ : state) {
        same = 0;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            std::array<Kernel::Point_3, 8> obb;
            // With use_convex_hull the optimiser works on the hull of the points, and building
            // that hull is part of the timed call.
            CGAL::oriented_bounding_box(inputs[i], obb, CGAL::parameters::use_convex_hull(true));
            // make_hexahedron order: 0-1, 0-3 and 0-5 are the three edges at corner 0.
            const double volume = std::sqrt(CGAL::squared_distance(obb[0], obb[1])) *
                                  std::sqrt(CGAL::squared_distance(obb[0], obb[3])) *
                                  std::sqrt(CGAL::squared_distance(obb[0], obb[5]));
            // Comparing volumes makes the order of corners and axes in the result irrelevant. The
            // tolerance is relative: a box of 1000 mm sides may differ by about 1000 mm³ out of
            // 10^9.
            same += std::abs(volume / Volume(boxes[i].box) - 1.0) < 1e-6 ? 1 : 0;
            benchmark::DoNotOptimize(obb);
        }
    }
    state.counters["same"] = same;
}

// A 6000 × 2500 rectangle turned by 23°, its outline sampled by about n vertices, counter-clockwise,
// starting mid-side.
std::vector<Point2D> Outline(std::size_t n) {
    // The turn keeps all sides off the coordinate axes, so an axis-aligned bounding rectangle
    // would not give the right answer.
    const double c = std::cos(23.0 * std::numbers::pi / 180.0);
    const double s = std::sin(23.0 * std::numbers::pi / 180.0);
    const std::array<Point2D, 4> corners = {Point2D(3000, -1250), Point2D(3000, 1250), Point2D(-3000, 1250),
                                            Point2D(-3000, -1250)};
    std::vector<Point2D> points;
    // Each side yields perSide samples plus its end corner, so n = 1000 gives 4 * (250 + 1) = 1004
    // points. Below n = 4 just the corners remain.
    const std::size_t perSide = n / 4;
    for (std::size_t side = 0; side < 4; ++side) {
        const Point2D a = corners[side];
        const Point2D b = corners[(side + 1) % 4];
        for (std::size_t k = 0; k < perSide; ++k) {
            // The half step keeps samples off the corners. With 250 per side, the first side of
            // 2500 mm is sampled every 10 mm from y = -1245, before the turn and shift.
            const double t = (static_cast<double>(k) + 0.5) / static_cast<double>(perSide);
            const double x = a.X + (b.X - a.X) * t;
            const double y = a.Y + (b.Y - a.Y) * t;
            points.emplace_back(x * c - y * s + 1e5, x * s + y * c + 2e5);
        }
        const double x = b.X;
        const double y = b.Y;
        // The true corner must be in the outline: without the four corners the enclosing rectangle
        // could fall short of 6000 by 2500, and areaError would measure the sampling instead of
        // the algorithm.
        points.emplace_back(x * c - y * s + 1e5, x * s + y * c + 2e5);
    }
    return points;
}

// Reference for both areaError counters; it must follow the corners in Outline if those change.
constexpr double OutlineArea = 6000.0 * 2500.0;

void BM_MinimumRectangle_Ostrel(benchmark::State& state) {
    const std::vector<Point2D> outline = Outline(static_cast<std::size_t>(state.range(0)));
    const Point2DArray points{std::span<const Point2D>(outline)};
    double area = 0.0;
    for (auto _ : state) {
        Point2D x, y;
        // This call fills x and y, which the next one takes as the directions of the rectangle, so
        // both steps are timed as one operation.
        points.GetVectorForMinumumRectangle(x, y);
        const Rectangle r = points.GetRectangleIncludeVector(x, y);
        area = r.AreaSize();
        benchmark::DoNotOptimize(area);
    }
    // Relative error of the last iteration's area: a result of 15000015 instead of 15000000 would
    // show as 1e-6.
    state.counters["areaError"] = std::abs(area / OutlineArea - 1.0);
}

void BM_MinimumRectangle_CGAL(benchmark::State& state) {
    const std::vector<Point2D> outline = Outline(static_cast<std::size_t>(state.range(0)));
    std::vector<Kernel::Point_2> points;
    for (const Point2D p : outline) {
        points.emplace_back(p.X, p.Y);
    }
    double area = 0.0;
    for (auto _ : state) {
        // Hull and rectangle are new in each iteration because back_inserter appends; reused
        // containers would keep the previous result. The hull is timed too, since min_rectangle_2
        // requires a convex counter-clockwise polygon, which convex_hull_2 delivers.
        std::vector<Kernel::Point_2> hull;
        CGAL::convex_hull_2(points.begin(), points.end(), std::back_inserter(hull));
        CGAL::Polygon_2<Kernel> rectangle;
        CGAL::min_rectangle_2(hull.begin(), hull.end(), std::back_inserter(rectangle));
        // The area of a CGAL polygon is signed by its orientation, hence the absolute value.
        area = std::abs(rectangle.area());
        benchmark::DoNotOptimize(area);
    }
    state.counters["areaError"] = std::abs(area / OutlineArea - 1.0);
}

// Points of the level triangle's plane, half of them inside it.
std::vector<Point> PlanePoints() {
    std::mt19937 random(3);
    // The square has 4000 mm sides and the triangle covers 3.75 of its 16 million mm², so about 23
    // % of the points, some 960, are expected inside it. Z is exactly 0, which the exact has_on
    // test needs to accept a point at all.
    std::uniform_real_distribution<double> coordinate(-500.0, 3500.0);
    std::vector<Point> points;
    for (int i = 0; i < 4096; ++i) {
        points.emplace_back(coordinate(random), coordinate(random), 0.0);
    }
    return points;
}

// Shared by both triangle benchmarks, so their inside counters can be compared. All three corners
// keep Z = 0 to match PlanePoints.
const Point A(0, 0, 0), B(3000, 0, 0), C(1000, 2500, 0);

void BM_TriangleContains_Ostrel(benchmark::State& state) {
    const std::vector<Point> points = PlanePoints();
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const Point p : points) {
            // The corners are passed anew for each point, so any preparation Contains does is paid
            // per point.
            inside += Triangle::Contains(A, B, C, p) ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

void BM_RectangleContains_Ostrel(benchmark::State& state) {
    const std::vector<Point> points = PlanePoints();
    // The rectangle's in-plane direction is the diagonal of X and Y, so its sides aren't parallel
    // to the axes. It covers a different region from the triangle, so this inside counter isn't
    // meant to match the other two.
    const Rectangle rect(Point(1500, 1500, 0), Point::ZVector, Point(1, 1, 0).UnitVector(), 3000, 1500);
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const Point p : points) {
            inside += rect.Contains(p) ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

void BM_TriangleContains_CGAL(benchmark::State& state) {
    const std::vector<Point> points = PlanePoints();
    // Triangle and points are converted before the loop, leaving only the has_on calls in the
    // timing.
    const Kernel::Triangle_3 triangle(Kernel::Point_3(A.X, A.Y, A.Z), Kernel::Point_3(B.X, B.Y, B.Z),
                                      Kernel::Point_3(C.X, C.Y, C.Z));
    std::vector<Kernel::Point_3> cgalPoints;
    for (const Point p : points) {
        cgalPoints.emplace_back(p.X, p.Y, p.Z);
    }
    int inside = 0;
    for (auto _ : state) {
        inside = 0;
        for (const Kernel::Point_3& p : cgalPoints) {
            inside += triangle.has_on(p) ? 1 : 0;
        }
        benchmark::DoNotOptimize(inside);
    }
    state.counters["inside"] = inside;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(points.size()));
}

} // namespace

BENCHMARK(BM_BoxFrom8Vertex_Ostrel)->Unit(benchmark::kMillisecond);
// One iteration already solves all 10000 boxes, so the count is fixed at 1 instead of letting the
// library repeat it.
BENCHMARK(BM_BoxFrom8Vertex_CGAL)->Unit(benchmark::kMillisecond)->Iterations(1);
// The arguments are the requested vertex counts; Outline adds the four corners, so the runs use
// 1004, 10004 and 100004 points, the same for both libraries.
BENCHMARK(BM_MinimumRectangle_Ostrel)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimumRectangle_CGAL)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriangleContains_Ostrel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectangleContains_Ostrel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriangleContains_CGAL)->Unit(benchmark::kMicrosecond);
