#include "CircleInternal.h"

#include "ostrel/math/core/Angle.h"
#include "ostrel/math/curve/Arc.h"
#include "ostrel/math/curve/Circle.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/platform/Exceptions.h"

#include <cmath>
#include <limits>

namespace Ostrel::Math::detail {

Point PointAtAngle(Point center, Point vector, Point yVector, double radius, double angle) {
    const double theta = Angle::ToRadian(angle);
    return center + vector * (radius * std::cos(theta)) + yVector * (radius * std::sin(theta));
}

PointArray RotationSequence(Point center, Point normal, Point r, double stepAngle, int steps) {
    const Matrix m = Matrix::RotationV(normal, stepAngle);
    PointArray points(steps + 1);
    points.Add(center + r);
    for (int i = 0; i < steps; ++i) {
        r = m.MultiplyTo(r);
        points.Add(center + r);
    }
    return points;
}

void CheckDivideCount(double count, const char* paramName) {
    if (count > static_cast<double>(Arc::MaximumDivideCount)) {
        throw System::ArgumentOutOfRangeException(paramName);
    }
}

PointArray LocalCrossPoints(Point center, Point normal, Point vector, double radius, Point sp, Point ep) {
    const Matrix toPlane = Matrix::ToPlane(normal, vector);
    return Circle::GetCrossPoint(radius, toPlane.MultiplyTo(sp - center), toPlane.MultiplyTo(ep - center));
}

Point FromLocal(Point center, Point normal, Point vector, Point local) {
    return Matrix::FromPlane(normal, vector).MultiplyTo(local) + center;
}

void RotateFrame(Point& center, Point& normal, Point& vector, const Matrix& mat) {
    center = mat.MultiplyTo(center);
    normal = mat.MultiplyTo(normal);
    vector = mat.MultiplyTo(vector);
}

void ReverseFrame(Point& center, Point& normal, Point& vector, bool x, bool y, bool z) {
    center.Reverse(x, y, z);
    normal.Reverse(x, y, z);
    vector.Reverse(x, y, z);
}

double OntoTurn(double angle, double start, double sweep, double epsilon) {
    const double offset = sweep < 0.0 ? start - angle : angle - start;
    if (!std::isfinite(offset)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    double r = std::fmod(offset, 360.0);
    if (r < 0.0) {
        r += 360.0;
    }
    if (r >= 360.0 || r > 360.0 - epsilon) {
        r -= 360.0;
    }
    return sweep < 0.0 ? start - r : start + r;
}

void NormalizeRange(double start, double sweep, double& s, double& width) {
    if (sweep < 0.0) {
        s = Angle::Revise360(start + sweep);
        width = -sweep;
    } else {
        s = Angle::Revise360(start);
        width = sweep;
    }
}

} // namespace Ostrel::Math::detail
