// Clipping a planar face by a plane and by a box, against Clipper after projecting to the
// face plane (Clipper works in the plane only, so the face's own 2D outline is its input).
//
// The face: a star of 10^2 to 10^4 points, radius 5000 mm with 30 % lobes (one lobe per 20
// points), in a frame tilted out of every world plane.
// - Plane: a plane tilted 60° to the face, its trace on the face along the local direction
//   (cos 10°, sin 10°): "Centre" through the face's centre (one piece, half the face), "Tips"
//   at 5800 mm from it keeping the far side (one piece per lobe tip it cuts off).
//   `Polyface::Cliping(plane)` against Clipper's `ctIntersection` of the outline with a
//   half-plane square laid along the plane's trace.
// - Box: a box about the face's centre, its axes along the face's (the face passes through
//   its middle): "Centre" 6000 × 4000 (inside the lobes' roots, a rectangle), "Tips" 11600 ×
//   11600 (cutting the lobe tips). `Polyface::ClipingBox` against `ctIntersection` with the
//   box's section, the rectangle it cuts out of the face plane.
// Clipper's paths (micrometres) are built outside the timing, the most favourable reading for
// Clipper; ours includes building the plane or box from the face and reading it into the frame. Counters:
// "pieces" and "area" (mm²) of the result, to show that both compute the same region.
#include "PolygonShapes.h"

#include "ostrel/math/mesh/Polyface.h"
#include "ostrel/math/shape/Box.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Plane.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace {

using Ostrel::Math::Box;
using Ostrel::Math::Matrix;
using Ostrel::Math::Plane;
using Ostrel::Math::Point;
using Ostrel::Math::Point2D;
using Ostrel::Math::Point2DArray;
using Ostrel::Math::Polyface;

constexpr double Radius = 5000.0;

Polyface StarFace(std::size_t count) {
    const std::size_t lobes = count < 60 ? 3 : count / 20;
    Point2DArray outline(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const double angle = 2.0 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(count);
        const double r = Radius * (1.0 + 0.3 * std::sin(static_cast<double>(lobes) * angle));
        outline.Add(Point2D(r * std::cos(angle), r * std::sin(angle)));
    }
    const Matrix turn = Matrix::RotationZ(30.0) * Matrix::RotationX(40.0);
    return Polyface(Point(1000, 2000, 3000), turn.MultiplyTo(Point(0, 0, 1)), turn.MultiplyTo(Point(1, 0, 0)),
                    outline);
}

// The cutting plane: through the face's centre, its normal 60° from the face's, its trace on
// the face along the local direction (cos 10°, sin 10°).
enum class Cut { Centre, Tips };

Plane CuttingPlane(const Polyface& face, Cut cut) {
    const double t = 10.0 * std::numbers::pi / 180.0;
    const Point trace = face.Vector * std::cos(t) + face.YVector() * std::sin(t);
    const Point across = Point::Cross(face.Normal, trace);
    const Point through = face.Point + across * (cut == Cut::Tips ? 5800.0 : 0.0);
    return Plane(through, (across * std::sin(std::numbers::pi / 3) + face.Normal * 0.5).UnitVector());
}

Box CuttingBox(const Polyface& face, Cut cut) {
    const double width = cut == Cut::Tips ? 11600.0 : 6000.0;
    const double height = cut == Cut::Tips ? 11600.0 : 4000.0;
    return Box(face.Point - face.Normal * 500.0, face.Normal, face.Vector, width, height, 1000.0);
}

// The box's section with the face plane, in the face's local coordinates.
Point2DArray BoxSection(const Box& box) {
    return Ostrel::Bench::Rectangle(-box.Width / 2, -box.Height / 2, box.Width, box.Height);
}

// The half-plane the plane keeps, as a square in the face's local coordinates.
Point2DArray KeptSquare(const Polyface& face, const Plane& plane) {
    const double a = Point::Dot(plane.Normal, face.Vector);
    const double b = Point::Dot(plane.Normal, face.YVector());
    const double length = std::hypot(a, b);
    const Point2D inward(a / length, b / length);
    const Point2D along(-inward.Y, inward.X);
    const double reach = 4.0 * Radius;
    // The foot of the face's origin on the trace.
    const double offset = Point::Dot(plane.Normal, face.Point - plane.Point);
    const Point2D foot = inward * (-offset / length);
    const Point2D start = foot - along * reach;
    const Point2D end = foot + along * reach;
    return {start, start + inward * reach, end + inward * reach, end};
}

void Report(benchmark::State& state, const std::vector<Polyface>& pieces) {
    double area = 0.0;
    for (const Polyface& piece : pieces) {
        area += piece.Vertexs().GetArea();
    }
    state.counters["pieces"] = static_cast<double>(pieces.size());
    state.counters["area"] = area;
}

void Report(benchmark::State& state, const ClipperLib::Paths& solution) {
    state.counters["pieces"] = static_cast<double>(solution.size());
    state.counters["area"] = Ostrel::Bench::ClipperArea(solution);
}

ClipperLib::Paths ClipperIntersection(const ClipperLib::Path& subject, const ClipperLib::Path& cutter) {
    ClipperLib::Paths solution;
    ClipperLib::Clipper clipper;
    clipper.AddPath(subject, ClipperLib::ptSubject, true);
    clipper.AddPath(cutter, ClipperLib::ptClip, true);
    clipper.Execute(ClipperLib::ctIntersection, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return solution;
}

// Times `clip(face)` on the star of `state.range(0)` points.
template <class Clip>
void RunOstrel(benchmark::State& state, Clip clip) {
    const Polyface face = StarFace(static_cast<std::size_t>(state.range(0)));
    std::vector<Polyface> pieces;
    for (auto _ : state) {
        pieces = clip(face);
        benchmark::DoNotOptimize(pieces.data());
    }
    Report(state, pieces);
}

// Times Clipper's intersection of the star with the cutter `cutterOf(face)` gives.
template <class Cutter>
void RunClipper(benchmark::State& state, Cutter cutterOf) {
    const Polyface face = StarFace(static_cast<std::size_t>(state.range(0)));
    const ClipperLib::Path subject = Ostrel::Bench::ToClipper(face.Vertexs());
    const ClipperLib::Path cutter = Ostrel::Bench::ToClipper(cutterOf(face));
    ClipperLib::Paths solution;
    for (auto _ : state) {
        solution = ClipperIntersection(subject, cutter);
        benchmark::DoNotOptimize(solution.data());
    }
    Report(state, solution);
}

template <Cut C>
void BM_PolyfacePlane_Ostrel(benchmark::State& state) {
    RunOstrel(state, [](const Polyface& face) { return face.Cliping(CuttingPlane(face, C)); });
}

template <Cut C>
void BM_PolyfacePlane_Clipper(benchmark::State& state) {
    RunClipper(state, [](const Polyface& face) { return KeptSquare(face, CuttingPlane(face, C)); });
}

template <Cut C>
void BM_PolyfaceBox_Ostrel(benchmark::State& state) {
    RunOstrel(state, [](const Polyface& face) { return face.ClipingBox(CuttingBox(face, C)); });
}

template <Cut C>
void BM_PolyfaceBox_Clipper(benchmark::State& state) {
    RunClipper(state, [](const Polyface& face) { return BoxSection(CuttingBox(face, C)); });
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMicrosecond)->Arg(100)->Arg(1000)->Arg(10000);
}

BENCHMARK_TEMPLATE(BM_PolyfacePlane_Ostrel, Cut::Centre)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfacePlane_Clipper, Cut::Centre)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfacePlane_Ostrel, Cut::Tips)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfacePlane_Clipper, Cut::Tips)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfaceBox_Ostrel, Cut::Centre)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfaceBox_Clipper, Cut::Centre)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfaceBox_Ostrel, Cut::Tips)->Apply(Sizes);
BENCHMARK_TEMPLATE(BM_PolyfaceBox_Clipper, Cut::Tips)->Apply(Sizes);

} // namespace
