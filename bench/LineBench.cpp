// Segment–segment intersection against Boost.Geometry and GEOS on the same
// 10⁶ random segment pairs, in plan and in 3D. Each iteration runs all pairs;
// items per second is the rate per pair.
//
// Plan: `Line::GetCrossPointOnSegmentXY` against `boost::geometry::intersection`
// of two segments and `GEOSIntersection_r` of two 2-point line strings (built once,
// outside the timing; also with a prepared-geometry `intersects` filter first).
// 3D: the segments lie on one tilted plane, so that pairs that cross in plan also
// meet in space. Ours is `Line::GetCrossPoint` (common perpendicular) accepted when
// it is shorter than 0.001 with both feet on their segments (`Line::IsOnLine`);
// GEOS intersects in plan and interpolates Z. Boost.Geometry's segment intersection
// is planar only (3D points come back with Z = 0), so it runs in plan on the same
// tilted input, for reference.
#include "ostrel/math/curve/Line.h"

#include <benchmark/benchmark.h>
#include <boost/geometry.hpp>
#include <geos_c.h>

#include <cstddef>
#include <random>
#include <vector>

namespace {

namespace bg = boost::geometry;
using Ostrel::Math::Line;
using Ostrel::Math::Point;

constexpr std::size_t PairCount = 1000000;

using BoostPoint2 = bg::model::d2::point_xy<double>;
using BoostSegment2 = bg::model::segment<BoostPoint2>;

struct Pairs {
    std::vector<Line> first;
    std::vector<Line> second;
};

// Segments with ends in a 2000-unit square (on the plane z = 0.3x − 0.2y + 50 for
// the 3D set): about a fifth of the pairs cross.
const Pairs& Input(bool tilted) {
    static const auto make = [](bool onPlane) {
        Pairs pairs;
        std::mt19937_64 random(onPlane ? 29 : 23);
        std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
        const auto point = [&] {
            const double x = coordinate(random);
            const double y = coordinate(random);
            return Point(x, y, onPlane ? 0.3 * x - 0.2 * y + 50.0 : 0.0);
        };
        pairs.first.reserve(PairCount);
        pairs.second.reserve(PairCount);
        for (std::size_t i = 0; i < PairCount; ++i) {
            const Point a = point();
            const Point b = point();
            const Point c = point();
            const Point d = point();
            pairs.first.emplace_back(a, b);
            pairs.second.emplace_back(c, d);
        }
        return pairs;
    };
    static const Pairs flat = make(false);
    static const Pairs onPlane = make(true);
    return tilted ? onPlane : flat;
}

void Report(benchmark::State& state, std::size_t hits) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(PairCount));
    state.counters["hits"] = static_cast<double>(hits);
}

// --- Plan ---

void BM_IntersectXY_Ostrel(benchmark::State& state) {
    const Pairs& in = Input(false);
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (std::size_t i = 0; i < PairCount; ++i) {
            const Line& a = in.first[i];
            const Line& b = in.second[i];
            Point cross;
            if (Line::GetCrossPointOnSegmentXY(a.S, a.E, b.S, b.E, cross, true)) {
                ++hits;
                benchmark::DoNotOptimize(cross);
            }
        }
    }
    Report(state, hits);
}
BENCHMARK(BM_IntersectXY_Ostrel)->Unit(benchmark::kMillisecond);

std::vector<BoostSegment2> BoostSegments(const std::vector<Line>& lines) {
    std::vector<BoostSegment2> segments;
    segments.reserve(lines.size());
    for (const Line& line : lines) {
        segments.emplace_back(BoostPoint2(line.S.X, line.S.Y), BoostPoint2(line.E.X, line.E.Y));
    }
    return segments;
}

void RunBoost(benchmark::State& state, bool tilted) {
    const Pairs& in = Input(tilted);
    const std::vector<BoostSegment2> first = BoostSegments(in.first);
    const std::vector<BoostSegment2> second = BoostSegments(in.second);
    std::vector<BoostPoint2> out;
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (std::size_t i = 0; i < PairCount; ++i) {
            out.clear();
            bg::intersection(first[i], second[i], out);
            hits += out.empty() ? 0 : 1;
            benchmark::DoNotOptimize(out.data());
        }
    }
    Report(state, hits);
}

void BM_IntersectXY_Boost(benchmark::State& state) {
    RunBoost(state, false);
}
BENCHMARK(BM_IntersectXY_Boost)->Unit(benchmark::kMillisecond);

// Two-point line strings for every pair, built once in one GEOS context.
class GeosInput {
public:
    GeosInput(const Pairs& pairs, bool withZ) : context_(GEOS_init_r()) {
        first_.reserve(PairCount);
        second_.reserve(PairCount);
        for (std::size_t i = 0; i < PairCount; ++i) {
            first_.push_back(Make(pairs.first[i], withZ));
            second_.push_back(Make(pairs.second[i], withZ));
        }
    }
    GeosInput(const GeosInput&) = delete;
    GeosInput& operator=(const GeosInput&) = delete;
    ~GeosInput() {
        for (GEOSGeometry* g : first_) {
            GEOSGeom_destroy_r(context_, g);
        }
        for (GEOSGeometry* g : second_) {
            GEOSGeom_destroy_r(context_, g);
        }
        GEOS_finish_r(context_);
    }

    [[nodiscard]] GEOSContextHandle_t Context() const { return context_; }
    [[nodiscard]] const std::vector<GEOSGeometry*>& First() const { return first_; }
    [[nodiscard]] const std::vector<GEOSGeometry*>& Second() const { return second_; }

private:
    GEOSGeometry* Make(const Line& line, bool withZ) {
        GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context_, 2, withZ ? 3 : 2);
        if (withZ) {
            GEOSCoordSeq_setXYZ_r(context_, sequence, 0, line.S.X, line.S.Y, line.S.Z);
            GEOSCoordSeq_setXYZ_r(context_, sequence, 1, line.E.X, line.E.Y, line.E.Z);
        } else {
            GEOSCoordSeq_setXY_r(context_, sequence, 0, line.S.X, line.S.Y);
            GEOSCoordSeq_setXY_r(context_, sequence, 1, line.E.X, line.E.Y);
        }
        return GEOSGeom_createLineString_r(context_, sequence);
    }

    GEOSContextHandle_t context_;
    std::vector<GEOSGeometry*> first_;
    std::vector<GEOSGeometry*> second_;
};

void RunGeos(benchmark::State& state, bool tilted, bool prepared) {
    const GeosInput geos(Input(tilted), tilted);
    const GEOSContextHandle_t context = geos.Context();
    std::vector<const GEOSPreparedGeometry*> preparedFirst;
    if (prepared) {
        preparedFirst.reserve(PairCount);
        for (GEOSGeometry* g : geos.First()) {
            preparedFirst.push_back(GEOSPrepare_r(context, g));
        }
    }
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (std::size_t i = 0; i < PairCount; ++i) {
            if (prepared && GEOSPreparedIntersects_r(context, preparedFirst[i], geos.Second()[i]) != 1) {
                continue;
            }
            GEOSGeometry* result = GEOSIntersection_r(context, geos.First()[i], geos.Second()[i]);
            if (result != nullptr) {
                hits += GEOSisEmpty_r(context, result) == 0 ? 1 : 0;
                GEOSGeom_destroy_r(context, result);
            }
        }
    }
    for (const GEOSPreparedGeometry* g : preparedFirst) {
        GEOSPreparedGeom_destroy_r(context, g);
    }
    Report(state, hits);
}

void BM_IntersectXY_Geos(benchmark::State& state) {
    RunGeos(state, false, false);
}
BENCHMARK(BM_IntersectXY_Geos)->Unit(benchmark::kMillisecond);

void BM_IntersectXY_GeosPrepared(benchmark::State& state) {
    RunGeos(state, false, true);
}
BENCHMARK(BM_IntersectXY_GeosPrepared)->Unit(benchmark::kMillisecond);

// --- 3D ---

void BM_Intersect3D_Ostrel(benchmark::State& state) {
    const Pairs& in = Input(true);
    std::size_t hits = 0;
    for (auto _ : state) {
        hits = 0;
        for (std::size_t i = 0; i < PairCount; ++i) {
            const Line& a = in.first[i];
            const Line& b = in.second[i];
            Line perpendicular;
            if (Line::GetCrossPoint(a.S, a.E, b.S, b.E, perpendicular) &&
                (perpendicular.E - perpendicular.S).LengthSq() < 1e-6 &&
                Line::IsOnLine(a.S, a.E, perpendicular.S) && Line::IsOnLine(b.S, b.E, perpendicular.E)) {
                ++hits;
                benchmark::DoNotOptimize(perpendicular);
            }
        }
    }
    Report(state, hits);
}
BENCHMARK(BM_Intersect3D_Ostrel)->Unit(benchmark::kMillisecond);

void BM_Intersect3D_BoostPlan(benchmark::State& state) {
    RunBoost(state, true);
}
BENCHMARK(BM_Intersect3D_BoostPlan)->Unit(benchmark::kMillisecond);

void BM_Intersect3D_Geos(benchmark::State& state) {
    RunGeos(state, true, false);
}
BENCHMARK(BM_Intersect3D_Geos)->Unit(benchmark::kMillisecond);

void BM_Intersect3D_GeosPrepared(benchmark::State& state) {
    RunGeos(state, true, true);
}
BENCHMARK(BM_Intersect3D_GeosPrepared)->Unit(benchmark::kMillisecond);

} // namespace
