// Joining vertices and faces of the polygon mesh: vertex merge, list clean-up, face merge and
// the joining of coplanar triangle pairs into quadrilaterals.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/vector/Matrix.h"

#include "EmptySlot.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>

namespace Ostrel::Math {

namespace {

using detail::HasEmptySlot;

using V = PolygonMesh::Vertex;
using Flags = PolygonMesh::FaceEdgeFlags;

// Edges flagged `FrontOnly` or `Edge` are real edges and are never joined across.
bool IsJoinable(Flags flag) {
    return (static_cast<std::uint16_t>(flag) & 17U) == 0;
}

bool Contains(const std::vector<V>& list, V vertex) {
    return std::find(list.begin(), list.end(), vertex) != list.end();
}

// The slot before `slot` (wrapping) that first holds a vertex other than `vertex`.
std::size_t PreviousOther(const std::array<V, 4>& corners, std::size_t slot, V vertex) {
    std::size_t at = slot;
    for (int step = 0; step < 4; ++step) {
        at = (at + 3) % 4;
        if (corners[at] != vertex) {
            return at;
        }
    }
    return slot;
}

// The two faces being merged by `JoinFace`, as they were before the merge.
struct FacePair {
    std::array<V, 4> f;
    std::array<V, 4> g;
    std::array<Flags, 4> ff;
    std::array<Flags, 4> gf;

    // The flag of a face edge joining x and y, same direction first, F before G.
    [[nodiscard]] bool EdgeFlag(V x, V y, Flags& flag) const {
        for (const bool reversed : {false, true}) {
            for (const auto* side : {&f, &g}) {
                const auto& flags = side == &f ? ff : gf;
                for (std::size_t k = 0; k < 4; ++k) {
                    const V s = (*side)[k];
                    const V t = (*side)[(k + 1) % 4];
                    if (s != t && ((!reversed && s == x && t == y) || (reversed && s == y && t == x))) {
                        flag = flags[k];
                        return true;
                    }
                }
            }
        }
        return false;
    }

    // The flag of the edge that leaves x in the first face holding it.
    [[nodiscard]] Flags LeavingFlag(V x) const {
        for (const auto* side : {&f, &g}) {
            const auto& flags = side == &f ? ff : gf;
            for (std::size_t k = 0; k < 4; ++k) {
                if ((*side)[k] == x && (*side)[(k + 1) % 4] != x) {
                    return flags[k];
                }
            }
        }
        return Flags::None;
    }

    // Swaps neighbouring corners that run against an edge of either face, until none does.
    void Orient(std::array<V, 4>& c) const {
        bool swapped = true;
        for (int pass = 0; pass < 100 && swapped; ++pass) {
            swapped = false;
            for (std::size_t k = 0; k < 4; ++k) {
                for (std::size_t e = 0; e < 4; ++e) {
                    for (const auto* side : {&f, &g}) {
                        const V s = (*side)[e];
                        const V t = (*side)[(e + 1) % 4];
                        V& a = c[k];
                        V& b = c[(k + 1) % 4];
                        if (a != b && s != t && a == t && b == s) {
                            std::swap(a, b);
                            swapped = true;
                        }
                    }
                }
            }
        }
    }
};

} // namespace

void PolygonMesh::JointVertex(Vertex vertex0, Vertex vertex1) {
    FacesChanged();
    if (vertex0 == vertex1) {
        return;
    }
    static_cast<void>(Slot(vertex1));
    const std::vector<Face> moved(Faces(vertex0).begin(), Faces(vertex0).end());
    for (auto f = moved.rbegin(); f != moved.rend(); ++f) {
        std::vector<Face>& target = Slot(vertex1).faces;
        if (std::find(target.begin(), target.end(), *f) == target.end()) {
            target.push_back(*f);
        }
        for (Vertex& corner : Slot(*f).vertexs) {
            if (corner == vertex0) {
                corner = vertex1;
            }
        }
    }
    for (const Face face : moved) {
        if (IsValid(face) && VertexCount(face) < 3) {
            RemoveAtFace(Index(face));
        }
    }
    Slot(vertex0).faces.clear();
    RemoveAtVertex(Index(vertex0));
}

bool PolygonMesh::CheckFaceEdge() {
    FacesChanged();
    bool changed = false;
    // From the last vertex to the first: the exact sorted insertion of `AddVertex(point, true)`
    // puts each before the first of larger X and merges it into an equal one already placed.
    std::vector<Vertex> used;
    std::vector<PointF> points;
    used.reserve(vertexs.size());
    points.reserve(vertexs.size());
    for (auto v = vertexs.rbegin(); v != vertexs.rend(); ++v) {
        if (vertexSlots[v->Slot].faces.empty()) {
            changed = true;
            continue;
        }
        used.push_back(*v);
        points.push_back(vertexSlots[v->Slot].point);
    }
    PolygonMesh order;
    const std::vector<Vertex> placed = order.AddVertexs(points);
    std::vector<Vertex> kept(static_cast<std::size_t>(order.VertexCount()));
    std::vector<Vertex> into(used.size());
    for (std::size_t j = 0; j < used.size(); ++j) {
        Vertex& first = kept[static_cast<std::size_t>(order.Index(placed[j]))];
        if (first.IsNull()) {
            first = used[j];
        }
        into[j] = first;
    }
    changed =
        changed || kept.size() != vertexs.size() || !std::equal(kept.begin(), kept.end(), vertexs.begin());
    MergeEqualVertexs(used, into);
    // Every vertex not kept (unused or merged) is freed; the list becomes the sorted one.
    std::vector<bool> keep(vertexSlots.size(), false);
    for (const Vertex v : kept) {
        keep[v.Slot] = true;
    }
    for (const Vertex v : vertexs) {
        if (!keep[v.Slot]) {
            FreeVertex(v);
        }
    }
    vertexs = std::move(kept);
    RenumberVertexs(0);
    return RemoveCollapsedFaces() || changed;
}

// Moves the faces of each vertex used[j] onto into[j] (when they differ), as `JointVertex`
// does, without removing anything: grouped by target so each face list is searched once.
void PolygonMesh::MergeEqualVertexs(const std::vector<Vertex>& used, const std::vector<Vertex>& into) {
    std::vector<std::size_t> order;
    for (std::size_t j = 0; j < used.size(); ++j) {
        if (used[j] != into[j]) {
            order.push_back(j);
        }
    }
    // Grouped by target slot with a counting sort, keeping the order within each group.
    std::vector<std::size_t> start(vertexSlots.size() + 1, 0);
    for (const std::size_t j : order) {
        ++start[into[j].Slot + 1];
    }
    std::partial_sum(start.begin(), start.end(), start.begin());
    std::vector<std::size_t> grouped(order.size());
    for (const std::size_t j : order) {
        grouped[start[into[j].Slot]++] = j;
    }
    order = std::move(grouped);
    std::vector<std::uint32_t> listedAt(faceSlots.size(), 0);
    std::uint32_t stamp = 0;
    for (std::size_t n = 0; n < order.size(); ++n) {
        const Vertex target = into[order[n]];
        std::vector<Face>& targetFaces = vertexSlots[target.Slot].faces;
        if (n == 0 || into[order[n - 1]] != target) {
            ++stamp;
            for (const Face face : targetFaces) {
                listedAt[face.Slot] = stamp;
            }
        }
        const Vertex source = used[order[n]];
        const std::vector<Face>& sourceFaces = vertexSlots[source.Slot].faces;
        for (auto f = sourceFaces.rbegin(); f != sourceFaces.rend(); ++f) {
            if (listedAt[f->Slot] != stamp) {
                listedAt[f->Slot] = stamp;
                targetFaces.push_back(*f);
            }
            for (Vertex& corner : faceSlots[f->Slot].vertexs) {
                if (corner == source) {
                    corner = target;
                }
            }
        }
        vertexSlots[source.Slot].faces.clear();
    }
}

// From the last face to the first: removes faces of fewer than three distinct vertices and
// closes a face with one empty slot as (first, second, third, first); true when any changed.
bool PolygonMesh::RemoveCollapsedFaces() {
    bool changed = false;
    std::vector<bool> removed(faceSlots.size(), false);
    for (auto f = faces.rbegin(); f != faces.rend(); ++f) {
        if (VertexCount(*f) < 3) {
            removed[f->Slot] = true;
            changed = true;
            continue;
        }
        std::array<Vertex, 4>& corners = faceSlots[f->Slot].vertexs;
        if (std::count_if(corners.begin(), corners.end(), [](Vertex v) { return v.IsNull(); }) == 1) {
            std::array<Vertex, 4> filled{};
            std::size_t count = 0;
            for (const Vertex v : corners) {
                if (!v.IsNull()) {
                    filled[count++] = v;
                }
            }
            filled[3] = filled[0];
            corners = filled;
            vertexSlots[filled[0].Slot].faces.push_back(*f);
            changed = true;
        }
    }
    if (changed) {
        RemoveFacesAt(removed);
    }
    return changed;
}

// Removes every face whose slot is marked, unregistering each from its vertices, in one pass.
void PolygonMesh::RemoveFacesAt(const std::vector<bool>& removed) {
    const auto isRemoved = [&removed](Face face) { return removed[face.Slot]; };
    // Each vertex's list is filtered once, however many removed faces it holds.
    std::vector<bool> filtered(vertexSlots.size(), false);
    for (const Face face : faces) {
        if (!isRemoved(face)) {
            continue;
        }
        for (const Vertex corner : faceSlots[face.Slot].vertexs) {
            if (!corner.IsNull() && !filtered[corner.Slot]) {
                filtered[corner.Slot] = true;
                std::erase_if(vertexSlots[corner.Slot].faces, isRemoved);
            }
        }
    }
    for (const Face face : faces) {
        if (isRemoved(face)) {
            FreeFace(face);
        }
    }
    std::erase_if(faces, [this](Face face) { return faceSlots[face.Slot].index < 0; });
    RenumberFaces(0);
}

void PolygonMesh::JoinFace(int index0, int index1) {
    FacesChanged();
    if (index0 == index1) {
        return;
    }
    const Face f = GetAtFace(index0);
    const Face g = GetAtFace(index1);
    const FacePair pair{Vertexs(f), Vertexs(g), Flags(f), Flags(g)};
    if (HasEmptySlot(pair.f) || HasEmptySlot(pair.g) || VertexCount(f) < 3 || VertexCount(g) < 3) {
        return;
    }
    std::vector<Vertex> shared;
    for (const Vertex a : pair.f) {
        if (Contains(std::vector<Vertex>(pair.g.begin(), pair.g.end()), a) && !Contains(shared, a)) {
            shared.push_back(a);
        }
    }
    if (shared.empty()) {
        return;
    }
    std::vector<Vertex> outline;
    std::size_t ownOfF = 0;
    for (const auto* side : {&pair.f, &pair.g}) {
        for (const Vertex v : *side) {
            if (!Contains(shared, v) && !Contains(outline, v)) {
                outline.push_back(v);
            }
        }
        if (side == &pair.f) {
            ownOfF = outline.size();
        }
    }
    // Faces on the same vertices (a duplicate) have no outline of their own to merge.
    if (outline.empty() || (outline.size() > 4 && shared.size() == 1)) {
        return;
    }
    if (outline.size() <= 2) {
        outline.insert(outline.end(), shared.begin(), shared.end());
        shared.clear();
        // Two own corners and three shared ones make five: no four-slot face holds them.
        if (outline.size() <= 2 || outline.size() > 4) {
            return;
        }
    }
    if (outline.size() == 3 && shared.size() == 2) {
        // One shared vertex stays as a corner: the one where the faces meet at the smaller angle.
        const auto angle = [this](Vertex at, Vertex a, Vertex b) {
            const Math::Point p = Point(at);
            return Math::Point::Angle((p - Math::Point(Point(a))).UnitVector(),
                                      (p - Math::Point(Point(b))).UnitVector());
        };
        const bool fHasOne = ownOfF == 1;
        const Vertex f0 = outline[0];
        const Vertex f1 = fHasOne ? outline[0] : outline[1];
        const Vertex g0 = fHasOne ? outline[1] : outline[2];
        const Vertex g1 = fHasOne ? outline[2] : outline[2];
        const double alpha = angle(shared[0], f0, g0);
        const double beta = angle(shared[1], f1, g1);
        if (alpha < beta) {
            outline.insert(outline.begin() + (fHasOne ? 1 : 2), shared[0]);
            shared.erase(shared.begin());
        } else {
            outline.push_back(shared[1]);
            shared.pop_back();
        }
    }
    for (const Vertex v : shared) {
        std::erase_if(Slot(v).faces, [f, g](Face face) { return face == f || face == g; });
    }
    std::array<Vertex, 4> corners{};
    for (std::size_t k = 0; k < 4; ++k) {
        corners[k] = k < outline.size() ? outline[k] : outline[0];
    }
    pair.Orient(corners);
    std::array<FaceEdgeFlags, 4> flags{};
    for (std::size_t k = 0; k < 4; ++k) {
        const Vertex a = corners[k];
        const Vertex b = corners[(k + 1) % 4];
        if (a == b) {
            continue;
        }
        if (!pair.EdgeFlag(a, b, flags[k])) {
            flags[k] = pair.LeavingFlag(a);
        }
    }
    // A repeated corner's empty edge carries the flag of the edge closing the outline before it.
    for (std::size_t k = 0; k < 4; ++k) {
        if (corners[k] == corners[(k + 1) % 4]) {
            flags[k] = flags[(k + 3) % 4];
        }
    }
    RemoveAtFace(Index(f));
    FaceSlot& record = Slot(g);
    record.vertexs = corners;
    record.flags = flags;
    for (const Vertex corner : corners) {
        Slot(corner).faces.push_back(g);
    }
}

bool PolygonMesh::JointFace(int index0, int index1) {
    FacesChanged();
    if (index0 == index1) {
        return false;
    }
    const Face f = GetAtFace(index0);
    const Face g = GetAtFace(index1);
    const std::optional<FaceSlot> quad = JointQuad(f, g);
    if (!quad) {
        return false;
    }
    static_cast<void>(NewFace(quad->vertexs, quad->flags));
    RemoveAtFace(Index(f));
    RemoveAtFace(Index(g));
    return true;
}

// The convex quadrilateral that joins triangles `f` and `g` across their first joinable shared
// edge (opposite directions, neither flagged a real edge), or nothing when none qualifies.
std::optional<PolygonMesh::FaceSlot> PolygonMesh::JointQuad(Face f, Face g) const {
    const std::array<Vertex, 4> fv = Vertexs(f);
    const std::array<Vertex, 4> gv = Vertexs(g);
    if (HasEmptySlot(fv) || HasEmptySlot(gv) || VertexCount(f) != 3 || VertexCount(g) != 3) {
        return std::nullopt;
    }
    const std::array<FaceEdgeFlags, 4> ff = Flags(f);
    const std::array<FaceEdgeFlags, 4> gf = Flags(g);
    const Math::Point normal = Normal(f);
    for (std::size_t i = 0; i < 4; ++i) {
        const Vertex a = fv[i];
        const Vertex b = fv[(i + 1) % 4];
        if (a == b) {
            continue;
        }
        for (std::size_t j = 0; j < 4; ++j) {
            if (gv[j] != b || gv[(j + 1) % 4] != a || !IsJoinable(ff[i]) || !IsJoinable(gf[j])) {
                continue;
            }
            const std::size_t k1 = PreviousOther(fv, i, a);
            const std::size_t k2 = PreviousOther(fv, k1, fv[k1]);
            const std::size_t m1 = PreviousOther(gv, j, b);
            const std::size_t m2 = PreviousOther(gv, m1, gv[m1]);
            const Vertex p = fv[k1];
            const Vertex q = fv[k2];
            const Vertex r = gv[m1];
            const Vertex s = gv[m2];
            const Math::Point qp = Math::Point(Point(q)) - Math::Point(Point(p));
            const Matrix toPlane = Matrix::ToPlane(normal, qp.UnitVector());
            const Math::Point sp = Math::Point(Point(s)) * toPlane;
            const Math::Point rp = Math::Point(Point(r)) * toPlane;
            const Math::Point qq = Math::Point(Point(q)) * toPlane;
            const Math::Point pp = Math::Point(Point(p)) * toPlane;
            const Math::Point e1 = sp - rp;
            const Math::Point e2 = rp - qq;
            const Math::Point e3 = qq - pp;
            const Math::Point e4 = pp - sp;
            const bool left = e1.IsLeftVectorXY(e2);
            if (e2.IsLeftVectorXY(e3) != left || e3.IsLeftVectorXY(e4) != left ||
                e4.IsLeftVectorXY(e1) != left) {
                continue;
            }
            FaceSlot quad;
            quad.vertexs = {s, r, q, p};
            quad.flags = {gf[m2], gf[m1], ff[k2], ff[k1]};
            return quad;
        }
    }
    return std::nullopt;
}

// One pass over the face list as `JointFace` called face by face would make, without its
// renumbering: joined triangles are only marked while the pass runs (so a face's list
// position, appended quadrilaterals included, is its order key) and the face list and the
// vertices' face lists are compacted once at the end, keeping every order.
void PolygonMesh::JointTriangleFaceOnSamePlane(double eps) {
    FacesChanged();
    std::vector<bool> removed(faceSlots.size(), false);
    try {
        for (std::size_t at = 0; at < faces.size(); ++at) {
            if (!removed[faces[at].Slot]) {
                JoinSamePlanePartner(faces[at], eps, removed);
            }
        }
    } catch (...) {
        RemoveFacesAt(removed);
        throw;
    }
    RemoveFacesAt(removed);
}

// Joins triangle `f` to the first later triangle, met along f's edges and around each edge's
// start, that runs the edge the other way with a normal within `eps` and makes a convex
// quadrilateral; both are marked removed and the quadrilateral is appended.
void PolygonMesh::JoinSamePlanePartner(Face f, double eps, std::vector<bool>& removed) {
    const std::array<Vertex, 4> fv = Vertexs(f);
    if (HasEmptySlot(fv) || VertexCount(f) != 3) {
        return;
    }
    const int position = Index(f);
    const Math::Point normal = Normal(f);
    for (std::size_t i = 0; i < 4; ++i) {
        const Vertex a = fv[i];
        const Vertex b = fv[(i + 1) % 4];
        if (a == b) {
            continue;
        }
        const std::vector<Face>& around = vertexSlots[a.Slot].faces;
        for (std::size_t n = 0; n < around.size(); ++n) {
            const Face g = around[n];
            if (removed[g.Slot] || Index(g) <= position || HasEmptySlot(Vertexs(g)) || VertexCount(g) != 3) {
                continue;
            }
            const std::array<Vertex, 4>& gv = Vertexs(g);
            for (std::size_t j = 0; j < 4; ++j) {
                if (gv[j] != b || gv[(j + 1) % 4] != a || !(normal - Normal(g)).IsNear(eps)) {
                    continue;
                }
                const std::optional<FaceSlot> quad = JointQuad(f, g);
                if (quad) {
                    removed[f.Slot] = true;
                    removed[g.Slot] = true;
                    // The new face may grow `around`: nothing of it is read after this.
                    static_cast<void>(NewFace(quad->vertexs, quad->flags));
                    removed.resize(faceSlots.size(), false);
                    return;
                }
            }
        }
    }
}

} // namespace Ostrel::Math
