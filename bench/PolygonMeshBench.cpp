// Building a polygon mesh from a triangle soup with vertex merging, and face adjacency
// queries, side by side with meshoptimizer, CGAL and OpenMesh on the same meshes: a round
// duct run (rings of 16 along a serpentine), a latitude-longitude sphere and a random soup
// of triangles on nearby points, at about 10^4, 10^5 and 10^6 vertices.
//
// Merging: the soup lists every triangle's three corners, shared vertices repeated exactly.
// `PolygonMesh::AddVertexs` (exact, and within 0.001) plus `AddFace` for every triangle is
// timed against meshoptimizer's `meshopt_generateVertexRemap` (exact duplicates, remap only)
// and CGAL's `merge_duplicate_points_in_polygon_soup` (exact, points and polygons).
// Adjacency: for every face, the faces across its edges (`GetNeighbourFaces`), against
// OpenMesh's face-face circulator.
#include "ostrel/math/mesh/PolygonMesh.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <OpenMesh/Core/Mesh/TriMesh_ArrayKernelT.hh>
#include <benchmark/benchmark.h>
#include <meshoptimizer.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <random>
#include <vector>

namespace {

using Ostrel::Math::PointF;
using Ostrel::Math::PolygonMesh;
using Flags = PolygonMesh::FaceEdgeFlags;

// An indexed triangle mesh.
struct Indexed {
    std::vector<PointF> points;
    std::vector<std::array<std::uint32_t, 3>> triangles;

    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangles.push_back({a, b, c});
        triangles.push_back({a, c, d});
    }
};

constexpr int Ring = 16;

Indexed Duct(int rings) {
    Indexed mesh;
    for (int r = 0; r < rings; ++r) {
        const double along = 150.0 * r;
        const double offset = 400.0 * std::sin(r * 0.05);
        for (int k = 0; k < Ring; ++k) {
            const double a = 2.0 * std::numbers::pi * k / Ring;
            mesh.points.emplace_back(static_cast<float>(along),
                                     static_cast<float>(offset + 100.0 * std::cos(a)),
                                     static_cast<float>(100.0 * std::sin(a)));
        }
    }
    for (int r = 0; r + 1 < rings; ++r) {
        for (int k = 0; k < Ring; ++k) {
            const auto at = [](int ring, int k2) {
                return static_cast<std::uint32_t>(ring * Ring + k2 % Ring);
            };
            mesh.Quad(at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k + 1));
        }
    }
    return mesh;
}

Indexed Sphere(int rings) {
    Indexed mesh;
    const int around = 2 * rings;
    for (int r = 0; r < rings; ++r) {
        const double polar = std::numbers::pi * (r + 1) / (rings + 1);
        for (int k = 0; k < around; ++k) {
            const double a = 2.0 * std::numbers::pi * k / around;
            mesh.points.emplace_back(static_cast<float>(1000.0 * std::sin(polar) * std::cos(a)),
                                     static_cast<float>(1000.0 * std::sin(polar) * std::sin(a)),
                                     static_cast<float>(1000.0 * std::cos(polar)));
        }
    }
    for (int r = 0; r + 1 < rings; ++r) {
        for (int k = 0; k < around; ++k) {
            const auto at = [around](int ring, int k2) {
                return static_cast<std::uint32_t>(ring * around + k2 % around);
            };
            mesh.Quad(at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k + 1));
        }
    }
    return mesh;
}

Indexed Soup(int count) {
    Indexed mesh;
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(0.0f, 10000.0f);
    std::uniform_int_distribution<int> step(1, 8);
    for (int i = 0; i < count; ++i) {
        mesh.points.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    }
    for (int i = 0; i + 16 < count; ++i) {
        mesh.triangles.push_back({static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i + step(random)),
                                  static_cast<std::uint32_t>(i + 8 + step(random))});
    }
    return mesh;
}

enum class Kind { Duct, Sphere, Soup };

Indexed Make(Kind kind, int vertices) {
    switch (kind) {
    case Kind::Duct:
        return Duct(vertices / Ring);
    case Kind::Sphere:
        return Sphere(static_cast<int>(std::sqrt(vertices / 2.0)));
    default:
        return Soup(vertices);
    }
}

// Every triangle's three corners in order.
std::vector<PointF> Corners(const Indexed& mesh) {
    std::vector<PointF> corners;
    corners.reserve(mesh.triangles.size() * 3);
    for (const auto& t : mesh.triangles) {
        for (const std::uint32_t i : t) {
            corners.push_back(mesh.points[i]);
        }
    }
    return corners;
}

PolygonMesh Build(const std::vector<PointF>& corners, float epsilon, bool exact) {
    PolygonMesh mesh(static_cast<int>(corners.size() / 6), static_cast<int>(corners.size() / 3));
    const std::vector<PolygonMesh::Vertex> v =
        exact ? mesh.AddVertexs(corners) : mesh.AddVertexs(corners, epsilon);
    for (std::size_t t = 0; t + 2 < v.size(); t += 3) {
        mesh.AddFace(v[t], v[t + 1], v[t + 2], PolygonMesh::Vertex{}, Flags::Edge, Flags::Edge, Flags::Edge,
                     Flags::Edge);
    }
    return mesh;
}

void Report(benchmark::State& state, std::size_t corners, std::size_t vertices) {
    state.counters["corners"] = static_cast<double>(corners);
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetComplexityN(static_cast<std::int64_t>(corners));
}

void BuildMerged(benchmark::State& state, Kind kind, bool exact) {
    const std::vector<PointF> corners = Corners(Make(kind, static_cast<int>(state.range(0))));
    std::size_t vertices = 0;
    for (auto _ : state) {
        PolygonMesh mesh = Build(corners, 0.001f, exact);
        vertices = static_cast<std::size_t>(mesh.VertexCount());
        benchmark::DoNotOptimize(mesh);
    }
    Report(state, corners.size(), vertices);
}

void MergeOnly(benchmark::State& state, Kind kind) {
    const std::vector<PointF> corners = Corners(Make(kind, static_cast<int>(state.range(0))));
    std::size_t vertices = 0;
    for (auto _ : state) {
        PolygonMesh mesh;
        auto v = mesh.AddVertexs(corners);
        vertices = static_cast<std::size_t>(mesh.VertexCount());
        benchmark::DoNotOptimize(v.data());
    }
    Report(state, corners.size(), vertices);
}

void MeshoptRemap(benchmark::State& state, Kind kind) {
    const std::vector<PointF> corners = Corners(Make(kind, static_cast<int>(state.range(0))));
    std::vector<unsigned int> remap(corners.size());
    std::size_t vertices = 0;
    for (auto _ : state) {
        vertices = meshopt_generateVertexRemap(remap.data(), nullptr, corners.size(), corners.data(),
                                               corners.size(), sizeof(PointF));
        benchmark::DoNotOptimize(remap.data());
    }
    Report(state, corners.size(), vertices);
}

void CgalMerge(benchmark::State& state, Kind kind) {
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    const std::vector<PointF> corners = Corners(Make(kind, static_cast<int>(state.range(0))));
    std::vector<K::Point_3> points;
    std::vector<std::array<std::size_t, 3>> polygons;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        points.emplace_back(corners[i].X, corners[i].Y, corners[i].Z);
    }
    for (std::size_t t = 0; t + 2 < corners.size(); t += 3) {
        polygons.push_back({t, t + 1, t + 2});
    }
    std::size_t vertices = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<K::Point_3> p = points;
        std::vector<std::array<std::size_t, 3>> q = polygons;
        state.ResumeTiming();
        CGAL::Polygon_mesh_processing::merge_duplicate_points_in_polygon_soup(p, q);
        vertices = p.size();
        benchmark::DoNotOptimize(q.data());
    }
    Report(state, corners.size(), vertices);
}

// The faces across the edges of every face (`GetNeighbourFaces`), summed so that nothing is
// optimised away. Warm: the neighbour index was built by an earlier pass, as OpenMesh's
// half-edges are built with its mesh. Cold: each pass starts from a fresh copy, so the time
// includes building the index.
std::int64_t SumNeighbours(const PolygonMesh& mesh) {
    std::int64_t sum = 0;
    for (const PolygonMesh::Face f : mesh.Faces()) {
        for (const PolygonMesh::Face g : mesh.GetNeighbourFaces(f)) {
            if (!g.IsNull()) {
                sum += mesh.Index(g);
            }
        }
    }
    return sum;
}

void Adjacency(benchmark::State& state, Kind kind, bool cold) {
    const PolygonMesh mesh = Build(Corners(Make(kind, static_cast<int>(state.range(0)))), 0.0f, true);
    benchmark::DoNotOptimize(SumNeighbours(mesh));
    std::optional<PolygonMesh> fresh;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            fresh.emplace(mesh.Clone()); // also drops the previous copy, untimed
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(SumNeighbours(cold ? *fresh : mesh));
    }
    state.counters["faces"] = static_cast<double>(mesh.FaceCount());
    state.SetComplexityN(mesh.FaceCount());
}

void OpenMeshAdjacency(benchmark::State& state, Kind kind) {
    const Indexed source = Make(kind, static_cast<int>(state.range(0)));
    OpenMesh::TriMesh_ArrayKernelT<> mesh;
    std::vector<OpenMesh::VertexHandle> handles;
    for (const PointF& p : source.points) {
        handles.push_back(mesh.add_vertex({p.X, p.Y, p.Z}));
    }
    for (const auto& t : source.triangles) {
        static_cast<void>(mesh.add_face(handles[t[0]], handles[t[1]], handles[t[2]]));
    }
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (const auto f : mesh.faces()) {
            for (const auto g : mesh.ff_range(f)) {
                sum += g.idx();
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["faces"] = static_cast<double>(mesh.n_faces());
    state.SetComplexityN(static_cast<std::int64_t>(mesh.n_faces()));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000}) {
        b->Arg(n);
    }
    b->Complexity(benchmark::oNLogN)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BuildMerged, DuctExact, Kind::Duct, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildMerged, DuctTolerance, Kind::Duct, false)->Apply(Sizes);
BENCHMARK_CAPTURE(MergeOnly, Duct, Kind::Duct)->Apply(Sizes);
BENCHMARK_CAPTURE(MeshoptRemap, Duct, Kind::Duct)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalMerge, Duct, Kind::Duct)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildMerged, SphereExact, Kind::Sphere, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildMerged, SphereTolerance, Kind::Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(MergeOnly, Sphere, Kind::Sphere)->Apply(Sizes);
BENCHMARK_CAPTURE(MeshoptRemap, Sphere, Kind::Sphere)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalMerge, Sphere, Kind::Sphere)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildMerged, SoupExact, Kind::Soup, true)->Apply(Sizes);
BENCHMARK_CAPTURE(BuildMerged, SoupTolerance, Kind::Soup, false)->Apply(Sizes);
BENCHMARK_CAPTURE(MergeOnly, Soup, Kind::Soup)->Apply(Sizes);
BENCHMARK_CAPTURE(MeshoptRemap, Soup, Kind::Soup)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalMerge, Soup, Kind::Soup)->Apply(Sizes);
BENCHMARK_CAPTURE(Adjacency, Duct, Kind::Duct, false)->Apply(Sizes);
BENCHMARK_CAPTURE(Adjacency, DuctCold, Kind::Duct, true)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenMeshAdjacency, Duct, Kind::Duct)->Apply(Sizes);
BENCHMARK_CAPTURE(Adjacency, Sphere, Kind::Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(Adjacency, SphereCold, Kind::Sphere, true)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenMeshAdjacency, Sphere, Kind::Sphere)->Apply(Sizes);
BENCHMARK_CAPTURE(Adjacency, Soup, Kind::Soup, false)->Apply(Sizes);
BENCHMARK_CAPTURE(Adjacency, SoupCold, Kind::Soup, true)->Apply(Sizes);
BENCHMARK_CAPTURE(OpenMeshAdjacency, Soup, Kind::Soup)->Apply(Sizes);

} // namespace
