#include "ostrel/math/vector/RangeF2D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Ostrel::Math {
namespace {

double Wide(float value) {
    return static_cast<double>(value);
}

// The grid index of one coordinate: i = c / p truncated toward zero; the
// maximum's cell steps down from i for a negative c off the grid, the
// minimum's for every negative c and for a c exactly on a grid line (the test
// i × p = c taken with i as a float). The rule runs in 64 bits so that the
// step never overflows, and the result saturates to the int range.
std::int32_t GridIndex(float coordinate, float pitch, bool minimum) {
    const double c = Wide(coordinate);
    const double p = Wide(pitch);
    const double quotient = std::trunc(c / p);
    if (std::isnan(quotient)) {
        return 0;
    }
    constexpr double bound = 2147483648.0; // 2^31
    if (quotient >= bound) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (quotient < -bound) {
        return std::numeric_limits<std::int32_t>::min();
    }
    auto index = static_cast<std::int64_t>(quotient);
    const bool onGrid = Wide(static_cast<float>(index)) * p == c;
    const bool stepDown = minimum ? (c < 0.0 || onGrid) : (c < 0.0 && !onGrid);
    if (stepDown) {
        --index;
    }
    return static_cast<std::int32_t>(std::max<std::int64_t>(index, std::numeric_limits<std::int32_t>::min()));
}

} // namespace

bool RangeF2D::IsEmpty() const {
    return Min == Max;
}

void RangeF2D::Include(PointF point) {
    if (point.X < Min.X) {
        Min.X = point.X;
    }
    if (point.Y < Min.Y) {
        Min.Y = point.Y;
    }
    if (point.X > Max.X) {
        Max.X = point.X;
    }
    if (point.Y > Max.Y) {
        Max.Y = point.Y;
    }
}

void RangeF2D::Include(RangeF2D range) {
    Max.X = std::max(Max.X, range.Max.X);
    Max.Y = std::max(Max.Y, range.Max.Y);
    Min.X = std::min(Min.X, range.Min.X);
    Min.Y = std::min(Min.Y, range.Min.Y);
}

bool RangeF2D::Intersects(PointF point) const {
    return Min.X <= point.X && point.X <= Max.X && Min.Y <= point.Y && point.Y <= Max.Y;
}

bool RangeF2D::Intersects(RangeF2D range) const {
    return Min.X <= range.Max.X && Max.X >= range.Min.X && Min.Y <= range.Max.Y && Max.Y >= range.Min.Y;
}

System::Drawing::Point RangeF2D::GetMinIndex(float pitch) const {
    return {GridIndex(Min.X, pitch, true), GridIndex(Min.Y, pitch, true)};
}

System::Drawing::Point RangeF2D::GetMaxIndex(float pitch) const {
    return {GridIndex(Max.X, pitch, false), GridIndex(Max.Y, pitch, false)};
}

} // namespace Ostrel::Math
