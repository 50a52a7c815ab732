#pragma once

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"

#include <string>

namespace Ostrel::App {

/// A polygon as read or written by the program: its outline and the openings inside it,
/// each ring without its first point repeated at the end.
struct PolygonShape {
    Math::Point2DArray Outline;    ///< The outer ring.
    Math::Point2DArrayArray Holes; ///< The openings, empty for a plain polygon.
    std::string Where;             ///< Where it was read ("line 3", "polygon 2"), for messages.
};

} // namespace Ostrel::App
