#pragma once

// Polygon generators for the triangulation tests: counter-clockwise simple
// outlines with coordinates rounded to 0.001, as the drawings they stand for have.

#include "ostrel/math/vector/Point2D.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <utility>
#include <vector>

namespace Ostrel::Math::Testing {

using Outline = std::vector<Point2D>;

/// `pts` with each coordinate rounded to 0.001.
inline Outline Rounded(Outline pts) {
    for (Point2D& p : pts) {
        p.Round();
    }
    return pts;
}

/// `pts` rotated by `degrees` about the origin and rounded to 0.001.
inline Outline RotatedRounded(Outline pts, double degrees) {
    for (Point2D& p : pts) {
        p.Rotate(degrees);
    }
    return Rounded(std::move(pts));
}

/// A star-shaped outline of `n` vertices about (5000, 3000): jittered angles, radii 300 to 1000.
inline Outline Star(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(0.0, 0.9);
    std::uniform_real_distribution<double> radius(300.0, 1000.0);
    Outline pts;
    for (std::size_t k = 0; k < n; ++k) {
        const double angle =
            2.0 * std::numbers::pi * (static_cast<double>(k) + jitter(random)) / static_cast<double>(n);
        const double r = radius(random);
        pts.emplace_back(5000.0 + r * std::cos(angle), 3000.0 + r * std::sin(angle));
    }
    return Rounded(std::move(pts));
}

/// A spiral band of about `n` vertices: out along one arm, back along the other
/// (up to 6 turns, fewer where the arms have too few vertices to stay apart).
inline Outline Spiral(std::size_t n, unsigned seed) {
    const std::size_t half = std::max<std::size_t>(n / 2, 2);
    std::mt19937 random(seed);
    const double turns = std::min(1.0 + static_cast<double>(random() % 6), static_cast<double>(half) / 16.0);
    Outline pts;
    const auto arm = [&](double offset, std::size_t k) {
        const double t =
            turns * 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(half - 1);
        const double r = 400.0 + 100.0 * t - offset;
        return Point2D(r * std::cos(t), r * std::sin(t));
    };
    for (std::size_t k = 0; k < half; ++k) {
        pts.push_back(arm(0.0, k));
    }
    for (std::size_t k = half; k-- > 0;) {
        pts.push_back(arm(300.0, k));
    }
    return Rounded(std::move(pts));
}

/// A comb of about `n` vertices: a base strip with teeth of random heights and widths.
inline Outline Comb(std::size_t n, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> height(5.0, 400.0);
    const std::size_t teeth = n > 8 ? (n - 4) / 4 : 1;
    const double pitch = 20.0;
    const double width = pitch * static_cast<double>(teeth);
    Outline pts{{0.0, 0.0}, {width, 0.0}, {width, 50.0}};
    for (std::size_t j = teeth; j-- > 0;) {
        const double x = pitch * static_cast<double>(j);
        const double top = 50.0 + height(random);
        pts.emplace_back(x + 14.0, 50.0);
        pts.emplace_back(x + 14.0, top);
        pts.emplace_back(x + 4.0, top);
        pts.emplace_back(x + 4.0, 50.0);
    }
    pts.emplace_back(0.0, 50.0);
    return Rounded(std::move(pts));
}

/// A building-like orthogonal outline of about `n` vertices (x-monotone, bays of
/// random widths, recesses from a few depths, so that straight runs are common),
/// rotated by `degrees` and rounded.
inline Outline Building(std::size_t n, unsigned seed, double degrees) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> bay(1, 8);
    std::uniform_int_distribution<int> depth(0, 4);
    const std::size_t columns = std::max<std::size_t>(n / 4, 1);
    std::vector<double> xs{0.0};
    for (std::size_t j = 0; j < columns; ++j) {
        xs.push_back(xs.back() + 900.0 * bay(random));
    }
    std::vector<double> bottom;
    std::vector<double> top;
    for (std::size_t j = 0; j < columns; ++j) {
        bottom.push_back(1500.0 * depth(random));
        top.push_back(20000.0 - 1500.0 * depth(random));
    }
    Outline pts;
    for (std::size_t j = 0; j < columns; ++j) {
        pts.emplace_back(xs[j], bottom[j]);
        pts.emplace_back(xs[j + 1], bottom[j]);
    }
    for (std::size_t j = columns; j-- > 0;) {
        pts.emplace_back(xs[j + 1], top[j]);
        pts.emplace_back(xs[j], top[j]);
    }
    return RotatedRounded(std::move(pts), degrees);
}

/// `pts` with midpoints put into some edges (rounded, so within 0.0005 of the edge's
/// line) and some vertices repeated.
inline Outline WithCollinearAndDuplicates(const Outline& pts, unsigned seed) {
    std::mt19937 random(seed);
    Outline out;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const Point2D p = pts[k];
        const Point2D q = pts[(k + 1) % pts.size()];
        out.push_back(p);
        switch (random() % 4) {
        case 0:
            out.push_back(p); // a repeated vertex
            break;
        case 1: {
            Point2D m = Point2D::Lerp(p, q, 0.5);
            m.Round();
            out.push_back(m);
            break;
        }
        default:
            break;
        }
    }
    return out;
}

/// `pts` in the opposite order.
inline Outline Reversed(Outline pts) {
    std::reverse(pts.begin(), pts.end());
    return pts;
}

/// Twice the signed area of the polygon (positive counter-clockwise).
inline double TwiceArea(const Outline& pts) {
    double sum = 0.0;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const Point2D p = pts[k];
        const Point2D q = pts[(k + 1) % pts.size()];
        sum += p.X * q.Y - p.Y * q.X;
    }
    return sum;
}

} // namespace Ostrel::Math::Testing
