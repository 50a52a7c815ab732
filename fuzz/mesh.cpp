// Fuzzes the display mesh: random build sequences (single faces, loops, fans and
// strips over repeated, near-coincident, huge and NaN points, with any flags),
// transforms and deletions, then the line extraction and the clipping members.
// They must never crash or hang, and these must hold:
// - every face corner is a vertex of the mesh and every face is registered at its
//   corners by the registration rule;
// - the visible and hidden polylines hold exactly the edges the faces mark as
//   emitted in `line_sw`, each as a segment between its two corner points, and
//   they are the polylines the plain joiner makes of those edges in emission
//   order (faces in order, edges 0 to 3);
// - every ridge polyline point is a vertex point, and there are at most four
//   ridge segments per face;
// - a clipped segment that remains is finite and lies within the original's plan box;
// - the mesh's box holds its vertex points;
// - a copy has the same faces, flags and normals.
#include "ostrel/math/mesh/Mesh.h"
#include "ostrel/math/vector/Matrix.h"

#include "FuzzInput.h"
#include "MeshJoinReference.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Ostrel::Math::Mesh;
using Ostrel::Math::PointF;
using Ostrel::Math::PointFArray;
using Flags = Mesh::FaceEdgeFlags;
// Points compare by their bits, so NaN coordinates match themselves.
using Key = std::array<std::uint32_t, 3>;
using Pair = std::pair<Key, Key>;

constexpr int MaximumVertices = 160;
constexpr int MaximumSteps = 120;

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

class Reader : public Ostrel::Fuzz::CoordinateReader {
public:
    using CoordinateReader::CoordinateReader;

    PointF Point() {
        return PointF(static_cast<float>(Coordinate()), static_cast<float>(Coordinate()),
                      static_cast<float>(Coordinate()));
    }
    // An index mostly within the list, sometimes just outside it.
    short Index(int count) { return static_cast<short>(static_cast<int>(Byte() % (count + 3)) - 1); }
    short Count() { return static_cast<short>(static_cast<int>(Byte() % 40) - 2); }
    Flags Flag() {
        static constexpr std::uint16_t choices[] = {0, 1, 16, 256, 17, 273, 4096, 0x1111};
        return static_cast<Flags>(choices[Byte() % 8]);
    }
};

// Adds vertices: fresh points, copies of earlier points, or points a hair from them.
void AddVertices(Reader& in, Mesh& mesh) {
    const int count = 1 + in.Byte() % 8;
    for (int i = 0; i < count && static_cast<int>(mesh.Vertexs().size()) < MaximumVertices; ++i) {
        const int kind = in.Byte() % 4;
        const auto& list = mesh.Vertexs();
        if (kind == 0 || list.empty()) {
            mesh.AddVertex(in.Point());
            continue;
        }
        PointF p = list[in.Byte() % list.size()]->Point;
        if (kind == 2) {
            p.X += static_cast<float>(in.Byte() % 3) * 0.0004f;
        } else if (kind == 3) {
            p.Z += static_cast<float>(in.Byte()) - 128.0f;
        }
        mesh.AddVertex(p);
    }
}

void Step(Reader& in, Mesh& mesh) {
    const int n = static_cast<int>(mesh.Vertexs().size());
    switch (in.Byte() % 10) {
    case 0:
    case 1:
        AddVertices(in, mesh);
        break;
    case 2:
    case 3:
        mesh.AddFace(in.Index(n), in.Index(n), in.Index(n), in.Index(n), in.Flag(), in.Flag(), in.Flag(),
                     in.Flag());
        break;
    case 4:
        mesh.AddLoopFace(in.Index(n), in.Index(n), in.Count(), in.Flag(), in.Flag(), in.Flag());
        break;
    case 5:
        mesh.AddCircleFace(in.Index(n), in.Index(n), in.Count(), (in.Byte() & 1) != 0, in.Flag());
        break;
    case 6:
        mesh.AddStripFace(in.Index(n), in.Index(n), in.Count(), in.Flag(), in.Flag(), in.Flag(), in.Flag(),
                          in.Flag());
        break;
    case 7:
        if (n > 0) {
            const auto index = [&] { return static_cast<short>(in.Byte() % n); };
            mesh.AddSafeFace(index(), index(), index(), index(),
                             static_cast<std::uint16_t>(in.Byte() << 8 | in.Byte()), in.Point());
        }
        break;
    case 8: {
        const int which = in.Byte() % 4;
        if (which == 0) {
            mesh.Rotate(Ostrel::Math::Matrix::RotationX(in.Byte() * 1.5));
            mesh.Rotate(Ostrel::Math::Matrix::RotationZ(in.Byte() * 1.5));
        } else if (which == 1) {
            mesh.Reverse((in.Byte() & 1) != 0, (in.Byte() & 1) != 0, (in.Byte() & 1) != 0);
        } else if (which == 2) {
            mesh *= static_cast<double>(in.Byte()) / 16.0;
        } else {
            mesh += in.Point();
        }
        break;
    }
    default: {
        const int which = in.Byte() % 3;
        if (which == 0) {
            mesh.DeleteBackFace();
        } else if (which == 1) {
            mesh.DeleteNanFace();
        } else {
            mesh.PurgeVertex();
        }
    }
    }
}

void CheckStructure(const Mesh& mesh) {
    std::set<const Mesh::Vertex*> vertices;
    for (const auto& vertex : mesh.Vertexs()) {
        vertices.insert(vertex.get());
    }
    std::map<std::pair<const Mesh::Vertex*, const Mesh::Face*>, int> expected;
    for (const auto& face : mesh.Faces()) {
        const auto& v = face->Vertexs;
        for (const Mesh::Vertex* corner : v) {
            Check(vertices.count(corner) == 1);
        }
        for (int k = 0; k < 3; ++k) {
            ++expected[{v[k], face.get()}];
        }
        if (v[3] != v[0] && v[3] != v[2]) {
            ++expected[{v[3], face.get()}];
        }
    }
    std::map<std::pair<const Mesh::Vertex*, const Mesh::Face*>, int> registered;
    for (const auto& vertex : mesh.Vertexs()) {
        for (const Mesh::Face* face : vertex->Faces) {
            ++registered[{vertex.get(), face}];
        }
    }
    Check(registered == expected);
}

Key KeyOf(PointF p) {
    return std::bit_cast<Key>(p);
}

Pair Unordered(PointF a, PointF b) {
    Key x = KeyOf(a);
    Key y = KeyOf(b);
    if (y < x) {
        std::swap(x, y);
    }
    return {x, y};
}

using Segments = std::map<Pair, int>;

Segments FromLines(const std::vector<PointFArray>& lines) {
    Segments segments;
    for (const PointFArray& line : lines) {
        Check(line.Count() >= 2);
        for (int i = 0; i + 1 < line.Count(); ++i) {
            ++segments[Unordered(line[i], line[i + 1])];
        }
    }
    return segments;
}

Segments FromBits(const Mesh& mesh, int shift) {
    Segments segments;
    for (const auto& face : mesh.Faces()) {
        for (int k = 0; k < 4; ++k) {
            if ((face->line_sw >> (shift + k)) & 1) {
                ++segments[Unordered(face->Vertexs[k]->Point, face->Vertexs[(k + 1) % 4]->Point)];
            }
        }
    }
    return segments;
}

bool Finite(PointF p) {
    return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z);
}

// The polylines the plain joiner makes of the edges marked in `line_sw` (bits from
// `shift`), in the order the extraction emits them.
std::vector<std::vector<PointF>> Joined(const Mesh& mesh, int shift) {
    Ostrel::Fuzz::MeshJoinReference joiner;
    for (const auto& face : mesh.Faces()) {
        for (int k = 0; k < 4; ++k) {
            if ((face->line_sw >> (shift + k)) & 1) {
                joiner.AddLine(face->Vertexs[k], face->Vertexs[(k + 1) % 4]);
            }
        }
    }
    return joiner.Lines();
}

bool SameLines(const std::vector<PointFArray>& lines, const std::vector<std::vector<PointF>>& expected) {
    if (lines.size() != expected.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (static_cast<std::size_t>(lines[i].Count()) != expected[i].size()) {
            return false;
        }
        for (std::size_t j = 0; j < expected[i].size(); ++j) {
            if (KeyOf(lines[i][static_cast<int>(j)]) != KeyOf(expected[i][j])) {
                return false;
            }
        }
    }
    return true;
}

void CheckLines(const Mesh& mesh) {
    std::vector<PointFArray> show;
    std::vector<PointFArray> hide;
    mesh.GetDrawLine(&show, &hide);
    Check(FromLines(show) == FromBits(mesh, 0));
    Check(FromLines(hide) == FromBits(mesh, 4));
    Check(SameLines(show, Joined(mesh, 0)));
    Check(SameLines(hide, Joined(mesh, 4)));

    std::set<Key> points;
    for (const auto& vertex : mesh.Vertexs()) {
        points.insert(KeyOf(vertex->Point));
    }
    const auto ridges = mesh.GetHideRidgeLine();
    std::size_t segments = 0;
    for (const PointFArray& line : ridges) {
        Check(line.Count() >= 2);
        segments += static_cast<std::size_t>(line.Count() - 1);
        for (const PointF& p : line) {
            Check(points.count(KeyOf(p)) == 1);
        }
    }
    Check(segments <= 4 * mesh.Faces().size());
}

void CheckClip(Reader& in, const Mesh& mesh) {
    if (mesh.Faces().empty()) {
        return;
    }
    for (int round = 0; round < 4; ++round) {
        const Mesh::Face& face = *mesh.Faces()[in.Byte() % mesh.Faces().size()];
        const std::array<PointF, 2> original{in.Point(), in.Point()};
        std::array<PointF, 2> segment = original;
        const auto result = (round % 2 == 0) ? Mesh::ClipLine2D(face, segment)
                                             : Mesh::ClipLine(face, segment, (in.Byte() & 1) != 0);
        if (result == Mesh::ClipLineFlags::OutSide) {
            continue;
        }
        Check(Finite(segment[0]) && Finite(segment[1]));
        const double slack = 1e-3 + 1e-5 * std::max({std::fabs(original[0].X), std::fabs(original[0].Y),
                                                     std::fabs(original[1].X), std::fabs(original[1].Y)});
        for (const PointF& p : segment) {
            Check(p.X >= std::min(original[0].X, original[1].X) - slack);
            Check(p.X <= std::max(original[0].X, original[1].X) + slack);
            Check(p.Y >= std::min(original[0].Y, original[1].Y) - slack);
            Check(p.Y <= std::max(original[0].Y, original[1].Y) + slack);
        }
    }
    std::array<PointF, 2> crossing{};
    const auto& faces = mesh.Faces();
    if (Mesh::CrossLine(*faces[in.Byte() % faces.size()], *faces[in.Byte() % faces.size()], crossing)) {
        Check(Finite(crossing[0]) && Finite(crossing[1]));
    }
}

// The box of the mesh holds every vertex point without a NaN coordinate.
void CheckRange(const Mesh& mesh) {
    const Ostrel::Math::RangeF range = mesh.GetRange();
    if (mesh.Vertexs().empty() || mesh.Vertexs().front()->Point.IsNaN()) {
        return;
    }
    for (const auto& vertex : mesh.Vertexs()) {
        if (!vertex->Point.IsNaN()) {
            Check(range.Intersects(vertex->Point));
        }
    }
}

void CheckCopy(const Mesh& mesh) {
    const Mesh copy = mesh.Clone();
    Check(copy.Faces().size() == mesh.Faces().size());
    for (std::size_t i = 0; i < copy.Faces().size(); ++i) {
        const Mesh::Face& a = *copy.Faces()[i];
        const Mesh::Face& b = *mesh.Faces()[i];
        Check(a.Edges == b.Edges);
        Check(KeyOf(a.Normal) == KeyOf(b.Normal));
        for (int k = 0; k < 4; ++k) {
            Check(copy.Vertexs()[static_cast<std::size_t>(b.Vertexs[k]->index)].get() == a.Vertexs[k]);
        }
    }
    CheckStructure(copy);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    Mesh mesh;
    for (int step = 0; step < MaximumSteps && !in.Empty(); ++step) {
        Step(in, mesh);
    }
    CheckStructure(mesh);
    CheckLines(mesh);
    CheckCopy(mesh);
    CheckRange(mesh);
    CheckClip(in, mesh);
    return 0;
}
