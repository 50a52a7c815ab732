#pragma once

#include "PolygonJob.h"
#include "PolygonShape.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Ostrel::App {

/// One geometry an operation takes or gives, as the geometry formats write it.
struct OutputShape {
    PolygonShape Shape;                                                   ///< The rings.
    nlohmann::ordered_json Properties = nlohmann::ordered_json::object(); ///< GeoJSON properties.
    bool Open = false; ///< An open polyline (its outline only) rather than a polygon.
};

/// Prints `results` when the job asks for GeoJSON (one FeatureCollection) or WKT (one statement
/// a line), and writes `inputs` and `results` into the job's DXF file when it asks for one.
/// The exit code of the writing: 0, or 1 when the DXF file cannot be written.
[[nodiscard]] int Export(const PolygonJob& job, const std::vector<OutputShape>& inputs,
                         const std::vector<OutputShape>& results);

/// The input polygon of a command, for `Export`.
[[nodiscard]] OutputShape InputShape(const Math::Point2DArray& polygon, bool open = false);

/// Region pieces (keyhole polygons) as output shapes, each with its area.
[[nodiscard]] std::vector<OutputShape> PieceShapes(const Math::Point2DArrayArray& pieces,
                                                   nlohmann::ordered_json properties = {});

} // namespace Ostrel::App
