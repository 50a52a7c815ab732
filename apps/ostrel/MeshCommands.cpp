/*
 * Hidden-line drawings are made by turning the mesh into view coordinates and letting it sort its
 * edges into visible and hidden polylines. RunMeshHiddenLines tries the input as a stored document
 * first and as a plain JSON or OBJ mesh second, then rotates, extracts the lines and prints JSON,
 * or calls WriteSvg when a file name was given. The tables of view and edge names serve both as
 * lookup and as counterpart of the choices that AddMeshCommands accepts.
 */
#include "MeshCommands.h"

#include "MeshDocument.h"
#include "MeshDrawing.h"
#include "MeshInput.h"
#include "PolygonInput.h"
#include "SvgWriter.h"

#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/View.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Mesh;
using Math::PointFArray;

// The keys here and in Views must match the IsMember lists in AddMeshCommands and the defaults in
// MeshArguments: the lookups use at(), which throws for a name that is not in the table.
const std::map<std::string, Mesh::FaceEdgeFlags> EdgeFlags{
    {"none", Mesh::FaceEdgeFlags::None},
    {"frontonly", Mesh::FaceEdgeFlags::FrontOnly},
    {"edge", Mesh::FaceEdgeFlags::Edge},
};

// The standard views by name: the eye's bearing (0 from −Y, 90 from +X) and its angle
// from straight above; `iso` is the true isometric view from +X, −Y, +Z.
const std::map<std::string, Math::View> Views{
    {"top", Math::View(0, 0, 0)},
    {"front", Math::View(0, 90, 0)},
    {"right", Math::View(90, 90, 0)},
    {"iso", Math::View(45, 54.735610317245346, 0)},
};

// One array per polyline, each holding [x, y, z] points in view coordinates, where z is the depth
// along the line of sight.
nlohmann::json LinesJson(const std::vector<PointFArray>& lines) {
    nlohmann::json all = nlohmann::json::array();
    for (const PointFArray& line : lines) {
        nlohmann::json points = nlohmann::json::array();
        for (const Math::PointF& p : line) {
            const auto rounded = [](float v) {
                // The float is widened first, so the rounding happens in double: a value near
                // 12.3456 becomes 12.346. The added 0.0 removes the sign of a negative zero.
                return std::round(static_cast<double>(v) * 1000.0) / 1000.0 + 0.0;
            };
            points.push_back({rounded(p.X), rounded(p.Y), rounded(p.Z)});
        }
        all.push_back(std::move(points));
    }
    return all;
}

// Expects a mesh already rotated into the view, since its X and Y range is used directly as the
// extent of the drawing. On success `out` gets a one-line summary instead of the JSON.
int WriteSvg(const MeshArguments& arguments, const Mesh& mesh, const std::vector<PointFArray>& visible,
             const std::vector<PointFArray>& hidden, std::ostream& out, std::ostream& err) {
    SvgWriter svg("Hidden lines");
    svg.AddNote(std::to_string(mesh.Vertexs().size()) + " vertices, " + std::to_string(mesh.Faces().size()) +
                " faces, seen from " + arguments.View);
    svg.BeginView(arguments.View + " view", 250, 170);
    const Math::RangeF range = mesh.GetRange();
    svg.Include(Math::Point(range.Min.X, range.Min.Y, 0));
    svg.Include(Math::Point(range.Max.X, range.Max.Y, 0));
    DrawHiddenLines(svg, visible, hidden);
    std::ofstream file(arguments.Svg, std::ios::binary);
    if (file) {
        svg.Write(file);
    }
    // One test covers both a file that could not be opened and a stream that failed during Write;
    // testing only before writing would miss the second.
    if (!file) {
        err << "ostrel mesh hidden-lines: cannot write \"" << arguments.Svg << "\"\n";
        return 2;
    }
    out << "visible " << SegmentCount(visible) << " segments in " << visible.size() << " polylines, hidden "
        << SegmentCount(hidden) << " segments in " << hidden.size() << " polylines\n";
    return 0;
}

} // namespace

// The fields of `arguments` are bound by reference and filled during parsing, so the struct must
// outlive it. Names outside the listed choices are rejected by the parser, before the run function
// looks them up.
CLI::App* AddMeshCommands(CLI::App& app, MeshArguments& arguments) {
    CLI::App* mesh = app.add_subcommand("mesh", "Display meshes: hidden-line drawings");
    mesh->require_subcommand(1);
    CLI::App* lines = mesh->add_subcommand(
        "hidden-lines",
        "The visible and hidden lines of a mesh (JSON {\"vertices\",\"faces\"}, Wavefront OBJ, or a "
        "stored Mesh or PolygonMesh document in JSON or CBOR) seen from a standard view, as JSON or SVG "
        "(visible solid, hidden dashed)");
    lines->add_option("INPUT", arguments.Input, "The mesh file; - for standard input")->required();
    lines->add_option("--view", arguments.View, "top, front, right or iso (default)")
        ->check(CLI::IsMember({"top", "front", "right", "iso"}));
    lines
        ->add_option("--edges", arguments.Edges,
                     "Flag of every edge: frontonly (default: drawn from front faces, hidden between back "
                     "faces), edge (always drawn) or none (only the silhouette of a closed body); a stored "
                     "document keeps its own flags")
        ->check(CLI::IsMember({"none", "frontonly", "edge"}));
    lines->add_option("--svg", arguments.Svg, "Write the drawing here instead of printing JSON")
        ->type_name("FILE");
    return lines;
}

int RunMeshHiddenLines(const MeshArguments& arguments, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<std::string> text = ReadSource(arguments.Input, error);
    Mesh mesh;
    const MeshDocumentRead stored = text ? ReadMeshDocument(*text, mesh, error) : MeshDocumentRead::Refused;
    // The order of these tests matters. An unreadable source counts as Refused, so `*text` is not
    // touched and the message from ReadSource is reported. NotADocument falls through to ReadMesh,
    // which applies the `--edges` flag, and a document that was read skips it and keeps its own
    // flags.
    if (stored == MeshDocumentRead::Refused ||
        (stored == MeshDocumentRead::NotADocument &&
         !ReadMesh(*text, EdgeFlags.at(arguments.Edges), mesh, error))) {
        err << "ostrel mesh hidden-lines: " << error << '\n';
        return 2;
    }
    mesh.Rotate(Views.at(arguments.View).Matrix()); // into view coordinates: the eye looks down −Z
    std::vector<PointFArray> visible;
    std::vector<PointFArray> hidden;
    // Has to follow the rotation: visibility is judged along the view's Z axis, so an unrotated
    // mesh would give the lines seen from above.
    mesh.GetDrawLine(&visible, &hidden);
    if (!arguments.Svg.empty()) {
        return WriteSvg(arguments, mesh, visible, hidden, out, err);
    }
    // nlohmann::json sorts its keys, so the output starts with `faces` and `hidden` whatever the
    // order here.
    const nlohmann::json result{{"vertices", mesh.Vertexs().size()},
                                {"faces", mesh.Faces().size()},
                                {"visible", LinesJson(visible)},
                                {"hidden", LinesJson(hidden)}};
    out << result.dump() << '\n';
    return 0;
}

} // namespace Ostrel::App
