#include "ostrel/math/vector/RangeF.h"

#include "ostrel/math/core/Calc.h"
#include "ostrel/math/vector/Matrix.h"

#include <algorithm>
#include <array>

namespace Ostrel::Math {
namespace {

constexpr double Margin = static_cast<double>(Calc::EpsilonF);

double Wide(float value) {
    return static_cast<double>(value);
}

// Whether the intervals [low1, high1] and [low2, high2] overlap by more than the margin.
bool OverlapsBeyondMargin(float low1, float high1, float low2, float high2) {
    return Wide(low1) + Margin < Wide(high2) && Wide(high1) - Margin > Wide(low2);
}

// Whether `value` lies inside [low, high] shrunk by the margin.
bool InsideMargin(float value, float low, float high) {
    return Wide(low) + Margin < Wide(value) && Wide(value) < Wide(high) - Margin;
}

} // namespace

RangeF::RangeF(PointF point1, PointF point2)
    : Min(std::min(point1.X, point2.X), std::min(point1.Y, point2.Y), std::min(point1.Z, point2.Z)),
      Max(std::max(point1.X, point2.X), std::max(point1.Y, point2.Y), std::max(point1.Z, point2.Z)) {}

RangeF::RangeF(PointF point1, PointF point2, PointF point3, PointF point4) : RangeF(point1, point2) {
    Include(point3);
    Include(point4);
}

bool RangeF::IsEmpty() const {
    return Min == Max;
}

PointF RangeF::Center() const {
    return (Min + Max) * 0.5f;
}

float RangeF::Radius() const {
    return (Min - Max).Length() * 0.5f;
}

void RangeF::SetDisabled() {
    Min = {0.0f, 0.0f, 0.0f};
    Max = {-1.0f, -1.0f, -1.0f};
}

void RangeF::Include(RangeF range) {
    if (range.Disabled() || range.Min.IsNaN() || range.Max.IsNaN()) {
        return;
    }
    if (Disabled()) {
        *this = range;
        return;
    }
    Max.X = std::max(Max.X, range.Max.X);
    Max.Y = std::max(Max.Y, range.Max.Y);
    Max.Z = std::max(Max.Z, range.Max.Z);
    Min.X = std::min(Min.X, range.Min.X);
    Min.Y = std::min(Min.Y, range.Min.Y);
    Min.Z = std::min(Min.Z, range.Min.Z);
}

void RangeF::Move(PointF vector) {
    Min += vector;
    Max += vector;
}

bool RangeF::Intersects(PointF point) const {
    return Min.X <= point.X && point.X <= Max.X && Min.Y <= point.Y && point.Y <= Max.Y && Min.Z <= point.Z &&
           point.Z <= Max.Z;
}

bool RangeF::Intersects(RangeF range) const {
    return IntersectsXY(range) && Min.Z <= range.Max.Z && Max.Z >= range.Min.Z;
}

bool RangeF::IntersectsXY(RangeF range) const {
    return Min.X <= range.Max.X && Max.X >= range.Min.X && Min.Y <= range.Max.Y && Max.Y >= range.Min.Y;
}

bool RangeF::Overlap(RangeF range, bool onlyIn2D) const {
    if (onlyIn2D) {
        return IntersectsXY(range);
    }
    return IntersectsXY(range) && Min.Z <= range.Max.Z;
}

bool RangeF::OverlapTo(PointF point) const {
    return Min.X <= point.X && point.X <= Max.X && Min.Y <= point.Y && point.Y <= Max.Y && point.Z <= Max.Z;
}

bool RangeF::IntersectsExcludeEpsilon(PointF point) const {
    return InsideMargin(point.X, Min.X, Max.X) && InsideMargin(point.Y, Min.Y, Max.Y) &&
           InsideMargin(point.Z, Min.Z, Max.Z);
}

bool RangeF::IntersectsExcludeEpsilon(RangeF range) const {
    return IntersectsXYExcludeEpsilon(range) && OverlapsBeyondMargin(Min.Z, Max.Z, range.Min.Z, range.Max.Z);
}

bool RangeF::IntersectsXYExcludeEpsilon(RangeF range) const {
    return OverlapsBeyondMargin(Min.X, Max.X, range.Min.X, range.Max.X) &&
           OverlapsBeyondMargin(Min.Y, Max.Y, range.Min.Y, range.Max.Y);
}

bool RangeF::OverlapExcludeEpsilon(RangeF range) const {
    return IntersectsXYExcludeEpsilon(range) && Wide(Min.Z) + Margin < Wide(range.Max.Z);
}

bool RangeF::OverlapToExcludeEpsilon(PointF point) const {
    return InsideMargin(point.X, Min.X, Max.X) && InsideMargin(point.Y, Min.Y, Max.Y) &&
           Wide(point.Z) < Wide(Max.Z) - Margin;
}

RangeF2D RangeF::GetRange2D() const {
    return {Min.X, Min.Y, Max.X, Max.Y};
}

RangeF2D RangeF::GetRange2D(PointF normal, PointF vector) const {
    const Matrix toPlane = Matrix::ToPlane(normal, vector);
    const std::array<PointF, 8> corners{
        Min,
        PointF(Max.X, Min.Y, Min.Z),
        PointF(Min.X, Max.Y, Min.Z),
        PointF(Min.X, Min.Y, Max.Z),
        PointF(Max.X, Max.Y, Min.Z),
        PointF(Max.X, Min.Y, Max.Z),
        PointF(Min.X, Max.Y, Max.Z),
        Max,
    };
    const PointF first = toPlane.MultiplyTo(corners[0]);
    RangeF2D bounds(first.X, first.Y, first.X, first.Y);
    for (std::size_t i = 1; i < corners.size(); ++i) {
        bounds.Include(toPlane.MultiplyTo(corners[i]));
    }
    return bounds;
}

} // namespace Ostrel::Math
