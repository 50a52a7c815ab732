// Polygon mesh clean-up side by side with CGAL's Polygon Mesh Processing on the same soups of
// about 10^4, 10^5 and 10^6 triangles: a latitude-longitude sphere (one closed part) and a
// field of small closed blocks (12 triangles each, many parts), every third triangle flipped.
//
// - Orientation: `PolygonMesh::FaceDirectionFix` on the merged mesh against
//   `orient_polygon_soup` on the merged points and triangles (which orients consistently but
//   does not choose outwards; ours also turns each part outwards), and `orient_to_bound_a_volume`
//   on the soup made a `Surface_mesh`, which turns every closed part outwards.
// - Parts: `DivideEachObject` (which builds one new mesh per part) against
//   `connected_components` (a part number per face) on a ready `Surface_mesh` built from the
//   consistently oriented soup, the same with the `Surface_mesh` built in the timed region, and
//   `split_connected_components` (one new `Surface_mesh` per part).
// - Vertex joining: `CheckFaceEdge` on a mesh whose every corner is its own vertex (exact
//   duplicates merged, the list sorted, collapsed faces removed) against
//   `merge_duplicate_points_in_polygon_soup` on the unmerged soup.
// - Coplanar joining: `JointTriangleFaceOnSamePlane` on a flat grid of triangle pairs against
//   the face-by-face loop through `JointFace` it replaced (the test's reference), no peer.
// The inputs are copied outside the timed region on both sides.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "../tests/math/mesh/PolygonMeshJoinOracle.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/connected_components.h>
#include <CGAL/Polygon_mesh_processing/orient_polygon_soup.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/polygon_soup_to_polygon_mesh.h>
#include <CGAL/Polygon_mesh_processing/repair_polygon_soup.h>
#include <CGAL/Surface_mesh.h>
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace {

using Ostrel::Math::PointF;
using Ostrel::Math::PolygonMesh;
using Flags = PolygonMesh::FaceEdgeFlags;
using K = CGAL::Exact_predicates_inexact_constructions_kernel;
using Triangles = std::vector<std::array<std::size_t, 3>>;

struct Soup {
    std::vector<PointF> points;
    Triangles triangles;
};

void AddQuad(Triangles& t, std::size_t a, std::size_t b, std::size_t c, std::size_t d) {
    t.push_back({a, b, c});
    t.push_back({a, c, d});
}

Soup Sphere(std::size_t faces) {
    Soup soup;
    const auto rings = static_cast<std::size_t>(std::sqrt(static_cast<double>(faces) / 4.0));
    const std::size_t around = 2 * rings;
    soup.points.emplace_back(0.0f, 0.0f, 1000.0f);
    for (std::size_t r = 0; r < rings; ++r) {
        const double polar = std::numbers::pi * static_cast<double>(r + 1) / static_cast<double>(rings + 1);
        for (std::size_t k = 0; k < around; ++k) {
            const double a = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(around);
            soup.points.emplace_back(static_cast<float>(1000.0 * std::sin(polar) * std::cos(a)),
                                     static_cast<float>(1000.0 * std::sin(polar) * std::sin(a)),
                                     static_cast<float>(1000.0 * std::cos(polar)));
        }
    }
    soup.points.emplace_back(0.0f, 0.0f, -1000.0f);
    const auto at = [around](std::size_t r, std::size_t k) { return 1 + r * around + k % around; };
    const std::size_t south = soup.points.size() - 1;
    for (std::size_t k = 0; k < around; ++k) {
        soup.triangles.push_back({0, at(0, k), at(0, k + 1)});
        soup.triangles.push_back({south, at(rings - 1, k + 1), at(rings - 1, k)});
    }
    for (std::size_t r = 0; r + 1 < rings; ++r) {
        for (std::size_t k = 0; k < around; ++k) {
            AddQuad(soup.triangles, at(r, k), at(r + 1, k), at(r + 1, k + 1), at(r, k + 1));
        }
    }
    return soup;
}

Soup Blocks(std::size_t faces) {
    Soup soup;
    const std::size_t count = faces / 12;
    const auto side = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(count))));
    constexpr std::array<std::array<std::size_t, 4>, 6> quads{
        {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}}};
    for (std::size_t b = 0; b < count; ++b) {
        const auto x = static_cast<float>(b % side) * 300.0f;
        const auto y = static_cast<float>(b / side) * 300.0f;
        const std::size_t base = soup.points.size();
        for (const float z : {0.0f, 150.0f}) {
            soup.points.emplace_back(x, y, z);
            soup.points.emplace_back(x + 200.0f, y, z);
            soup.points.emplace_back(x + 200.0f, y + 100.0f, z);
            soup.points.emplace_back(x, y + 100.0f, z);
        }
        for (const auto& q : quads) {
            AddQuad(soup.triangles, base + q[0], base + q[1], base + q[2], base + q[3]);
        }
    }
    return soup;
}

Soup Make(bool blocks, std::size_t faces) {
    Soup soup = blocks ? Blocks(faces) : Sphere(faces);
    for (std::size_t t = 0; t < soup.triangles.size(); t += 3) {
        std::swap(soup.triangles[t][1], soup.triangles[t][2]);
    }
    return soup;
}

std::vector<PointF> Corners(const Soup& soup) {
    std::vector<PointF> corners;
    corners.reserve(soup.triangles.size() * 3);
    for (const auto& t : soup.triangles) {
        for (const std::size_t i : t) {
            corners.push_back(soup.points[i]);
        }
    }
    return corners;
}

// The merged mesh: the soup's points as vertices, its triangles as faces.
PolygonMesh Merged(const Soup& soup) {
    PolygonMesh mesh(static_cast<int>(soup.points.size()), static_cast<int>(soup.triangles.size()));
    const std::vector<PolygonMesh::Vertex> v = mesh.AddVertexs(soup.points);
    for (const auto& t : soup.triangles) {
        mesh.AddFace(v[t[0]], v[t[1]], v[t[2]], PolygonMesh::Vertex{}, Flags::Edge, Flags::Edge, Flags::Edge,
                     Flags::Edge);
    }
    return mesh;
}

// Every corner its own vertex, appended in soup order.
PolygonMesh Unmerged(const Soup& soup) {
    const std::vector<PointF> corners = Corners(soup);
    PolygonMesh mesh(static_cast<int>(corners.size()), static_cast<int>(soup.triangles.size()));
    for (const PointF p : corners) {
        mesh.AddVertex(p, false);
    }
    for (std::size_t t = 0; t < soup.triangles.size(); ++t) {
        const auto i = static_cast<int>(3 * t);
        mesh.AddFace(i, i + 1, i + 2, -1, Flags::Edge, Flags::Edge, Flags::Edge, Flags::Edge);
    }
    return mesh;
}

std::vector<K::Point_3> CgalPoints(const std::vector<PointF>& points) {
    std::vector<K::Point_3> out;
    out.reserve(points.size());
    for (const PointF p : points) {
        out.emplace_back(p.X, p.Y, p.Z);
    }
    return out;
}

void Report(benchmark::State& state, std::size_t faces) {
    state.counters["faces"] = static_cast<double>(faces);
    state.SetComplexityN(static_cast<std::int64_t>(faces));
}

void FaceDirectionFix(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    const PolygonMesh mesh = Merged(soup);
    PolygonMesh work; // assigned while paused, so the old content is freed outside the timing
    for (auto _ : state) {
        state.PauseTiming();
        work = mesh;
        state.ResumeTiming();
        work.FaceDirectionFix();
        benchmark::DoNotOptimize(work);
    }
    Report(state, soup.triangles.size());
}

void CgalOrientSoup(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    const std::vector<K::Point_3> points = CgalPoints(soup.points);
    std::vector<K::Point_3> p;
    Triangles t;
    for (auto _ : state) {
        state.PauseTiming();
        p = points;
        t = soup.triangles;
        state.ResumeTiming();
        benchmark::DoNotOptimize(CGAL::Polygon_mesh_processing::orient_polygon_soup(p, t));
    }
    Report(state, soup.triangles.size());
}

// Outwards as well: the consistently oriented soup as a `Surface_mesh` (built outside the timing),
// each closed part turned to bound its volume.
void CgalOrientToBoundVolume(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    std::vector<K::Point_3> points = CgalPoints(soup.points);
    Triangles triangles = soup.triangles;
    CGAL::Polygon_mesh_processing::orient_polygon_soup(points, triangles);
    CGAL::Surface_mesh<K::Point_3> mesh;
    CGAL::Polygon_mesh_processing::polygon_soup_to_polygon_mesh(points, triangles, mesh);
    CGAL::Surface_mesh<K::Point_3> work;
    for (auto _ : state) {
        state.PauseTiming();
        work = mesh;
        state.ResumeTiming();
        CGAL::Polygon_mesh_processing::orient_to_bound_a_volume(work);
        benchmark::DoNotOptimize(work);
    }
    Report(state, soup.triangles.size());
}

void DivideEachObject(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    const PolygonMesh mesh = Merged(soup);
    std::size_t parts = 0;
    for (auto _ : state) {
        const auto divided = mesh.DivideEachObject();
        parts = divided->size();
        benchmark::DoNotOptimize(divided->data());
    }
    state.counters["parts"] = static_cast<double>(parts);
    Report(state, soup.triangles.size());
}

CGAL::Surface_mesh<K::Point_3> CgalMesh(const Soup& soup) {
    std::vector<K::Point_3> points = CgalPoints(soup.points);
    Triangles triangles = soup.triangles;
    CGAL::Polygon_mesh_processing::orient_polygon_soup(points, triangles);
    CGAL::Surface_mesh<K::Point_3> mesh;
    CGAL::Polygon_mesh_processing::polygon_soup_to_polygon_mesh(points, triangles, mesh);
    return mesh;
}

void CgalConnectedComponents(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    auto mesh = CgalMesh(soup);
    using FaceIndex = CGAL::Surface_mesh<K::Point_3>::Face_index;
    auto part = mesh.add_property_map<FaceIndex, std::size_t>("f:part", 0).first;
    std::size_t parts = 0;
    for (auto _ : state) {
        parts = CGAL::Polygon_mesh_processing::connected_components(mesh, part);
        benchmark::DoNotOptimize(parts);
    }
    state.counters["parts"] = static_cast<double>(parts);
    Report(state, soup.triangles.size());
}

// What a caller starting from the same indexed triangles pays: the half-edge mesh first.
void CgalSoupToComponents(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    std::vector<K::Point_3> points = CgalPoints(soup.points);
    Triangles triangles = soup.triangles;
    CGAL::Polygon_mesh_processing::orient_polygon_soup(points, triangles);
    using Mesh = CGAL::Surface_mesh<K::Point_3>;
    std::size_t parts = 0;
    for (auto _ : state) {
        Mesh mesh;
        CGAL::Polygon_mesh_processing::polygon_soup_to_polygon_mesh(points, triangles, mesh);
        auto part = mesh.add_property_map<Mesh::Face_index, std::size_t>("f:part", 0).first;
        parts = CGAL::Polygon_mesh_processing::connected_components(mesh, part);
        benchmark::DoNotOptimize(parts);
    }
    state.counters["parts"] = static_cast<double>(parts);
    Report(state, soup.triangles.size());
}

void CgalSplitComponents(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    const auto mesh = CgalMesh(soup);
    std::size_t parts = 0;
    for (auto _ : state) {
        std::vector<CGAL::Surface_mesh<K::Point_3>> split;
        CGAL::Polygon_mesh_processing::split_connected_components(mesh, split);
        parts = split.size();
        benchmark::DoNotOptimize(split.data());
    }
    state.counters["parts"] = static_cast<double>(parts);
    Report(state, soup.triangles.size());
}

void CheckFaceEdge(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    const PolygonMesh mesh = Unmerged(soup);
    int vertices = 0;
    PolygonMesh work;
    for (auto _ : state) {
        state.PauseTiming();
        work = mesh;
        state.ResumeTiming();
        benchmark::DoNotOptimize(work.CheckFaceEdge());
        vertices = work.VertexCount();
    }
    state.counters["vertices"] = vertices;
    Report(state, soup.triangles.size());
}

void CgalMergeDuplicates(benchmark::State& state, bool blocks) {
    const Soup soup = Make(blocks, static_cast<std::size_t>(state.range(0)));
    const std::vector<K::Point_3> points = CgalPoints(Corners(soup));
    Triangles triangles;
    for (std::size_t t = 0; t < soup.triangles.size(); ++t) {
        triangles.push_back({3 * t, 3 * t + 1, 3 * t + 2});
    }
    std::size_t vertices = 0;
    std::vector<K::Point_3> p;
    Triangles t;
    for (auto _ : state) {
        state.PauseTiming();
        p = points;
        t = triangles;
        state.ResumeTiming();
        CGAL::Polygon_mesh_processing::merge_duplicate_points_in_polygon_soup(p, t);
        vertices = p.size();
        benchmark::DoNotOptimize(t.data());
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    Report(state, soup.triangles.size());
}

// A flat grid of about `faces` triangles, each square cell split into a pair.
PolygonMesh FlatPairs(std::size_t faces) {
    const auto side = static_cast<int>(std::sqrt(static_cast<double>(faces) / 2.0));
    PolygonMesh mesh;
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x) {
            mesh.AddVertex(PointF(static_cast<float>(x), static_cast<float>(y), 0.0f), false);
        }
    }
    const auto at = [side](int x, int y) { return y * (side + 1) + x; };
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            mesh.AddFace(at(x, y), at(x + 1, y), at(x + 1, y + 1), -1, Flags::Edge, Flags::Edge, Flags::None,
                         Flags::None);
            mesh.AddFace(at(x, y), at(x + 1, y + 1), at(x, y + 1), -1, Flags::None, Flags::Edge, Flags::Edge,
                         Flags::Edge);
        }
    }
    return mesh;
}

void JoinSamePlane(benchmark::State& state, bool oneByOne) {
    const PolygonMesh mesh = FlatPairs(static_cast<std::size_t>(state.range(0)));
    PolygonMesh work;
    for (auto _ : state) {
        state.PauseTiming();
        work = mesh;
        state.ResumeTiming();
        if (oneByOne) {
            Ostrel::Math::Testing::JoinOneByOne(work, 0.001);
        } else {
            work.JointTriangleFaceOnSamePlane(0.001);
        }
        benchmark::DoNotOptimize(work);
    }
    state.counters["joined"] = static_cast<double>(mesh.FaceCount() - work.FaceCount());
    Report(state, static_cast<std::size_t>(mesh.FaceCount()));
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (const int n : {10000, 100000, 1000000}) {
        b->Arg(n);
    }
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(FaceDirectionFix, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalOrientSoup, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalOrientToBoundVolume, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(FaceDirectionFix, Blocks, true)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalOrientSoup, Blocks, true)->Apply(Sizes);
// Nesting tests between parts grow with the square of their number: the blocks stop at 10^5.
BENCHMARK_CAPTURE(CgalOrientToBoundVolume, Blocks, true)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DivideEachObject, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalConnectedComponents, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalSoupToComponents, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalSplitComponents, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(DivideEachObject, Blocks, true)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalConnectedComponents, Blocks, true)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalSoupToComponents, Blocks, true)->Apply(Sizes);
// Splitting many parts costs CGAL a pass over the whole mesh per part: 10^6 faces would take
// most of an hour, so the blocks stop at 10^5.
BENCHMARK_CAPTURE(CgalSplitComponents, Blocks, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckFaceEdge, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalMergeDuplicates, Sphere, false)->Apply(Sizes);
BENCHMARK_CAPTURE(CheckFaceEdge, Blocks, true)->Apply(Sizes);
BENCHMARK_CAPTURE(CgalMergeDuplicates, Blocks, true)->Apply(Sizes);
BENCHMARK_CAPTURE(JoinSamePlane, Pass, false)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(JoinSamePlane, OneByOne, true)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
