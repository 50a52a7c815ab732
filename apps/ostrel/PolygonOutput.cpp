/*
 * Writes the shapes of a command in the geometry formats: GeoJSON or WKT to job.Out, and DXF to a
 * file. InputShape and PieceShapes wrap plain rings as OutputShape values, and Export turns those
 * into output. The printed format and the DXF file are chosen independently, so one call may
 * produce both, either or neither.
 */
#include "PolygonOutput.h"

#include "DxfWriter.h"
#include "PolygonFormats.h"
#include "PolygonReport.h"
#include "ProgramIo.h"

#include <ostream>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Point2D;
using Math::Point2DArray;

nlohmann::ordered_json LineStringJson(const Point2DArray& points) {
    return {{"type", "LineString"}, {"coordinates", PointsJson(points)}};
}

// Holes go to a layer of their own, so "RESULT" is accompanied by "RESULT-HOLES". They are always
// closed; only the outline can be open.
void AddToDxf(const std::string& layer, const OutputShape& output, DxfWriter& dxf) {
    const Point2DArray& outline = output.Shape.Outline;
    dxf.Polyline(layer, std::vector<Point2D>(outline.begin(), outline.end()), !output.Open);
    for (const Point2DArray& hole : output.Shape.Holes) {
        dxf.Polyline(layer + "-HOLES", std::vector<Point2D>(hole.begin(), hole.end()), true);
    }
}

} // namespace

int Export(const PolygonJob& job, const std::vector<OutputShape>& inputs,
           const std::vector<OutputShape>& results) {
    // Any other format prints nothing here. Inputs are not printed in either format; they appear
    // only in the DXF file.
    if (job.Format == "geojson") {
        nlohmann::ordered_json features = nlohmann::ordered_json::array();
        for (const OutputShape& result : results) {
            features.push_back(GeoJsonFeature(result.Open ? LineStringJson(result.Shape.Outline)
                                                          : GeoJsonPolygon(result.Shape),
                                              result.Properties));
        }
        // An empty result still prints a valid collection with no features, while WKT prints no
        // line at all.
        job.Out << nlohmann::ordered_json{{"type", "FeatureCollection"}, {"features", features}}.dump()
                << '\n';
    } else if (job.Format == "wkt") {
        for (const OutputShape& result : results) {
            job.Out << (result.Open ? WktLineString(result.Shape.Outline) : WktPolygon(result.Shape)) << '\n';
        }
    }
    if (job.Dxf.empty()) {
        return 0;
    }
    DxfWriter dxf;
    for (const OutputShape& input : inputs) {
        AddToDxf("INPUT", input, dxf);
    }
    for (const OutputShape& result : results) {
        AddToDxf("RESULT", result, dxf);
    }
    return WriteOutputFile(
               job.Dxf, [&dxf](std::ostream& out) { dxf.Write(out); }, job.Who, job.Err)
               ? 0
               : 1;
}

OutputShape InputShape(const Point2DArray& polygon, bool open) {
    OutputShape shape;
    // The clone gives the shape its own points, so reversing or changing one ring later leaves the
    // other alone.
    shape.Shape.Outline = polygon.Clone();
    shape.Open = open;
    return shape;
}

std::vector<OutputShape> PieceShapes(const Math::Point2DArrayArray& pieces,
                                     nlohmann::ordered_json properties) {
    std::vector<OutputShape> shapes;
    for (const Point2DArray& piece : pieces) {
        OutputShape shape;
        shape.Shape = ShapeOfPiece(piece);
        // The default argument is a JSON null, not an object. Anything that is not an object is
        // replaced by an empty one, so that "area" can be added by key; {"side": "left"} is kept
        // and gains its area.
        shape.Properties = properties.is_object() ? properties : nlohmann::ordered_json::object();
        shape.Properties["area"] = NetArea(piece);
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

} // namespace Ostrel::App
