// Cubic Bezier crossings against lib2geom 1.2 on the same 10^4 random curves (coordinates in
// ±1000 mm): crossings with infinite lines (ours: the polished cubic formula; lib2geom: the curve
// turned so that the line is the X axis, then its Bezier root finder) and with other curves (ours:
// against the other curve's 24 chords; lib2geom: `Curve::intersect`). The agreement counters give
// the crossings in [0, 1] each side found that the other did not (within 1e-6 in t for lines; for
// curve pairs within 5 mm, since ours crosses the other curve's chords, which lie up to about a
// millimetre off a curve of this size). Division against a plain evaluation loop.
#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/curve/Bezier.h"

#include <2geom/bezier-curve.h>
#include <2geom/line.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Ostrel::Math::Bezier;
using Ostrel::Math::Point;

struct Case {
    Bezier ours;
    Geom::CubicBezier theirs;
    Point sp, ep;
};

std::vector<Case> Cases() {
    std::mt19937_64 random(23);
    std::uniform_real_distribution<double> coordinate(-1000, 1000);
    std::vector<Case> cases;
    for (int i = 0; i < 10000; ++i) {
        Point p[6];
        for (Point& q : p) {
            q = {coordinate(random), coordinate(random), 0};
        }
        cases.push_back({Bezier(p[0], p[3], p[1], p[2]),
                         Geom::CubicBezier(Geom::Point(p[0].X, p[0].Y), Geom::Point(p[1].X, p[1].Y),
                                           Geom::Point(p[2].X, p[2].Y), Geom::Point(p[3].X, p[3].Y)),
                         p[4], p[5]});
    }
    return cases;
}

const std::vector<Case>& Shared() {
    static const std::vector<Case> cases = Cases();
    return cases;
}

std::vector<double> TheirLineRoots(const Case& c) {
    const Geom::Line line(Geom::Point(c.sp.X, c.sp.Y), Geom::Point(c.ep.X, c.ep.Y));
    Geom::CubicBezier turned = c.theirs;
    turned *= line.rotationToZero(Geom::Y);
    return turned.roots(0, Geom::Y);
}

void BM_BezierLineCrossings_Ours(benchmark::State& state) {
    const auto& cases = Shared();
    for (auto _ : state) {
        std::size_t found = 0;
        for (const Case& c : cases) {
            found += c.ours.GetCrossPointProjectInterpolaterXY(c.sp, c.ep).size();
        }
        benchmark::DoNotOptimize(found);
    }
}

void BM_BezierLineCrossings_2geom(benchmark::State& state) {
    const auto& cases = Shared();
    for (auto _ : state) {
        std::size_t found = 0;
        for (const Case& c : cases) {
            found += TheirLineRoots(c).size();
        }
        benchmark::DoNotOptimize(found);
    }
}

// Crossings one side found in [0, 1] that the other did not.
void BM_BezierLineCrossings_Agreement(benchmark::State& state) {
    std::size_t onlyOurs = 0, onlyTheirs = 0, total = 0;
    for (auto _ : state) {
        onlyOurs = onlyTheirs = total = 0;
        for (const Case& c : Shared()) {
            const std::vector<double> ours = c.ours.GetCrossPointProjectInterpolaterXY(c.sp, c.ep);
            const std::vector<double> theirs = TheirLineRoots(c);
            const auto missing = [](const std::vector<double>& from, const std::vector<double>& in) {
                std::size_t count = 0;
                for (const double t : from) {
                    if (t >= 0 && t <= 1 && std::none_of(in.begin(), in.end(), [t](double u) {
                            return std::abs(t - u) < 1e-6;
                        })) {
                        ++count;
                    }
                }
                return count;
            };
            onlyOurs += missing(ours, theirs);
            onlyTheirs += missing(theirs, ours);
            total += ours.size();
        }
    }
    state.counters["crossings"] = static_cast<double>(total);
    state.counters["only_ours"] = static_cast<double>(onlyOurs);
    state.counters["only_2geom"] = static_cast<double>(onlyTheirs);
}

void BM_BezierCurveCrossings_Ours(benchmark::State& state) {
    const auto& cases = Shared();
    for (auto _ : state) {
        std::size_t found = 0;
        for (std::size_t i = 0; i + 1 < cases.size(); i += 2) {
            found += cases[i].ours.GetCrossPointProjectInterpolaterXY(cases[i + 1].ours).size();
        }
        benchmark::DoNotOptimize(found);
    }
}

void BM_BezierCurveCrossings_2geom(benchmark::State& state) {
    const auto& cases = Shared();
    for (auto _ : state) {
        std::size_t found = 0;
        for (std::size_t i = 0; i + 1 < cases.size(); i += 2) {
            found += cases[i].theirs.intersect(cases[i + 1].theirs).size();
        }
        benchmark::DoNotOptimize(found);
    }
}

void BM_BezierCurveCrossings_Agreement(benchmark::State& state) {
    std::size_t onlyOurs = 0, onlyTheirs = 0, total = 0;
    const auto& cases = Shared();
    for (auto _ : state) {
        onlyOurs = onlyTheirs = total = 0;
        for (std::size_t i = 0; i + 1 < cases.size(); i += 2) {
            std::vector<Point> ours;
            for (const double t : cases[i].ours.GetCrossPointProjectInterpolaterXY(cases[i + 1].ours)) {
                ours.push_back(cases[i].ours.Lerp(t));
            }
            std::vector<Point> theirs;
            for (const Geom::CurveIntersection& x : cases[i].theirs.intersect(cases[i + 1].theirs)) {
                const Geom::Point p = cases[i].theirs.pointAt(x.first);
                theirs.push_back({p[Geom::X], p[Geom::Y], 0});
            }
            const auto missing = [](const std::vector<Point>& from, const std::vector<Point>& in) {
                std::size_t count = 0;
                for (const Point& p : from) {
                    if (std::none_of(in.begin(), in.end(), [p](Point q) { return p.DistanceXY(q) < 5; })) {
                        ++count;
                    }
                }
                return count;
            };
            onlyOurs += missing(ours, theirs);
            onlyTheirs += missing(theirs, ours);
            total += theirs.size();
        }
    }
    state.counters["crossings_2geom"] = static_cast<double>(total);
    state.counters["only_ours"] = static_cast<double>(onlyOurs);
    state.counters["only_2geom"] = static_cast<double>(onlyTheirs);
}

void BM_BezierDivide_Ours(benchmark::State& state) {
    const auto& cases = Shared();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < 1000; ++i) {
            sum += cases[i].ours.Divide(count)[count / 2].X;
        }
        benchmark::DoNotOptimize(sum);
    }
}

void BM_BezierDivide_PlainLoop(benchmark::State& state) {
    const auto& cases = Shared();
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        double sum = 0;
        for (std::size_t i = 0; i < 1000; ++i) {
            std::vector<Point> points;
            points.reserve(static_cast<std::size_t>(count) + 1);
            const Bezier& b = cases[i].ours;
            for (int j = 0; j <= count; ++j) {
                const double t = static_cast<double>(j) / count;
                const double u = 1 - t;
                points.push_back(b.S * (u * u * u) + b.C1 * (3 * u * u * t) + b.C2 * (3 * u * t * t) +
                                 b.E * (t * t * t));
            }
            sum += points[static_cast<std::size_t>(count / 2)].X;
        }
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(BM_BezierLineCrossings_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BezierLineCrossings_2geom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BezierLineCrossings_Agreement)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BezierCurveCrossings_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BezierCurveCrossings_2geom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BezierCurveCrossings_Agreement)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_BezierDivide_Ours)->Arg(4)->Arg(24)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BezierDivide_PlainLoop)->Arg(4)->Arg(24)->Unit(benchmark::kMicrosecond);

} // namespace
