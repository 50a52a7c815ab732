#include "ostrel/math/core/DivideSetting.h"

#include <cmath>

namespace Ostrel::Math {

void DivideSetting::Copy(const DivideSetting& source) {
    Epsilon = source.Epsilon;
    AnglePitchMaximum = source.AnglePitchMaximum;
    Maximum = source.Maximum;
    Minimum = source.Minimum;
}

DivideSetting DivideSetting::Clone() const {
    DivideSetting copy;
    copy.Copy(*this);
    return copy;
}

bool DivideSetting::IsEquals(const DivideSetting* x, const DivideSetting* y) {
    if (x == nullptr || y == nullptr) {
        return x == y;
    }
    constexpr double tolerance = 0.001;
    return std::abs(x->Epsilon - y->Epsilon) < tolerance &&
           std::abs(x->AnglePitchMaximum - y->AnglePitchMaximum) < tolerance && x->Maximum == y->Maximum &&
           x->Minimum == y->Minimum;
}

} // namespace Ostrel::Math
