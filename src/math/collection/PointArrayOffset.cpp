// PointArray: plan parallel offset with mitred corners.
#include "ostrel/math/collection/PointArray.h"

#include "PolygonXY.h"

#include <span>

namespace Ostrel::Math {

PointArray PointArray::ExpendXY(bool closed, double offset) const {
    PointArray c = *this;
    c.RemoveNearPointXY(closed);
    PointArray result;
    result.points = detail::MitredOffsetXY(std::span<const Point>(c.points), closed, IsClockwiseXY(), offset);
    return result;
}

PointArray PointArray::ExpendXY(double offset) const {
    return ExpendXY(true, offset);
}

} // namespace Ostrel::Math
