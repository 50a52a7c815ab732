#pragma once

#include <ostream>

namespace Ostrel::App {

/// Runs the built-in demonstration and writes its report to `out`; returns the exit code.
int RunDemo(std::ostream& out);

} // namespace Ostrel::App
