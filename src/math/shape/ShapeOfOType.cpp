#include "ostrel/math/shape/ShapeOfOType.h"

#include "../curve/CircleInternal.h"
#include "ostrel/math/vector/Matrix.h"

namespace Ostrel::Math {

Point ShapeOfOType::YVector() const {
    return Point::Cross(Normal, Vector);
}

void ShapeOfOType::Move(Point vector) {
    BasePoint += vector;
}

ShapeOfOType& ShapeOfOType::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void ShapeOfOType::Rotate(const Matrix& mat) {
    detail::RotateFrame(BasePoint, Normal, Vector, mat);
}

ShapeOfOType& ShapeOfOType::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void ShapeOfOType::Scale(double scale) {
    BasePoint *= scale;
    Width *= scale;
    Height *= scale;
    FlangeThickness *= scale;
}

ShapeOfOType& ShapeOfOType::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void ShapeOfOType::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(BasePoint, Normal, Vector, x, y, z);
}

} // namespace Ostrel::Math
