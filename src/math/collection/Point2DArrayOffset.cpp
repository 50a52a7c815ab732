// Point2DArray: parallel offset with mitred corners.
#include "ostrel/math/collection/Point2DArray.h"

#include "PolygonXY.h"

#include <span>

namespace Ostrel::Math {

Point2DArray Point2DArray::Expend(bool closed, double offset) const {
    Point2DArray c = *this;
    c.RemoveContinueNearPoint(closed);
    Point2DArray result;
    result.points = detail::MitredOffsetXY(std::span<const Point2D>(c.points), closed, IsClockwise(), offset);
    return result;
}

Point2DArray Point2DArray::Expend(double offset) const {
    return Expend(true, offset);
}

} // namespace Ostrel::Math
