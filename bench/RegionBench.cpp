// Region operations against Clipper (integer, micrometre units) and GEOS (C API)
// on the same input, built once outside the timing:
//
// - Openings: a 20000 × 3000 mm wall minus 1 to 10^4 rectangles or 32-gon
//   circles, either windows inside the wall or doors crossing its bottom edge
//   (circles of at most 1000 mm radius centred on it).
//   `Point2DArray::Opening(wall, openings)` against Clipper's `ctDifference` and
//   GEOS's difference of the wall with the `GEOSUnaryUnion_r` of the openings
//   (the union is part of the timed operation).
// - Clipping: the wall clipped by a comb of 1 to 10^4 teeth: "Notched" (the comb's
//   base lies in the wall, one piece with notches) and "Bars" (the base lies below
//   the wall, one piece per tooth). `Cliping` against `ctIntersection` and
//   `GEOSIntersection_r`.
// - Union: 10 to 10^4 squares or circles on a jittered grid, each overlapping its
//   neighbours. `Combine` (with the holes it encloses) against Clipper's `ctUnion`
//   and `GEOSUnaryUnion_r`.
//
// Counters: "pieces" and "area" of the result (holes subtracted) to show that the
// peers compute the same region, and for ours "errors", the cutters reported as
// not applied.
#include "PolygonShapes.h"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Ostrel::Bench::Point2D;
using Ostrel::Bench::Point2DArray;
using Ostrel::Bench::Point2DArrayArray;

constexpr double WallWidth = 20000.0;
constexpr double WallHeight = 3000.0;
constexpr std::size_t CircleVertices = 32;

enum class Layout { Windows, Doors, Notched, Bars, Squares, Circles };

/// The wall with `count` openings: windows on a grid inside it, or doors across its bottom edge.
Point2DArrayArray Openings(Layout layout, bool circles, std::size_t count) {
    Point2DArrayArray openings;
    const auto n = static_cast<double>(count);
    if (layout == Layout::Doors) {
        const double pitch = WallWidth / n;
        for (std::size_t i = 0; i < count; ++i) {
            const double x = pitch * static_cast<double>(i);
            openings.Add(circles ? Ostrel::Bench::Circle(Point2D(x + 0.5 * pitch, 0.0),
                                                         std::min(0.25 * pitch, 1000.0), CircleVertices)
                                 : Ostrel::Bench::Rectangle(x + 0.25 * pitch, -100.0, 0.5 * pitch, 2000.0));
        }
        return openings;
    }
    const auto columns =
        static_cast<std::size_t>(std::max(1.0, std::round(std::sqrt(n * WallWidth / WallHeight))));
    const std::size_t rows = (count + columns - 1) / columns;
    const double width = WallWidth / static_cast<double>(columns);
    const double height = WallHeight / static_cast<double>(rows);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = width * static_cast<double>(i % columns);
        const double y = height * static_cast<double>(i / columns);
        openings.Add(circles ? Ostrel::Bench::Circle(Point2D(x + 0.5 * width, y + 0.5 * height),
                                                     0.25 * std::min(width, height), CircleVertices)
                             : Ostrel::Bench::Rectangle(x + 0.25 * width, y + 0.25 * height, 0.5 * width,
                                                        0.5 * height));
    }
    return openings;
}

/// A comb of `teeth` teeth rising to 500 mm above the wall from a base whose top is at `baseTop`.
Point2DArray Comb(std::size_t teeth, double baseTop) {
    const double pitch = WallWidth / static_cast<double>(teeth);
    Point2DArray comb;
    comb.Add(Point2D(-500.0, -500.0));
    comb.Add(Point2D(WallWidth + 500.0, -500.0));
    comb.Add(Point2D(WallWidth + 500.0, baseTop));
    for (std::size_t i = teeth; i > 0; --i) {
        const double left = pitch * (static_cast<double>(i) - 0.75);
        const double right = left + 0.5 * pitch;
        comb.Add(Point2D(right, baseTop));
        comb.Add(Point2D(right, WallHeight + 500.0));
        comb.Add(Point2D(left, WallHeight + 500.0));
        comb.Add(Point2D(left, baseTop));
    }
    comb.Add(Point2D(-500.0, baseTop));
    return comb;
}

/// `count` squares or circles on a grid of 100 mm pitch, moved by up to ±5 mm at random.
Point2DArrayArray Overlapping(bool circles, std::size_t count) {
    constexpr double pitch = 100.0;
    std::mt19937_64 random(31);
    std::uniform_real_distribution<double> jitter(-5.0, 5.0);
    const auto columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    Point2DArrayArray shapes;
    for (std::size_t i = 0; i < count; ++i) {
        const double x = pitch * static_cast<double>(i % columns) + jitter(random);
        const double y = pitch * static_cast<double>(i / columns) + jitter(random);
        shapes.Add(circles ? Ostrel::Bench::Circle(Point2D(x, y), 0.65 * pitch, CircleVertices, 0.1)
                           : Ostrel::Bench::Rectangle(x, y, 1.5 * pitch, 1.5 * pitch));
    }
    return shapes;
}

// --- GEOS ---

/// One GEOS context for the whole program.
GEOSContextHandle_t Geos() {
    static const GEOSContextHandle_t context = GEOS_init_r();
    return context;
}

/// `polygon` as a GEOS polygon without holes (the ring closed).
GEOSGeometry* ToGeos(const Point2DArray& polygon) {
    const GEOSContextHandle_t c = Geos();
    const auto count = static_cast<unsigned>(polygon.Count());
    GEOSCoordSequence* ring = GEOSCoordSeq_create_r(c, count + 1, 2);
    for (unsigned i = 0; i <= count; ++i) {
        const Point2D p = polygon[static_cast<int>(i % count)];
        GEOSCoordSeq_setXY_r(c, ring, i, p.X, p.Y);
    }
    return GEOSGeom_createPolygon_r(c, GEOSGeom_createLinearRing_r(c, ring), nullptr, 0);
}

/// `polygons` as one GEOS multi-polygon.
GEOSGeometry* ToGeos(const Point2DArrayArray& polygons) {
    std::vector<GEOSGeometry*> parts;
    for (const Point2DArray& p : polygons) {
        parts.push_back(ToGeos(p));
    }
    return GEOSGeom_createCollection_r(Geos(), GEOS_MULTIPOLYGON, parts.data(),
                                       static_cast<unsigned>(parts.size()));
}

/// A GEOS geometry owned by this handle.
class GeosGeometry {
public:
    explicit GeosGeometry(GEOSGeometry* g = nullptr) : g_(g) {}
    GeosGeometry(const GeosGeometry&) = delete;
    GeosGeometry& operator=(const GeosGeometry&) = delete;
    GeosGeometry(GeosGeometry&& other) noexcept : g_(std::exchange(other.g_, nullptr)) {}
    GeosGeometry& operator=(GeosGeometry&& other) noexcept {
        std::swap(g_, other.g_);
        return *this;
    }
    ~GeosGeometry() {
        if (g_ != nullptr) {
            GEOSGeom_destroy_r(Geos(), g_);
        }
    }
    [[nodiscard]] const GEOSGeometry* Get() const { return g_; }

private:
    GEOSGeometry* g_;
};

// --- Inputs ---

/// A subject (the wall; empty for a union) and its cutters, in each library's form.
struct Case {
    Point2DArray subject;
    Point2DArrayArray cutters;
    ClipperLib::Path clipperSubject;
    ClipperLib::Paths clipperCutters;
    GeosGeometry geosSubject;
    GeosGeometry geosCutters;
};

Case Make(Layout layout, bool circles, std::size_t count) {
    Case c;
    switch (layout) {
    case Layout::Windows:
    case Layout::Doors:
        c.cutters = Openings(layout, circles, count);
        break;
    case Layout::Notched:
        c.cutters.Add(Comb(count, 1000.0));
        break;
    case Layout::Bars:
        c.cutters.Add(Comb(count, -200.0));
        break;
    case Layout::Squares:
    case Layout::Circles:
        c.cutters = Overlapping(layout == Layout::Circles, count);
        break;
    }
    if (layout != Layout::Squares && layout != Layout::Circles) {
        c.subject = Ostrel::Bench::Rectangle(0.0, 0.0, WallWidth, WallHeight);
        c.clipperSubject = Ostrel::Bench::ToClipper(c.subject);
        c.geosSubject = GeosGeometry(ToGeos(c.subject));
    }
    c.clipperCutters = Ostrel::Bench::ToClipper(c.cutters);
    c.geosCutters = GeosGeometry(c.cutters.Count() == 1 ? ToGeos(c.cutters[0]) : ToGeos(c.cutters));
    return c;
}

const Case& Input(const benchmark::State& state, Layout layout, bool circles) {
    static std::map<std::tuple<Layout, bool, std::size_t>, Case> cache;
    const auto count = static_cast<std::size_t>(state.range(0));
    auto [it, added] = cache.try_emplace({layout, circles, count});
    if (added) {
        it->second = Make(layout, circles, count);
    }
    return it->second;
}

void Report(benchmark::State& state, std::size_t pieces, double area) {
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["area"] = area;
}

double Area(const Point2DArrayArray& polygons) {
    double area = 0.0;
    for (const Point2DArray& p : polygons) {
        area += p.GetArea();
    }
    return area;
}

double GeosArea(const GeosGeometry& g) {
    double area = 0.0;
    GEOSArea_r(Geos(), g.Get(), &area);
    return area;
}

std::size_t GeosPieces(const GeosGeometry& g) {
    return static_cast<std::size_t>(GEOSGetNumGeometries_r(Geos(), g.Get()));
}

// --- Openings and clipping ---

template <Layout L, bool Circles>
void BM_Opening_Ostrel(benchmark::State& state) {
    const Case& c = Input(state, L, Circles);
    Point2DArrayArray result;
    std::vector<int> errors;
    for (auto _ : state) {
        errors.clear();
        result = Point2DArray::Opening(c.subject, c.cutters, &errors);
        benchmark::DoNotOptimize(result.begin());
    }
    Report(state, static_cast<std::size_t>(result.Count()), Area(result));
    state.counters["errors"] = static_cast<double>(errors.size());
}

void RunClipper(benchmark::State& state, const Case& c, ClipperLib::ClipType operation) {
    ClipperLib::Paths solution;
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        if (!c.clipperSubject.empty()) {
            clipper.AddPath(c.clipperSubject, ClipperLib::ptSubject, true);
            clipper.AddPaths(c.clipperCutters, ClipperLib::ptClip, true);
        } else {
            clipper.AddPaths(c.clipperCutters, ClipperLib::ptSubject, true);
        }
        solution.clear();
        clipper.Execute(operation, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        benchmark::DoNotOptimize(solution.data());
    }
    std::size_t outlines = 0;
    for (const ClipperLib::Path& path : solution) {
        outlines += ClipperLib::Orientation(path) ? 1 : 0;
    }
    Report(state, outlines, Ostrel::Bench::ClipperArea(solution));
}

template <Layout L, bool Circles>
void BM_Opening_Clipper(benchmark::State& state) {
    RunClipper(state, Input(state, L, Circles), ClipperLib::ctDifference);
}

template <Layout L, bool Circles>
void BM_Opening_GeosUnionDifference(benchmark::State& state) {
    const Case& c = Input(state, L, Circles);
    GeosGeometry result;
    for (auto _ : state) {
        const GeosGeometry openings(GEOSUnaryUnion_r(Geos(), c.geosCutters.Get()));
        result = GeosGeometry(GEOSDifference_r(Geos(), c.geosSubject.Get(), openings.Get()));
        benchmark::DoNotOptimize(result.Get());
    }
    Report(state, GeosPieces(result), GeosArea(result));
}

template <Layout L>
void BM_Cliping_Ostrel(benchmark::State& state) {
    const Case& c = Input(state, L, false);
    Point2DArrayArray result;
    std::vector<int> errors;
    for (auto _ : state) {
        errors.clear();
        result = Point2DArray::Cliping(c.subject, c.cutters[0], &errors);
        benchmark::DoNotOptimize(result.begin());
    }
    Report(state, static_cast<std::size_t>(result.Count()), Area(result));
    state.counters["errors"] = static_cast<double>(errors.size());
}

template <Layout L>
void BM_Cliping_Clipper(benchmark::State& state) {
    RunClipper(state, Input(state, L, false), ClipperLib::ctIntersection);
}

template <Layout L>
void BM_Cliping_Geos(benchmark::State& state) {
    const Case& c = Input(state, L, false);
    GeosGeometry result;
    for (auto _ : state) {
        result = GeosGeometry(GEOSIntersection_r(Geos(), c.geosSubject.Get(), c.geosCutters.Get()));
        benchmark::DoNotOptimize(result.Get());
    }
    Report(state, GeosPieces(result), GeosArea(result));
}

// --- Union ---

template <Layout L>
void BM_Combine_Ostrel(benchmark::State& state) {
    const Case& c = Input(state, L, L == Layout::Circles);
    Point2DArrayArray result;
    std::map<int, Point2DArrayArray> holes;
    for (auto _ : state) {
        holes.clear();
        result = Point2DArray::Combine(c.cutters, &holes);
        benchmark::DoNotOptimize(result.begin());
    }
    double holeArea = 0.0;
    for (const auto& entry : holes) {
        holeArea += Area(entry.second);
    }
    Report(state, static_cast<std::size_t>(result.Count()), Area(result) - holeArea);
}

template <Layout L>
void BM_Combine_Clipper(benchmark::State& state) {
    RunClipper(state, Input(state, L, L == Layout::Circles), ClipperLib::ctUnion);
}

template <Layout L>
void BM_Combine_Geos(benchmark::State& state) {
    const Case& c = Input(state, L, L == Layout::Circles);
    GeosGeometry result;
    for (auto _ : state) {
        result = GeosGeometry(GEOSUnaryUnion_r(Geos(), c.geosCutters.Get()));
        benchmark::DoNotOptimize(result.Get());
    }
    Report(state, GeosPieces(result), GeosArea(result));
}

// Numbers of cutters and of union inputs. The peers run every size; ours stops
// before a call takes more than a few seconds, so that the whole program runs in
// minutes (single calls beyond the caps are in docs/performance.md).
void Cutters(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
}

void CuttersTo1000(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);
}

void CuttersTo100(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Arg(1)->Arg(10)->Arg(100);
}

void Shapes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000);
}

void ShapesTo1000(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->Arg(10)->Arg(100)->Arg(1000);
}

BENCHMARK_TEMPLATE(BM_Opening_Ostrel, Layout::Windows, false)
    ->Name("RegionOpening_WindowRectangles_Ostrel")
    ->Apply(CuttersTo1000);
BENCHMARK_TEMPLATE(BM_Opening_Clipper, Layout::Windows, false)
    ->Name("RegionOpening_WindowRectangles_Clipper")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_GeosUnionDifference, Layout::Windows, false)
    ->Name("RegionOpening_WindowRectangles_GeosUnionDifference")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_Ostrel, Layout::Windows, true)
    ->Name("RegionOpening_WindowCircles_Ostrel")
    ->Apply(CuttersTo100);
BENCHMARK_TEMPLATE(BM_Opening_Clipper, Layout::Windows, true)
    ->Name("RegionOpening_WindowCircles_Clipper")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_GeosUnionDifference, Layout::Windows, true)
    ->Name("RegionOpening_WindowCircles_GeosUnionDifference")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_Ostrel, Layout::Doors, false)
    ->Name("RegionOpening_DoorRectangles_Ostrel")
    ->Apply(CuttersTo1000);
BENCHMARK_TEMPLATE(BM_Opening_Clipper, Layout::Doors, false)
    ->Name("RegionOpening_DoorRectangles_Clipper")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_GeosUnionDifference, Layout::Doors, false)
    ->Name("RegionOpening_DoorRectangles_GeosUnionDifference")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_Ostrel, Layout::Doors, true)
    ->Name("RegionOpening_DoorCircles_Ostrel")
    ->Apply(CuttersTo100);
BENCHMARK_TEMPLATE(BM_Opening_Clipper, Layout::Doors, true)
    ->Name("RegionOpening_DoorCircles_Clipper")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Opening_GeosUnionDifference, Layout::Doors, true)
    ->Name("RegionOpening_DoorCircles_GeosUnionDifference")
    ->Apply(Cutters);

BENCHMARK_TEMPLATE(BM_Cliping_Ostrel, Layout::Notched)->Name("RegionCliping_Notched_Ostrel")->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Cliping_Clipper, Layout::Notched)
    ->Name("RegionCliping_Notched_Clipper")
    ->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Cliping_Geos, Layout::Notched)->Name("RegionCliping_Notched_Geos")->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Cliping_Ostrel, Layout::Bars)->Name("RegionCliping_Bars_Ostrel")->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Cliping_Clipper, Layout::Bars)->Name("RegionCliping_Bars_Clipper")->Apply(Cutters);
BENCHMARK_TEMPLATE(BM_Cliping_Geos, Layout::Bars)->Name("RegionCliping_Bars_Geos")->Apply(Cutters);

BENCHMARK_TEMPLATE(BM_Combine_Ostrel, Layout::Squares)->Name("RegionCombine_Squares_Ostrel")->Apply(Shapes);
BENCHMARK_TEMPLATE(BM_Combine_Clipper, Layout::Squares)->Name("RegionCombine_Squares_Clipper")->Apply(Shapes);
BENCHMARK_TEMPLATE(BM_Combine_Geos, Layout::Squares)->Name("RegionCombine_Squares_Geos")->Apply(Shapes);
BENCHMARK_TEMPLATE(BM_Combine_Ostrel, Layout::Circles)
    ->Name("RegionCombine_Circles_Ostrel")
    ->Apply(ShapesTo1000);
BENCHMARK_TEMPLATE(BM_Combine_Clipper, Layout::Circles)->Name("RegionCombine_Circles_Clipper")->Apply(Shapes);
BENCHMARK_TEMPLATE(BM_Combine_Geos, Layout::Circles)->Name("RegionCombine_Circles_Geos")->Apply(Shapes);

} // namespace
