#include "DemoHiddenLines.h"

#include "MeshDrawing.h"
#include "SvgWriter.h"

#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/mesh/PolygonMesh.h"
#include "ostrel/math/vector/Matrix.h"
#include "ostrel/math/vector/View.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <ostream>
#include <utility>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Mesh;
using Math::PointF;
using Math::PointFArray;
using Math::PolygonMesh;
using Segment = std::array<PointF, 2>;

// Pieces shorter than this (mm, in plan of the view) come from corner touches and rounding:
// they are left out.
constexpr double ShortestPiece = 0.5;

// Appends the box from `low` to `high`: 8 vertices (merged exactly with those already there)
// and 6 outward faces, every edge `FrontOnly`.
void AddBox(PolygonMesh& mesh, PointF low, PointF high) {
    std::vector<PolygonMesh::Vertex> corners;
    for (const float z : {low.Z, high.Z}) {
        for (const PointF p : {PointF(low.X, low.Y, z), PointF(high.X, low.Y, z), PointF(high.X, high.Y, z),
                               PointF(low.X, high.Y, z)}) {
            corners.push_back(mesh.AddVertex(p, true));
        }
    }
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                             {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    const auto f = Mesh::FaceEdgeFlags::FrontOnly;
    for (const auto& face : faces) {
        mesh.AddFace(corners[face[0]], corners[face[1]], corners[face[2]], corners[face[3]], f, f, f, f);
    }
}

std::vector<Segment> Segments(const std::vector<PointFArray>& lines) {
    std::vector<Segment> segments;
    for (const PointFArray& line : lines) {
        for (int i = 0; i + 1 < line.Count(); ++i) {
            segments.push_back({line[i], line[i + 1]});
        }
    }
    return segments;
}

// The plan parameter of `p` along `s`, 0 at its start and 1 at its end.
double Along(const Segment& s, PointF p) {
    const double dx = static_cast<double>(s[1].X) - s[0].X;
    const double dy = static_cast<double>(s[1].Y) - s[0].Y;
    return ((p.X - s[0].X) * dx + (p.Y - s[0].Y) * dy) / (dx * dx + dy * dy);
}

PointF At(const Segment& s, double t) {
    return PointF::Lerp(s[0], s[1], static_cast<float>(t));
}

// Splits `s` into the pieces no front face of `faces` hides (to `visible`) and the rest (to `hidden`).
void Occlude(const Segment& s, const std::vector<const Mesh::Face*>& faces, std::vector<Segment>& visible,
             std::vector<Segment>& hidden) {
    const double length = s[0].DistanceXY(s[1]);
    if (!(length > ShortestPiece)) {
        visible.push_back(s);
        return;
    }
    std::vector<std::pair<double, double>> covered;
    for (const Mesh::Face* face : faces) {
        Segment piece = s;
        if (Mesh::ClipLine(*face, piece, false) == Mesh::ClipLineFlags::OutSide) {
            continue;
        }
        const double t0 = Along(s, piece[0]);
        const double t1 = Along(s, piece[1]);
        const double a = std::min(t0, t1);
        const double b = std::max(t0, t1);
        if ((b - a) * length > ShortestPiece) {
            covered.emplace_back(std::clamp(a, 0.0, 1.0), std::clamp(b, 0.0, 1.0));
        }
    }
    std::sort(covered.begin(), covered.end());
    double at = 0.0;
    for (const auto& [a, b] : covered) {
        if ((a - at) * length > ShortestPiece) {
            visible.push_back({At(s, at), At(s, a)});
        }
        if ((b - std::max(a, at)) * length > ShortestPiece) {
            hidden.push_back({At(s, std::max(a, at)), At(s, b)});
        }
        at = std::max(at, b);
    }
    if ((1.0 - at) * length > ShortestPiece) {
        visible.push_back({At(s, at), s[1]});
    }
}

std::vector<PointFArray> AsLines(const std::vector<Segment>& segments) {
    std::vector<PointFArray> lines;
    for (const Segment& s : segments) {
        lines.push_back(PointFArray{s[0], s[1]});
    }
    return lines;
}

} // namespace

int RunHiddenLineDemo(std::ostream& out, std::ostream& err, const std::string& svgPath) {
    // A 400 × 700 concrete beam along X and a 600 × 300 duct along Y through its sleeve.
    PolygonMesh model;
    AddBox(model, PointF(-2000, -200, 0), PointF(2000, 200, 700));
    AddBox(model, PointF(-300, -1500, 200), PointF(300, 1500, 500));
    Mesh mesh = model.CreateMesh();
    // The true isometric view from +X, −Y, +Z; the eye then looks down −Z.
    mesh.Rotate(Math::View(45, 54.735610317245346, 0).Matrix());

    std::vector<PointFArray> showLines;
    std::vector<PointFArray> hideLines;
    mesh.GetDrawLine(&showLines, &hideLines);

    // Front faces hide what lies behind them; the duct's lines where it meets the beam's faces.
    std::vector<const Mesh::Face*> front;
    for (const auto& face : mesh.Faces()) {
        if (face->Normal.Z >= 0.001f) {
            front.push_back(face.get());
        }
    }
    std::vector<Segment> candidates = Segments(showLines);
    int crossings = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        for (std::size_t j = 6; j < 12; ++j) {
            Segment crossing{};
            if (Mesh::CrossLine(*mesh.Faces()[i], *mesh.Faces()[j], crossing)) {
                candidates.push_back(crossing);
                ++crossings;
            }
        }
    }
    std::vector<Segment> visible;
    std::vector<Segment> hidden = Segments(hideLines);
    for (const Segment& s : candidates) {
        Occlude(s, front, visible, hidden);
    }

    out << "\nhidden lines: a 600 x 300 duct through a 400 x 700 beam, iso view\n"
        << "  mesh: " << mesh.Vertexs().size() << " vertices, " << mesh.Faces().size() << " faces, "
        << front.size() << " facing the viewer\n"
        << "  line work: " << SegmentCount(showLines) << " visible and " << SegmentCount(hideLines)
        << " hidden edges, " << crossings << " duct-beam crossings\n"
        << "  after hiding behind faces: " << visible.size() << " visible and " << hidden.size()
        << " hidden pieces\n";

    SvgWriter svg("Duct through a beam: hidden lines");
    svg.AddNote(
        "GetDrawLine for each body's edges, CrossLine where the duct meets the beam, ClipLine for what "
        "lies behind a face");
    svg.BeginView("iso view", 250, 170);
    DrawHiddenLines(svg, AsLines(visible), AsLines(hidden));
    std::ofstream file(svgPath, std::ios::binary);
    if (file) {
        svg.Write(file);
    }
    if (!file) {
        err << "ostrel demo: cannot write " << svgPath << '\n';
        return 1;
    }
    out << "  drawing: " << svgPath << '\n';
    return 0;
}

} // namespace Ostrel::App
