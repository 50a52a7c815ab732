// Construction, the frame conversions, point access and editing, range and projection.
#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/shape/Rectangle.h"
#include "ostrel/math/vector/Plane.h"

#include <cmath>
#include <utility>

namespace Ostrel::Math {

namespace {

// Below this |cos| between the normals a projection along the face normal runs off to
// infinity: the plane is taken as perpendicular to the face.
constexpr double PerpendicularEpsilon = 0.001;

} // namespace

// Only the frame comes from `source`; its outline is ignored. `vtxs` must already be in that
// frame's local coordinates.
Polyface::Polyface(const Polyface& source, const Point2DArray& vtxs)
    : Point(source.Point), Normal(source.Normal), Vector(source.Vector), vertexs(vtxs.Clone()) {}

Polyface::Polyface(Math::Point point, Math::Point normal, Math::Point vector, Point2DArray vtxs)
    : Point(point), Normal(normal), Vector(vector), vertexs(std::move(vtxs)) {}

void Polyface::Copy(const Polyface& source) {
    if (&source != this) {
        *this = source;
    }
}

Polyface Polyface::Clone() const {
    return *this;
}

// Completes the frame: Normal (0, 0, 1) and Vector (1, 0, 0) give (0, 1, 0). It is computed on
// each call, so it follows changes to either. `ToLocal` undoes `ToWorld` only while Normal and
// Vector are perpendicular unit vectors.
Math::Point Polyface::YVector() const {
    return Math::Point::Cross(Normal, Vector);
}

Math::Point Polyface::ToWorld(Point2D local) const {
    return Point + Vector * local.X + YVector() * local.Y;
}

// The part of the offset along Normal is dropped, so a point off the face's plane lands at its
// foot on that plane, and `ToWorld` does not bring it back to where it was.
Point2D Polyface::ToLocal(Math::Point world) const {
    const Math::Point offset = world - Point;
    return {Math::Point::Dot(Vector, offset), Math::Point::Dot(YVector(), offset)};
}

Point2DArray Polyface::ToLocal(const PointArray& world) const {
    Point2DArray local(world.Count());
    for (const Math::Point& p : world) {
        local.Add(ToLocal(p));
    }
    return local;
}

// Every piece gets this face's frame unchanged. The outlines are taken by value so that each can
// be moved into its piece.
std::vector<Polyface> Polyface::Wrap(Point2DArrayArray outlines) const {
    std::vector<Polyface> result;
    result.reserve(static_cast<std::size_t>(outlines.Count()));
    for (Point2DArray& outline : outlines) {
        result.emplace_back(Point, Normal, Vector, std::move(outline));
    }
    return result;
}

// An index out of range yields `Point::Empty`, so a caller cannot tell it from a corner at that
// position by the result alone.
Math::Point Polyface::GetPoint(int index) const {
    if (index < 0 || index >= vertexs.Count()) {
        return Math::Point::Empty;
    }
    return ToWorld(vertexs[index]);
}

PointArray Polyface::GetPoints() const {
    PointArray result(vertexs.Count());
    for (const Point2D& p : vertexs) {
        result.Add(ToWorld(p));
    }
    return result;
}

void Polyface::SetPoint(int index, Math::Point point) {
    if (index >= 0 && index < vertexs.Count()) {
        vertexs[index] = ToLocal(point);
    }
}

// The points are read in the present frame before any normalizing. The result is false whenever
// `needsNormalize` is false, though the outline has been replaced all the same.
bool Polyface::SetPoints(const PointArray& points, bool needsNormalize) {
    vertexs = ToLocal(points);
    return needsNormalize && Normalize(false);
}

void Polyface::AddPoint(Math::Point point) {
    vertexs.Add(ToLocal(point));
}

void Polyface::AddPoint(const PointArray& points) {
    vertexs.Add(ToLocal(points));
}

// Unlike in `SetPoint`, an index equal to the count is accepted and inserts after the last corner.
void Polyface::InsertPoint(int index, Math::Point point) {
    if (index >= 0 && index <= vertexs.Count()) {
        vertexs.Insert(index, ToLocal(point));
    }
}

void Polyface::InsertPoint(int index, const PointArray& points) {
    if (index >= 0 && index <= vertexs.Count()) {
        vertexs.Insert(index, ToLocal(points));
    }
}

void Polyface::RemoveAtPoint(int index) {
    if (index >= 0 && index < vertexs.Count()) {
        vertexs.RemoveAt(index);
    }
}

void Polyface::MovePoint(std::span<const int> moveIndex, Math::Point moveVector) {
    // `moveVector` is a direction, so it is projected on the axes without subtracting Point as
    // `ToLocal` would. Its part along Normal has no effect.
    const Point2D step(Math::Point::Dot(Vector, moveVector), Math::Point::Dot(YVector(), moveVector));
    // Indices out of range are skipped, and an index listed twice moves its corner twice.
    for (const int index : moveIndex) {
        if (index >= 0 && index < vertexs.Count()) {
            vertexs[index] = vertexs[index] + step;
        }
    }
}

void Polyface::AdjustBasePoint() {
    if (vertexs.Count() == 0) {
        return;
    }
    // This is the middle of the bounding box, not the centroid. Corners spanning X 2 to 6 and Y 0
    // to 2 give (4, 1), and afterwards span −2 to 2 and −1 to 1.
    const Point2D centre = (vertexs.Minimum() + vertexs.Maximum()) / 2.0;
    // Moving the origin by the centre and the corners by its opposite cancel out, so the corners
    // keep their world positions. Both steps must use the same `centre`.
    Point = ToWorld(centre);
    vertexs.Move(-centre);
}

// The rectangle is aligned with Vector, so it need not be the smallest one around the outline. An
// empty outline gives a rectangle of zero size at Point.
Rectangle Polyface::GetRange() const {
    if (vertexs.Count() == 0) {
        return Rectangle(Point, Normal, Vector, 0.0, 0.0);
    }
    const Point2D minimum = vertexs.Minimum();
    const Point2D maximum = vertexs.Maximum();
    return Rectangle(ToWorld((minimum + maximum) / 2.0), Normal, Vector, maximum.X - minimum.X,
                     maximum.Y - minimum.Y);
}

PointArray Polyface::GetPoints(const Plane& plane) const {
    return GetPoints(vertexs, plane);
}

PointArray Polyface::GetPoints(const Point2DArray& pointArray, const Plane& plane) const {
    const double along = Math::Point::Dot(plane.Normal, Normal);
    // The caller gets an empty array here, not one point per corner.
    if (std::abs(along) < PerpendicularEpsilon) {
        return {};
    }
    PointArray result(pointArray.Count());
    for (const Point2D& local : pointArray) {
        const Math::Point p = ToWorld(local);
        // Each point slides along the face's Normal, not the plane's, until it meets the plane.
        // With both normals (0, 0, 1) and the plane through Z = 5, the point (1, 2, 0) moves by 5
        // / 1 to (1, 2, 5). Reversing the plane's normal changes the sign of both dot products and
        // leaves the result the same.
        result.Add(p + Normal * (Math::Point::Dot(plane.Normal, plane.Point - p) / along));
    }
    return result;
}

} // namespace Ostrel::Math
