// Splitting a simple ring by a line into the pieces on one side.
//
// Each vertex is on the kept side (s ≥ 0) or not; an edge whose ends differ crosses the line
// once. Read as the line moved an infinitesimal step to the removed side, no vertex lies on it,
// so along the line the crossings alternate outside/inside: sorted along the line (ties broken
// by where the moved line would meet the edges), crossings 2j and 2j + 1 bound the j-th stretch
// inside the ring. The kept pieces are walked along the ring from each entry to the next exit
// and along the line from that exit to the entry at the other end of its stretch.
#include "PolyfaceLineSplit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Ostrel::Math::detail {

namespace {

struct Crossing {
    Point2D Point;
    int Edge = 0;       // the ring edge crossed (its start vertex)
    bool Exit = false;  // the ring passes from the kept side to the removed one
    double Along = 0.0; // position along the line
    double Nudge = 0.0; // how the position moves as the line moves to the removed side
    int Partner = -1;   // the crossing at the other end of its stretch inside the ring
};

// Twice the signed area of a ring.
double TwiceArea(const Point2DArray& ring) {
    double sum = 0.0;
    const int count = ring.Count();
    for (int i = 0; i < count; ++i) {
        const Point2D a = ring[i];
        const Point2D b = ring[(i + 1) % count];
        sum += a.X * b.Y - a.Y * b.X;
    }
    return sum;
}

// The crossings in ring order.
std::vector<Crossing> FindCrossings(const Point2DArray& ring, const std::vector<double>& s, Point2D along) {
    std::vector<Crossing> crossings;
    const int count = ring.Count();
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const bool keptStart = s[static_cast<std::size_t>(i)] >= 0.0;
        if (keptStart == (s[static_cast<std::size_t>(j)] >= 0.0)) {
            continue;
        }
        const Point2D a = ring[i];
        const Point2D b = ring[j];
        const double sa = s[static_cast<std::size_t>(i)];
        const double sb = s[static_cast<std::size_t>(j)];
        Crossing c;
        // A kept end on the line is the crossing itself, exactly.
        c.Point = sa == 0.0 ? a : sb == 0.0 ? b : a + (b - a) * (sa / (sa - sb));
        c.Edge = i;
        c.Exit = keptStart;
        c.Along = Point2D::Dot(c.Point, along);
        c.Nudge = Point2D::Dot(b - a, along) / (sa - sb);
        crossings.push_back(c);
    }
    return crossings;
}

// Pairs each exit with the entry at the other end of its stretch; false when the order along
// the line does not alternate exit, entry as a simple ring's does. `order` receives the
// crossings in their order along the line.
bool PairAlongLine(std::vector<Crossing>& crossings, std::vector<int>& order) {
    order.resize(crossings.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
        order[k] = static_cast<int>(k);
    }
    std::sort(order.begin(), order.end(), [&](int p, int q) {
        const Crossing& a = crossings[static_cast<std::size_t>(p)];
        const Crossing& b = crossings[static_cast<std::size_t>(q)];
        return a.Along != b.Along ? a.Along < b.Along : a.Nudge < b.Nudge;
    });
    for (std::size_t k = 0; k + 1 < order.size(); k += 2) {
        Crossing& exit = crossings[static_cast<std::size_t>(order[k])];
        Crossing& entry = crossings[static_cast<std::size_t>(order[k + 1])];
        if (!exit.Exit || entry.Exit) {
            return false;
        }
        exit.Partner = order[k + 1];
        entry.Partner = order[k];
    }
    return true;
}

// The piece walked from entry crossing `start`; every entry visited is marked.
Point2DArray WalkPiece(const Point2DArray& ring, const std::vector<Crossing>& crossings, int start,
                       std::vector<bool>& visited) {
    const int count = ring.Count();
    const int total = static_cast<int>(crossings.size());
    Point2DArray piece;
    int entry = start;
    for (int guard = 0; guard < total; ++guard) {
        visited[static_cast<std::size_t>(entry)] = true;
        const Crossing& in = crossings[static_cast<std::size_t>(entry)];
        const int exitIndex = (entry + 1) % total;
        const Crossing& out = crossings[static_cast<std::size_t>(exitIndex)];
        piece.Add(in.Point);
        for (int v = (in.Edge + 1) % count;; v = (v + 1) % count) {
            piece.Add(ring[v]);
            if (v == out.Edge) {
                break;
            }
        }
        piece.Add(out.Point);
        entry = out.Partner;
        if (entry == start) {
            break;
        }
    }
    return piece;
}

} // namespace

bool SplitByLine(const Point2DArray& ring, const SideLine& line, LineSplit& split) {
    const int count = ring.Count();
    // A vertex the line passes through gets a distance of rounding noise, whose sign would
    // put its two crossings in a random order along the line: such a distance is taken as 0,
    // which makes both crossings the vertex itself, ordered by where the edges leave it.
    double reach = std::abs(line.C);
    for (const Point2D& p : ring) {
        reach = std::max(reach, std::abs(line.A * p.X) + std::abs(line.B * p.Y) + std::abs(line.C));
    }
    const double noise = 1e-12 * reach;
    std::vector<double> s(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double distance = line.Distance(ring[i]);
        s[static_cast<std::size_t>(i)] = std::abs(distance) <= noise ? 0.0 : distance;
    }
    // Along this direction the kept side lies to the left.
    const Point2D along(line.B, -line.A);
    std::vector<Crossing> crossings = FindCrossings(ring, s, along);
    // Far from the origin the noise can swallow every distance behind the line: all kept.
    if (crossings.empty()) {
        LineSplit whole;
        if (ring.Count() >= 3 && TwiceArea(ring) > 0.0) {
            whole.Pieces.Add(ring.Clone());
        }
        split = std::move(whole);
        return true;
    }
    std::vector<int> order;
    if (crossings.size() % 2 != 0 || !PairAlongLine(crossings, order)) {
        return false;
    }
    // In ring order entries and exits alternate, so an entry's exit is the next crossing.
    const std::size_t total = crossings.size();
    for (std::size_t k = 0; k < total; ++k) {
        if (crossings[k].Exit == crossings[(k + 1) % total].Exit) {
            return false;
        }
    }
    LineSplit result;
    std::vector<bool> visited(total, false);
    double covered = 0.0;
    for (std::size_t k = 0; k < total; ++k) {
        if (crossings[k].Exit || visited[k]) {
            continue;
        }
        Point2DArray piece = WalkPiece(ring, crossings, static_cast<int>(k), visited);
        covered += TwiceArea(piece);
        piece.RemoveContinueNearPoint(true);
        if (piece.Count() >= 3 && TwiceArea(piece) > 0.0) {
            result.Pieces.Add(std::move(piece));
        }
    }
    // The stretches in their order along the line; two that meet (at a vertex on the line or a
    // keyhole bridge) make one segment.
    for (std::size_t k = 0; k < total; k += 2) {
        const Point2D from = crossings[static_cast<std::size_t>(order[k])].Point;
        Point2D to = crossings[static_cast<std::size_t>(order[k + 1])].Point;
        while (k + 2 < total &&
               (crossings[static_cast<std::size_t>(order[k + 2])].Point - to).Length() < 0.001) {
            k += 2;
            to = crossings[static_cast<std::size_t>(order[k + 1])].Point;
        }
        if ((to - from).Length() >= 0.001) {
            result.Segments.push_back({from, to});
        }
    }
    // The pieces together must have the area of the ring's kept part: the ring clipped to the
    // kept side edge by edge (its folds along the line add no area).
    Point2DArray kept;
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        if (s[static_cast<std::size_t>(i)] >= 0.0) {
            kept.Add(ring[i]);
        }
        if (next < total && crossings[next].Edge == i) {
            kept.Add(crossings[next++].Point);
        }
    }
    if (std::abs(covered - TwiceArea(kept)) > 1e-9 * std::abs(TwiceArea(ring)) + 1e-9) {
        return false;
    }
    split = std::move(result);
    return true;
}

} // namespace Ostrel::Math::detail
