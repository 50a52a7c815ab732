#pragma once

#include "PolygonShape.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/vector/Point2D.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {

/// The most points one polygon given to the program may have; more are refused before they are
/// stored.
inline constexpr int PointLimit = 1000000;

/// The longest polygon text read from a file or standard input, bytes.
inline constexpr std::size_t TextLimit = std::size_t{64} << 20;

/// Reads polygons, given as text or as `@FILE` (`@-` for standard input) holding:
/// - points `x,y x,y …`, `x, y x, y …` or `x y x y …` (numbers separated by commas and white
///   space, taken in pairs);
/// - the JSON array `[[x,y],…]`;
/// - GeoJSON (Polygon, MultiPolygon, Feature, FeatureCollection; holes after the outline);
/// - WKT (POLYGON, MULTIPOLYGON; several statements allowed).
/// A UTF-8 byte order mark, `#` comments and blank lines are skipped. With `eachLine`, every
/// non-blank line of the point form is one polygon; otherwise all lines together are one.
/// Coordinates are plain decimals within ±1e12. Rings of fewer than `minimum` or inputs of more
/// than `PointLimit` points are refused: then the result is empty and `error` says why, with the
/// line and the point (counted from 0).
[[nodiscard]] std::optional<std::vector<PolygonShape>> ReadShapes(std::string_view text, int minimum,
                                                                  bool eachLine, std::string& error);

/// `ReadShapes` of exactly one polygon without holes.
[[nodiscard]] std::optional<Math::Point2DArray> ReadPolygon(std::string_view text, int minimum,
                                                            std::string& error);

/// The text of the file `name` (`-` for standard input), at most `TextLimit` bytes; nothing, with
/// `error` saying why, when it cannot be read or is longer.
[[nodiscard]] std::optional<std::string> ReadSource(std::string_view name, std::string& error);

/// `text` in double quotes, cut short when long, for a message.
[[nodiscard]] std::string Quoted(std::string_view text);

/// Reads `X,Y`, both within ±1e12.
[[nodiscard]] std::optional<Math::Point2D> ReadPoint2D(std::string_view text);

} // namespace Ostrel::App
