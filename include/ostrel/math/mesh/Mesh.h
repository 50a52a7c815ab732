#pragma once

#include "ostrel/platform/EnumNames.h"

#include "ostrel/math/collection/PointArray.h"
#include "ostrel/math/collection/PointFArray.h"
#include "ostrel/math/vector/PointF.h"
#include "ostrel/math/vector/RangeF.h"
#include "ostrel/platform/drawing/RectangleF.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Ostrel::Math {

class Matrix;

/// A display mesh: single-precision vertices shared by four-corner faces, each face
/// carrying a unit normal and display flags for its four edges.
///
/// The viewer looks down −Z: a face is front-facing when `Normal.Z` is at least 0.001
/// (a NaN normal is back-facing), and a front-facing face runs counter-clockwise in
/// plan. A triangle repeats a corner in its fourth slot. Coincidence is
/// `PointF::IsNear` with `Calc::EpsilonF`.
///
/// Ownership: the mesh owns its vertices and faces; `Vertex::Faces` and `Face::Vertexs`
/// hold non-owning pointers into the same mesh. They stay valid while the mesh lives
/// (also across a move of the mesh) until the element is removed by `DeleteBackFace`,
/// `DeleteNanFace` or `PurgeVertex`. A copy is a deep copy (as `Clone`). The lists are
/// read through `Vertexs()` and `Faces()`: elements may be changed in place, but
/// elements are added and removed only through the mesh's members, so every face stays
/// registered at its corners.
///
/// Face corners are addressed by signed 16-bit indices: faces can reference only the
/// first 32768 vertices. Not synchronised: one thread at a time, even for
/// `GetDrawLine` and copying, which write scratch fields.
class Mesh {
public:
    /// Display flags of a face edge; four groups of four bits in `Face::Edges`.
    enum class FaceEdgeFlags : std::uint16_t {
        None = 0,      ///< A smooth edge, drawn only where it forms the outline.
        FrontOnly = 1, ///< Drawn where it borders the front side; hidden between back faces.
        Edge = 16,     ///< A real edge of the object, drawn from either side.
        Hide = 256,    ///< Never drawn from a front face (diagonals made by splitting).
    };

    /// The answer of the segment clipping members.
    enum class ClipLineFlags : std::uint8_t {
        OutSide = 0,  ///< Nothing of the segment remains.
        InSide = 1,   ///< The whole segment remains.
        ClipS = 2,    ///< The start point was moved.
        ClipE = 3,    ///< The end point was moved.
        ClipBoth = 4, ///< Both points were moved.
    };

    struct Face;

    /// A vertex: its position and the faces registered at it.
    struct Vertex {
        Vertex() = default;
        Vertex(const Vertex&) = delete;
        Vertex& operator=(const Vertex&) = delete;

        Math::PointF Point;       ///< Position.
        std::vector<Face*> Faces; ///< The faces registered here, in registration order.
        /// Scratch number written by `SetupVertexIndex` and by copying the mesh.
        mutable int index = 0;
    };

    /// A face of four corners; edge k runs from corner k to corner k + 1 (edge 3 back to 0).
    struct Face {
        Face() = default;
        Face(const Face&) = delete;
        Face& operator=(const Face&) = delete;

        std::array<Vertex*, 4> Vertexs{}; ///< Corners 0 to 3.
        std::uint16_t Edges = 0;          ///< Edge flags: bit g·4 + k is group g of edge k.
        Math::PointF Normal;              ///< Unit normal (as supplied for `AddSafeFace`).
        /// Scratch bits of `GetDrawLine`: bit k visible, bit 4 + k hidden line emitted.
        mutable std::uint8_t line_sw = 0;

        /// The flags of edge `index` (0 to 3); a set bit of the unnamed fourth group reads as 4096.
        /// Another index raises `System::ArgumentOutOfRangeException`.
        [[nodiscard]] FaceEdgeFlags FaceEdgeFlag(int index) const;
        /// Whether at least one corner point lies in `range`, bounds included.
        [[nodiscard]] bool Intersects(const RangeF& range) const;
    };

    /// An empty mesh.
    Mesh() = default;
    /// An empty mesh with room for the given numbers of vertices and faces (negative raises).
    Mesh(int vertexsCapacity, int facesCapacity);
    /// A deep copy, as `Clone` makes it.
    Mesh(const Mesh& source);
    /// Replaces the contents by a deep copy of `source`.
    Mesh& operator=(const Mesh& source);
    Mesh(Mesh&&) noexcept = default;            ///< Moves the elements; pointers stay valid.
    Mesh& operator=(Mesh&&) noexcept = default; ///< Moves the elements; pointers stay valid.
    ~Mesh();

    bool Moved = false; ///< A flag kept for the caller; no member reads or writes it.

    /// All vertices, in list order.
    [[nodiscard]] const std::vector<std::unique_ptr<Vertex>>& Vertexs() const { return vertexs; }
    /// All faces, in insertion order.
    [[nodiscard]] const std::vector<std::unique_ptr<Face>>& Faces() const { return faces; }

    /// Appends one vertex at `point`.
    void AddVertex(PointF point);
    /// Appends one vertex per point, in order.
    void AddVertex(const PointFArray& points);
    /// Appends one vertex per point, in order, each narrowed to single precision.
    void AddVertex(const PointArray& points);
    /// All vertex positions in list order, in double precision.
    [[nodiscard]] PointArray GetVertexPoints() const;
    /// Sets each vertex's `index` to its list position.
    void SetupVertexIndex();

    /// Adds the face on vertices `index0` to `index3` after validation: collapsed corner pairs
    /// rotate the face or drop it, and a non-planar or concave quadrilateral is split into two
    /// triangles whose diagonal and repeated edge carry `Hide`. An index out of range or a face
    /// without a normal adds nothing.
    void AddFace(short index0, short index1, short index2, short index3, FaceEdgeFlags edge0,
                 FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3);
    /// `AddFace` with all four flags `None`.
    void AddFace(short index0, short index1, short index2, short index3);
    /// Adds the face as given: no checks, no splitting; `normal` is kept as it is. An index outside
    /// the vertex list raises `System::ArgumentOutOfRangeException`.
    void AddSafeFace(short index0, short index1, short index2, short index3, std::uint16_t edges,
                     PointF normal);
    /// `AddSafeFace` with the four flags packed into the edge word.
    void AddSafeFace(short index0, short index1, short index2, short index3, FaceEdgeFlags edge0,
                     FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3, PointF normal);
    /// A closed band of `count` quadrilaterals between two rings of `count` vertices: ring edges
    /// take `edge0` (ring 0) and `edge1` (ring 1), the rung ahead of each face `edge2`, the rung
    /// behind it `None`. Nothing for `count` ≤ 0.
    void AddLoopFace(short startIndex0, short startIndex1, short count, FaceEdgeFlags edge0,
                     FaceEdgeFlags edge1, FaceEdgeFlags edge2);
    /// `AddLoopFace` with the rungs `None`.
    void AddLoopFace(short startIndex0, short startIndex1, short count, FaceEdgeFlags edge0,
                     FaceEdgeFlags edge1);
    /// `AddLoopFace` with all flags `None`.
    void AddLoopFace(short startIndex0, short startIndex1, short count);
    /// A fan of quadrilaterals (two rim edges each, rim edges flagged `edge`) from `centerIndex`
    /// over the closed rim `startIndex` … `startIndex` + `count` − 1; `backSide` winds them the
    /// other way. An odd count ends with a triangle. Nothing for `count` ≤ 0.
    void AddCircleFace(short centerIndex, short startIndex, short count, bool backSide, FaceEdgeFlags edge);
    /// `AddCircleFace` with the rim edges `None`.
    void AddCircleFace(short centerIndex, short startIndex, short count, bool backSide);
    /// An open strip of `count` − 1 quadrilaterals between two rows of `count` vertices. Row edges
    /// take `edge0` and `edge1`; the first rung takes `startEdge`, the last rung `endEdge` (also
    /// when one face is both first and last), the rungs between `passEdge`. Nothing for
    /// `count` ≤ 1.
    void AddStripFace(short startIndex0, short startIndex1, short count, FaceEdgeFlags edge0,
                      FaceEdgeFlags edge1, FaceEdgeFlags startEdge, FaceEdgeFlags passEdge,
                      FaceEdgeFlags endEdge);
    /// Appends four vertices and adds the face on them (flags `None`).
    void AddVertexAndFace(PointF point0, PointF point1, PointF point2, PointF point3);
    /// `AddVertexAndFace` on the first four points; fewer raise `System::ArgumentOutOfRangeException`.
    void AddVertexAndFace(std::span<const PointF> rangePoints);

    /// Appends the visible polylines to `showPointsArray` and the hidden ones to `hidePointsArray`
    /// (a null list means that kind is not wanted; the lists are not cleared). Each face edge
    /// is emitted by its flags and by which side its faces are turned; shared edges once.
    /// Closed loops repeat their first point at the end. Writes every face's `line_sw`.
    void GetDrawLine(std::vector<PointFArray>* showPointsArray,
                     std::vector<PointFArray>* hidePointsArray) const;
    /// The hidden ridge polylines: the open borders of front faces whose edges carry neither
    /// `FrontOnly` nor `Edge`, and the open borders of back faces and their edges to front faces.
    [[nodiscard]] std::vector<PointFArray> GetHideRidgeLine() const;

    /// Clips the segment `linePoints` to the face's outline in plan, in place.
    ///
    /// The face is treated as convex: each edge cuts away the half-plane on its right, so a
    /// concave outline clips to the part left of all its edges. `AddFace` splits concave faces;
    /// faces made by `AddSafeFace` are taken as they are. A face with two edges collapsed in plan
    /// gives `OutSide`; a segment with a NaN end counts as outside.
    [[nodiscard]] static ClipLineFlags ClipLine2D(const Face& face, std::array<PointF, 2>& linePoints);
    /// Clips the segment to the part the face hides (in plan and behind its plane), in place;
    /// with `onlyIn2D` only in plan. Heights within 0.01 of the plane count as on it; a NaN
    /// height gives `OutSide`.
    [[nodiscard]] static ClipLineFlags ClipLine(const Face& face, std::array<PointF, 2>& linePoints,
                                                bool onlyIn2D);
    /// Whether the two faces meet along a segment, written to `linePoints`. Faces within 0.1°
    /// of parallel never do. `linePoints` may be changed also when the result is false.
    [[nodiscard]] static bool CrossLine(const Face& face1, const Face& face2,
                                        std::array<PointF, 2>& linePoints);

    /// Removes every face with `Normal.Z` below 0.001 (edge-on and turned away; NaN stays).
    void DeleteBackFace();
    /// Removes every face whose normal has a NaN component.
    void DeleteNanFace();
    /// Removes every vertex that no face uses; the others keep their order. A vertex still held
    /// by a face is kept even when its `Faces` list was emptied by hand.
    void PurgeVertex();

    /// The box of all vertex points; the default box for an empty mesh.
    [[nodiscard]] RangeF GetRange() const;
    /// The plan bounds of all vertex points; all zero for an empty mesh.
    [[nodiscard]] System::Drawing::RectangleF GetRangeXY() const;

    /// Adds `vector` to every vertex point; normals unchanged.
    void Move(PointF vector);
    /// Multiplies every vertex point and face normal by `mat`.
    void Rotate(const Matrix& mat);
    /// Negates the selected components of every vertex point and face normal (corner order kept).
    /// After a mirror (an odd number of axes) the corners of a face run against its stored normal,
    /// so `ClipLine2D` no longer finds the inside of a front face; mirror a `PolygonMesh` (which
    /// reverses its faces then) and convert it with `CreateMesh` instead.
    void Reverse(bool x, bool y, bool z);
    /// Multiplies every vertex point by `scale` rounded to single precision; normals unchanged.
    void Scale(double scale);
    /// `Scale`.
    Mesh& operator*=(double scale);
    /// `Rotate`.
    Mesh& operator*=(const Matrix& mat);
    /// `Move`.
    Mesh& operator+=(PointF vector);

    /// A deep copy: the same vertex points in order and the same faces (all sixteen edge bits,
    /// normals) in order. Sets this mesh's `index` fields; `Moved` and `line_sw` are not copied.
    [[nodiscard]] Mesh Clone() const;

private:
    class JointLine;
    struct Neighbour;

    void AppendFace(std::unique_ptr<Face> face);
    void Unregister(const Face& face);
    [[nodiscard]] Face& SafeFace(int index0, int index1, int index2, int index3, std::uint16_t edges,
                                 PointF normal);
    template <typename Predicate>
    void RemoveFaces(Predicate remove);
    void CopyFrom(const Mesh& source);

    [[nodiscard]] static Neighbour FindFace(const Face& face, const Vertex* u, const Vertex* w);

    std::vector<std::unique_ptr<Vertex>> vertexs;
    std::vector<std::unique_ptr<Face>> faces;
};

/// The union of two flag sets.
[[nodiscard]] constexpr Mesh::FaceEdgeFlags operator|(Mesh::FaceEdgeFlags a, Mesh::FaceEdgeFlags b) {
    return static_cast<Mesh::FaceEdgeFlags>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
/// The flags set in both.
[[nodiscard]] constexpr Mesh::FaceEdgeFlags operator&(Mesh::FaceEdgeFlags a, Mesh::FaceEdgeFlags b) {
    return static_cast<Mesh::FaceEdgeFlags>(static_cast<std::uint16_t>(a) & static_cast<std::uint16_t>(b));
}

/// The members of `Mesh::FaceEdgeFlags`.
template <>
struct EnumNames<Mesh::FaceEdgeFlags> {
    using F = Mesh::FaceEdgeFlags;
    static constexpr std::array<EnumName<F>, 4> Values = {{
        {u"None", F::None},
        {u"FrontOnly", F::FrontOnly},
        {u"Edge", F::Edge},
        {u"Hide", F::Hide},
    }};
};

/// The members of `Mesh::ClipLineFlags`.
template <>
struct EnumNames<Mesh::ClipLineFlags> {
    using C = Mesh::ClipLineFlags;
    static constexpr std::array<EnumName<C>, 5> Values = {{
        {u"OutSide", C::OutSide},
        {u"InSide", C::InSide},
        {u"ClipS", C::ClipS},
        {u"ClipE", C::ClipE},
        {u"ClipBoth", C::ClipBoth},
    }};
};

} // namespace Ostrel::Math
