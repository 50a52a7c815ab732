#pragma once

#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/shape/Triangle.h"
#include "ostrel/math/vector/Point.h"
#include "ostrel/math/vector/PointF.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace Ostrel::Math {

class Matrix;
struct Box;

/// An editable polygon mesh with connectivity: every vertex lists the faces that use it,
/// every face holds four corner vertices and one `Mesh::FaceEdgeFlags` per edge, and both
/// carry their list positions (`Index`), renumbered by every removal.
///
/// Elements are named by small handles (`Vertex`, `Face`): a slot number and a generation
/// into the mesh's own tables, no pointers. A copy of the mesh copies the tables, so a
/// handle names the corresponding element in the copy and the two meshes share nothing.
/// Removing an element retires its handle: `IsValid` turns false and the accessors raise
/// `System::ArgumentException` instead of naming whatever takes the slot next.
///
/// A triangle is stored with its last corner repeated, (a, b, c, c); `Faces(v)` then lists
/// the face once per corner slot holding `v`. Const members may run on several threads at
/// once (the face neighbour index they may build is published once, under a lock); an edit
/// needs the mesh to itself.
class PolygonMesh {
public:
    using FaceEdgeFlags = Mesh::FaceEdgeFlags;

    /// A vertex handle; the default handle is the null handle.
    struct Vertex {
        std::uint32_t Slot = 0;       ///< Slot in the mesh's vertex table.
        std::uint32_t Generation = 0; ///< Generation of the slot; 0 for the null handle.
        /// Whether this is the null handle.
        [[nodiscard]] constexpr bool IsNull() const { return Generation == 0; }
        friend constexpr bool operator==(Vertex, Vertex) = default;
    };

    /// A face handle; the default handle is the null handle.
    struct Face {
        std::uint32_t Slot = 0;       ///< Slot in the mesh's face table.
        std::uint32_t Generation = 0; ///< Generation of the slot; 0 for the null handle.
        /// Whether this is the null handle.
        [[nodiscard]] constexpr bool IsNull() const { return Generation == 0; }
        friend constexpr bool operator==(Face, Face) = default;
    };

    /// An empty mesh.
    PolygonMesh() = default;
    /// An empty mesh with room for the given numbers of vertices and faces (negative raises
    /// `System::ArgumentOutOfRangeException`).
    PolygonMesh(int vertexsCapacity, int facesCapacity);

    // Lists and elements.

    /// The vertices in list order.
    [[nodiscard]] std::span<const Vertex> Vertexs() const { return vertexs; }
    /// The faces in list order.
    [[nodiscard]] std::span<const Face> Faces() const { return faces; }
    /// The number of vertices.
    [[nodiscard]] int VertexCount() const { return static_cast<int>(vertexs.size()); }
    /// The number of faces.
    [[nodiscard]] int FaceCount() const { return static_cast<int>(faces.size()); }
    /// The mean of all vertex points (summed in double precision); zero for an empty mesh.
    [[nodiscard]] PointF CenterPoint() const;
    /// Vertex `index`; out of range raises `System::ArgumentOutOfRangeException`.
    [[nodiscard]] Vertex GetAtVertex(int index) const;
    /// Face `index`; out of range raises `System::ArgumentOutOfRangeException`.
    [[nodiscard]] Face GetAtFace(int index) const;
    /// Sets vertex `index`'s point, rounded to single precision; out of range raises.
    void SetAtPoint(int index, Math::Point point);
    /// Sets flag `index` (0 to 3) of face `faceIndex`; either out of range raises.
    void SetAtEdgeFlag(int faceIndex, int index, FaceEdgeFlags edgeFlag);

    /// Whether `vertex` names a vertex of this mesh (false for null and removed handles).
    [[nodiscard]] bool IsValid(Vertex vertex) const;
    /// Whether `face` names a face of this mesh (false for null and removed handles).
    [[nodiscard]] bool IsValid(Face face) const;
    /// The vertex's list position. An invalid handle raises `System::ArgumentException`.
    [[nodiscard]] int Index(Vertex vertex) const;
    /// The vertex's position. An invalid handle raises `System::ArgumentException`.
    [[nodiscard]] PointF Point(Vertex vertex) const;
    /// The faces using the vertex, once per corner slot (repeats allowed). Invalid raises.
    [[nodiscard]] std::span<const Face> Faces(Vertex vertex) const;
    /// Replaces the list of faces registered at the vertex, in the given order (repeats kept), as
    /// a stored mesh restores it. Raises `System::ArgumentException` when the vertex or a face is
    /// not of this mesh, a listed face does not hold the vertex, or a face holding it is left out.
    void SetFaces(Vertex vertex, std::span<const Face> faces);
    /// The face's list position. An invalid handle raises `System::ArgumentException`.
    [[nodiscard]] int Index(Face face) const;
    /// The face's corners 0 to 3 (a null handle is an empty slot). Invalid raises.
    [[nodiscard]] const std::array<Vertex, 4>& Vertexs(Face face) const;
    /// The face's edge flags; edge k runs from corner k to corner k + 1. Invalid raises.
    [[nodiscard]] const std::array<FaceEdgeFlags, 4>& Flags(Face face) const;

    // Construction.

    /// Returns a vertex near `point` within `epsilon` or adds one. With `isSort` the list is
    /// scanned from its start and a new vertex is inserted before the first vertex of larger X;
    /// only vertices up to that position are tested, so the list stays sorted by X while every
    /// vertex is added this way. Without `isSort` the point is appended.
    Vertex AddVertex(PointF point, float epsilon, bool isSort);
    /// `AddVertex` with exact equality of all three components instead of nearness.
    Vertex AddVertex(PointF point, bool isSort);
    /// The vertex of each point as `AddVertex(point, epsilon, true)` one after another gives it,
    /// with the same resulting list, found through a hash of tolerance cells: about n log n for
    /// n points instead of n². Falls back to the point-by-point scan when the list is not sorted
    /// by X or a point has a NaN X.
    std::vector<Vertex> AddVertexs(std::span<const PointF> points, float epsilon);
    /// `AddVertexs` with exact equality, as `AddVertex(point, true)` one after another.
    std::vector<Vertex> AddVertexs(std::span<const PointF> points);
    /// Adds a face on the given vertices: null handles (and handles of other meshes' removed
    /// elements) are skipped with their flags, the last remaining vertex and flag repeat up to
    /// four corners; nothing is added when no vertex remains. The face is registered at each slot.
    void AddFace(Vertex vertex0, Vertex vertex1, Vertex vertex2, Vertex vertex3, FaceEdgeFlags edge0,
                 FaceEdgeFlags edge1, FaceEdgeFlags edge2, FaceEdgeFlags edge3);
    /// `AddFace` on vertex positions; a position out of range counts as an empty handle.
    void AddFace(int index0, int index1, int index2, int index3, FaceEdgeFlags edge0, FaceEdgeFlags edge1,
                 FaceEdgeFlags edge2, FaceEdgeFlags edge3);
    /// Adds a face with fixed slots: slot k holds vertex `index`k when in range, else stays empty;
    /// flags stored as given, nothing compacted or repeated.
    void AddSafeFace(int index0, int index1, int index2, int index3, FaceEdgeFlags edge0, FaceEdgeFlags edge1,
                     FaceEdgeFlags edge2, FaceEdgeFlags edge3);
    /// Merges the four points exactly (`AddVertex(point, true)`) and adds their face, flags `Edge`.
    void AddVertexAndFace(PointF point0, PointF point1, PointF point2, PointF point3);
    /// Removes all vertices and faces; their handles become invalid.
    void Clear();

    // Conversion and editing.

    /// Replaces the content by a deep copy of `polygonMesh`; handles of the source name the
    /// corresponding elements of this mesh afterwards.
    void Copy(const PolygonMesh& polygonMesh);
    /// A deep copy.
    [[nodiscard]] PolygonMesh Clone() const;
    /// Appends every face of a display mesh, merging its corner points exactly; the flags of
    /// edge k are group k of each flag group. Nothing for null.
    void Add(const Mesh* mesh);
    /// Appends copies of all vertices and faces of `polygonMesh` without merging. Nothing for
    /// null; this mesh itself as the argument appends one copy of its content as it was.
    void Add(const PolygonMesh* polygonMesh);
    /// A display mesh of all vertices and faces. Faces with fewer than two filled slots are
    /// skipped; `Mesh::AddFace` validates and splits the rest, and reaches only the first
    /// 32768 vertices (corner positions are 16-bit).
    [[nodiscard]] Mesh CreateMesh() const;
    /// Removes face `index` and unregisters it from its vertices; nothing when out of range.
    void RemoveAtFace(int index);
    /// Removes every face using vertex `index`, then the vertex; nothing when out of range.
    void RemoveAtVertex(int index);
    /// Reverses the face: corners (0, 3, 2, 1), flags (3, 2, 1, 0) so each stays with its edge.
    /// Nothing for a null handle; another invalid handle raises `System::ArgumentException`.
    void ReverseAtFace(Face face);
    /// `ReverseAtFace` of face `index`; out of range raises `System::ArgumentOutOfRangeException`.
    void ReverseAtFace(int index);
    /// Whether both meshes have as many vertices and the vertices at equal positions are near.
    [[nodiscard]] bool IsNear(const PolygonMesh& polygonMesh, float epsilon) const;
    /// Whether the faces of both meshes match one to one: same kind (triangle or not) and the
    /// same corners within `epsilon` in the same cyclic order, starting anywhere. A face with an
    /// empty slot raises `System::ArgumentException`.
    [[nodiscard]] bool IsNearStrict(const PolygonMesh& polygonMesh, float epsilon) const;

    // Transforms.

    /// Adds `vector` to every vertex point.
    void Move(PointF vector);
    /// Multiplies every vertex point by `mat`.
    void Rotate(const Matrix& mat);
    /// Multiplies every vertex point by `scale` rounded to single precision.
    void Scale(double scale);
    /// Scales each axis by its factor rounded to single precision.
    void Scale(double xscale, double yscale, double zscale);
    /// Negates the selected components of every point; when an odd number of axes is negated
    /// (a mirror) every face is reversed too, so each face keeps its outward side. Negating two
    /// axes is a half turn and keeps the corner order.
    void Reverse(bool x, bool y, bool z);
    /// `Scale`.
    PolygonMesh& operator*=(double scale);
    /// `Rotate`.
    PolygonMesh& operator*=(const Matrix& mat);
    /// `Move`.
    PolygonMesh& operator+=(PointF vector);

    // Face queries. Those reading corner points raise `System::ArgumentException` for a face
    // with an empty slot.

    /// The number of distinct vertices among the face's filled slots.
    [[nodiscard]] int VertexCount(Face face) const;
    /// The mean of the face's distinct vertices' points.
    [[nodiscard]] PointF CenterPoint(Face face) const;
    /// The unit normal from corner 0 and the next two corners that are not repeats; zero for a
    /// degenerate face.
    [[nodiscard]] Math::Point Normal(Face face) const;
    /// The first slot (0 to 3) holding `vertex`, or −1.
    [[nodiscard]] int GetVertexIndex(Face face, Vertex vertex) const;
    /// Whether exactly one of the four consecutive corner pairs has near points.
    [[nodiscard]] bool IsTriangle(Face face) const;
    /// Whether no consecutive corner pair has near points.
    [[nodiscard]] bool IsRectangle(Face face) const;
    /// Whether the face is a non-planar quadrilateral (beyond 0.001), with the corner and the
    /// unit normal of each of its two triangles; the outputs are written only when true.
    [[nodiscard]] bool IsRectangleWithTwist(Face face, int& vertexA, Math::Point& normalA, int& vertexB,
                                            Math::Point& normalB) const;
    /// `IsRectangleWithTwist` without the outputs.
    [[nodiscard]] bool IsRectangleWithTwist(Face face) const;
    /// The normal of the triangle of the face that corner `index` belongs to, split as
    /// `Mesh::AddFace` splits it.
    [[nodiscard]] Math::Point GetNormal(Face face, int index) const;
    /// Both triangle normals of a non-planar quadrilateral, otherwise `Normal` alone.
    [[nodiscard]] std::vector<Math::Point> GetNormals(Face face) const;
    /// Two triangle areas of a non-planar quadrilateral, one for a triangle, else one 0.
    [[nodiscard]] std::vector<double> GetSizes(Face face) const;
    /// Whether the ray from `point` along `vector` hits the face (edges included). `crossPoint`
    /// receives the plane hit unless the ray runs parallel to the face.
    [[nodiscard]] bool GetCrossPoint(Face face, Math::Point vector, Math::Point point,
                                     PointF& crossPoint) const;
    /// The face as triangles: one for a triangle (its three distinct corners in face order,
    /// whatever slots hold them), two for a quadrilateral, none otherwise.
    [[nodiscard]] std::vector<Triangle> GetTriangles(Face face) const;

    // Clean-up and edge flags.

    /// Merges `vertex0` into `vertex1`: faces using `vertex0` move to `vertex1`, those left with
    /// fewer than three distinct vertices are removed, then `vertex0` is removed. An invalid
    /// handle raises `System::ArgumentException`.
    void JointVertex(Vertex vertex0, Vertex vertex1);
    /// Drops vertices used by no face, merges exactly equal vertices (into the one latest in the
    /// list), sorts the list by X (equal X in reverse list order), removes faces with fewer than
    /// three distinct vertices and closes triangles with one empty slot; true when anything
    /// changed. Near-linear: the equal points are found by the hash of `AddVertexs`.
    bool CheckFaceEdge();
    /// Merges face `index0` into face `index1`, which keeps its handle: the outline of both
    /// without their shared vertices (one kept where that leaves three corners), oriented along
    /// the faces' own edges. Each outline edge keeps the flag of the face edge it came from; an
    /// edge made by dropping a vertex takes the flag of the edge that left its start. Nothing
    /// for equal indices, faces without a shared vertex or on the same vertices, an outline of
    /// more than four corners (also when the shared vertices must join it), or a face with an
    /// empty slot or fewer than three distinct vertices. A position out of range raises
    /// `System::ArgumentOutOfRangeException`.
    void JoinFace(int index0, int index1);
    /// Joins two triangles that are consistent neighbours across an edge flagged neither
    /// `FrontOnly` nor `Edge` into one convex quadrilateral appended at the end, removing both;
    /// each outer edge keeps its flag. False, nothing changed, when no edge qualifies; a position
    /// out of range raises `System::ArgumentOutOfRangeException`.
    bool JointFace(int index0, int index1);
    /// Joins every pair of consistent-neighbour triangles whose normals agree within `eps`, as
    /// `JointFace` called face by face in list order would, in one near-linear pass.
    void JointTriangleFaceOnSamePlane(double eps);
    /// Flags every edge shared by consistent neighbours from the angle between their normals:
    /// `Hide` when flat or a concave bend below `angle` degrees, `None` for a convex bend below
    /// it, `FrontOnly` beyond. The cosine is compared as computed, so at `angle` 90 the faces of
    /// a cube (cos 90° is 6.1e-17, not 0) come out `FrontOnly`. Edges without such a neighbour
    /// keep their flags.
    void SetEdgeFlag(double angle);
    /// Flags `Hide` on every edge the two faces share when their normals are parallel, in either
    /// sense: faces with opposite normals (back to back) are hidden too. Nothing when they share
    /// more than two vertices. An invalid handle raises `System::ArgumentException`.
    void HideFlatPlaneRidge(Face face1, Face face2);
    /// `HideFlatPlaneRidge` on every pair of faces that share a vertex.
    void HideFlatPlaneRidge();

    // Orientation, parts and boxes.

    /// Orients every connected part consistently and outwards. Each part is walked once, face to
    /// face across shared edges, over an edge-to-face map built once; across an edge shared by
    /// more than two faces (non-manifold) the walk goes into one neighbour only (the one that
    /// needs no reversal, then the one not folded back, then the smallest turn), so the others may
    /// form parts of their own. A part with faces off the vertical points its highest face up;
    /// an all-vertical part points away from its own centre. Faces with an empty slot stay alone.
    void FaceDirectionFix();
    /// One new mesh per connected part as `FaceDirectionFix` walks them (faces in walk order,
    /// corners merged exactly), in the order found; `std::nullopt` for a mesh without faces.
    /// A face without any filled slot belongs to no part. The mesh is unchanged.
    [[nodiscard]] std::optional<std::vector<PolygonMesh>> DivideEachObject() const;
    /// The triangles of every face in order, leaving out degenerate ones.
    [[nodiscard]] std::vector<Triangle> GetTriangles() const;
    /// Whether the mesh is a rectangular box (at most 12 faces, six planar quadrilaterals after
    /// joining coplanar triangles, opposite sides parallel within `epsilonAngle` degrees at any
    /// size, the eight vertices on the box's corners); then `box` is the solid the faces
    /// enclose, `Normal` along the face normal of greatest Z, whether the faces point out or in.
    /// `box` is written only when true.
    [[nodiscard]] bool TryGetBox(Box& box, double epsilonAngle) const;
    /// `TryGetBox` within 0.1°.
    [[nodiscard]] bool TryGetBox(Box& box) const;
    /// The box of a beam: false only without triangles or without a vertical triangle to give
    /// the length direction; otherwise true with the plan-aligned bounding box of all triangles,
    /// replaced by the box measured on the beam's sides, top and bottom (level or sloped) and
    /// ends when all of them are found.
    [[nodiscard]] bool TryGetBeamBox(Box& outBox) const;
    // Connectivity.

    /// The faces across the face's edges: entry k is the first other face in list order with an
    /// edge between the two vertices of edge k (in either direction), null for an edge no other
    /// face has and for a degenerate edge or one with an empty slot. An invalid handle raises
    /// `System::ArgumentException`. The first call after an edit of the faces indexes every
    /// face's neighbours in one pass (kept: 32 bytes per face); later calls read the index.
    [[nodiscard]] std::array<Face, 4> GetNeighbourFaces(Face face) const;

private:
    struct VertexSlot {
        PointF point;
        std::vector<Face> faces;
        int index = -1; // list position; −1 while the slot is free
        std::uint32_t generation = 1;
    };
    // Every member that changes a face's corners or the face list calls `FacesChanged`.
    struct FaceSlot {
        std::array<Vertex, 4> vertexs{};
        std::array<FaceEdgeFlags, 4> flags{};
        int index = -1;
        std::uint32_t generation = 1;
    };

    // The neighbour index of `GetNeighbourFaces`, four faces per face position. A const member
    // builds it on first use, once, under the lock, and publishes it for lock-free reading; an
    // edit (which has the mesh to itself) drops it. A copy starts without one.
    class NeighbourCache {
    public:
        NeighbourCache() = default;
        NeighbourCache(const NeighbourCache&) noexcept {}
        NeighbourCache& operator=(const NeighbourCache&) noexcept {
            Reset();
            return *this;
        }
        ~NeighbourCache() { Reset(); }

        // The index, made by `build` if there is none yet.
        template <typename Build>
        const std::vector<Face>& Get(Build build) const {
            if (const std::vector<Face>* ready = index.load(std::memory_order_acquire)) {
                return *ready;
            }
            const std::lock_guard lock(mutex);
            const std::vector<Face>* ready = index.load(std::memory_order_relaxed);
            if (ready == nullptr) {
                ready = new std::vector<Face>(build());
                index.store(ready, std::memory_order_release);
            }
            return *ready;
        }

        void Reset() noexcept { delete index.exchange(nullptr, std::memory_order_acq_rel); }

    private:
        mutable std::atomic<const std::vector<Face>*> index{nullptr}; // owned
        mutable std::mutex mutex;
    };

    [[nodiscard]] const VertexSlot& Slot(Vertex vertex) const;
    [[nodiscard]] VertexSlot& Slot(Vertex vertex);
    [[nodiscard]] const FaceSlot& Slot(Face face) const;
    [[nodiscard]] FaceSlot& Slot(Face face);
    [[nodiscard]] std::array<PointF, 4> Corners(Face face) const;
    [[nodiscard]] bool NearPair(const std::array<PointF, 4>& p, int k) const;

    template <typename Same>
    Vertex SortedAdd(PointF point, bool isSort, Same same);
    Vertex NewVertex(PointF point);
    Face NewFace(const std::array<Vertex, 4>& corners, const std::array<FaceEdgeFlags, 4>& flags);
    void InsertVertex(std::size_t position, Vertex vertex);
    void RenumberVertexs(std::size_t from);
    void RenumberFaces(std::size_t from);
    void FreeVertex(Vertex vertex);
    void FreeFace(Face face);
    [[nodiscard]] bool IsSortedByX() const;
    std::vector<Vertex> MergeSorted(std::span<const PointF> points, float epsilon, bool exact);
    std::vector<Vertex> MergeExact(std::span<const PointF> points);
    void MergeEqualVertexs(const std::vector<Vertex>& order, const std::vector<Vertex>& into);
    void RemoveFacesAt(const std::vector<bool>& removed);
    [[nodiscard]] std::optional<FaceSlot> JointQuad(Face face0, Face face1) const;
    void JoinSamePlanePartner(Face face, double eps, std::vector<bool>& removed);
    bool RemoveCollapsedFaces();
    [[nodiscard]] std::vector<Face> BuildNeighbourFaces() const;
    void FacesChanged() noexcept { neighbours.Reset(); }

    std::vector<VertexSlot> vertexSlots;
    std::vector<FaceSlot> faceSlots;
    std::vector<std::uint32_t> freeVertexSlots;
    std::vector<std::uint32_t> freeFaceSlots;
    std::vector<Vertex> vertexs;
    std::vector<Face> faces;
    NeighbourCache neighbours;
};

} // namespace Ostrel::Math
