/*
 * Mesh repair, splitting and box recognition all start from the same step: Load reads the file as
 * a display mesh and rebuilds it as a PolygonMesh with equal points merged, which gives the faces
 * shared vertices. RunMeshCleanup then hands that mesh to RunFix, RunParts or RunBox according to
 * the subcommand parsed. AddMeshCleanupCommands has to come before parsing, since it creates the
 * subcommands and binds their options to the arguments struct. The first two handlers print JSON
 * through MeshJson, while the box goes through WriteBox.
 */
#include "MeshCleanupCommands.h"

#include "BoxOutput.h"
#include "MeshInput.h"
#include "PolygonInput.h"

#include "ostrel/math/mesh/PolygonMesh.h"
#include "ostrel/math/shape/Box.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::PolygonMesh;

// The mesh of the file, vertices merged exactly; nothing (and `error` set) on bad input.
std::optional<PolygonMesh> Load(const std::string& input, std::string& error) {
    const std::optional<std::string> text = ReadSource(input, error);
    Math::Mesh display;
    if (!text || !ReadMesh(*text, Math::Mesh::FaceEdgeFlags::Edge, display, error)) {
        return std::nullopt;
    }
    std::vector<Math::PointF> points;
    // Display faces refer to vertices by pointer. This map turns a pointer into its position in
    // `points`, and the same position in `merged` holds the handle that replaces it, so two
    // vertices at one point end up as one handle.
    std::unordered_map<const Math::Mesh::Vertex*, std::size_t> position;
    for (const auto& vertex : display.Vertexs()) {
        position.emplace(vertex.get(), points.size());
        points.push_back(vertex->Point);
    }
    PolygonMesh mesh;
    const std::vector<PolygonMesh::Vertex> merged = mesh.AddVertexs(points);
    for (const auto& face : display.Faces()) {
        std::array<PolygonMesh::Vertex, 4> corners{};
        std::array<PolygonMesh::FaceEdgeFlags, 4> flags{};
        for (std::size_t k = 0; k < 4; ++k) {
            // The shift brings the bits of edge k to the lowest place of each group of four, and
            // the mask keeps one bit per group. With Edges 0x0404 and k = 2 the result is 0x0101.
            flags[k] = static_cast<PolygonMesh::FaceEdgeFlags>((face->Edges >> k) & 0x1111);
            // A corner without a vertex, as in a triangle, keeps the value-initialised handle and
            // is passed on like that.
            if (face->Vertexs[k] != nullptr) {
                corners[k] = merged[position.at(face->Vertexs[k])];
            }
        }
        mesh.AddFace(corners[0], corners[1], corners[2], corners[3], flags[0], flags[1], flags[2], flags[3]);
    }
    return mesh;
}

// Rounds to three decimals. Adding 0.0 turns a negative zero into a plain one: -0.0004 rounds to
// -0.0, which would be printed with its sign.
double Rounded(double v) {
    return std::round(v * 1000.0) / 1000.0 + 0.0;
}

// The mesh in the reader's JSON form; a face lists its corners without consecutive repeats.
nlohmann::ordered_json MeshJson(const PolygonMesh& mesh) {
    nlohmann::ordered_json vertices = nlohmann::ordered_json::array();
    for (const PolygonMesh::Vertex v : mesh.Vertexs()) {
        const Math::PointF p = mesh.Point(v);
        vertices.push_back({Rounded(p.X), Rounded(p.Y), Rounded(p.Z)});
    }
    nlohmann::ordered_json faces = nlohmann::ordered_json::array();
    for (const PolygonMesh::Face f : mesh.Faces()) {
        const auto& c = mesh.Vertexs(f);
        nlohmann::ordered_json corners = nlohmann::ordered_json::array();
        for (std::size_t k = 0; k < 4; ++k) {
            // Skips null corners and a corner equal to its successor, counting the first as
            // successor of the last. Corners a, b, c, c give a, b, c: the first c is dropped and
            // the second stays because it differs from a.
            if (!c[k].IsNull() && c[k] != c[(k + 1) % 4]) {
                // Index must follow the order in which the vertices were written above, or the
                // faces would point at the wrong entries.
                corners.push_back(mesh.Index(c[k]));
            }
        }
        faces.push_back(std::move(corners));
    }
    return {{"vertices", std::move(vertices)}, {"faces", std::move(faces)}};
}

// The corners are copied beforehand because FaceDirectionFix changes the mesh in place. A face
// counts as reversed when its corner order differs afterwards, which relies on face f being the
// same face before and after.
int RunFix(PolygonMesh& mesh, std::ostream& out) {
    std::vector<std::array<PolygonMesh::Vertex, 4>> before;
    for (const PolygonMesh::Face f : mesh.Faces()) {
        before.push_back(mesh.Vertexs(f));
    }
    mesh.FaceDirectionFix();
    int reversed = 0;
    for (int f = 0; f < mesh.FaceCount(); ++f) {
        reversed += mesh.Vertexs(mesh.GetAtFace(f)) != before[static_cast<std::size_t>(f)] ? 1 : 0;
    }
    nlohmann::ordered_json json = MeshJson(mesh);
    json["reversed"] = reversed;
    out << json.dump() << '\n';
    return 0;
}

int RunParts(const PolygonMesh& mesh, std::ostream& out) {
    nlohmann::ordered_json parts = nlohmann::ordered_json::array();
    // Without a division the array stays empty, and the output is a count of 0 with no parts.
    if (const auto divided = mesh.DivideEachObject()) {
        for (const PolygonMesh& part : *divided) {
            parts.push_back(MeshJson(part));
        }
    }
    // Elements of a braced list are evaluated from left to right, so the size is read before
    // `parts` is moved away; keep `count` first.
    out << nlohmann::ordered_json{{"count", parts.size()}, {"parts", std::move(parts)}}.dump() << '\n';
    return 0;
}

// The result is written even when nothing is recognised, as a null pointer to WriteBox, so `out`
// gets its answer before the message goes to `err`. `--angle` affects the exact box and has no
// effect with `--beam`.
int RunBox(const MeshCleanupArguments& arguments, const PolygonMesh& mesh, std::ostream& out,
           std::ostream& err) {
    Math::Box box;
    const bool found = arguments.Beam ? mesh.TryGetBeamBox(box) : mesh.TryGetBox(box, arguments.Angle);
    WriteBox(found ? &box : nullptr, arguments.Json, out);
    if (!found) {
        err << "ostrel mesh box: the mesh is not " << (arguments.Beam ? "a beam" : "a rectangular box")
            << '\n';
        return 1;
    }
    return 0;
}

} // namespace

void AddMeshCleanupCommands(CLI::App& app, MeshCleanupArguments& arguments) {
    CLI::App* mesh = nullptr;
    // get_subcommand throws when the name is unknown, and that is how a missing `mesh` is noticed.
    // AddMeshCommands adds `mesh` unconditionally, and CLI11 rejects a duplicate name, so it must
    // run before this function when both are used.
    try {
        mesh = app.get_subcommand("mesh");
    } catch (const CLI::OptionNotFound&) {
        mesh = app.add_subcommand("mesh", "Meshes");
        mesh->require_subcommand(1);
    }
    const std::string input =
        "The mesh file (JSON {\"vertices\",\"faces\"} or Wavefront OBJ); - for standard input";
    arguments.Fix = mesh->add_subcommand(
        "fix",
        "Orient every connected part of a mesh consistently and outwards; prints the mesh as JSON with "
        "the number of faces reversed");
    // All three commands store INPUT in the same field; `mesh` accepts one subcommand per run, so
    // they do not compete.
    arguments.Fix->add_option("INPUT", arguments.Input, input)->required();
    arguments.Parts =
        mesh->add_subcommand("parts", "Split a mesh into its connected parts; prints them as JSON");
    arguments.Parts->add_option("INPUT", arguments.Input, input)->required();
    arguments.Box = mesh->add_subcommand(
        "box", "Recognise the rectangular box (at most 12 faces) or, with --beam, the beam a mesh describes");
    arguments.Box->add_option("INPUT", arguments.Input, input)->required();
    arguments.Box->add_flag("--beam", arguments.Beam, "Recognise a beam-like box from the mesh's triangles");
    arguments.Box
        ->add_option("--angle", arguments.Angle, "Parallel tolerance of the exact box in degrees (0.1)")
        ->check(CLI::Range(0.0, 10.0));
    arguments.Box->add_flag("--json", arguments.Json, "Print JSON: the box, or null when there is none");
}

// The null checks let this be called before the commands were added; RunMeshCleanup has no such
// checks and needs them added.
bool MeshCleanupCommandParsed(const MeshCleanupArguments& arguments) {
    return (arguments.Fix != nullptr && arguments.Fix->parsed()) ||
           (arguments.Parts != nullptr && arguments.Parts->parsed()) ||
           (arguments.Box != nullptr && arguments.Box->parsed());
}

int RunMeshCleanup(const MeshCleanupArguments& arguments, std::ostream& out, std::ostream& err) {
    // `box` is the fallback name, so this expects one of the three commands to have been parsed.
    const std::string name = arguments.Fix->parsed() ? "fix" : arguments.Parts->parsed() ? "parts" : "box";
    std::string error;
    std::optional<PolygonMesh> mesh = Load(arguments.Input, error);
    if (!mesh) {
        err << "ostrel mesh " << name << ": " << error << '\n';
        return 2;
    }
    if (name == "fix") {
        return RunFix(*mesh, out);
    }
    if (name == "parts") {
        return RunParts(*mesh, out);
    }
    return RunBox(arguments, *mesh, out, err);
}

} // namespace Ostrel::App
