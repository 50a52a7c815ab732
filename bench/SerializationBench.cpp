// Writing and reading a 10^6-point PointArray as JSON text and as CBOR, beside nlohmann-json's own
// dump and parse of the same document: what the library's mapping (layout walk, strict reading,
// bounded parsing) adds to the JSON library underneath. Throughput is the document's size per second.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/serialization/Serialization.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace {

using Ostrel::Math::Point;
using Ostrel::Math::PointArray;
namespace S = Ostrel::Serialization;

PointArray Points(std::size_t count) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
    PointArray points(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        points.Add(Point{coordinate(random), coordinate(random), coordinate(random)});
    }
    return points;
}

const PointArray& Million() {
    static const PointArray points = Points(1000000);
    return points;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_WriteJson_Ours(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = S::ToJsonText(Million());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetBytes(state, bytes);
}

void BM_WriteJson_Nlohmann(benchmark::State& state) {
    const S::Json model = S::ToEnvelope(Million());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = model.dump();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    SetBytes(state, bytes);
}

void BM_ReadJson_Ours(benchmark::State& state) {
    const std::string text = S::ToJsonText(Million());
    for (auto _ : state) {
        const PointArray points = S::FromJsonText<PointArray>(text);
        benchmark::DoNotOptimize(points.Count());
    }
    SetBytes(state, text.size());
}

void BM_ReadJson_Nlohmann(benchmark::State& state) {
    const std::string text = S::ToJsonText(Million());
    for (auto _ : state) {
        const S::Json model = S::Json::parse(text);
        benchmark::DoNotOptimize(model.size());
    }
    SetBytes(state, text.size());
}

void BM_WriteCbor_Ours(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> cbor = S::ToCbor(Million());
        bytes = cbor.size();
        benchmark::DoNotOptimize(cbor.data());
    }
    SetBytes(state, bytes);
}

void BM_WriteCbor_Nlohmann(benchmark::State& state) {
    const S::Json model = S::ToEnvelope(Million());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> cbor = S::Json::to_cbor(model);
        bytes = cbor.size();
        benchmark::DoNotOptimize(cbor.data());
    }
    SetBytes(state, bytes);
}

void BM_ReadCbor_Ours(benchmark::State& state) {
    const std::vector<std::uint8_t> cbor = S::ToCbor(Million());
    for (auto _ : state) {
        const PointArray points = S::FromCbor<PointArray>(cbor);
        benchmark::DoNotOptimize(points.Count());
    }
    SetBytes(state, cbor.size());
}

void BM_ReadCbor_Nlohmann(benchmark::State& state) {
    const std::vector<std::uint8_t> cbor = S::ToCbor(Million());
    for (auto _ : state) {
        const S::Json model = S::Json::from_cbor(cbor);
        benchmark::DoNotOptimize(model.size());
    }
    SetBytes(state, cbor.size());
}

BENCHMARK(BM_WriteJson_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJson_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCbor_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCbor_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCbor_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCbor_Nlohmann)->Unit(benchmark::kMillisecond);

} // namespace
