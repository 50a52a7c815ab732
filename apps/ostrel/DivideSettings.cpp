#include "DivideSettings.h"

#include <algorithm>
#include <array>

namespace Ostrel::App {
namespace {

Math::DivideSetting Make(double epsilon, double anglePitchMaximum, int maximum, int minimum) {
    Math::DivideSetting setting;
    setting.Epsilon = epsilon;
    setting.AnglePitchMaximum = anglePitchMaximum;
    setting.Maximum = maximum;
    setting.Minimum = minimum;
    return setting;
}

const std::array<NamedDivideSetting, 3> Settings{{
    {"display", "screen display: sagitta <= 1 mm, pitch <= 10 deg, 8 to 100 segments",
     Make(1.0, 10.0, 100, 8)},
    {"fine", "plots and cutting data: sagitta <= 0.1 mm, pitch <= 5 deg, 16 to 720 segments",
     Make(0.1, 5.0, 720, 16)},
    {"coarse", "quick previews: sagitta <= 10 mm, pitch <= 30 deg, 4 to 24 segments",
     Make(10.0, 30.0, 24, 4)},
}};

} // namespace

std::span<const NamedDivideSetting> DivideSettings() {
    return Settings;
}

const NamedDivideSetting* FindDivideSetting(std::string_view name) {
    const auto found = std::find_if(Settings.begin(), Settings.end(),
                                    [name](const NamedDivideSetting& s) { return s.Name == name; });
    return found == Settings.end() ? nullptr : &*found;
}

} // namespace Ostrel::App
