// The members of `Calc` that rotate drawing-type points. They are declared on
// `Calc` (the core layer) and defined here, beside `Point`, whose rotation they
// use, so that the core layer does not depend on vectors.

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/core/detail/FloatNarrowing.h"
#include "ostrel/math/vector/Point.h"

namespace Ostrel::Math {

using detail::NarrowToFloat;
using System::Drawing::PointF;
using System::Drawing::RectangleF;

System::Drawing::RectangleF Calc::Range(PointF point1, PointF point2, double angle) {
    Point p1(point1);
    Point p2(point2);
    p1.RotateZ(angle);
    p2.RotateZ(angle);
    return Range(PointF{NarrowToFloat(p1.X), NarrowToFloat(p1.Y)},
                 PointF{NarrowToFloat(p2.X), NarrowToFloat(p2.Y)});
}

System::Drawing::RectangleF Calc::UnionRange(RectangleF range, double angle, RectangleF angleRange) {
    const PointF corners[] = {
        {angleRange.Left(), angleRange.Top()},
        {angleRange.Left(), angleRange.Bottom()},
        {angleRange.Right(), angleRange.Top()},
        {angleRange.Right(), angleRange.Bottom()},
    };
    for (const PointF corner : corners) {
        Point rotated(corner);
        rotated.RotateZ(-angle);
        range = RectangleF::Union(range,
                                  RectangleF(NarrowToFloat(rotated.X), NarrowToFloat(rotated.Y), 0.0f, 0.0f));
    }
    return range;
}

} // namespace Ostrel::Math
