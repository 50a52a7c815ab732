// Plan polygons against their peers on the same outlines: a convex polygon, a
// star and a building-like orthogonal outline of 10^2 to 10^5 vertices.
//
// Offset: `Point2DArray::Expend(1.0)` against Clipper's `ClipperOffset` (mitred
// joins, closed polygon, 1 mm in micrometre units). The mitre limit is raised to
// 10 so that Clipper mitres every corner of these outlines as `Expend` does;
// Clipper also unites the offset outline into a clean polygon, which `Expend`
// does not do.
// Area and containment: `GetArea` and `Spatial(point)` against Boost.Geometry's
// `area` and `within` on the same polygon; a containment call tests one point
// inside and one outside the polygon but inside its bounding box.
#include "PolygonShapes.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cstddef>
#include <map>
#include <utility>

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint, false, false>; // counter-clockwise, open

using Ostrel::Bench::Point2D;
using Ostrel::Bench::Point2DArray;

enum class Shape { Convex, Star, Orthogonal };

struct Outline {
    Point2DArray ours;
    ClipperLib::Path clipper;
    BoostPolygon boost;
    Point2D inside;
    Point2D outside;
};

Outline Make(Shape shape, std::size_t count) {
    Outline o;
    if (shape == Shape::Orthogonal) {
        o.ours = Ostrel::Bench::Orthogonal(count);
        o.inside = Point2D(5.0, 1000.0);
        o.outside = Point2D(3.0, 2990.0); // above the first step, which is lowered
    } else {
        o.ours = shape == Shape::Convex ? Ostrel::Bench::Convex(count) : Ostrel::Bench::Star(count);
        const double radius = Ostrel::Bench::RadiusFor(count);
        o.inside = Point2D(0.1 * radius, 0.05 * radius);
        o.outside = Point2D(0.75 * radius, 0.75 * radius);
    }
    o.clipper = Ostrel::Bench::ToClipper(o.ours);
    for (const Point2D p : o.ours) {
        bg::append(o.boost.outer(), BoostPoint(p.X, p.Y));
    }
    return o;
}

const Outline& Cached(Shape shape, std::size_t count) {
    static std::map<std::pair<Shape, std::size_t>, Outline> cache;
    auto [it, added] = cache.try_emplace({shape, count});
    if (added) {
        it->second = Make(shape, count);
    }
    return it->second;
}

const Outline& Input(const benchmark::State& state, Shape shape) {
    return Cached(shape, static_cast<std::size_t>(state.range(0)));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {100, 1000, 10000, 100000}) {
        b->Arg(n);
    }
}

// Clipper's offset of the star and the orthogonal outline grows faster than
// linearly (56 s and 201 s a call at 10^5 vertices in a single run), so those
// stop at 10^4 to keep the whole program within minutes.
void SizesToTenThousand(benchmark::internal::Benchmark* b) {
    for (const int n : {100, 1000, 10000}) {
        b->Arg(n);
    }
}

template <Shape S>
void BM_Expend_Ostrel(benchmark::State& state) {
    const Outline& o = Input(state, S);
    std::size_t vertices = 0;
    for (auto _ : state) {
        const Point2DArray offset = o.ours.Expend(1.0);
        vertices = static_cast<std::size_t>(offset.Count());
        benchmark::DoNotOptimize(offset.begin());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["out"] = static_cast<double>(vertices);
}

template <Shape S>
void BM_Expend_Clipper(benchmark::State& state) {
    const Outline& o = Input(state, S);
    std::size_t vertices = 0;
    for (auto _ : state) {
        ClipperLib::ClipperOffset offset(10.0);
        offset.AddPath(o.clipper, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
        ClipperLib::Paths solution;
        offset.Execute(solution, Ostrel::Bench::ClipperScale);
        vertices = solution.empty() ? 0 : solution.front().size();
        benchmark::DoNotOptimize(solution.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["out"] = static_cast<double>(vertices);
}

template <Shape S>
void BM_Area_Ostrel(benchmark::State& state) {
    const Outline& o = Input(state, S);
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.ours.GetArea());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <Shape S>
void BM_Area_Boost(benchmark::State& state) {
    const Outline& o = Input(state, S);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bg::area(o.boost));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <Shape S>
void BM_Spatial_Ostrel(benchmark::State& state) {
    const Outline& o = Input(state, S);
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.ours.Spatial(o.inside));
        benchmark::DoNotOptimize(o.ours.Spatial(o.outside));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

template <Shape S>
void BM_Spatial_BoostWithin(benchmark::State& state) {
    const Outline& o = Input(state, S);
    const BoostPoint inside(o.inside.X, o.inside.Y);
    const BoostPoint outside(o.outside.X, o.outside.Y);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bg::within(inside, o.boost));
        benchmark::DoNotOptimize(bg::within(outside, o.boost));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK_TEMPLATE(BM_Expend_Ostrel, Shape::Convex)->Name("PolygonExpend_Convex_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Expend_Clipper, Shape::Convex)->Name("PolygonExpend_Convex_Clipper")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Expend_Ostrel, Shape::Star)->Name("PolygonExpend_Star_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Expend_Clipper, Shape::Star)
    ->Name("PolygonExpend_Star_Clipper")
    ->Apply(SizesToTenThousand);
BENCHMARK_TEMPLATE(BM_Expend_Ostrel, Shape::Orthogonal)
    ->Name("PolygonExpend_Orthogonal_Ostrel")
    ->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Expend_Clipper, Shape::Orthogonal)
    ->Name("PolygonExpend_Orthogonal_Clipper")
    ->Apply(SizesToTenThousand);

BENCHMARK_TEMPLATE(BM_Area_Ostrel, Shape::Convex)->Name("PolygonArea_Convex_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Area_Boost, Shape::Convex)->Name("PolygonArea_Convex_Boost")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Area_Ostrel, Shape::Star)->Name("PolygonArea_Star_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Area_Boost, Shape::Star)->Name("PolygonArea_Star_Boost")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Area_Ostrel, Shape::Orthogonal)->Name("PolygonArea_Orthogonal_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Area_Boost, Shape::Orthogonal)->Name("PolygonArea_Orthogonal_Boost")->Apply(Sizes);

BENCHMARK_TEMPLATE(BM_Spatial_Ostrel, Shape::Convex)->Name("PolygonSpatial_Convex_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Spatial_BoostWithin, Shape::Convex)
    ->Name("PolygonSpatial_Convex_BoostWithin")
    ->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Spatial_Ostrel, Shape::Star)->Name("PolygonSpatial_Star_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Spatial_BoostWithin, Shape::Star)
    ->Name("PolygonSpatial_Star_BoostWithin")
    ->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Spatial_Ostrel, Shape::Orthogonal)
    ->Name("PolygonSpatial_Orthogonal_Ostrel")
    ->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_Spatial_BoostWithin, Shape::Orthogonal)
    ->Name("PolygonSpatial_Orthogonal_BoostWithin")
    ->Apply(Sizes);

} // namespace
