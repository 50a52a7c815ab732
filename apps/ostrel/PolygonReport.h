#pragma once

#include "SvgWriter.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {

/// Line styles of the polygon drawings, shared so that every sheet reads the same way.
struct PolygonStyles {
    static const SvgStyle Input;     ///< The polygon as given: grey outline.
    static const SvgStyle Cutter;    ///< Openings, clip regions, further inputs: blue dashes.
    static const SvgStyle Result;    ///< The result: red outline, light red fill.
    static const SvgStyle Outline;   ///< A result drawn over its input: red outline, no fill.
    static const SvgStyle Triangle;  ///< Triangle sides: thin grey.
    static const SvgStyle Label;     ///< Labels.
    static const SvgStyle Construct; ///< Construction lines (a cutting line): dash-dot.
    static const SvgStyle Bridge;    ///< Bridges joining holes to their outline: solid blue.
};

/// `x,y x,y …` with 3 decimals at most: the text form the program reads.
[[nodiscard]] std::string PointsText(const Math::Point2DArray& points);

/// `[[x,y],…]` at full precision: the positions of GeoJSON.
[[nodiscard]] nlohmann::ordered_json PointsJson(const Math::Point2DArray& points);

/// The list in the library's stored form, `{"points":[{"X":x,"Y":y},…]}`: what the JSON reports
/// print, so that a host reads it back with `Ostrel::Serialization::FromJson<Point2DArray>`.
[[nodiscard]] nlohmann::ordered_json PolygonJson(const Math::Point2DArray& points);

/// The points with Z = 0, for the SVG writer.
[[nodiscard]] std::vector<Math::Point> Points3D(const Math::Point2DArray& points);

/// The area a region piece encloses: its outline rings minus its holes (clockwise rings) as
/// `GetOpeningBoundaries` separates them, so that a keyhole polygon counts its holes once.
[[nodiscard]] double NetArea(const Math::Point2DArray& piece);

/// The summed area of the triangles `triangles` (three indices each) of `points`.
[[nodiscard]] double TrianglesArea(const Math::Point2DArray& points, std::span<const std::int16_t> triangles);

/// Prints `piece` for `ostrel polygon`: `label N: P points, area A`, its points, and for a keyhole
/// polygon each ring as `outline …` or `hole …`.
void PrintPiece(std::string_view label, int number, const Math::Point2DArray& piece, std::ostream& out);

/// `piece` as JSON: points, area, and the rings of a keyhole polygon.
[[nodiscard]] nlohmann::ordered_json PieceJson(const Math::Point2DArray& piece);

/// Draws the bridges of the keyhole polygon `piece`: the edges that join a hole to its outline.
void DrawBridges(const Math::Point2DArray& piece, SvgWriter& svg);

/// Draws the triangles `triangles` of `points`, each as a closed outline.
void DrawTriangles(const Math::Point2DArray& points, std::span<const std::int16_t> triangles, SvgWriter& svg);

/// Labels each vertex of `points` with its index when there are few enough to read.
void LabelVertices(const Math::Point2DArray& points, SvgWriter& svg);

/// One line of 1-based indices, "none" when `indices` is empty: the inputs an operation did not apply.
[[nodiscard]] std::string IndexList(std::span<const int> indices);

/// A sheet titled `title` with `figures` under it and one plan view.
[[nodiscard]] SvgWriter PlanSheet(std::string title, const std::vector<std::string>& figures);

/// Writes `svg` to `path` ("-": standard output); false, with a message naming `who`, when the
/// path is empty or the file cannot be written and closed.
[[nodiscard]] bool WriteSvg(const SvgWriter& svg, const std::string& path, std::string_view who,
                            std::ostream& err);

} // namespace Ostrel::App
