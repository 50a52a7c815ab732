// Writing and reading a 10^6-point PointArray, a grid Mesh (the 181 x 181 vertices that 16-bit
// face corners reach, 32400 faces) and a 10^6-vertex grid PolygonMesh (1000 x 1000 vertices,
// 998001 faces) as JSON text and as CBOR, beside nlohmann-json's own dump and parse of the same
// document: what the library's mapping (layout walk, strict reading and checking, bounded parsing,
// building the mesh) adds to the JSON library underneath. Throughput is the document's size per
// second.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/mesh/PolygonMesh.h"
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

// The fixed seed gives the same points on each run, so document sizes and timings stay comparable
// between runs. Braced initialisation evaluates left to right, so X, Y and Z take the draws in
// that order.
PointArray Points(std::size_t count) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
    PointArray points(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        points.Add(Point{coordinate(random), coordinate(random), coordinate(random)});
    }
    return points;
}

// Built on the first call and shared by reference afterwards. BM_Write and BM_Read both call
// Value() before their timed loop, so the cost of building the data stays out of the measurement.
const PointArray& Million() {
    static const PointArray points = Points(1000000);
    return points;
}

const Ostrel::Math::Mesh& Grid() {
    static const Ostrel::Math::Mesh mesh = [] {
        // 181 is the largest side whose indices fit a short: 181 * 181 = 32761 vertices, so the
        // last index is 32760, below 32767. A side of 182 would need index 33123.
        constexpr int side = 181;
        Ostrel::Math::Mesh grid(side * side, (side - 1) * (side - 1));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Vertices go in row by row, x fastest, because the face loop computes an index as
                // j * side + i and relies on this order. The height cycles through 0 to 0.6, so
                // the grid isn't flat.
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

const Ostrel::Math::PolygonMesh& MillionGrid() {
    static const Ostrel::Math::PolygonMesh mesh = [] {
        // A million vertices need indices up to 999999, so the index helper here returns int where
        // the one in Grid narrows to short.
        constexpr int side = 1000;
        using Flags = Ostrel::Math::PolygonMesh::FaceEdgeFlags;
        Ostrel::Math::PolygonMesh grid(side * side, (side - 1) * (side - 1));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                (void)grid.AddVertex(
                    Ostrel::Math::PointF{x * 10.5f, y * 10.25f, static_cast<float>((x * y) % 7) * 0.1f},
                    false);
            }
        }
        for (int y = 0; y + 1 < side; ++y) {
            for (int x = 0; x + 1 < side; ++x) {
                const auto at = [](int i, int j) { return j * side + i; };
                // Faces in the first column or first row carry Edge on their first and fourth
                // flag, the others None. That is 999 + 999 - 1 = 1997 of the 998001 faces, so both
                // flag values occur in the document.
                const Flags edge = x == 0 || y == 0 ? Flags::Edge : Flags::None;
                grid.AddFace(at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1), edge, Flags::None,
                             Flags::None, edge);
            }
        }
        return grid;
    }();
    return mesh;
}

void SetBytes(benchmark::State& state, std::size_t bytes) {
    // The library expects the total over the whole run, so the size of one document is multiplied
    // by the iteration count. Call it after the loop.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// Value is a function, not an object, so registering a benchmark doesn't build its data; that
// waits until the benchmark runs.
template <class T, const T& (*Value)()>
void BM_Write(benchmark::State& state, bool cbor, bool ours) {
    // The peer's document model is built once, outside the timing. In the loop the peer only dumps
    // it, while ours starts from the value itself, so the difference between the two is the cost
    // of the mapping.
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
    // Both sides read the bytes our writer produced, so they parse identical input. Both encodings
    // are made here, untimed, although a run uses just one.
    const std::string text = S::ToJsonText(Value());
    const std::vector<std::uint8_t> bytes = S::ToCbor(Value());
    for (auto _ : state) {
        if (ours) {
            // The value is created and destroyed within the iteration, so the timing includes
            // freeing it; the same holds for the peer's model below.
            const T value = cbor ? S::FromCbor<T>(bytes) : S::FromJsonText<T>(text);
            benchmark::DoNotOptimize(&value);
        } else {
            const S::Json model = cbor ? S::Json::from_cbor(bytes) : S::Json::parse(text);
            benchmark::DoNotOptimize(model.size());
        }
    }
    SetBytes(state, cbor ? bytes.size() : text.size());
}

/// Writing and reading `Value()` as JSON and CBOR, ours beside the peer's:
/// BM_Write<type>Json_Ours, BM_Write<type>Json_Nlohmann, BM_Read<type>…
template <class T, const T& (*Value)()>
bool Register(const std::string& type) {
    // Two formats times two sides, each written and read, give eight benchmarks per type, with
    // names such as BM_WriteMeshCbor_Ours.
    for (const bool cbor : {false, true}) {
        for (const bool ours : {true, false}) {
            const std::string suffix = type + (cbor ? "Cbor" : "Json") + (ours ? "_Ours" : "_Nlohmann");
            benchmark::RegisterBenchmark(("BM_Write" + suffix).c_str(), BM_Write<T, Value>, cbor, ours)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("BM_Read" + suffix).c_str(), BM_Read<T, Value>, cbor, ours)
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}

// Initialising this constant registers the benchmarks as a side effect. The && chain goes on only
// while Register returns true, which is why it returns a constant true.
[[maybe_unused]] const bool Registered = Register<PointArray, Million>("") &&
                                         Register<Ostrel::Math::Mesh, Grid>("Mesh") &&
                                         Register<Ostrel::Math::PolygonMesh, MillionGrid>("PolygonMesh");

} // namespace
