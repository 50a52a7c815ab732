// Edge flags of the polygon mesh derived from the angle between neighbouring faces.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/core/Angle.h"

#include "EmptySlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Ostrel::Math {

namespace {

using detail::HasEmptySlot;

using V = PolygonMesh::Vertex;

// Decides how the edge between neighbouring faces is flagged from the bend between them, and
// writes the result into both faces. SetEdgeFlag sorts shared edges into hidden, unflagged and
// front-only, while HideFlatPlaneRidge just adds hiding where two faces are parallel and leaves
// other flags alone. Both walk the faces by position and look at neighbours with a higher
// position, so that a pair is not handled again from its other side. Edges without a matching
// neighbour keep the flags they had.
constexpr double Tolerance = 0.001;

} // namespace

void PolygonMesh::SetEdgeFlag(double angle) {
    // A larger cosine means a smaller bend. For 30 degrees the limit is about 0.866: a bend of 20
    // degrees gives 0.94 and counts as slight, one of 45 degrees gives 0.71 and stays front-only.
    const double limit = std::cos(Math::Angle::ToRadian(angle));
    for (int p = 0; p < FaceCount(); ++p) {
        const Face f = faces[static_cast<std::size_t>(p)];
        const std::array<Vertex, 4> fv = Vertexs(f);
        if (HasEmptySlot(fv)) {
            continue; // its normals are not defined
        }
        for (std::size_t i = 0; i < 4; ++i) {
            const Vertex a = fv[i];
            const Vertex b = fv[(i + 1) % 4];
            // A repeated corner, as in a triangle held in four slots, makes an edge of no length.
            if (a == b) {
                continue;
            }
            bool decided = false;
            for (const Face g : Faces(a)) {
                if (decided || Index(g) <= p || HasEmptySlot(Vertexs(g))) {
                    continue;
                }
                const std::array<Vertex, 4> gv = Vertexs(g);
                for (std::size_t e = 0; e < 4 && !decided; ++e) {
                    // Neighbours wound the same way run along a shared edge in opposite
                    // directions, so g has to go from b to a. The first such match settles the
                    // edge.
                    if (gv[e] != b || gv[(e + 1) % 4] != a) {
                        continue;
                    }
                    decided = true;
                    // Taken at the slot where the edge starts, so in a twisted face the normal is
                    // that of the half containing this edge.
                    const Math::Point nf = GetNormal(f, static_cast<int>(i));
                    const Math::Point ng = GetNormal(g, static_cast<int>(e));
                    FaceEdgeFlags flag = FaceEdgeFlags::FrontOnly;
                    if ((nf - ng).IsNear(Tolerance)) {
                        flag = FaceEdgeFlags::Hide;
                    } else if (Math::Point::Dot(nf, ng) >= limit) {
                        // A bend below the angle: smooth when the neighbour lies on or behind
                        // this face's plane (convex), hidden when it folds in front (concave).
                        const Math::Point origin = Point(a);
                        const bool convex = std::all_of(gv.begin(), gv.end(), [&](Vertex c) {
                            return Math::Point::Dot(nf, Math::Point(Point(c)) - origin) <= Tolerance;
                        });
                        flag = convex ? FaceEdgeFlags::None : FaceEdgeFlags::Hide;
                    }
                    Slot(g).flags[e] = flag;
                    Slot(f).flags[i] = flag;
                }
            }
        }
    }
}

void PolygonMesh::HideFlatPlaneRidge(Face face1, Face face2) {
    const std::array<Vertex, 4> c1 = Vertexs(face1);
    const std::array<Vertex, 4> c2 = Vertexs(face2);
    if (HasEmptySlot(c1) || HasEmptySlot(c2)) {
        return; // a face with an empty slot has no normal to compare
    }
    int common = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // Repeated corners count once: (a, b, c, c) and (a, c, d, d) share a and c, which makes 2.
        // With three or more in common the faces do more than meet along one edge, and they are
        // left alone.
        const bool first = std::find(c1.begin(), c1.begin() + static_cast<std::ptrdiff_t>(k), c1[k]) ==
                           c1.begin() + static_cast<std::ptrdiff_t>(k);
        common += first && std::find(c2.begin(), c2.end(), c1[k]) != c2.end() ? 1 : 0;
    }
    if (common > 2) {
        return;
    }
    bool parallelKnown = false;
    bool parallel = false;
    for (std::size_t a = 0; a < 4; ++a) {
        for (std::size_t b = 0; b < 4; ++b) {
            const V s1 = c1[a];
            const V t1 = c1[(a + 1) % 4];
            const V s2 = c2[b];
            const V t2 = c2[(b + 1) % 4];
            // Either direction matches here, unlike in SetEdgeFlag, so the two faces need not be
            // wound the same way.
            if (!((s1 == s2 && t1 == t2) || (s1 == t2 && t1 == s2))) {
                continue;
            }
            if (!parallelKnown) {
                parallel = Math::Point::IsParallel(Normal(face1), Normal(face2));
                parallelKnown = true;
            }
            if (parallel) {
                Slot(face1).flags[a] = FaceEdgeFlags::Hide;
                Slot(face2).flags[b] = FaceEdgeFlags::Hide;
            }
        }
    }
}

void PolygonMesh::HideFlatPlaneRidge() {
    // Indexed by face slot, not by position, and holds the position of the last face that dealt
    // with that slot. Two faces along an edge share two vertices and would otherwise be compared
    // twice.
    std::vector<int> visitedBy(faceSlots.size(), -1);
    for (int p = 0; p < FaceCount(); ++p) {
        const Face f = faces[static_cast<std::size_t>(p)];
        const std::array<Vertex, 4> fv = Vertexs(f);
        const int count = VertexCount(f);
        // For (a, b, b, c) the count is 3 and c is not visited, yet its edges a-b, b-c and c-a all
        // have a or b at one end, so the neighbours across them are still met.
        for (int k = 0; k < count; ++k) {
            const Vertex v = fv[static_cast<std::size_t>(k)];
            if (v.IsNull()) {
                continue;
            }
            const std::vector<Face> around(Faces(v).begin(), Faces(v).end());
            for (const Face g : around) {
                if (Index(g) > p && visitedBy[g.Slot] != p) {
                    visitedBy[g.Slot] = p;
                    HideFlatPlaneRidge(f, g);
                }
            }
        }
    }
}

} // namespace Ostrel::Math
