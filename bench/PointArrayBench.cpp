// Plan area and point containment of large outlines against Boost.Geometry's
// `area` and `within` on the same polygon: a star and a noisy circle of 10^3 to
// 10^6 vertices, counter-clockwise and open (the first point not repeated).
#include "ostrel/math/collection/PointArray.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <boost/geometry/geometries/point_xy.hpp>
#include <boost/geometry/geometries/polygon.hpp>

#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <random>
#include <utility>

namespace {

namespace bg = boost::geometry;
using BoostPoint = bg::model::d2::point_xy<double>;
using BoostPolygon = bg::model::polygon<BoostPoint, false, false>; // counter-clockwise, open

using Ostrel::Math::Point;
using Ostrel::Math::PointArray;

struct Outline {
    PointArray ours;
    BoostPolygon boost;
    Point inside;
    Point outside;
};

// A star (`noisy` false) alternates radii 1000 and 400; a noisy circle has
// radius 1000 ± 5 at random. Both are centred at (5000, 3000).
Outline Make(std::size_t count, bool noisy) {
    Outline o;
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> noise(-5.0, 5.0);
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        const double radius = noisy ? 1000.0 + noise(random) : (i % 2 == 0 ? 1000.0 : 400.0);
        const Point p(5000.0 + radius * std::cos(angle), 3000.0 + radius * std::sin(angle), 0.0);
        o.ours.Add(p);
        bg::append(o.boost.outer(), BoostPoint(p.X, p.Y));
    }
    o.inside = Point(5000.0 + 123.4, 3000.0 - 56.7, 0.0);
    o.outside = Point(5000.0 + 990.0, 3000.0 + 990.0, 0.0);
    return o;
}

const Outline& Cached(std::size_t count, bool noisy) {
    static std::map<std::pair<std::size_t, bool>, Outline> cache;
    auto [it, added] = cache.try_emplace({count, noisy});
    if (added) {
        it->second = Make(count, noisy);
    }
    return it->second;
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {1000, 10000, 100000, 1000000}) {
        b->Arg(n);
    }
}

template <bool Noisy>
void BM_AreaXY_Ostrel(benchmark::State& state) {
    const Outline& o = Cached(static_cast<std::size_t>(state.range(0)), Noisy);
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.ours.AreaXY());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <bool Noisy>
void BM_AreaXY_Boost(benchmark::State& state) {
    const Outline& o = Cached(static_cast<std::size_t>(state.range(0)), Noisy);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bg::area(o.boost));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <bool Noisy>
void BM_SpatialXY_Ostrel(benchmark::State& state) {
    const Outline& o = Cached(static_cast<std::size_t>(state.range(0)), Noisy);
    for (auto _ : state) {
        benchmark::DoNotOptimize(o.ours.SpatialXY(o.inside));
        benchmark::DoNotOptimize(o.ours.SpatialXY(o.outside));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

template <bool Noisy>
void BM_SpatialXY_BoostWithin(benchmark::State& state) {
    const Outline& o = Cached(static_cast<std::size_t>(state.range(0)), Noisy);
    const BoostPoint inside(o.inside.X, o.inside.Y);
    const BoostPoint outside(o.outside.X, o.outside.Y);
    for (auto _ : state) {
        benchmark::DoNotOptimize(bg::within(inside, o.boost));
        benchmark::DoNotOptimize(bg::within(outside, o.boost));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 2);
}

BENCHMARK_TEMPLATE(BM_AreaXY_Ostrel, false)->Name("AreaXY_Star_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_AreaXY_Boost, false)->Name("AreaXY_Star_Boost")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_AreaXY_Ostrel, true)->Name("AreaXY_NoisyCircle_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_AreaXY_Boost, true)->Name("AreaXY_NoisyCircle_Boost")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_SpatialXY_Ostrel, false)->Name("SpatialXY_Star_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_SpatialXY_BoostWithin, false)->Name("SpatialXY_Star_BoostWithin")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_SpatialXY_Ostrel, true)->Name("SpatialXY_NoisyCircle_Ostrel")->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_SpatialXY_BoostWithin, true)->Name("SpatialXY_NoisyCircle_BoostWithin")->Apply(Sizes);

} // namespace
