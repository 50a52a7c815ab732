#pragma once

#include "PolygonShape.h"

#include "ostrel/math/collection/Point2DArray.h"
#include "ostrel/math/collection/Point2DArrayArray.h"
#include "ostrel/math/vector/Point2D.h"

#include <iosfwd>
#include <span>
#include <string>

namespace Ostrel::App {

/// What every polygon subcommand needs besides its input: where to print and what to draw.
struct PolygonJob {
    std::string Who;             ///< `ostrel polygon NAME`, the prefix of messages.
    std::ostream& Out;           ///< Results.
    std::ostream& Err;           ///< Messages.
    bool Json = false;           ///< One JSON object instead of text.
    std::string Svg;             ///< The drawing's file; empty for none.
    std::string Format = "text"; ///< text, json, geojson or wkt.
    std::string Dxf;             ///< The DXF file; empty for none.

    /// Whether the result is printed as geometry (GeoJSON or WKT) instead of text or JSON.
    [[nodiscard]] bool Geometry() const { return Format == "geojson" || Format == "wkt"; }
};

// The subcommands, on input already read and checked. Each returns the exit code.

/// Area (less the holes) and orientation.
int RunArea(const PolygonShape& shape, const PolygonJob& job);
/// Where each of `points` lies relative to the polygon and its holes.
int RunContains(const PolygonShape& shape, std::span<const Math::Point2D> points, const PolygonJob& job);
/// The parallel offset by `distance`, of a closed polygon or of an open polyline.
int RunOffset(const Math::Point2DArray& polygon, double distance, bool closed, const PolygonJob& job);
/// The triangles of the polygon; a polygon with holes is first joined into one keyhole outline.
int RunTriangulate(const PolygonShape& shape, const PolygonJob& job);
/// The outline minus the openings.
int RunOpening(const Math::Point2DArray& outline, const Math::Point2DArrayArray& holes,
               const PolygonJob& job);
/// The part of the polygon inside `clip`.
int RunClip(const Math::Point2DArray& polygon, const Math::Point2DArray& clip, const PolygonJob& job);
/// The union of the polygons.
int RunUnion(const Math::Point2DArrayArray& polygons, const PolygonJob& job);
/// The simple loops of a self-crossing outline, with their holes.
int RunUntwist(const Math::Point2DArray& outline, const PolygonJob& job);
/// The polygon cut along the line through `through` with direction `direction`.
int RunCut(const Math::Point2DArray& polygon, Math::Point2D through, Math::Point2D direction,
           const PolygonJob& job);

} // namespace Ostrel::App
