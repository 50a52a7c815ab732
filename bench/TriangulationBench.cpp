// Polygon triangulation: `Point2DArray::DivideTriangle` (ear clipping) against
// GEOS's constrained Delaunay triangulation of a polygon
// (`GEOSConstrainedDelaunayTriangulation_r`, triangles inside the polygon) and
// CGAL's `Constrained_Delaunay_triangulation_2` (exact predicates, the outline
// inserted as one closed constraint, faces inside it marked by a flood fill from
// the outside). The same counter-clockwise outlines for all three, coordinates
// rounded to 0.001: a convex polygon, a star, a comb and a building-like
// orthogonal outline, 10^2 to 3·10^4 vertices. Each call reports the triangles it
// made, so the counts can be compared (n − 2 for all three where the outline is
// free of straight runs).
#include "ostrel/math/collection/Point2DArray.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace {

using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;

enum class Shape { Convex, Star, Comb, Building };

Point2D RoundedPoint(double x, double y) {
    Point2D p(x, y);
    p.Round();
    return p;
}

// About `n` vertices of the chosen outline, counter-clockwise, no vertex repeated.
std::vector<Point2D> MakeOutline(Shape shape, std::size_t n) {
    std::vector<Point2D> pts;
    const double turn = 2.0 * std::numbers::pi / static_cast<double>(n);
    switch (shape) {
    case Shape::Convex:
        for (std::size_t k = 0; k < n; ++k) {
            pts.push_back(RoundedPoint(1e5 * std::cos(turn * k), 1e5 * std::sin(turn * k)));
        }
        break;
    case Shape::Star:
        for (std::size_t k = 0; k < n; ++k) {
            const double r = k % 2 == 0 ? 20000.0 : 16000.0;
            pts.push_back(RoundedPoint(r * std::cos(turn * k), r * std::sin(turn * k)));
        }
        break;
    case Shape::Comb: {
        std::mt19937 random(5);
        std::uniform_real_distribution<double> height(500.0, 4000.0);
        const std::size_t teeth = (n - 4) / 4;
        const double width = 200.0 * static_cast<double>(teeth);
        pts = {{0.0, 0.0}, {width, 0.0}, {width, 500.0}};
        for (std::size_t j = teeth; j-- > 0;) {
            const double x = 200.0 * static_cast<double>(j);
            const double top = 500.0 + height(random);
            pts.push_back(RoundedPoint(x + 140.0, 500.0));
            pts.push_back(RoundedPoint(x + 140.0, top));
            pts.push_back(RoundedPoint(x + 40.0, top));
            pts.push_back(RoundedPoint(x + 40.0, 500.0));
        }
        pts.emplace_back(0.0, 500.0);
        break;
    }
    case Shape::Building: {
        // Bays of random widths with recesses of random depths top and bottom,
        // rotated by 30° as a drawing's grid often is.
        std::mt19937 random(7);
        std::uniform_int_distribution<int> bay(1, 8);
        std::uniform_int_distribution<int> depth(0, 4);
        const std::size_t columns = n / 4;
        std::vector<Point2D> bottom;
        std::vector<Point2D> top;
        double x = 0.0;
        for (std::size_t j = 0; j < columns; ++j) {
            const double next = x + 900.0 * bay(random);
            const double b = 1500.0 * depth(random) + 10.0 * (j % 2);
            const double t = 20000.0 - 1500.0 * depth(random) - 10.0 * (j % 2);
            bottom.insert(bottom.end(), {{x, b}, {next, b}});
            top.insert(top.end(), {{x, t}, {next, t}});
            x = next;
        }
        pts = bottom;
        pts.insert(pts.end(), top.rbegin(), top.rend());
        for (Point2D& p : pts) {
            p.Rotate(30.0);
            p.Round();
        }
        break;
    }
    }
    return pts;
}

const std::vector<Point2D>& Outline(Shape shape, std::size_t n) {
    static std::map<std::pair<Shape, std::size_t>, std::vector<Point2D>> cache;
    auto [it, added] = cache.try_emplace({shape, n});
    if (added) {
        it->second = MakeOutline(shape, n);
    }
    return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {100, 1000, 10000, 30000}) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMicrosecond);
}

template <Shape S>
void BM_Ostrel(benchmark::State& state) {
    const std::vector<Point2D>& pts = Outline(S, static_cast<std::size_t>(state.range(0)));
    const Point2DArray polygon{std::span<const Point2D>(pts)};
    std::size_t triangles = 0;
    for (auto _ : state) {
        const std::vector<std::int16_t> result = polygon.DivideTriangle();
        triangles = result.size() / 3;
        benchmark::DoNotOptimize(result.data());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

template <Shape S>
void BM_Geos(benchmark::State& state) {
    const std::vector<Point2D>& pts = Outline(S, static_cast<std::size_t>(state.range(0)));
    GEOSContextHandle_t context = GEOS_init_r();
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context, static_cast<unsigned>(pts.size() + 1), 2);
    for (std::size_t k = 0; k <= pts.size(); ++k) {
        const Point2D p = pts[k % pts.size()];
        GEOSCoordSeq_setXY_r(context, sequence, static_cast<unsigned>(k), p.X, p.Y);
    }
    GEOSGeometry* polygon =
        GEOSGeom_createPolygon_r(context, GEOSGeom_createLinearRing_r(context, sequence), nullptr, 0);
    std::size_t triangles = 0;
    for (auto _ : state) {
        GEOSGeometry* result = GEOSConstrainedDelaunayTriangulation_r(context, polygon);
        triangles = static_cast<std::size_t>(GEOSGetNumGeometries_r(context, result));
        GEOSGeom_destroy_r(context, result);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    GEOSGeom_destroy_r(context, polygon);
    GEOS_finish_r(context);
}

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_2<Kernel>;
using FaceBase =
    CGAL::Constrained_triangulation_face_base_2<Kernel,
                                                CGAL::Triangulation_face_base_with_info_2<int, Kernel>>;
using Tds = CGAL::Triangulation_data_structure_2<VertexBase, FaceBase>;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, Tds, CGAL::Exact_predicates_tag>;

// Triangulates the outline and counts the faces inside it: a flood fill from the
// infinite face that flips inside/outside at every constrained edge.
std::size_t CgalTriangulate(const std::vector<Kernel::Point_2>& outline) {
    Cdt cdt;
    cdt.insert_constraint(outline.begin(), outline.end(), true);
    for (auto f = cdt.all_faces_begin(); f != cdt.all_faces_end(); ++f) {
        f->info() = -1;
    }
    std::size_t inside = 0;
    std::vector<std::pair<Cdt::Face_handle, int>> stack{{cdt.infinite_face(), 0}};
    while (!stack.empty()) {
        auto [face, depth] = stack.back();
        stack.pop_back();
        if (face->info() != -1) {
            continue;
        }
        face->info() = depth;
        if (depth % 2 == 1) {
            ++inside;
        }
        for (int i = 0; i < 3; ++i) {
            const Cdt::Face_handle next = face->neighbor(i);
            if (next->info() == -1) {
                stack.emplace_back(next, face->is_constrained(i) ? depth + 1 : depth);
            }
        }
    }
    return inside;
}

template <Shape S>
void BM_Cgal(benchmark::State& state) {
    const std::vector<Point2D>& pts = Outline(S, static_cast<std::size_t>(state.range(0)));
    std::vector<Kernel::Point_2> outline;
    for (const Point2D p : pts) {
        outline.emplace_back(p.X, p.Y);
    }
    std::size_t triangles = 0;
    for (auto _ : state) {
        triangles = CgalTriangulate(outline);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}

BENCHMARK_TEMPLATE(BM_Ostrel, Shape::Convex)->Name("Triangulate_Convex_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Geos, Shape::Convex)->Name("Triangulate_Convex_Geos")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Cgal, Shape::Convex)->Name("Triangulate_Convex_Cgal")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Ostrel, Shape::Star)->Name("Triangulate_Star_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Geos, Shape::Star)->Name("Triangulate_Star_Geos")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Cgal, Shape::Star)->Name("Triangulate_Star_Cgal")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Ostrel, Shape::Comb)->Name("Triangulate_Comb_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Geos, Shape::Comb)->Name("Triangulate_Comb_Geos")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Cgal, Shape::Comb)->Name("Triangulate_Comb_Cgal")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Ostrel, Shape::Building)->Name("Triangulate_Building_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Geos, Shape::Building)->Name("Triangulate_Building_Geos")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Cgal, Shape::Building)->Name("Triangulate_Building_Cgal")->Apply(Sizes);

} // namespace
