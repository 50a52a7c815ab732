#pragma once

#include "ostrel/math/shape/Box.h"

#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// A point as "X,Y,Z", each coordinate to at most six decimals.
[[nodiscard]] std::string PointText(Math::Point p);

/// Prints a found box (null for none): with `json` one object {"box": … or null}, otherwise
/// its centre, normal, vector and sizes on six lines (nothing for none).
void WriteBox(const Math::Box* box, bool json, std::ostream& out);

} // namespace Ostrel::App
