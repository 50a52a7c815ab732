#pragma once

// The ear-clipping triangulation written the plain way, as the reference that
// `Point2DArray::DivideTriangle` must match index for index: the working list is
// a vector that entries are erased from, and every ear test walks the whole rest
// of the polygon. Quadratic or worse; for tests only.

#include "ostrel/math/vector/Point2D.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Ostrel::Math::Testing {

/// The triangles the plain procedure cuts, and how many entries it left.
struct OracleTriangulation {
    std::vector<std::int16_t> Triangles; ///< Three vertex indices per triangle.
    std::size_t Remaining = 0;           ///< Entries left when it stopped (below 3: it completed).
};

/// 1 (cut), 0 (not an ear) or −1 (drop B) for position `i` of `idx`.
inline int OracleEarTest(std::span<const Point2D> pts, const std::vector<int>& idx, std::size_t i) {
    constexpr double e = 0.001;
    const std::size_t n = idx.size();
    if (n < 3) {
        return 0;
    }
    const Point2D a = pts[idx[i]];
    const Point2D c = pts[idx[(i + 2) % n]];
    if ((a - c).IsNear(e)) {
        return -1;
    }
    // The frame of the diagonal a → c.
    const Point2D d = c - a;
    const double length = d.Length();
    const double cosine = d.X / length;
    const double sine = d.Y / length;
    const auto map = [&](Point2D q) {
        const double dx = q.X - a.X;
        const double dy = q.Y - a.Y;
        return Point2D(dx * cosine + dy * sine, dy * cosine - dx * sine);
    };
    const Point2D b = map(pts[idx[(i + 1) % n]]);
    if (b.Y >= e) {
        return 0;
    }
    if (-e < b.Y && b.Y < e) {
        return -1;
    }
    const Point2D nAB(-b.Y, b.X);
    const Point2D nBC(b.Y, length - b.X);
    const Point2D frameC(length, 0.0);
    // The chain C, V1, …, Vm, A: positions i + 2, …, i + n.
    for (std::size_t k = 2; k < n; ++k) {
        const Point2D p = map(pts[idx[(i + k) % n]]);
        const Point2D q = map(pts[idx[(i + k + 1) % n]]);
        if (p.Y > -e && q.Y > -e) {
            continue;
        }
        double x = 0.0;
        Point2D r;
        if (p.Y >= e || q.Y >= e) {
            x = p.X - (q.X - p.X) * p.Y / (q.Y - p.Y);
            r = p.Y >= 0.0 ? q : p;
        } else if (p.Y <= -e && q.Y <= -e) {
            continue;
        } else if (p.Y <= -e && std::abs(q.Y) < e) {
            x = q.X;
            r = p;
        } else if (std::abs(p.Y) < e && q.Y <= -e) {
            x = p.X;
            r = q;
        } else {
            continue;
        }
        if (e <= x && x <= length - e) {
            return 0;
        }
        if (x <= -e || x >= length + e) {
            continue;
        }
        if (x > e) {
            if (Point2D::Dot(nBC, r - frameC) > e) {
                return 0;
            }
        } else if (x <= e) {
            if (Point2D::Dot(nAB, r) > e) {
                return 0;
            }
        }
    }
    return 1;
}

/// The plain triangulation of the polygon `pts`.
inline OracleTriangulation OracleDivideTriangle(std::span<const Point2D> pts) {
    OracleTriangulation out;
    std::vector<int> idx;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        idx.push_back(static_cast<int>(k));
    }
    bool cut = true;
    while (cut && idx.size() >= 3) {
        cut = false;
        std::size_t i = 0;
        while (i < idx.size()) {
            const int r = OracleEarTest(pts, idx, i);
            if (r == 0) {
                ++i;
                continue;
            }
            const std::size_t n = idx.size();
            const std::size_t removed = (i + 1) % n;
            if (r == 1) {
                out.Triangles.push_back(static_cast<std::int16_t>(idx[i]));
                out.Triangles.push_back(static_cast<std::int16_t>(idx[(i + 1) % n]));
                out.Triangles.push_back(static_cast<std::int16_t>(idx[(i + 2) % n]));
                cut = true;
            }
            idx.erase(idx.begin() + static_cast<std::ptrdiff_t>(removed));
            if (idx.size() < 3) {
                cut = false;
                break;
            }
            if (removed == 0) {
                --i;
            }
        }
    }
    out.Remaining = idx.size();
    return out;
}

} // namespace Ostrel::Math::Testing
