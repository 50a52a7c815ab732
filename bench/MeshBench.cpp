// Hidden-line extraction of the display mesh: `Mesh::GetDrawLine` (visible and
// hidden polylines) and `Mesh::GetHideRidgeLine`, on three meshes seen from a
// corner view, sized from about 10^3 to 3·10^4 vertices (faces address at most
// 32768 vertices): a round duct run (rings of 16 along a serpentine, smooth
// sides, flagged ends), a latitude-longitude sphere (smooth), and a random soup
// of triangles over shared vertices with every edge flagged `Edge`. There is no
// peer: the figure of merit is the growth, fitted by Google Benchmark's
// complexity report (goal n log n).
#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/vector/Matrix.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Ostrel::Math::Matrix;
using Ostrel::Math::Mesh;
using Ostrel::Math::PointF;
using Ostrel::Math::PointFArray;
using Flags = Mesh::FaceEdgeFlags;

constexpr int Ring = 16;

void View(Mesh& mesh) {
    mesh.Rotate(Matrix::RotationZ(30));
    mesh.Rotate(Matrix::RotationX(-55));
}

// A round duct of radius 100 whose axis zigzags in plan, `rings` rings of 16.
Mesh Duct(int rings) {
    Mesh mesh(rings * Ring, rings * Ring);
    for (int r = 0; r < rings; ++r) {
        const double along = 150.0 * r;
        const double offset = 400.0 * std::sin(r * 0.05);
        for (int k = 0; k < Ring; ++k) {
            const double a = 2.0 * std::numbers::pi * k / Ring;
            mesh.AddVertex(PointF(static_cast<float>(along), static_cast<float>(offset + 100.0 * std::cos(a)),
                                  static_cast<float>(100.0 * std::sin(a))));
        }
    }
    for (int r = 0; r + 1 < rings; ++r) {
        const Flags start = r == 0 ? Flags::FrontOnly : Flags::None;
        const Flags end = r + 2 == rings ? Flags::FrontOnly : Flags::None;
        mesh.AddLoopFace(static_cast<short>((r + 1) * Ring), static_cast<short>(r * Ring), Ring, end, start);
    }
    View(mesh);
    return mesh;
}

// A sphere of radius 1000: `rings` latitude rings of `rings` · 2 vertices and two poles.
Mesh Sphere(int rings) {
    const int around = 2 * rings;
    Mesh mesh(rings * around + 2, (rings + 1) * around);
    for (int r = 0; r < rings; ++r) {
        const double polar = std::numbers::pi * (r + 1) / (rings + 1);
        for (int k = 0; k < around; ++k) {
            const double a = 2.0 * std::numbers::pi * k / around;
            mesh.AddVertex(PointF(static_cast<float>(1000.0 * std::sin(polar) * std::cos(a)),
                                  static_cast<float>(1000.0 * std::sin(polar) * std::sin(a)),
                                  static_cast<float>(1000.0 * std::cos(polar))));
        }
    }
    const short north = static_cast<short>(rings * around);
    mesh.AddVertex(PointF(0, 0, 1000));
    mesh.AddVertex(PointF(0, 0, -1000));
    for (int r = 0; r + 1 < rings; ++r) {
        mesh.AddLoopFace(static_cast<short>((r + 1) * around), static_cast<short>(r * around),
                         static_cast<short>(around));
    }
    mesh.AddCircleFace(north, 0, static_cast<short>(around), false);
    mesh.AddCircleFace(static_cast<short>(north + 1), static_cast<short>((rings - 1) * around),
                       static_cast<short>(around), true);
    View(mesh);
    return mesh;
}

// `count` random vertices in a 10^4 cube and as many triangles, each on three
// vertices close together in the list, every edge a real edge.
Mesh Soup(int count) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.0f, 10000.0f);
    std::uniform_int_distribution<int> step(1, 8);
    Mesh mesh(count, count);
    for (int i = 0; i < count; ++i) {
        mesh.AddVertex(PointF(coordinate(random), coordinate(random), coordinate(random)));
    }
    for (int i = 0; i + 16 < count; ++i) {
        const short a = static_cast<short>(i);
        const short b = static_cast<short>(i + step(random));
        const short c = static_cast<short>(i + 8 + step(random));
        mesh.AddFace(a, b, c, c, Flags::Edge, Flags::Edge, Flags::Edge, Flags::Edge);
    }
    View(mesh);
    return mesh;
}

enum class Kind { Duct, Sphere, Soup };

// A mesh of about `vertices` vertices of the chosen kind.
Mesh Make(Kind kind, int vertices) {
    switch (kind) {
    case Kind::Duct:
        return Duct(vertices / Ring);
    case Kind::Sphere:
        return Sphere(static_cast<int>(std::sqrt(vertices / 2.0)));
    default:
        return Soup(vertices);
    }
}

void DrawLine(benchmark::State& state, Kind kind) {
    const Mesh mesh = Make(kind, static_cast<int>(state.range(0)));
    std::size_t segments = 0;
    for (auto _ : state) {
        std::vector<PointFArray> show;
        std::vector<PointFArray> hide;
        mesh.GetDrawLine(&show, &hide);
        segments = show.size() + hide.size();
        benchmark::DoNotOptimize(show.data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(mesh.Vertexs().size()));
    state.counters["faces"] = static_cast<double>(mesh.Faces().size());
    state.counters["polylines"] = static_cast<double>(segments);
}

void HideRidgeLine(benchmark::State& state, Kind kind) {
    const Mesh mesh = Make(kind, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto lines = mesh.GetHideRidgeLine();
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetComplexityN(static_cast<std::int64_t>(mesh.Vertexs().size()));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {1024, 2048, 4096, 8192, 16384, 32000}) {
        b->Arg(n);
    }
    b->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(DrawLine, Duct, Kind::Duct)->Apply(Sizes);
BENCHMARK_CAPTURE(DrawLine, Sphere, Kind::Sphere)->Apply(Sizes);
BENCHMARK_CAPTURE(DrawLine, Soup, Kind::Soup)->Apply(Sizes);
BENCHMARK_CAPTURE(HideRidgeLine, Duct, Kind::Duct)->Apply(Sizes);
BENCHMARK_CAPTURE(HideRidgeLine, Sphere, Kind::Sphere)->Apply(Sizes);
BENCHMARK_CAPTURE(HideRidgeLine, Soup, Kind::Soup)->Apply(Sizes);

} // namespace
