// Building faces: the validated `AddFace` with its rotation, concavity and planarity
// rules, the trusted `AddSafeFace`, and the loop, fan and strip builders on top.
#include "ostrel/math/mesh/Mesh.h"

#include "FaceRotation.h"

#include "ostrel/platform/Exceptions.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace Ostrel::Math {

namespace {

using Flags = Mesh::FaceEdgeFlags;

// Used both for corners that coincide and for how far the fourth corner may leave the plane of the
// others.
constexpr float Tolerance = 0.001f;
// Groups 0 to 2 of one edge (`FrontOnly`, `Edge`, `Hide`); split triangles drop the fourth.
constexpr std::uint16_t KnownGroups = 0x0111;
// The flag as it reads for edge 0; `Pack` shifts it to the edge it belongs to.
constexpr std::uint16_t HideBits = 0x0100;

std::uint16_t Bits(Flags flags) {
    return static_cast<std::uint16_t>(flags);
}

// Interleaves the edges so that group g of edge k lands on bit 4g + k, the layout `FaceEdgeFlag`
// reads back. Packing 0x0100, 0x0010, 0, 0 gives 0x0120. Each argument may use only the lowest bit
// of each group of four, or it would spill into its neighbours.
std::uint16_t Pack(std::uint16_t edge0, std::uint16_t edge1, std::uint16_t edge2, std::uint16_t edge3) {
    return static_cast<std::uint16_t>(edge0 | (edge1 << 1) | (edge2 << 2) | (edge3 << 3));
}

// Which diagonal a concave quadrilateral must be split along: 0 for Q0–Q2, 1 for
// Q1–Q3, empty for none. A reflex corner turns against its two neighbours.
std::optional<int> ConcaveSplit(const std::array<PointF, 4>& q) {
    std::array<PointF, 4> c;
    for (int k = 0; k < 4; ++k) {
        // The cross product of the edges arriving at and leaving corner k; its direction shows
        // which way the outline turns there. For (0,0), (4,0), (1,1), (0,4) the Z values are 16,
        // 4, −8, 4, so corner 2 opposes both neighbours and the split runs Q0–Q2. A crossed
        // outline with two adjacent negative corners matches no case, since each corner opposes
        // just one neighbour.
        c[k] = PointF::Cross(q[k] - q[(k + 3) % 4], q[(k + 1) % 4] - q[k]);
    }
    const auto against = [&c](int k, int m) { return PointF::Dot(c[k], c[m]) < 0.0f; };
    if (against(0, 1) && against(0, 3)) {
        return 0;
    }
    if (against(1, 2) && against(1, 0)) {
        return 1;
    }
    if (against(2, 3) && against(2, 1)) {
        return 0;
    }
    if (against(3, 0) && against(3, 2)) {
        return 1;
    }
    return std::nullopt;
}

// Edge bits of a split triangle: its first two edges keep the groups of the face
// edges they came from; the repeated edge and the diagonal read `Hide`.
std::uint16_t TriangleEdges(std::uint16_t first, std::uint16_t second) {
    return Pack(first & KnownGroups, second & KnownGroups, HideBits, HideBits);
}

} // namespace

// Stores the face exactly as given, without looking for collapsed, concave or bent shapes. Indices
// are checked while the face is still local, so a bad one throws with the mesh unchanged. The
// returned reference lasts until the face is removed.
Mesh::Face& Mesh::SafeFace(int index0, int index1, int index2, int index3, std::uint16_t edges,
                           PointF normal) {
    const std::array<int, 4> indices{index0, index1, index2, index3};
    auto face = std::make_unique<Face>();
    for (int k = 0; k < 4; ++k) {
        if (indices[k] < 0 || static_cast<std::size_t>(indices[k]) >= vertexs.size()) {
            throw System::ArgumentOutOfRangeException("index");
        }
        face->Vertexs[k] = vertexs[static_cast<std::size_t>(indices[k])].get();
    }
    face->Edges = edges;
    face->Normal = normal;
    Face& added = *face;
    AppendFace(std::move(face));
    return added;
}

void Mesh::AddSafeFace(short index0, short index1, short index2, short index3, std::uint16_t edges,
                       PointF normal) {
    static_cast<void>(SafeFace(index0, index1, index2, index3, edges, normal));
}

void Mesh::AddSafeFace(short index0, short index1, short index2, short index3, FaceEdgeFlags edge0,
                       FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3, PointF normal) {
    AddSafeFace(index0, index1, index2, index3, Pack(Bits(edge0), Bits(edge1), Bits(edge2), Bits(edge3)),
                normal);
}

void Mesh::AddFace(short index0, short index1, short index2, short index3) {
    AddFace(index0, index1, index2, index3, Flags::None, Flags::None, Flags::None, Flags::None);
}

// Turns four corners into one face, two triangles or nothing. Unlike `SafeFace` it silently
// ignores an index out of range, and it drops collapsed shapes the same way, so callers cannot
// assume that a face was added. Normals are computed here from the corner order.
void Mesh::AddFace(short index0, short index1, short index2, short index3, FaceEdgeFlags edge0,
                   FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3) {
    const std::array<int, 4> input{index0, index1, index2, index3};
    for (const int index : input) {
        if (index < 0 || static_cast<std::size_t>(index) >= vertexs.size()) {
            return;
        }
    }
    std::array<PointF, 4> p;
    for (int k = 0; k < 4; ++k) {
        p[k] = vertexs[static_cast<std::size_t>(input[k])]->Point;
    }
    const auto near = [&p](int a, int b) { return p[a].IsNear(p[b], Tolerance); };
    // The normal comes from the first two edges, so these must have length. Corners a, a, b, c
    // give rotation 1 and become a, b, c, a, with the collapsed edge last.
    const std::optional<int> rotation = FaceRotation(near(0, 1), near(1, 2), near(2, 3), near(3, 0));
    if (!rotation) {
        return;
    }
    const std::array<std::uint16_t, 4> given{Bits(edge0), Bits(edge1), Bits(edge2), Bits(edge3)};
    std::array<int, 4> i;
    std::array<PointF, 4> q;
    std::array<std::uint16_t, 4> e;
    for (int m = 0; m < 4; ++m) {
        const int from = (m + *rotation) % 4;
        i[m] = input[from];
        q[m] = p[from];
        // Edge flags rotate with the corners, so each stays on the edge it was given for.
        e[m] = given[from];
    }
    // Any other rotation means that two neighbouring corners coincide, and the triangle left over
    // cannot be concave.
    const std::optional<int> split = *rotation == 0 ? ConcaveSplit(q) : std::nullopt;

    PointF normal = PointF::Cross(q[1] - q[0], q[2] - q[1]);
    // Q0, Q1 and Q2 may lie on one line, and then the next pair of edges supplies the normal. That
    // plane holds all four corners, so `h` comes out as zero apart from rounding.
    if (normal.IsEmpty()) {
        normal = PointF::Cross(q[2] - q[1], q[3] - q[2]);
        if (normal.IsEmpty()) {
            return;
        }
    }
    normal.Normalize();

    // Signed distance of Q3 from the plane through the first three corners. For a convex outline
    // its sign selects the diagonal that lies lower along the normal: in a unit square with Q3
    // raised by 0.5, Q0–Q2 stays at height 0 at the centre while Q1–Q3 passes at 0.25.
    const float h = PointF::Dot(normal, q[3] - q[0]);
    if (h >= Tolerance || split == 0) {
        // Along Q0–Q2: (Q0, Q1, Q2, Q2) keeps the normal, (Q2, Q3, Q0, Q0) gets its own.
        static_cast<void>(SafeFace(i[0], i[1], i[2], i[2], TriangleEdges(e[0], e[1]), normal));
        const PointF second = PointF::Cross(q[3] - q[2], q[0] - q[3]);
        // A half without area has no direction for a normal, so it is left out and the other half
        // stands alone.
        if (!second.IsEmpty()) {
            static_cast<void>(
                SafeFace(i[2], i[3], i[0], i[0], TriangleEdges(e[2], e[3]), second.UnitVector()));
        }
        return;
    }
    if (h <= -Tolerance || split == 1) {
        // Along Q1–Q3: (Q1, Q2, Q3, Q3) first, then (Q3, Q0, Q1, Q1).
        const PointF first = PointF::Cross(q[2] - q[1], q[3] - q[2]);
        if (!first.IsEmpty()) {
            static_cast<void>(
                SafeFace(i[1], i[2], i[3], i[3], TriangleEdges(e[1], e[2]), first.UnitVector()));
        }
        // The edge flags wrap with the corners: this half starts at Q3, so it takes flags 3 and 0.
        const PointF second = PointF::Cross(q[0] - q[3], q[1] - q[0]);
        if (!second.IsEmpty()) {
            static_cast<void>(
                SafeFace(i[3], i[0], i[1], i[1], TriangleEdges(e[3], e[0]), second.UnitVector()));
        }
        return;
    }
    // Flat and not concave, so one face is enough, and it keeps the fourth flag group that split
    // triangles lose.
    static_cast<void>(SafeFace(i[0], i[1], i[2], i[3], Pack(e[0], e[1], e[2], e[3]), normal));
}

// Joins two closed rings of `count` vertices with a band of faces. Starts 0 and 4 with count 4
// give (0,1,5,4), (1,2,6,5), (2,3,7,6) and (3,0,4,7), the last one wrapping to the first vertices.
// `edge0` marks the first ring and `edge1` the second. `edge2` goes on the rung ahead only, as the
// rung behind was marked by the neighbouring face.
void Mesh::AddLoopFace(short startIndex0, short startIndex1, short count, FaceEdgeFlags edge0,
                       FaceEdgeFlags edge1, FaceEdgeFlags edge2) {
    for (int i = 0; i < count; ++i) {
        const int j = i + 1 == count ? 0 : i + 1;
        AddFace(static_cast<short>(startIndex0 + i), static_cast<short>(startIndex0 + j),
                static_cast<short>(startIndex1 + j), static_cast<short>(startIndex1 + i), edge0, edge2, edge1,
                Flags::None);
    }
}

void Mesh::AddLoopFace(short startIndex0, short startIndex1, short count, FaceEdgeFlags edge0,
                       FaceEdgeFlags edge1) {
    AddLoopFace(startIndex0, startIndex1, count, edge0, edge1, Flags::None);
}

void Mesh::AddLoopFace(short startIndex0, short startIndex1, short count) {
    AddLoopFace(startIndex0, startIndex1, count, Flags::None, Flags::None, Flags::None);
}

// Fills a disc with quadrilaterals that each cover two rim segments. With centre 0, start 1 and
// count 6 they are (0,1,2,3), (0,3,4,5) and (0,5,6,1). An odd count ends in a triangle: for 5 the
// last is (0,5,1,1), because `b` and `c` both wrap to the start.
void Mesh::AddCircleFace(short centerIndex, short startIndex, short count, bool backSide,
                         FaceEdgeFlags edge) {
    for (int k = 2; k - 2 < count; k += 2) {
        const short a = static_cast<short>(startIndex + k - 2);
        const short b = static_cast<short>(startIndex + (k - 1 >= count ? 0 : k - 1));
        const short c = static_cast<short>(startIndex + (k >= count ? 0 : k));
        if (backSide) {
            // The same corners in reverse order, which turns the normal around. The flags are
            // rearranged so that `edge` still falls on the two rim edges.
            AddFace(b, a, centerIndex, c, edge, Flags::None, Flags::None, edge);
        } else {
            AddFace(centerIndex, a, b, c, Flags::None, edge, edge, Flags::None);
        }
    }
}

void Mesh::AddCircleFace(short centerIndex, short startIndex, short count, bool backSide) {
    AddCircleFace(centerIndex, startIndex, count, backSide, Flags::None);
}

// Joins two open rows of `count` vertices, giving `count` − 1 faces and none for a count below 2.
// An inner rung belongs to two faces and receives `passEdge` from both.
void Mesh::AddStripFace(short startIndex0, short startIndex1, short count, FaceEdgeFlags edge0,
                        FaceEdgeFlags edge1, FaceEdgeFlags startEdge, FaceEdgeFlags passEdge,
                        FaceEdgeFlags endEdge) {
    // The first face's rung behind takes `startEdge` and the last face's rung ahead
    // `endEdge`, also when one face is both.
    for (int i = 0; i + 1 < count; ++i) {
        const FaceEdgeFlags ahead = i == count - 2 ? endEdge : passEdge;
        const FaceEdgeFlags behind = i == 0 ? startEdge : passEdge;
        AddFace(static_cast<short>(startIndex0 + i), static_cast<short>(startIndex0 + i + 1),
                static_cast<short>(startIndex1 + i + 1), static_cast<short>(startIndex1 + i), edge0, ahead,
                edge1, behind);
    }
}

// The four vertices are added in any case, even when no face follows because of the index limit or
// because `AddFace` drops the shape.
void Mesh::AddVertexAndFace(PointF point0, PointF point1, PointF point2, PointF point3) {
    const std::size_t first = vertexs.size();
    AddVertex(point0);
    AddVertex(point1);
    AddVertex(point2);
    AddVertex(point3);
    // Vertices past the 16-bit corner range cannot be referenced; truncated indices
    // would name other vertices, so no face is made on them.
    if (first + 3 > static_cast<std::size_t>(std::numeric_limits<short>::max())) {
        return;
    }
    AddFace(static_cast<short>(first), static_cast<short>(first + 1), static_cast<short>(first + 2),
            static_cast<short>(first + 3));
}

// Points after the fourth are ignored.
void Mesh::AddVertexAndFace(std::span<const PointF> rangePoints) {
    if (rangePoints.size() < 4) {
        throw System::ArgumentOutOfRangeException("rangePoints");
    }
    AddVertexAndFace(rangePoints[0], rangePoints[1], rangePoints[2], rangePoints[3]);
}

} // namespace Ostrel::Math
