#include "ostrel/platform/drawing/RectangleF.h"

#include <cmath>
#include <limits>

namespace System::Drawing {
namespace {

// Minimum and maximum that return NaN when either operand is NaN, so that a NaN
// coordinate is never silently replaced by the other operand.
float MinOf(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return a < b ? a : b;
}

float MaxOf(float a, float b) {
    if (std::isnan(a) || std::isnan(b)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return a > b ? a : b;
}

} // namespace

bool RectangleF::Contains(float x, float y) const {
    return X <= x && x < Right() && Y <= y && y < Bottom();
}

bool RectangleF::Contains(PointF pt) const {
    return Contains(pt.X, pt.Y);
}

bool RectangleF::Contains(RectangleF rect) const {
    return X <= rect.X && rect.Right() <= Right() && Y <= rect.Y && rect.Bottom() <= Bottom();
}

bool RectangleF::IntersectsWith(RectangleF rect) const {
    return rect.X < Right() && X < rect.Right() && rect.Y < Bottom() && Y < rect.Bottom();
}

void RectangleF::Inflate(float x, float y) {
    X -= x;
    Y -= y;
    Width += 2.0f * x;
    Height += 2.0f * y;
}

void RectangleF::Intersect(RectangleF rect) {
    *this = Intersect(*this, rect);
}

RectangleF RectangleF::Intersect(RectangleF a, RectangleF b) {
    const float x1 = MaxOf(a.X, b.X);
    const float x2 = MinOf(a.Right(), b.Right());
    const float y1 = MaxOf(a.Y, b.Y);
    const float y2 = MinOf(a.Bottom(), b.Bottom());
    if (x2 >= x1 && y2 >= y1) {
        return {x1, y1, x2 - x1, y2 - y1};
    }
    return Empty;
}

RectangleF RectangleF::Union(RectangleF a, RectangleF b) {
    const float x1 = MinOf(a.X, b.X);
    const float x2 = MaxOf(a.Right(), b.Right());
    const float y1 = MinOf(a.Y, b.Y);
    const float y2 = MaxOf(a.Bottom(), b.Bottom());
    return {x1, y1, x2 - x1, y2 - y1};
}

} // namespace System::Drawing
