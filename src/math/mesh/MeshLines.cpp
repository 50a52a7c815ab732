// Line work of a hidden-line drawing: the visible and hidden edge polylines and the
// hidden ridge lines, found face by face from the edge flags and the neighbours.
#include "MeshJointLine.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Ostrel::Math {

namespace {

using Face = Mesh::Face;
using Vertex = Mesh::Vertex;

// Only a normal whose Z reaches this value makes a face a front one. A face seen exactly edge-on
// (Z of 0) therefore counts as a back face, and so does one with Z 0.0005.
constexpr float FrontZ = 0.001f;
constexpr float BehindTolerance = 0.001f;

bool IsFront(const Face& face) {
    return face.Normal.Z >= FrontZ;
}

bool Has(Mesh::FaceEdgeFlags flags, Mesh::FaceEdgeFlags flag) {
    return (flags & flag) != Mesh::FaceEdgeFlags::None;
}

// Whether every corner of `other` lies on or behind the plane of `face` through `u`.
bool LiesBehind(const Face& face, const Face& other, const Vertex* u) {
    // The test is written as a negated `<=`, so a corner whose product is NaN also makes the face
    // fail.
    for (const Vertex* corner : other.Vertexs) {
        if (!(PointF::Dot(face.Normal, corner->Point - u->Point) <= BehindTolerance)) {
            return false;
        }
    }
    return true;
}

// The low four bits of `line_sw` record which edges of the face went into the visible lines, and
// the high four which went into the hidden ones. Edge 2 is bit 2 (0x04) when visible and bit 6
// (0x40) when hidden.
bool Visible(const Face& face, int edge) {
    return (face.line_sw & (1u << edge)) != 0;
}
bool Hidden(const Face& face, int edge) {
    return (face.line_sw & (1u << (4 + edge))) != 0;
}

} // namespace

// The neighbour across the edge u → w: the first other face registered at u with a
// corner at w next to a corner at u. Vertices compare by identity.
Mesh::Neighbour Mesh::FindFace(const Face& face, const Vertex* u, const Vertex* w) {
    for (const Face* candidate : u->Faces) {
        if (candidate == &face) {
            continue;
        }
        const auto& v = candidate->Vertexs;
        // The scan goes on past a corner equal to `w` that has no `u` beside it, because a face
        // may repeat a vertex. With corners u, x, w, w the match comes only at p = 3, whose next
        // corner is u.
        for (int p = 0; p < 4; ++p) {
            if (v[p] != w) {
                continue;
            }
            // An edge is numbered by the corner it starts from. If `u` comes before `w` the edge
            // starts at `u`, so w at 0 and u at 3 give edge 3. Otherwise it starts at `w`, which
            // is `p` itself.
            if (v[(p + 3) % 4] == u) {
                return {candidate, (p + 3) % 4};
            }
            if (v[(p + 1) % 4] == u) {
                return {candidate, p};
            }
        }
    }
    return {};
}

// Either array may be null, and that kind of line is then not gathered. Although the method is
// const, it writes `line_sw` on the faces as its working marks.
void Mesh::GetDrawLine(std::vector<PointFArray>* showPointsArray,
                       std::vector<PointFArray>* hidePointsArray) const {
    std::optional<JointLine> show;
    std::optional<JointLine> hide;
    if (showPointsArray != nullptr) {
        show.emplace(vertexs.size());
    }
    if (hidePointsArray != nullptr) {
        hide.emplace(vertexs.size());
    }
    // All marks must be cleared before the first face is examined: bits left by an earlier call
    // would make an edge look already drawn by its neighbour.
    for (const auto& face : faces) {
        face->line_sw = 0;
    }
    for (const auto& face : faces) {
        const bool front = IsFront(*face);
        // Front faces emit only visible lines. Back faces are still visited without `show`, since
        // they supply the hidden ones.
        if (front && !show) {
            continue;
        }
        const auto& v = face->Vertexs;
        for (int k = 0; k < 4; ++k) {
            const Vertex* u = v[k];
            const Vertex* w = v[(k + 1) % 4];
            if (u == w) {
                continue; // degenerate edges are never drawn
            }
            const FaceEdgeFlags flags = face->FaceEdgeFlag(k);
            const bool drawable = Has(flags, FaceEdgeFlags::Edge) || Has(flags, FaceEdgeFlags::FrontOnly);
            // A front face's edge with no flag at all must get past this test, because it may
            // still prove to be an outline edge.
            if (!drawable && (!front || Has(flags, FaceEdgeFlags::Hide))) {
                continue; // nothing to emit: skip the neighbour search
            }
            const Neighbour n = FindFace(*face, u, w);
            // Faces later in the order still have zero marks, so a shared edge is emitted by the
            // first face whose rules accept it and is refused by the other.
            const bool shownByNeighbour = n.face != nullptr && Visible(*n.face, n.edge);
            bool emitShow = false;
            bool emitHide = false;
            if (front) {
                if (Has(flags, FaceEdgeFlags::Edge)) {
                    emitShow = !shownByNeighbour;
                } else if (Has(flags, FaceEdgeFlags::FrontOnly)) {
                    // An edge with a back-facing neighbour is drawn only if that neighbour folds
                    // away behind this face.
                    emitShow = n.face == nullptr ||
                               (!shownByNeighbour && (IsFront(*n.face) || LiesBehind(*face, *n.face, u)));
                } else if (!Has(flags, FaceEdgeFlags::Hide)) {
                    // An outline edge: a back face behind this one.
                    emitShow = n.face != nullptr && !shownByNeighbour && !IsFront(*n.face) &&
                               LiesBehind(*face, *n.face, u);
                }
            } else if (Has(flags, FaceEdgeFlags::Edge)) {
                // An `Edge` line of a back face goes to the visible lines, not the hidden ones.
                // `show` is tested here because back faces get this far without it.
                emitShow = show && !shownByNeighbour;
            } else if (Has(flags, FaceEdgeFlags::FrontOnly)) {
                // With a front neighbour the edge is left to that face's own rules. Between two
                // back faces, the `Hidden` mark keeps the second from adding it again.
                emitHide = hide && (n.face == nullptr ||
                                    (!shownByNeighbour && !Hidden(*n.face, n.edge) && !IsFront(*n.face)));
            }
            // `show` is certain to hold a joiner here: front faces were skipped without one, and
            // the back-face branch tests for it.
            if (emitShow) {
                show->AddLine(u, w);
                face->line_sw = static_cast<std::uint8_t>(face->line_sw | (1u << k));
            }
            if (emitHide) {
                hide->AddLine(u, w);
                face->line_sw = static_cast<std::uint8_t>(face->line_sw | (1u << (4 + k)));
            }
        }
    }
    // The polylines are appended, so whatever the caller's array already holds stays in front of
    // them.
    if (show) {
        show->AppendTo(*showPointsArray);
    }
    if (hide) {
        hide->AppendTo(*hidePointsArray);
    }
}

// No marks are needed here. An edge between a back and a front face is added from the back side
// only, as the front side adds nothing where it has a neighbour.
std::vector<PointFArray> Mesh::GetHideRidgeLine() const {
    JointLine joiner(vertexs.size());
    for (const auto& face : faces) {
        const bool front = IsFront(*face);
        const auto& v = face->Vertexs;
        for (int k = 0; k < 4; ++k) {
            const Vertex* u = v[k];
            const Vertex* w = v[(k + 1) % 4];
            if (u == w) {
                continue;
            }
            const Neighbour n = FindFace(*face, u, w);
            bool add = false;
            if (front) {
                const FaceEdgeFlags flags = face->FaceEdgeFlag(k);
                // For a front face only an unflagged border edge counts, one that `GetDrawLine`
                // leaves out for want of a neighbour. Back faces add their edges whatever the
                // flags say.
                add = !Has(flags, FaceEdgeFlags::FrontOnly) && !Has(flags, FaceEdgeFlags::Edge) &&
                      n.face == nullptr;
            } else {
                add = n.face == nullptr || IsFront(*n.face);
            }
            if (add) {
                joiner.AddLine(u, w);
            }
        }
    }
    std::vector<PointFArray> lines;
    joiner.AppendTo(lines);
    return lines;
}

} // namespace Ostrel::Math
