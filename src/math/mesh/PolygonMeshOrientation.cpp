// Consistent outward orientation of the polygon mesh and its division into connected parts,
// both by one walk per part over an edge-to-face map built once.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "EdgeFaceMap.h"
#include "EmptySlot.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Ostrel::Math {

namespace {

using detail::HasEmptySlot;

using P = Point;
using V = PolygonMesh::Vertex;

constexpr double Tolerance = 0.001;

// A neighbour across the edge being examined: its position, the slot its matching edge starts
// at, whether that edge runs the same way as the current face's (inconsistent), and whether the
// neighbour is still unassigned.
struct FaceConnect {
    int Face2 = 0;
    int Face2Vindex1 = 0;
    bool IsReverse = false;
    bool IsContains = false;
};

// The depth-first walk over a mesh's faces, one connected part at a time. With an editable
// mesh it reverses every neighbour reached across an inconsistent edge.
class PartWalk {
public:
    PartWalk(const PolygonMesh& mesh, PolygonMesh* editable)
        : mesh(mesh), editable(editable), map(mesh), faces(mesh.Faces().begin(), mesh.Faces().end()),
          part(faces.size(), -1), flipped(faces.size(), 0) {}

    // The first face of the pool (no part yet), or −1 when every face has one.
    [[nodiscard]] int NextStart() {
        while (cursor < faces.size() && part[cursor] >= 0) {
            ++cursor;
        }
        return cursor < faces.size() ? static_cast<int>(cursor) : -1;
    }

    // The faces of the part reached from `start`, in the order reached.
    std::vector<int> Walk(int start, int id);

    // The faces around every edge, and their corners, as they were before the walk.
    [[nodiscard]] const detail::EdgeFaceMap& Map() const { return map; }

    // Reverses every face of a part.
    void Reverse(const std::vector<int>& partFaces) {
        for (const int f : partFaces) {
            editable->ReverseAtFace(faces[static_cast<std::size_t>(f)]);
            flipped[static_cast<std::size_t>(f)] ^= 1U;
        }
    }

private:
    struct StackNode {
        int Face1 = 0;
        int Face1StartIndex = 0;
        int Face1OffsetIndex = 0;
    };

    [[nodiscard]] std::optional<FaceConnect> Best(int current, int a, int id) const;
    [[nodiscard]] bool IsMorePriority(const FaceConnect& x, const FaceConnect& y, int current, int a) const;

    // Reversal maps edge k onto edge 3 − k, so the map (built before any) is read through it.
    [[nodiscard]] int Slot(int face, int slot) const {
        return flipped[static_cast<std::size_t>(face)] ? 3 - slot : slot;
    }
    [[nodiscard]] PolygonMesh::Face At(int position) const {
        return faces[static_cast<std::size_t>(position)];
    }
    // The vertex position in corner k of a face as it stands: reversal maps corner k onto 4 − k.
    [[nodiscard]] int Corner(int face, int k) const {
        return map.Corner(face, flipped[static_cast<std::size_t>(face)] ? (4 - k) % 4 : k);
    }

    const PolygonMesh& mesh;
    PolygonMesh* editable;
    detail::EdgeFaceMap map;
    std::vector<PolygonMesh::Face> faces;
    std::vector<int> part;
    std::vector<std::uint8_t> flipped; // 1 where the walk has reversed the face
    std::size_t cursor = 0;
};

std::vector<int> PartWalk::Walk(int start, int id) {
    std::vector<int> reached{start};
    part[static_cast<std::size_t>(start)] = id;
    std::vector<StackNode> stack;
    StackNode at{start, 0, 0};
    while (true) {
        while (at.Face1StartIndex < 4) {
            const int a = (at.Face1StartIndex + at.Face1OffsetIndex) % 4;
            const std::optional<FaceConnect> best = Best(at.Face1, a, id);
            if (!best || !best->IsContains) {
                ++at.Face1StartIndex;
                continue;
            }
            const int g = best->Face2;
            part[static_cast<std::size_t>(g)] = id;
            reached.push_back(g);
            const bool reverse = editable != nullptr && best->IsReverse;
            if (reverse) {
                editable->ReverseAtFace(At(g));
                flipped[static_cast<std::size_t>(g)] ^= 1U;
            }
            if (at.Face1StartIndex < 3) {
                stack.push_back({at.Face1, at.Face1StartIndex + 1, at.Face1OffsetIndex});
            }
            // Continue right after the edge the neighbour was entered by.
            at = {g, 1, reverse ? 3 - best->Face2Vindex1 : best->Face2Vindex1};
        }
        if (stack.empty()) {
            return reached;
        }
        at = stack.back();
        stack.pop_back();
    }
}

std::optional<FaceConnect> PartWalk::Best(int current, int a, int id) const {
    const int va = Corner(current, a);
    const int vb = Corner(current, (a + 1) % 4);
    std::optional<FaceConnect> best;
    for (const detail::EdgeFaceMap::Entry& entry : map.Around(current, Slot(current, a))) {
        if (entry.Face == current) {
            continue;
        }
        const int p = Slot(entry.Face, entry.Slot);
        const bool consistent = Corner(entry.Face, p) == vb && Corner(entry.Face, (p + 1) % 4) == va;
        const int owner = part[static_cast<std::size_t>(entry.Face)];
        const FaceConnect candidate{entry.Face, p, !consistent, owner < 0};
        if (!best) {
            best = candidate;
        } else if ((owner < 0 || owner == id) && IsMorePriority(candidate, *best, current, a)) {
            best = candidate;
        }
    }
    return best;
}

// Whether candidate x replaces the best so far y across edge a of the current face: no reversal
// first, then not folded back onto the face, then turning towards the face's back, then the
// smallest turn (the largest when both turn to the back). A tie goes to x.
bool PartWalk::IsMorePriority(const FaceConnect& x, const FaceConnect& y, int current, int a) const {
    if (x.IsReverse != y.IsReverse) {
        return !x.IsReverse;
    }
    const PolygonMesh::Face f = At(current);
    const P n = mesh.GetNormal(f, a);
    const auto normalOf = [this](const FaceConnect& c) {
        const P normal = mesh.GetNormal(At(c.Face2), c.Face2Vindex1);
        return c.IsReverse ? -normal : normal;
    };
    const P nx = normalOf(x);
    const P ny = normalOf(y);
    const bool backX = (n + nx).IsNear(0.01);
    const bool backY = (n + ny).IsNear(0.01);
    if (backX != backY) {
        return !backX;
    }
    const std::array<V, 4>& corners = mesh.Vertexs(f);
    const P e = (P(mesh.Point(corners[static_cast<std::size_t>((a + 1) % 4)])) -
                 P(mesh.Point(corners[static_cast<std::size_t>(a)])))
                    .UnitVector();
    const P tx = P::Cross(e, nx).UnitVector();
    const P ty = P::Cross(e, ny).UnitVector();
    const double dx = P::Dot(n, tx);
    const double dy = P::Dot(n, ty);
    if ((dx < 0.0) != (dy < 0.0)) {
        return dx < 0.0;
    }
    const P t = P::Cross(e, n).UnitVector();
    const double ax = P::Angle(t, tx);
    const double ay = P::Angle(t, ty);
    if (dx >= 0.0 && dy >= 0.0 && ax != ay) {
        return ax < ay;
    }
    if (dx < 0.0 && dy < 0.0 && ax != ay) {
        return ax > ay;
    }
    return true;
}

// The Z of a face's normal that tells up from down: of a twisted quadrilateral, the triangle
// normal of larger |Z|; `bothDown` tells whether both of its triangles face down.
double UpwardZ(const PolygonMesh& mesh, PolygonMesh::Face face, bool& bothDown) {
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    if (mesh.IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB)) {
        bothDown = normalA.Z < 0.0 && normalB.Z < 0.0;
        return std::abs(normalA.Z) >= std::abs(normalB.Z) ? normalA.Z : normalB.Z;
    }
    const double z = mesh.Normal(face).Z;
    bothDown = z < 0.0;
    return z;
}

bool IsNotVertical(const PolygonMesh& mesh, PolygonMesh::Face face) {
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    if (mesh.IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB)) {
        return std::abs(normalA.Z) >= Tolerance || std::abs(normalB.Z) >= Tolerance;
    }
    return std::abs(mesh.Normal(face).Z) >= Tolerance;
}

// The mean of the distinct vertices of the part's faces.
P PartCenter(const PolygonMesh& mesh, const std::vector<PolygonMesh::Face>& part) {
    std::vector<bool> seen(static_cast<std::size_t>(mesh.VertexCount()), false);
    P sum;
    int count = 0;
    for (const PolygonMesh::Face face : part) {
        for (const V v : mesh.Vertexs(face)) {
            const auto i = static_cast<std::size_t>(mesh.Index(v));
            if (!seen[i]) {
                seen[i] = true;
                sum += P(mesh.Point(v));
                ++count;
            }
        }
    }
    return count == 0 ? P() : sum * (1.0 / count);
}

// Whether a consistently oriented part faces inwards: its highest face off the vertical points
// down, or, for an all-vertical part, its first face points towards the part's own centre
// (the whole mesh's centre may lie outside the part).
bool NeedsReverse(const PolygonMesh& mesh, const std::vector<PolygonMesh::Face>& all) {
    std::vector<PolygonMesh::Face> part;
    std::copy_if(all.begin(), all.end(), std::back_inserter(part),
                 [&mesh](PolygonMesh::Face f) { return !HasEmptySlot(mesh.Vertexs(f)); });
    if (part.empty()) {
        return false;
    }
    double top = -std::numeric_limits<double>::infinity();
    for (const PolygonMesh::Face face : part) {
        if (IsNotVertical(mesh, face)) {
            for (const V v : mesh.Vertexs(face)) {
                top = std::max(top, static_cast<double>(mesh.Point(v).Z));
            }
        }
    }
    if (top > -std::numeric_limits<double>::infinity()) {
        bool found = false;
        double best = 0.0;
        bool bestDown = false;
        for (const PolygonMesh::Face face : part) {
            const auto& corners = mesh.Vertexs(face);
            if (std::none_of(corners.begin(), corners.end(),
                             [&](V v) { return std::abs(mesh.Point(v).Z - top) < Tolerance; })) {
                continue;
            }
            bool down = false;
            const double d = UpwardZ(mesh, face, down);
            const bool tie = found && std::abs(std::abs(d) - std::abs(best)) < Tolerance;
            if (!found || (tie && d >= 0.0 && best < 0.0) || (!tie && std::abs(d) > std::abs(best))) {
                found = true;
                best = d;
                bestDown = down;
            }
        }
        return found && bestDown;
    }
    const PolygonMesh::Face first = part.front();
    const P u = (P(mesh.CenterPoint(first)) - PartCenter(mesh, part)).UnitVector();
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    if (mesh.IsRectangleWithTwist(first, vertexA, normalA, vertexB, normalB)) {
        return P::Dot(normalA, u) < 0.0 && P::Dot(normalB, u) < 0.0;
    }
    return P::Dot(mesh.Normal(first), u) < 0.0;
}

std::vector<PolygonMesh::Face> Handles(const PolygonMesh& mesh, const std::vector<int>& positions) {
    std::vector<PolygonMesh::Face> handles;
    handles.reserve(positions.size());
    for (const int p : positions) {
        handles.push_back(mesh.Faces()[static_cast<std::size_t>(p)]);
    }
    return handles;
}

} // namespace

void PolygonMesh::FaceDirectionFix() {
    PartWalk walk(*this, this);
    int id = 0;
    for (int start = walk.NextStart(); start >= 0; start = walk.NextStart()) {
        const std::vector<int> part = walk.Walk(start, id++);
        if (NeedsReverse(*this, Handles(*this, part))) {
            walk.Reverse(part);
        }
    }
}

std::optional<std::vector<PolygonMesh>> PolygonMesh::DivideEachObject() const {
    if (faces.empty()) {
        return std::nullopt;
    }
    std::vector<PolygonMesh> parts;
    PartWalk walk(*this, nullptr);
    // Each vertex of the part is merged once, at its first corner: a later corner on the same
    // vertex would only find the vertex its point already made.
    std::vector<int> firstOf(vertexs.size(), -1);
    std::vector<int> seenIn(vertexs.size(), 0);
    int id = 0;
    for (int start = walk.NextStart(); start >= 0; start = walk.NextStart()) {
        const std::vector<int> part = walk.Walk(start, id++);
        std::vector<PointF> points;
        for (const int face : part) {
            for (int k = 0; k < 4; ++k) {
                const int v = walk.Map().Corner(face, k);
                if (v >= 0 && seenIn[static_cast<std::size_t>(v)] != id) {
                    seenIn[static_cast<std::size_t>(v)] = id;
                    firstOf[static_cast<std::size_t>(v)] = static_cast<int>(points.size());
                    points.push_back(vertexSlots[vertexs[static_cast<std::size_t>(v)].Slot].point);
                }
            }
        }
        PolygonMesh piece(static_cast<int>(points.size()), static_cast<int>(part.size()));
        const std::vector<Vertex> merged = piece.AddVertexs(points);
        for (const int face : part) {
            std::array<Vertex, 4> corners{};
            for (int k = 0; k < 4; ++k) {
                const int v = walk.Map().Corner(face, k);
                if (v >= 0) {
                    corners[static_cast<std::size_t>(k)] =
                        merged[static_cast<std::size_t>(firstOf[static_cast<std::size_t>(v)])];
                }
            }
            const std::array<FaceEdgeFlags, 4>& flags =
                faceSlots[faces[static_cast<std::size_t>(face)].Slot].flags;
            piece.AddFace(corners[0], corners[1], corners[2], corners[3], flags[0], flags[1], flags[2],
                          flags[3]);
        }
        // A face without any corner adds nothing; a part of such faces alone is no mesh.
        if (piece.FaceCount() > 0) {
            parts.push_back(std::move(piece));
        }
    }
    return parts;
}

} // namespace Ostrel::Math
