#pragma once

#include "ostrel/math/core/DivideSetting.h"

namespace Ostrel::Math::Testing {

/// A division setting with the four given fields.
inline DivideSetting MakeSetting(double epsilon, double anglePitchMaximum, int maximum, int minimum) {
    DivideSetting setting;
    setting.Epsilon = epsilon;
    setting.AnglePitchMaximum = anglePitchMaximum;
    setting.Maximum = maximum;
    setting.Minimum = minimum;
    return setting;
}

} // namespace Ostrel::Math::Testing
