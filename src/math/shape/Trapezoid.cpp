#include "ostrel/math/shape/Trapezoid.h"

#include "../curve/CircleInternal.h"
#include "ostrel/math/vector/Matrix.h"

#include <utility>

namespace Ostrel::Math {

Point Trapezoid::YVector() const {
    return Point::Cross(Normal, Vector);
}

std::array<Point, 4> Trapezoid::Edges() const {
    const Point y = YVector() * (Height / 2.0);
    return {BasePoint + Vector * (WidthOfTop / 2.0 + OffsetOfXVector) + y,
            BasePoint + Vector * (-WidthOfTop / 2.0 + OffsetOfXVector) + y,
            BasePoint - Vector * (WidthOfBottom / 2.0) - y, BasePoint + Vector * (WidthOfBottom / 2.0) - y};
}

void Trapezoid::Move(Point vector) {
    BasePoint += vector;
}

Trapezoid& Trapezoid::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void Trapezoid::Rotate(const Matrix& mat) {
    detail::RotateFrame(BasePoint, Normal, Vector, mat);
}

Trapezoid& Trapezoid::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void Trapezoid::Scale(double scale) {
    BasePoint *= scale;
    WidthOfBottom *= scale;
    WidthOfTop *= scale;
    Height *= scale;
    OffsetOfXVector *= scale;
}

Trapezoid& Trapezoid::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void Trapezoid::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(BasePoint, Normal, Vector, x, y, z);
    if ((static_cast<int>(x) + static_cast<int>(y) + static_cast<int>(z)) % 2 == 0) {
        return;
    }
    // The mirrored old top now lies on the new −YVector side: it becomes the bottom, whose centre is
    // the new base point, and the old bottom becomes the top, shifted back by the offset.
    BasePoint += Vector * OffsetOfXVector;
    std::swap(WidthOfBottom, WidthOfTop);
    OffsetOfXVector = -OffsetOfXVector;
}

} // namespace Ostrel::Math
