#include "ostrel/math/shape/ShapeOfHType.h"

#include "../curve/CircleInternal.h"
#include "ostrel/math/vector/Matrix.h"

namespace Ostrel::Math {

Point ShapeOfHType::YVector() const {
    return Point::Cross(Normal, Vector);
}

std::array<Point, 12> ShapeOfHType::Edges() const {
    const double w = Width / 2.0;
    const double h = Height / 2.0;
    const double t = h - FlangeHeight;
    const double f = FlangeWidth / 2.0;
    const std::array<std::array<double, 2>, 12> local = {{{w, h},
                                                          {-w, h},
                                                          {-w, t},
                                                          {-f, t},
                                                          {-f, -t},
                                                          {-w, -t},
                                                          {-w, -h},
                                                          {w, -h},
                                                          {w, -t},
                                                          {f, -t},
                                                          {f, t},
                                                          {w, t}}};
    const Point y = YVector();
    std::array<Point, 12> result;
    for (std::size_t i = 0; i < local.size(); ++i) {
        result[i] = BasePoint + Vector * local[i][0] + y * local[i][1];
    }
    return result;
}

void ShapeOfHType::Move(Point vector) {
    BasePoint += vector;
}

ShapeOfHType& ShapeOfHType::operator+=(Point vector) {
    Move(vector);
    return *this;
}

void ShapeOfHType::Rotate(const Matrix& mat) {
    detail::RotateFrame(BasePoint, Normal, Vector, mat);
}

ShapeOfHType& ShapeOfHType::operator*=(const Matrix& mat) {
    Rotate(mat);
    return *this;
}

void ShapeOfHType::Scale(double scale) {
    BasePoint *= scale;
    Width *= scale;
    Height *= scale;
    FlangeWidth *= scale;
    FlangeHeight *= scale;
}

ShapeOfHType& ShapeOfHType::operator*=(double scale) {
    Scale(scale);
    return *this;
}

void ShapeOfHType::Reverse(bool x, bool y, bool z) {
    detail::ReverseFrame(BasePoint, Normal, Vector, x, y, z);
}

} // namespace Ostrel::Math
