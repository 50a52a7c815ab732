#pragma once

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/vector/Point2D.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Ostrel::App {

/// The most points one polygon given to the program may have; more are refused before they are
/// stored.
inline constexpr int PointLimit = 1000000;

/// The longest polygon text read from a file or standard input, bytes.
inline constexpr std::size_t TextLimit = std::size_t{64} << 20;

/// Reads a polygon: `x,y x,y …` (pairs separated by white space), the JSON array `[[x,y],…]`, or
/// `@FILE` (`@-` for standard input) holding either. Coordinates are plain decimals within ±1e12.
/// Fewer than `minimum` or more than `PointLimit` points are refused: then the result is empty and
/// `error` says why, in a few words.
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
