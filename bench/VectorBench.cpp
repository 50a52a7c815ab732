// Matrix and point arithmetic against Eigen 3 on the same random input.
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/Point.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <random>
#include <vector>

namespace {

using Ostrel::Math::Matrix;
using Ostrel::Math::Point;

constexpr std::size_t Count = 1024;

struct SymmetricInput {
    std::vector<std::array<std::array<double, 3>, 3>> ours;
    std::vector<Eigen::Matrix3d> eigen;
};

const SymmetricInput& Symmetric() {
    static const SymmetricInput input = [] {
        SymmetricInput in;
        std::mt19937_64 random(7);
        std::uniform_real_distribution<double> element(-100.0, 100.0);
        for (std::size_t k = 0; k < Count; ++k) {
            std::array<std::array<double, 3>, 3> s{};
            Eigen::Matrix3d e;
            for (int i = 0; i < 3; ++i) {
                for (int j = i; j < 3; ++j) {
                    s[i][j] = s[j][i] = element(random);
                    e(i, j) = e(j, i) = s[i][j];
                }
            }
            in.ours.push_back(s);
            in.eigen.push_back(e);
        }
        return in;
    }();
    return input;
}

struct GeneralInput {
    std::vector<Matrix> ours;
    std::vector<Eigen::Matrix3d> eigen;
    std::vector<Point> points;
    std::vector<Eigen::Vector3d> vectors;
};

// Random rotations times random scales: well-conditioned, invertible matrices.
const GeneralInput& General() {
    static const GeneralInput input = [] {
        GeneralInput in;
        std::mt19937_64 random(11);
        std::uniform_real_distribution<double> angle(-180.0, 180.0);
        std::uniform_real_distribution<double> scale(0.5, 4.0);
        std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
        for (std::size_t k = 0; k < Count; ++k) {
            const Matrix m = Matrix::RotationZ(angle(random)) * Matrix::RotationX(angle(random)) *
                             Matrix::Scale(scale(random), scale(random), scale(random));
            const auto v = m.GetValueArray();
            Eigen::Matrix3d e;
            e << v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8];
            in.ours.push_back(m);
            in.eigen.push_back(e);
            const Point p(coordinate(random), coordinate(random), coordinate(random));
            in.points.push_back(p);
            in.vectors.emplace_back(p.X, p.Y, p.Z);
        }
        return in;
    }();
    return input;
}

void BM_Jacobi_Ostrel(benchmark::State& state) {
    const auto& in = Symmetric();
    std::array<double, 3> eval{};
    std::array<Point, 3> evec{};
    std::size_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Matrix::JacobiEigen3x3(in.ours[k], eval, evec));
        benchmark::DoNotOptimize(eval);
        benchmark::DoNotOptimize(evec);
        k = (k + 1) % Count;
    }
}
BENCHMARK(BM_Jacobi_Ostrel);

void BM_Jacobi_EigenSelfAdjoint(benchmark::State& state) {
    const auto& in = Symmetric();
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver;
    std::size_t k = 0;
    for (auto _ : state) {
        solver.compute(in.eigen[k]);
        benchmark::DoNotOptimize(solver.eigenvalues());
        benchmark::DoNotOptimize(solver.eigenvectors());
        k = (k + 1) % Count;
    }
}
BENCHMARK(BM_Jacobi_EigenSelfAdjoint);

void BM_Multiply_Ostrel(benchmark::State& state) {
    const auto& in = General();
    std::size_t k = 0;
    for (auto _ : state) {
        Matrix product = in.ours[k] * in.ours[(k + 1) % Count];
        benchmark::DoNotOptimize(product);
        k = (k + 1) % Count;
    }
}
BENCHMARK(BM_Multiply_Ostrel);

void BM_Multiply_Eigen(benchmark::State& state) {
    const auto& in = General();
    std::size_t k = 0;
    for (auto _ : state) {
        Eigen::Matrix3d product = in.eigen[k] * in.eigen[(k + 1) % Count];
        benchmark::DoNotOptimize(product);
        k = (k + 1) % Count;
    }
}
BENCHMARK(BM_Multiply_Eigen);

void BM_Inverse_Ostrel(benchmark::State& state) {
    const auto& in = General();
    std::size_t k = 0;
    for (auto _ : state) {
        Matrix inverse = in.ours[k].Inverse();
        benchmark::DoNotOptimize(inverse);
        k = (k + 1) % Count;
    }
}
BENCHMARK(BM_Inverse_Ostrel);

void BM_Inverse_Eigen(benchmark::State& state) {
    const auto& in = General();
    std::size_t k = 0;
    for (auto _ : state) {
        Eigen::Matrix3d inverse = in.eigen[k].inverse();
        benchmark::DoNotOptimize(inverse);
        k = (k + 1) % Count;
    }
}
BENCHMARK(BM_Inverse_Eigen);

// Normalise, cross with the next point and rotate by a fixed matrix: the inner
// step of frame building along a pipe run.
void BM_PointNormalizeCrossRotate_Ostrel(benchmark::State& state) {
    const auto& in = General();
    const Matrix rotation = Matrix::RotationV(Point(0.0, 0.6, 0.8), 33.0);
    for (auto _ : state) {
        for (std::size_t k = 0; k < Count; ++k) {
            Point v = Point::Cross(in.points[k].UnitVector(), in.points[(k + 1) % Count]);
            v *= rotation;
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_PointNormalizeCrossRotate_Ostrel);

void BM_PointNormalizeCrossRotate_Eigen(benchmark::State& state) {
    const auto& in = General();
    const Eigen::Matrix3d rotation = Eigen::AngleAxisd(33.0 / 180.0 * EIGEN_PI, Eigen::Vector3d(0.0, 0.6, 0.8))
                                         .toRotationMatrix();
    for (auto _ : state) {
        for (std::size_t k = 0; k < Count; ++k) {
            Eigen::Vector3d v = rotation * in.vectors[k].normalized().cross(in.vectors[(k + 1) % Count]);
            benchmark::DoNotOptimize(v);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Count));
}
BENCHMARK(BM_PointNormalizeCrossRotate_Eigen);

} // namespace
