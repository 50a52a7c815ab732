// Arc division against hand-written loops, Boost.Geometry and GEOS at equal output:
// a full circle of radius 750 in the XY plane cut into 8, 64, 512 and 4096 segments,
// so n + 1 points with the start repeated at the end. Items per second is points
// per second.
//
// Ours is `Arc::Divide(int)`: one rotation about the normal applied step by step
// to the start radius, into a new `PointArray`. The loops produce the same points
// into a reserved `PointArray`: the naive one with a cos/sin pair per point, the
// other with the same rotation matrix applied inline (the floor for that scheme).
// Boost: `strategy::buffer::point_circle::apply` (cos/sin per point into a ring,
// 2D) and the whole `buffer` of a point with it; GEOS: `GEOSBuffer_r` of a point
// with n / 4 segments per quadrant, which yields a ring of the same n + 1 points.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/vector/Matrix.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

namespace bg = boost::geometry;
using Ostrel::Math::Arc;
using Ostrel::Math::Matrix;
using Ostrel::Math::Point;
using Ostrel::Math::PointArray;

constexpr double Radius = 750.0;

const Arc Circle(Point(1200.0, 800.0, 2530.0), Point::ZVector, Point::XVector, Radius, 0.0, 360.0);

void Report(benchmark::State& state, std::int64_t points) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * points);
    state.counters["points"] = static_cast<double>(points);
}

void Segments(benchmark::internal::Benchmark* b) {
    for (const int n : {8, 64, 512, 4096}) {
        b->Arg(n);
    }
}

// Times `divide(n)`, which returns the points as a new list; "deviation" is the
// largest distance of its points from those of `Arc::Divide`.
template <typename Divide>
void Run(benchmark::State& state, Divide divide) {
    const int n = static_cast<int>(state.range(0));
    const PointArray ours = Circle.Divide(n);
    const PointArray theirs = divide(n);
    double deviation = ours.Count() == theirs.Count() ? 0.0 : std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::min(ours.Count(), theirs.Count()); ++i) {
        deviation = std::max(deviation, ours[i].Distance(theirs[i]));
    }
    state.counters["deviation"] = deviation;
    int count = 0;
    for (auto _ : state) {
        const PointArray points = divide(n);
        count = points.Count();
        benchmark::DoNotOptimize(points[count - 1]);
    }
    Report(state, count);
}

PointArray NaiveCosSin(int n) {
    const Arc& arc = Circle;
    const Point y = arc.YVector();
    PointArray points(n + 1);
    const double step = arc.SweepAngle / n;
    for (int i = 0; i <= n; ++i) {
        const double a = (arc.StartAngle + step * i) * (std::numbers::pi / 180.0);
        points.Add(arc.Center + arc.Vector * (arc.Radius * std::cos(a)) + y * (arc.Radius * std::sin(a)));
    }
    return points;
}

PointArray RotationLoop(int n) {
    const Arc& arc = Circle;
    PointArray points(n + 1);
    const Matrix m = Matrix::RotationV(arc.Normal, arc.SweepAngle / n);
    const double a = arc.StartAngle * (std::numbers::pi / 180.0);
    Point r = arc.Vector * (arc.Radius * std::cos(a)) + arc.YVector() * (arc.Radius * std::sin(a));
    points.Add(arc.Center + r);
    for (int i = 0; i < n; ++i) {
        r = m.MultiplyTo(r);
        points.Add(arc.Center + r);
    }
    return points;
}

void BM_ArcDivide_Ostrel(benchmark::State& state) {
    Run(state, [](int n) { return Circle.Divide(n); });
}
BENCHMARK(BM_ArcDivide_Ostrel)->Apply(Segments);

void BM_ArcDivide_NaiveCosSin(benchmark::State& state) {
    Run(state, NaiveCosSin);
}
BENCHMARK(BM_ArcDivide_NaiveCosSin)->Apply(Segments);

void BM_ArcDivide_RotationLoop(benchmark::State& state) {
    Run(state, RotationLoop);
}
BENCHMARK(BM_ArcDivide_RotationLoop)->Apply(Segments);

using BoostPoint = bg::model::d2::point_xy<double>;
using BoostRing = bg::model::ring<BoostPoint>;
using BoostPolygons = bg::model::multi_polygon<bg::model::polygon<BoostPoint>>;

void BM_ArcDivide_BoostPointCircle(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bg::strategy::buffer::point_circle circle(n);
    const bg::strategy::buffer::distance_symmetric<double> distance(Radius);
    const BoostPoint centre(Circle.Center.X, Circle.Center.Y);
    std::size_t count = 0;
    for (auto _ : state) {
        BoostRing ring;
        ring.reserve(n + 1);
        circle.apply(centre, distance, ring);
        count = ring.size();
        benchmark::DoNotOptimize(ring.back());
    }
    Report(state, static_cast<std::int64_t>(count));
}
BENCHMARK(BM_ArcDivide_BoostPointCircle)->Apply(Segments);

void BM_ArcDivide_BoostBuffer(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    const bg::strategy::buffer::point_circle circle(n);
    const bg::strategy::buffer::distance_symmetric<double> distance(Radius);
    const bg::strategy::buffer::side_straight side;
    const bg::strategy::buffer::join_round join;
    const bg::strategy::buffer::end_round end;
    const BoostPoint centre(Circle.Center.X, Circle.Center.Y);
    std::size_t count = 0;
    for (auto _ : state) {
        BoostPolygons out;
        bg::buffer(centre, out, distance, side, join, end, circle);
        count = out.front().outer().size();
        benchmark::DoNotOptimize(out.front().outer().back());
    }
    Report(state, static_cast<std::int64_t>(count));
}
BENCHMARK(BM_ArcDivide_BoostBuffer)->Apply(Segments);

void BM_ArcDivide_GeosBuffer(benchmark::State& state) {
    const int quadrantSegments = static_cast<int>(state.range(0)) / 4;
    GEOSContextHandle_t context = GEOS_init_r();
    GEOSGeometry* centre = GEOSGeom_createPointFromXY_r(context, Circle.Center.X, Circle.Center.Y);
    int count = 0;
    for (auto _ : state) {
        GEOSGeometry* disc = GEOSBuffer_r(context, centre, Radius, quadrantSegments);
        count = GEOSGetNumCoordinates_r(context, disc);
        GEOSGeom_destroy_r(context, disc);
    }
    GEOSGeom_destroy_r(context, centre);
    GEOS_finish_r(context);
    Report(state, count);
}
BENCHMARK(BM_ArcDivide_GeosBuffer)->Apply(Segments);

} // namespace
