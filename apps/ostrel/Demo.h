#pragma once

#include <ostream>
#include <string>

namespace Ostrel::App {

/// Runs the built-in demonstration: writes its report to `out` and its drawing to the SVG file
/// `svgPath`; returns the exit code.
int RunDemo(const std::string& svgPath, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
