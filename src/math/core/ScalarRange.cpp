#include "ostrel/math/core/ScalarRange.h"

#include "ostrel/math/core/HashCode.h"

#include <cmath>
#include <utility>

namespace Ostrel::Math {
namespace {

// The tolerance of every interval comparison.
constexpr double Tolerance = 0.001;

bool Within(double value, double lo, double hi) {
    return lo - Tolerance <= value && value <= hi + Tolerance;
}

} // namespace

int ScalarRange::CompareTo(const ScalarRange& obj) const {
    if (Min < obj.Min) {
        return -1;
    }
    if (Min > obj.Min) {
        return 1;
    }
    if (Min == obj.Min) {
        return 0;
    }
    // At least one is NaN: NaN equals NaN and sorts before every number.
    if (std::isnan(Min)) {
        return std::isnan(obj.Min) ? 0 : -1;
    }
    return 1;
}

bool ScalarRange::IsEmpty() const {
    return std::abs(Min - Max) < Tolerance;
}

void ScalarRange::Normalize() {
    if (Min > Max) {
        std::swap(Min, Max);
    }
}

bool ScalarRange::Include(double value) const {
    return Within(value, Min, Max);
}

bool ScalarRange::Include(ScalarRange range) const {
    return range.Min >= Min - Tolerance && range.Max <= Max + Tolerance;
}

bool ScalarRange::Intersects(ScalarRange range) const {
    return Within(range.Min, Min, Max) || Within(range.Max, Min, Max) || Within(Min, range.Min, range.Max);
}

bool ScalarRange::Marge(ScalarRange range) {
    if (!Intersects(range)) {
        return false;
    }
    Min = range.Min < Min ? range.Min : Min;
    Max = range.Max > Max ? range.Max : Max;
    return true;
}

int ScalarRange::GetHashCode() const {
    return HashCode::Combine(Min, Max);
}

} // namespace Ostrel::Math
