#pragma once

#include "ostrel/math/vector/Point.h"

#include <iosfwd>
#include <string>

namespace Ostrel::App {

/// The demo's showcase: fillets the corner `corner` of the run `from` → `corner` → `to`, divides
/// the bend with the "display" setting, reports the polyline and draws it as SVG into `svgPath`.
/// Returns the exit code (1 when the bend cannot be built or the file cannot be written).
int RunBendDemo(Math::Point from, Math::Point corner, Math::Point to, std::ostream& out, std::ostream& err,
                const std::string& svgPath);

} // namespace Ostrel::App
