#pragma once

#include <iosfwd>
#include <string>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The largest segment count `arc divide` accepts for `--max-segments` and `--min-segments`.
inline constexpr int SegmentLimit = 100000;

/// The command line of `ostrel arc divide`, as typed; numbers are read by `RunArcDivide`.
struct ArcDivideArguments {
    std::string Center;              ///< "X,Y,Z" of the centre, mm.
    std::string Radius;              ///< Radius, mm.
    std::string Start = "0";         ///< Start angle, degrees from +X.
    std::string Sweep;               ///< Signed sweep, degrees (positive counter-clockwise).
    std::string Setting = "display"; ///< Name of the division setting.
    std::string Epsilon;             ///< Override of the largest sagitta, mm; empty keeps the setting's.
    std::string Pitch;               ///< Override of the largest angular step, degrees.
    std::string MaximumSegments;     ///< Override of the segment count's upper bound.
    std::string MinimumSegments;     ///< Override of the full circle's lower bound.
    bool Json = false;               ///< Print JSON instead of one point per line.
};

/// Adds `arc divide` to `app`, storing what is typed in `arguments`; returns the `divide` command.
CLI::App* AddArcCommands(CLI::App& app, ArcDivideArguments& arguments);

/// `ostrel arc divide`: prints the division points of an arc in the XY plane; 2 on bad arguments.
int RunArcDivide(const ArcDivideArguments& arguments, std::ostream& out, std::ostream& err);

/// The named division settings, one per line, for the program's help text.
[[nodiscard]] std::string DivideSettingsHelp();

} // namespace Ostrel::App
