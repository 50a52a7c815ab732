// Point2DArrayArray: the rings of every keyhole polygon of the list.
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <utility>

namespace Ostrel::Math {

Point2DArrayArray Point2DArrayArray::GetOpeningBoundaryData() const {
    Point2DArrayArray result;
    for (const Point2DArray& polygon : pointsList) {
        for (Point2DArray& ring : polygon.GetOpeningBoundaries()) {
            result.pointsList.push_back(std::move(ring));
        }
    }
    return result;
}

} // namespace Ostrel::Math
