#include "ostrel/math/collection/PointComparer.h"

namespace Ostrel::Math {

int PointComparer::Compare(Point pointX, Point pointY) const {
    const double cX = pointX.ComponentsOfVector(vector);
    const double cY = pointY.ComponentsOfVector(vector);
    if (cX == cY) {
        return 0;
    }
    return cX < cY ? -1 : 1;
}

} // namespace Ostrel::Math
