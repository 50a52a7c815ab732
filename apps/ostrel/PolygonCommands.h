#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace CLI {
class App;
} // namespace CLI

namespace Ostrel::App {

/// The command line of `ostrel polygon …`, as typed; polygons and numbers are read by `RunPolygon`.
struct PolygonArguments {
    std::string Command;               ///< The subcommand given: area, contains, offset, …
    std::string Polygon;               ///< `--polygon` of the one-polygon commands.
    std::vector<std::string> Polygons; ///< `--polygon` of `union` and the batch commands, once per input.
    bool Lines = false;                ///< `--lines`: each line of the point form is one polygon.
    std::vector<std::string> Holes;    ///< `--hole` of `opening`, once per opening.
    std::string Clip;                  ///< `--clip` of `clip`.
    std::vector<std::string> Points;   ///< `--point` of `contains`, once per point.
    std::string Distance;              ///< `--distance` of `offset`, mm.
    bool Open = false;                 ///< `--open`: offset the points as an open polyline.
    std::string Through;               ///< `--through X,Y` of `cut`.
    std::string Direction;             ///< `--direction DX,DY` of `cut`.
    std::string Svg;                   ///< `--svg FILE`; empty for no drawing.
    bool Json = false;                 ///< `--json`: print one JSON object instead of text.
    std::string Format = "text";       ///< `--format`: text, json, geojson or wkt.
    std::string Dxf;                   ///< `--dxf FILE`; empty for none.
    bool Quiet = false;                ///< `--quiet`: no progress line, no warnings.
};

/// Adds `polygon` and its subcommands to `app`, storing what is typed in `arguments`; returns
/// the `polygon` command.
CLI::App* AddPolygonCommands(CLI::App& app, PolygonArguments& arguments);

/// `ostrel polygon …`: prints the result of the subcommand; 2 on bad input, 1 when the drawing
/// cannot be written.
int RunPolygon(const PolygonArguments& arguments, std::ostream& out, std::ostream& err);

} // namespace Ostrel::App
