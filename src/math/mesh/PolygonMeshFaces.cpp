// Face queries of the polygon mesh: corner counts, normals, areas, ray hits and triangles.
#include "ostrel/math/mesh/PolygonMesh.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/platform/Exceptions.h"

#include "FaceRotation.h"

#include <algorithm>
#include <cmath>

namespace Ostrel::Math {

namespace {

using P = Point;

// Answers geometric questions about one face of four corner slots, in which a triangle is held by
// repeating a corner. Corners fetches the positions and throws on an empty slot, so the normals,
// sizes, ray hits and triangles built on it need filled slots, while the corner count, centre and
// vertex lookup read the slots directly and accept gaps. NearPair tells triangles from
// quadrilaterals by position. A quadrilateral that is not flat is split along one diagonal, and
// GetNormals, GetSizes and GetTriangles share that choice.
constexpr float CornerTolerance = 0.001f;
constexpr double Tolerance = 0.001;

// The unit vector of a cross product; an exactly zero product stays zero.
P UnitCross(P a, P b) {
    return P::Cross(a, b).UnitVector();
}

// Whether slot k is filled and no earlier slot holds the same vertex.
bool IsFirstOccurrence(const std::array<PolygonMesh::Vertex, 4>& corners, std::size_t k) {
    const auto here = corners.begin() + static_cast<std::ptrdiff_t>(k);
    return !corners[k].IsNull() && std::find(corners.begin(), here, corners[k]) == here;
}

// Half the product of two sides and the sine of the angle between them: sides of 3 and 4 at 90
// degrees give 6.
double Area(P apex, P j, P k) {
    const P u = j - apex;
    const P v = k - apex;
    return 0.5 * u.Length() * v.Length() * std::sin(Angle::ToRadian(P::Angle(u, v)));
}

} // namespace

std::array<PointF, 4> PolygonMesh::Corners(Face face) const {
    const FaceSlot& record = Slot(face);
    std::array<PointF, 4> p;
    for (std::size_t k = 0; k < 4; ++k) {
        if (record.vertexs[k].IsNull()) {
            throw System::ArgumentException("The face has an empty corner slot.", "face");
        }
        p[k] = vertexSlots[record.vertexs[k].Slot].point;
    }
    return p;
}

// Compares slot k with the next one, slot 3 with slot 0. Position decides, so two different
// vertices within 0.001 of each other count as one corner here, though VertexCount counts them as
// two.
bool PolygonMesh::NearPair(const std::array<PointF, 4>& p, int k) const {
    return p[static_cast<std::size_t>(k)].IsNear(p[static_cast<std::size_t>((k + 1) % 4)], CornerTolerance);
}

int PolygonMesh::VertexCount(Face face) const {
    const std::array<Vertex, 4>& corners = Slot(face).vertexs;
    int count = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        count += IsFirstOccurrence(corners, k) ? 1 : 0;
    }
    return count;
}

PointF PolygonMesh::CenterPoint(Face face) const {
    const std::array<Vertex, 4>& corners = Slot(face).vertexs;
    P sum;
    int count = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        // A repeated corner would pull the centre towards itself, so (a, b, c, c) is averaged over
        // three points. With no filled slot the result is a default point.
        if (IsFirstOccurrence(corners, k)) {
            sum = sum + P(vertexSlots[corners[k].Slot].point);
            ++count;
        }
    }
    return count == 0 ? PointF() : PointF(sum / static_cast<double>(count));
}

P PolygonMesh::Normal(Face face) const {
    const std::array<PointF, 4> p = Corners(face);
    const std::array<Vertex, 4>& v = Slot(face).vertexs;
    std::size_t b = 1;
    std::size_t c = 2;
    // Picks three slots that do not repeat a neighbour: (a, a, b, c) uses 0, 2, 3 and (a, b, b, c)
    // uses 0, 1, 3. For (a, b, c, c) the default 0, 1, 2 already fits.
    if (v[0] == v[1]) {
        b = 2;
        c = 3;
    } else if (v[1] == v[2]) {
        c = 3;
    }
    const P origin = p[0];
    // The sides are brought to unit length first, so the product depends on the angle between them
    // and not on the size of the face.
    return UnitCross((P(p[b]) - origin).UnitVector(), (P(p[c]) - origin).UnitVector());
}

int PolygonMesh::GetVertexIndex(Face face, Vertex vertex) const {
    const std::array<Vertex, 4>& corners = Slot(face).vertexs;
    for (std::size_t k = 0; k < 4; ++k) {
        if (corners[k] == vertex) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

bool PolygonMesh::IsTriangle(Face face) const {
    const std::array<PointF, 4> p = Corners(face);
    int near = 0;
    for (int k = 0; k < 4; ++k) {
        near += NearPair(p, k) ? 1 : 0;
    }
    // Two or more near pairs leave fewer than three distinct corners in a row, so such a face is
    // neither a triangle nor a rectangle.
    return near == 1;
}

// Asks just for four neighbouring corners that are apart; angles and flatness are not tested.
bool PolygonMesh::IsRectangle(Face face) const {
    const std::array<PointF, 4> p = Corners(face);
    for (int k = 0; k < 4; ++k) {
        if (NearPair(p, k)) {
            return false;
        }
    }
    return true;
}

bool PolygonMesh::IsRectangleWithTwist(Face face, int& vertexA, P& normalA, int& vertexB, P& normalB) const {
    if (!IsRectangle(face)) {
        return false;
    }
    const std::array<PointF, 4> f = Corners(face);
    const std::array<P, 4> p{P(f[0]), P(f[1]), P(f[2]), P(f[3])};
    P n = P::Cross(p[1] - p[0], p[2] - p[1]);
    // Corners 0, 1 and 2 in one line give no plane to measure against. The face is reported as not
    // twisted and the output arguments stay as they were.
    if (n.IsEmpty()) {
        return false;
    }
    n.Normalize();
    const double h = P::Dot(n, p[3] - p[0]);
    // h is the height of corner 3 over the plane of corners 0, 1 and 2. A unit square with corner
    // 3 raised by 0.1 gives h = 0.1 and folds along the diagonal 0-2, with corners 1 and 3 on
    // either side. With corner 3 below the plane the fold runs along 1-3 instead. Heights under
    // 0.001 count as flat.
    if (h >= Tolerance) {
        vertexA = 1;
        normalA = n;
        vertexB = 3;
        normalB = UnitCross(p[3] - p[2], p[0] - p[3]);
        return true;
    }
    if (h <= -Tolerance) {
        vertexA = 0;
        normalA = UnitCross(p[0] - p[3], p[1] - p[0]);
        vertexB = 2;
        normalB = UnitCross(p[2] - p[1], p[3] - p[2]);
        return true;
    }
    return false;
}

bool PolygonMesh::IsRectangleWithTwist(Face face) const {
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    return IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB);
}

P PolygonMesh::GetNormal(Face face, int index) const {
    const std::array<PointF, 4> f = Corners(face);
    // Shifts the starting corner for faces with near pairs, and starts at slot 0 when no rotation
    // is given. The names a to d hold original slot numbers, so they can be compared with index
    // directly.
    const int r = FaceRotation(NearPair(f, 0), NearPair(f, 1), NearPair(f, 2), NearPair(f, 3)).value_or(0);
    const int a = r;
    const int b = (r + 1) % 4;
    const int c = (r + 2) % 4;
    const int d = (r + 3) % 4;
    const auto at = [&f](int k) { return P(f[static_cast<std::size_t>(k)]); };
    P n = P::Cross(at(b) - at(a), at(c) - at(b));
    if (n.IsEmpty()) {
        return n;
    }
    n.Normalize();
    const double h = P::Dot(n, at(d) - at(a));
    if (h >= Tolerance) {
        // Folded along a-c, the edges starting at c and d belong to the triangle c, d, a and the
        // other two to a, b, c. A slot number therefore also selects the normal for the edge that
        // starts there, which is how SetEdgeFlag uses it.
        return index == c || index == d ? UnitCross(at(d) - at(c), at(a) - at(d)) : n;
    }
    if (h <= -Tolerance) {
        return index == b || index == c ? UnitCross(at(c) - at(b), at(d) - at(c))
                                        : UnitCross(at(a) - at(d), at(b) - at(a));
    }
    return n;
}

std::vector<P> PolygonMesh::GetNormals(Face face) const {
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    if (IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB)) {
        return {normalA, normalB};
    }
    return {Normal(face)};
}

std::vector<double> PolygonMesh::GetSizes(Face face) const {
    const std::array<PointF, 4> f = Corners(face);
    const std::array<P, 4> p{P(f[0]), P(f[1]), P(f[2]), P(f[3])};
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    if (IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB)) {
        // The two triangles on either side of the diagonal the face bends along.
        if (vertexA == 1) {
            // The areas come in the order of the normals from GetNormals: first the half with
            // vertexA, then the half with vertexB.
            return {Area(p[0], p[1], p[2]), Area(p[0], p[3], p[2])};
        }
        return {Area(p[1], p[0], p[3]), Area(p[1], p[2], p[3])};
    }
    if (IsTriangle(face)) {
        // Row k leaves out slot k, the first of the near pair. With slots 2 and 3 together, row 2
        // measures the triangle 0, 1, 3.
        static constexpr std::array<std::array<std::size_t, 3>, 4> Apexes{
            {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}}};
        for (int k = 0; k < 4; ++k) {
            if (NearPair(f, k)) {
                const auto& [i, j, m] = Apexes[static_cast<std::size_t>(k)];
                return {Area(p[i], p[j], p[m])};
            }
        }
    }
    return {0.0};
}

bool PolygonMesh::GetCrossPoint(Face face, P vector, P point, PointF& crossPoint) const {
    const P normal = Normal(face);
    // A line parallel to the face has no single meeting point; crossPoint is not written on this
    // way out.
    if (P::IsVertical(normal, vector)) {
        return false;
    }
    const std::array<PointF, 4> f = Corners(face);
    const PointF x = PointF::ProjectToPlane(f[0], PointF(normal), PointF(point), PointF(vector));
    bool inside = true;
    for (std::size_t k = 0; k < 4 && inside; ++k) {
        const P a = f[k];
        const P b = f[(k + 1) % 4];
        const P ab = b - a;
        const P ax = P(x) - a;
        // A collapsed edge has no direction and so no side to test.
        if (ab.Length() < Tolerance) {
            continue;
        }
        if ((ab.UnitVector() - ax.UnitVector()).IsNear(Tolerance) && ab.Length() >= ax.Length()) {
            continue; // on the edge
        }
        // The side of the edge, in the coordinate plane that shows the face best.
        double s = 0.0;
        // s is one component of the cross product of the edge and the line to the hit, its sign
        // turned to agree with the normal. For an edge from (0, 0) to (2, 0) and a normal along
        // +Z, a hit at (1, 1) gives 2 and passes, while (1, -1) gives -2 and lies outside.
        if (std::abs(normal.Z) >= Tolerance) {
            s = ax.Y * ab.X - ab.Y * ax.X;
            s = normal.Z < 0.0 ? -s : s;
        } else if (std::abs(normal.X) >= Tolerance) {
            s = ax.Z * ab.Y - ab.Z * ax.Y;
            s = normal.X < 0.0 ? -s : s;
        } else {
            s = ab.Z * ax.X - ax.Z * ab.X;
            s = normal.Y < 0.0 ? -s : s;
        }
        inside = !(s < 0.0);
    }
    const bool behind = P::Angle(vector, P(x) - point) > 90.0;
    // Written even when the hit lies outside the face or behind the start, so the return value has
    // to be checked before the point is used.
    crossPoint = x;
    return inside && !behind;
}

std::vector<Triangle> PolygonMesh::GetTriangles(Face face) const {
    const std::array<PointF, 4> f = Corners(face);
    const auto make = [&f](std::size_t i, std::size_t j, std::size_t k) {
        Triangle triangle;
        // Collinear corners leave the default (empty) triangle in the list.
        static_cast<void>(triangle.SetPoint(P(f[i]), P(f[j]), P(f[k])));
        return triangle;
    };
    if (IsTriangle(face)) {
        // The three corners left when the second of the near pair is dropped, in face order:
        // a reversed (a, b, c, c) reads (a, c, c, b), and AddSafeFace may store (a, b, b, c).
        std::size_t k = 0;
        // Ends within four steps, because IsTriangle has found exactly one near pair.
        while (!NearPair(f, static_cast<int>(k))) {
            ++k;
        }
        std::array<std::size_t, 3> kept{};
        std::size_t count = 0;
        for (std::size_t slot = 0; slot < 4; ++slot) {
            if (slot != (k + 1) % 4) {
                kept[count++] = slot;
            }
        }
        return {make(kept[0], kept[1], kept[2])};
    }
    // Several near pairs leave no area to cover, so the list is empty.
    if (!IsRectangle(face)) {
        return {};
    }
    int vertexA = 0;
    int vertexB = 0;
    P normalA;
    P normalB;
    // Splits along 0-2 when the face folds there. Faces folding along 1-3 and flat ones take the
    // other split, and both splits keep the winding of the face.
    if (IsRectangleWithTwist(face, vertexA, normalA, vertexB, normalB) && vertexA == 1) {
        return {make(0, 1, 2), make(2, 3, 0)};
    }
    return {make(1, 2, 3), make(3, 0, 1)};
}

} // namespace Ostrel::Math
