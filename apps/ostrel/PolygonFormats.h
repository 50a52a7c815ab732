#pragma once

#include "PolygonShape.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::App {

/// Reads GeoJSON: a Polygon, a MultiPolygon, a Feature or GeometryCollection of them, or a
/// FeatureCollection; each polygon becomes one shape, its first ring the outline and the others
/// holes. Closed rings lose their repeated last point; a third coordinate is ignored. False,
/// with `error` set, on anything else, a coordinate beyond ±1e12 or more than `pointLimit`
/// points in all.
[[nodiscard]] bool ReadGeoJson(std::string_view text, std::vector<PolygonShape>& shapes, int pointLimit,
                               std::string& error);

/// Reads WKT: POLYGON and MULTIPOLYGON statements (EMPTY allowed), as many as the text holds,
/// separated by white space; each polygon becomes one shape. `error` names the line.
[[nodiscard]] bool ReadWkt(std::string_view text, std::vector<PolygonShape>& shapes, int pointLimit,
                           std::string& error);

/// Whether `text` (leading white space skipped) starts a WKT polygon statement.
[[nodiscard]] bool LooksLikeWkt(std::string_view text);

/// A GeoJSON Polygon geometry of `shape`, rings closed, the outline counter-clockwise and the
/// holes clockwise as RFC 7946 wants them.
[[nodiscard]] nlohmann::ordered_json GeoJsonPolygon(const PolygonShape& shape);

/// A GeoJSON Feature of `geometry` with `properties`.
[[nodiscard]] nlohmann::ordered_json GeoJsonFeature(nlohmann::ordered_json geometry,
                                                    nlohmann::ordered_json properties);

/// `POLYGON ((x y, …), (…))` of `shape`, rings closed, orientations as for GeoJSON.
[[nodiscard]] std::string WktPolygon(const PolygonShape& shape);

/// `LINESTRING (x y, …)` of an open polyline.
[[nodiscard]] std::string WktLineString(const Math::Point2DArray& points);

/// A region piece as the region operations return it (a keyhole polygon when it has holes)
/// split into its outline and holes.
[[nodiscard]] PolygonShape ShapeOfPiece(const Math::Point2DArray& piece);

} // namespace Ostrel::App
