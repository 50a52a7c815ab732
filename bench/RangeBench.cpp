// Single-precision bounding ranges and plan crossings against plain loops over
// Eigen 3 (`Vector3f`, `AlignedBox3f`) on the same random input.
#include "ostrel/math/vector/PointF.h"
#include "ostrel/math/vector/RangeF.h"

#include <Eigen/Geometry>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using Ostrel::Math::PointF;
using Ostrel::Math::RangeF;

constexpr std::size_t Count = 1000000;

struct PointInput {
    std::vector<PointF> ours;
    std::vector<Eigen::Vector3f> eigen;
};

// Coordinates of a building-sized model in millimetres; three extra points so
// that every index starts two lines of two points each.
const PointInput& Points() {
    static const PointInput input = [] {
        PointInput in;
        std::mt19937_64 random(17);
        std::uniform_real_distribution<float> coordinate(-50000.0f, 50000.0f);
        in.ours.reserve(Count + 3);
        in.eigen.reserve(Count + 3);
        for (std::size_t k = 0; k < Count + 3; ++k) {
            const float x = coordinate(random);
            const float y = coordinate(random);
            const float z = coordinate(random);
            in.ours.emplace_back(x, y, z);
            in.eigen.emplace_back(x, y, z);
        }
        return in;
    }();
    return input;
}

void BM_RangeFInclude_Ostrel(benchmark::State& state) {
    const auto& points = Points().ours;
    for (auto _ : state) {
        RangeF range;
        range.Reset(points[0]);
        for (std::size_t k = 1; k < Count; ++k) {
            range.Include(points[k]);
        }
        benchmark::DoNotOptimize(range);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_RangeFInclude_Ostrel)->Unit(benchmark::kMillisecond);

void BM_RangeFInclude_EigenAlignedBox(benchmark::State& state) {
    const auto& points = Points().eigen;
    for (auto _ : state) {
        Eigen::AlignedBox3f box(points[0]);
        for (std::size_t k = 1; k < Count; ++k) {
            box.extend(points[k]);
        }
        benchmark::DoNotOptimize(box);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_RangeFInclude_EigenAlignedBox)->Unit(benchmark::kMillisecond);

// The plan crossing of the lines (p[k], p[k+1]) and (p[k+2], p[k+3]) with the
// height taken along the first; the crossings are summed so that none is dropped.
void BM_GetCrossPointXY_Ostrel(benchmark::State& state) {
    const auto& p = Points().ours;
    for (auto _ : state) {
        float sum = 0.0f;
        std::size_t crossings = 0;
        for (std::size_t k = 0; k < Count; ++k) {
            PointF crossPoint;
            if (PointF::GetCrossPointXY(p[k], p[k + 1], p[k + 2], p[k + 3], crossPoint)) {
                sum += crossPoint.X + crossPoint.Y + crossPoint.Z;
                ++crossings;
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(crossings);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_GetCrossPointXY_Ostrel)->Unit(benchmark::kMillisecond);

// The usual vector form in float: t from the plan cross products, then s1 + t·d1.
void BM_GetCrossPointXY_EigenVector3f(benchmark::State& state) {
    const auto& p = Points().eigen;
    for (auto _ : state) {
        float sum = 0.0f;
        std::size_t crossings = 0;
        for (std::size_t k = 0; k < Count; ++k) {
            const Eigen::Vector3f d1 = p[k + 1] - p[k];
            const Eigen::Vector3f d2 = p[k + 3] - p[k + 2];
            const float denominator = d1.x() * d2.y() - d1.y() * d2.x();
            if (std::abs(denominator) < 1e-12f) {
                continue;
            }
            const Eigen::Vector3f w = p[k + 2] - p[k];
            const float t = (w.x() * d2.y() - w.y() * d2.x()) / denominator;
            const Eigen::Vector3f crossPoint = p[k] + t * d1;
            sum += crossPoint.x() + crossPoint.y() + crossPoint.z();
            ++crossings;
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(crossings);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_GetCrossPointXY_EigenVector3f)->Unit(benchmark::kMillisecond);

} // namespace
