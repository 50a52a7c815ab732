#pragma once

#include <ostream>
#include <string>

namespace Ostrel::App {

/// Runs the built-in demonstration: writes its report to `out`, the bend's drawing to the SVG file
/// `svgPath` and the wall's beside it (`WallDrawingPath`); returns the exit code.
int RunDemo(const std::string& svgPath, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
