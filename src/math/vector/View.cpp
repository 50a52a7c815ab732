#include "ostrel/math/vector/View.h"

#include "ostrel/math/core/Angle.h"

#include <cmath>

namespace Ostrel::Math {

Math::Matrix View::Matrix() const {
    return Math::Matrix::RotationZ(Rotate) * Math::Matrix::RotationX(-Elevation) *
           Math::Matrix::RotationZ(-Direction);
}

Math::Matrix View::InverseMatrix() const {
    return Math::Matrix::RotationZ(Direction) * Math::Matrix::RotationX(Elevation) *
           Math::Matrix::RotationZ(-Rotate);
}

View::Plane View::BasePlane() const {
    const double d = Angle::Revise(Direction);
    const double e = std::abs(Angle::Revise(Elevation));
    if (e < 85.0) {
        return Plane::Top;
    }
    if (e > 95.0) {
        return Plane::Bottom;
    }
    if (d >= 135.0 || d <= -135.0) {
        return Plane::Back;
    }
    if (d > 45.0) {
        return Plane::Right;
    }
    if (d < -45.0) {
        return Plane::Left;
    }
    return Plane::Front;
}

View::Axis View::BaseAxis() const {
    switch (BasePlane()) {
    case Plane::Top:
    case Plane::Bottom:
        return Axis::Z;
    case Plane::Left:
    case Plane::Right:
        return Axis::X;
    case Plane::Front:
    case Plane::Back:
        return Axis::Y;
    case Plane::None:
        break;
    }
    return Axis::None;
}

Point View::GetXVector(Plane plane) {
    switch (plane) {
    case Plane::Top:
    case Plane::Bottom:
    case Plane::Front:
        return {1.0, 0.0, 0.0};
    case Plane::Left:
        return {0.0, -1.0, 0.0};
    case Plane::Right:
        return {0.0, 1.0, 0.0};
    case Plane::Back:
        return {-1.0, 0.0, 0.0};
    case Plane::None:
        break;
    }
    return Point::Empty;
}

Point View::GetYVector(Plane plane) {
    switch (plane) {
    case Plane::Top:
        return {0.0, 1.0, 0.0};
    case Plane::Bottom:
        return {0.0, -1.0, 0.0};
    case Plane::Left:
    case Plane::Right:
    case Plane::Front:
    case Plane::Back:
        return {0.0, 0.0, 1.0};
    case Plane::None:
        break;
    }
    return Point::Empty;
}

} // namespace Ostrel::Math
