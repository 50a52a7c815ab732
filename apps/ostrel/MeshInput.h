#pragma once

#include "ostrel/math/mesh/Mesh.h"

#include <string>
#include <string_view>

namespace Ostrel::App {

/// The most vertices a mesh given to the program may have: faces address the first 32768.
inline constexpr int MeshVertexLimit = 32768;

/// The most faces a mesh given to the program may have.
inline constexpr int MeshFaceLimit = 1000000;

/// Reads a mesh from JSON, `{"vertices": [[x,y,z], …], "faces": [[i,j,k], [i,j,k,l], …]}` with
/// indices from 0, or from Wavefront OBJ (`v x y z` and `f a b c …` lines, indices from 1 or
/// negative from the end, `a/t/n` forms; a face of more than four corners becomes a fan of
/// triangles; other lines are ignored). The text is JSON when it starts with `{`. The mesh is
/// assembled as a `PolygonMesh` (vertices unmerged, every edge flagged `flags`) and converted by
/// `CreateMesh`, which splits non-planar faces as `Mesh::AddFace` does. Coordinates are plain decimals
/// within ±1e12. On bad input the result is false and `error` says why, in a few words.
[[nodiscard]] bool ReadMesh(std::string_view text, Math::Mesh::FaceEdgeFlags flags, Math::Mesh& mesh,
                            std::string& error);

} // namespace Ostrel::App
