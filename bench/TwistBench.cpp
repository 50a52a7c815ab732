// Dividing self-crossing outlines against Clipper's self-union (`ctUnion` of the one path,
// non-zero fill, integer micrometre units). Two kinds of random outline, each at 10^2 to
// 10^4 points:
// - Wobbly: a circle of radius 1000 whose vertices are jittered in angle and radius, so
//   that neighbouring edges cross in small twists and lobes (crossings grow with the count);
// - Scribble: vertices uniform in a 1000 × 1000 square, every edge crossing a share of all
//   the others (crossings grow with the square of the count; up to 10^3 points).
// The counter "area" is the region covered (for DivideTwist the union of its loops less
// their holes, measured with Clipper outside the timed loop), so both sides can be seen to
// agree; "loops" counts the loops returned (Clipper: its outlines).
#include "PolygonShapes.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstddef>
#include <map>
#include <numbers>
#include <random>

namespace {

using Ostrel::Bench::ClipperArea;
using Ostrel::Bench::ToClipper;
using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Point2DArrayArray;

enum class Kind { Wobbly, Scribble };

Point2DArray Outline(Kind kind, std::size_t count) {
    std::mt19937 random(static_cast<unsigned>(count) * 7919U + (kind == Kind::Wobbly ? 1U : 2U));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Point2DArray outline(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (kind == Kind::Scribble) {
            outline.Add(Point2D(1000.0 * unit(random), 1000.0 * unit(random)));
            continue;
        }
        const double step = 2.0 * std::numbers::pi / static_cast<double>(count);
        const double angle = step * (static_cast<double>(i) + 3.0 * (unit(random) - 0.5));
        const double radius = 1000.0 * (1.0 + 0.02 * (unit(random) - 0.5));
        outline.Add(Point2D(radius * std::cos(angle), radius * std::sin(angle)));
    }
    return outline;
}

// The region the loops cover: each loop less its holes, united.
double CoveredArea(const Point2DArrayArray& loops, const std::map<int, Point2DArrayArray>& openings) {
    ClipperLib::Paths pieces;
    for (int i = 0; i < loops.Count(); ++i) {
        ClipperLib::Clipper difference;
        difference.AddPath(ToClipper(loops[i]), ClipperLib::ptSubject, true);
        if (const auto found = openings.find(i); found != openings.end()) {
            difference.AddPaths(ToClipper(found->second), ClipperLib::ptClip, true);
        }
        ClipperLib::Paths piece;
        difference.Execute(ClipperLib::ctDifference, piece, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        pieces.insert(pieces.end(), piece.begin(), piece.end());
    }
    ClipperLib::Clipper unite;
    unite.AddPaths(pieces, ClipperLib::ptSubject, true);
    ClipperLib::Paths region;
    unite.Execute(ClipperLib::ctUnion, region, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return ClipperArea(region);
}

template <Kind K>
void BM_DivideTwist_Ostrel(benchmark::State& state) {
    const Point2DArray outline = Outline(K, static_cast<std::size_t>(state.range(0)));
    Point2DArrayArray loops;
    std::map<int, Point2DArrayArray> openings;
    for (auto _ : state) {
        openings.clear();
        loops = outline.DivideTwist(true, &openings);
        benchmark::DoNotOptimize(loops.begin());
    }
    state.counters["loops"] = static_cast<double>(loops.Count());
    state.counters["area"] = CoveredArea(loops, openings);
}

template <Kind K>
void BM_DivideTwist_ClipperSelfUnion(benchmark::State& state) {
    const ClipperLib::Path path = ToClipper(Outline(K, static_cast<std::size_t>(state.range(0))));
    ClipperLib::Paths solution;
    for (auto _ : state) {
        ClipperLib::Clipper clipper;
        clipper.AddPath(path, ClipperLib::ptSubject, true);
        clipper.Execute(ClipperLib::ctUnion, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        benchmark::DoNotOptimize(solution.data());
    }
    double outlines = 0.0;
    for (const ClipperLib::Path& p : solution) {
        outlines += ClipperLib::Orientation(p) ? 1.0 : 0.0;
    }
    state.counters["loops"] = outlines;
    state.counters["area"] = ClipperArea(solution);
}

} // namespace

BENCHMARK_TEMPLATE(BM_DivideTwist_Ostrel, Kind::Wobbly)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DivideTwist_ClipperSelfUnion, Kind::Wobbly)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DivideTwist_Ostrel, Kind::Scribble)
    ->RangeMultiplier(10)
    ->Range(100, 1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_DivideTwist_ClipperSelfUnion, Kind::Scribble)
    ->RangeMultiplier(10)
    ->Range(100, 1000)
    ->Unit(benchmark::kMicrosecond);
