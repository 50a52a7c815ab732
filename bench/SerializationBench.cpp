// Writing and reading a 10^6-point PointArray and a grid Mesh (the 181 x 181 vertices that 16-bit
// face corners reach, 32400 faces) as JSON text and as CBOR, beside nlohmann-json's own dump and
// parse of the same document: what the library's mapping (layout walk, strict reading,
// bounded parsing) adds to the JSON library underneath. Throughput is the document's size per second.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/mesh/Mesh.h"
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

const Ostrel::Math::Mesh& Grid() {
    static const Ostrel::Math::Mesh mesh = [] {
        constexpr int side = 181;
        Ostrel::Math::Mesh grid(side * side, (side - 1) * (side - 1));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                grid.AddVertex(
                    Ostrel::Math::PointF{x * 10.5f, y * 10.25f, static_cast<float>((x * y) % 7) * 0.1f});
            }
        }
        for (int y = 0; y + 1 < side; ++y) {
            for (int x = 0; x + 1 < side; ++x) {
                const auto at = [](int i, int j) { return static_cast<short>(j * side + i); };
                grid.AddFace(at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1));
            }
        }
        return grid;
    }();
    return mesh;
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

template <class T, const T& (*Value)()>
void BM_Write(benchmark::State& state, bool cbor, bool ours) {
    const S::Json model = S::ToEnvelope(Value());
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (cbor) {
            const std::vector<std::uint8_t> out = ours ? S::ToCbor(Value()) : S::Json::to_cbor(model);
            bytes = out.size();
            benchmark::DoNotOptimize(out.data());
        } else {
            const std::string out = ours ? S::ToJsonText(Value()) : model.dump();
            bytes = out.size();
            benchmark::DoNotOptimize(out.data());
        }
    }
    SetBytes(state, bytes);
}

template <class T, const T& (*Value)()>
void BM_Read(benchmark::State& state, bool cbor, bool ours) {
    const std::string text = S::ToJsonText(Value());
    const std::vector<std::uint8_t> bytes = S::ToCbor(Value());
    for (auto _ : state) {
        if (ours) {
            const T value = cbor ? S::FromCbor<T>(bytes) : S::FromJsonText<T>(text);
            benchmark::DoNotOptimize(&value);
        } else {
            const S::Json model = cbor ? S::Json::from_cbor(bytes) : S::Json::parse(text);
            benchmark::DoNotOptimize(model.size());
        }
    }
    SetBytes(state, cbor ? bytes.size() : text.size());
}

using Ostrel::Math::Mesh;
void BM_WriteMeshJson_Ours(benchmark::State& state) {
    BM_Write<Mesh, Grid>(state, false, true);
}
void BM_WriteMeshJson_Nlohmann(benchmark::State& state) {
    BM_Write<Mesh, Grid>(state, false, false);
}
void BM_ReadMeshJson_Ours(benchmark::State& state) {
    BM_Read<Mesh, Grid>(state, false, true);
}
void BM_ReadMeshJson_Nlohmann(benchmark::State& state) {
    BM_Read<Mesh, Grid>(state, false, false);
}
void BM_WriteMeshCbor_Ours(benchmark::State& state) {
    BM_Write<Mesh, Grid>(state, true, true);
}
void BM_WriteMeshCbor_Nlohmann(benchmark::State& state) {
    BM_Write<Mesh, Grid>(state, true, false);
}
void BM_ReadMeshCbor_Ours(benchmark::State& state) {
    BM_Read<Mesh, Grid>(state, true, true);
}
void BM_ReadMeshCbor_Nlohmann(benchmark::State& state) {
    BM_Read<Mesh, Grid>(state, true, false);
}

BENCHMARK(BM_WriteJson_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteJson_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadJson_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCbor_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCbor_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCbor_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCbor_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMeshJson_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMeshJson_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMeshJson_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMeshJson_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMeshCbor_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteMeshCbor_Nlohmann)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMeshCbor_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMeshCbor_Nlohmann)->Unit(benchmark::kMillisecond);

} // namespace
