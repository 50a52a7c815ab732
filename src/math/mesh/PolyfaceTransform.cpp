// Moving, rotating, scaling and mirroring a face.
#include "ostrel/math/mesh/Polyface.h"

#include "ostrel/math/vector/Matrix.h"

namespace Ostrel::Math {

namespace {

Point Mirror(Point p, bool x, bool y, bool z) {
    return {x ? -p.X : p.X, y ? -p.Y : p.Y, z ? -p.Z : p.Z};
}

} // namespace

void Polyface::Move(Math::Point vector) {
    Point += vector;
}

void Polyface::Rotate(const Matrix& mat) {
    Point = mat.MultiplyTo(Point);
    Normal = mat.MultiplyTo(Normal);
    Vector = mat.MultiplyTo(Vector);
}

void Polyface::Scale(double scale) {
    Point *= scale;
    vertexs.Scale(scale);
}

void Polyface::Reverse(bool x, bool y, bool z) {
    const Math::Point mirroredYVector = Mirror(YVector(), x, y, z);
    Point = Mirror(Point, x, y, z);
    Normal = Mirror(Normal, x, y, z);
    Vector = Mirror(Vector, x, y, z);
    // A mirror in an odd number of axes turns the frame left-handed: the new Y axis points
    // against the mirrored old one, so the outline's y is negated to keep the face in place,
    // and its order reversed to keep it counter-clockwise.
    if (Math::Point::Dot(mirroredYVector, YVector()) < 0.0) {
        vertexs.Reverse(false, true);
        vertexs.Reverse();
    }
}

void Polyface::ReverseMachineFoundation(bool x, bool y, bool z, bool isPartsReverse) {
    if (isPartsReverse) {
        Reverse(x, y, z);
        return;
    }
    Point = Mirror(Point, x, y, z);
}

} // namespace Ostrel::Math
