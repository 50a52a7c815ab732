#pragma once

#include "ostrel/math/mesh/Mesh.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <vector>

namespace Ostrel::Math::Testing {

/// The corner positions of a face, in order.
inline std::array<int, 4> Corners(const Mesh& mesh, const Mesh::Face& face) {
    std::array<int, 4> corners{};
    for (int k = 0; k < 4; ++k) {
        const auto& list = mesh.Vertexs();
        const auto found = std::find_if(list.begin(), list.end(),
                                        [&](const auto& vertex) { return vertex.get() == face.Vertexs[k]; });
        corners[k] = static_cast<int>(found - list.begin());
    }
    return corners;
}

/// The corner positions of every face, in face order.
inline std::vector<std::array<int, 4>> AllCorners(const Mesh& mesh) {
    std::vector<std::array<int, 4>> all;
    for (const auto& face : mesh.Faces()) {
        all.push_back(Corners(mesh, *face));
    }
    return all;
}

/// A closed box from (0, 0, 0) to (size, size, size): vertices 0–3 on the bottom, 4–7 on
/// top, six outward-facing quadrilaterals (bottom, top, then the sides), all edges `flags`.
inline Mesh Box(float size, Mesh::FaceEdgeFlags flags) {
    Mesh mesh;
    for (const float z : {0.0f, size}) {
        mesh.AddVertex(PointF(0, 0, z));
        mesh.AddVertex(PointF(size, 0, z));
        mesh.AddVertex(PointF(size, size, z));
        mesh.AddVertex(PointF(0, size, z));
    }
    const short faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4},
                               {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    for (const auto& f : faces) {
        mesh.AddFace(f[0], f[1], f[2], f[3], flags, flags, flags, flags);
    }
    return mesh;
}

/// The segments of the polylines as unordered point pairs, counted.
inline std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int>
Segments(const std::vector<PointFArray>& lines) {
    std::map<std::pair<std::array<float, 3>, std::array<float, 3>>, int> segments;
    for (const PointFArray& line : lines) {
        for (int i = 0; i + 1 < line.Count(); ++i) {
            std::array<float, 3> a{line[i].X, line[i].Y, line[i].Z};
            std::array<float, 3> b{line[i + 1].X, line[i + 1].Y, line[i + 1].Z};
            if (b < a) {
                std::swap(a, b);
            }
            ++segments[{a, b}];
        }
    }
    return segments;
}

/// The number of segments in the polylines.
inline int SegmentCount(const std::vector<PointFArray>& lines) {
    int count = 0;
    for (const PointFArray& line : lines) {
        count += line.Count() - 1;
    }
    return count;
}

} // namespace Ostrel::Math::Testing
