/*
 * Turns JSON or OBJ text into a display mesh in two stages. `ReadMesh` picks the reader from the
 * first character that is not a space, and the reader collects vertices and faces into one
 * `Parts`, with indices from 0 whatever the format. `Build` then checks the indices against the
 * final vertex count and converts the parts through a `PolygonMesh`. Size limits are tested while
 * reading, and the first failure sets `error` and ends the work with the output mesh untouched.
 */
#include "MeshInput.h"

#include "NumberText.h"

#include "ostrel/math/mesh/PolygonMesh.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Ostrel::App {
namespace {

using Math::Mesh;
using Math::PointF;

// Counting '\r' as a space lets files with CRLF line ends work, since `ReadObj` cuts lines only at
// '\n'.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::optional<PointF> Vertex(const std::array<double, 3>& xyz) {
    for (const double value : xyz) {
        // Tested before narrowing: 1e12 is far inside the range of `float`, so the casts below
        // cannot overflow, though they round to about seven significant digits.
        if (!std::isfinite(value) || std::fabs(value) > Huge) {
            return std::nullopt;
        }
    }
    return PointF(static_cast<float>(xyz[0]), static_cast<float>(xyz[1]), static_cast<float>(xyz[2]));
}

// The collected input before it becomes a mesh: checked here once for both formats.
struct Parts {
    std::vector<PointF> vertices;
    // Indices from 0 into `vertices`, three or four for each face. `Build` relies on no face being
    // empty.
    std::vector<std::vector<int>> faces;
};

bool Build(const Parts& parts, Mesh::FaceEdgeFlags flags, Mesh& mesh, std::string& error) {
    const int count = static_cast<int>(parts.vertices.size());
    // The range is checked only now because an OBJ face may name a vertex that is defined further
    // down, so the count is not final until the whole text is read.
    for (const auto& face : parts.faces) {
        for (const int index : face) {
            if (index < 0 || index >= count) {
                error = "face index " + std::to_string(index) + " is not one of the " +
                        std::to_string(count) + " vertices";
                return false;
            }
        }
    }
    // Assembled as a polygon mesh, as a host does, and turned into the display mesh that draws it.
    Math::PolygonMesh model(count, static_cast<int>(parts.faces.size()));
    // Each vertex is added unmerged, even if it repeats another, so that its position stays the
    // index by which the faces name it.
    for (const PointF& p : parts.vertices) {
        (void)model.AddVertex(p, false);
    }
    for (const auto& face : parts.faces) {
        // A triangle repeats its last corner to fill the fourth place: 5, 6, 7 is passed as 5, 6,
        // 7, 7.
        const auto corner = [&face](std::size_t k) { return face[std::min(k, face.size() - 1)]; };
        model.AddFace(corner(0), corner(1), corner(2), corner(3), flags, flags, flags, flags);
    }
    mesh = model.CreateMesh();
    return true;
}

// Appends a face of three or four corners, or a fan of triangles for more.
void AddCorners(const std::vector<int>& corners, Parts& parts) {
    if (corners.size() <= 4) {
        parts.faces.push_back(corners);
        return;
    }
    // Every triangle starts at the first corner, so n corners give n - 2 triangles: 0 1 2 3 4
    // becomes 0 1 2, 0 2 3 and 0 3 4.
    for (std::size_t k = 1; k + 1 < corners.size(); ++k) {
        parts.faces.push_back({corners[0], corners[k], corners[k + 1]});
    }
}

// The readers call this after each item they add, so an oversized input is refused early instead
// of being collected whole. The limits also keep the later casts of both sizes to `int` in range.
bool CheckSizes(const Parts& parts, std::string& error) {
    if (parts.vertices.size() > static_cast<std::size_t>(MeshVertexLimit)) {
        error = "more than " + std::to_string(MeshVertexLimit) + " vertices";
        return false;
    }
    if (parts.faces.size() > static_cast<std::size_t>(MeshFaceLimit)) {
        error = "more than " + std::to_string(MeshFaceLimit) + " faces";
        return false;
    }
    return true;
}

bool ReadJson(std::string_view text, Parts& parts, std::string& error) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which the
    // next test catches.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // The order matters: `[]` on a const JSON object needs the key to exist, so both `contains`
    // tests come before the lookups.
    if (document.is_discarded() || !document.is_object() || !document.contains("vertices") ||
        !document.contains("faces") || !document["vertices"].is_array() || !document["faces"].is_array()) {
        error = "not a JSON object with \"vertices\" and \"faces\" arrays";
        return false;
    }
    for (const auto& item : document["vertices"]) {
        std::optional<PointF> p;
        if (item.is_array() && item.size() == 3 && item[0].is_number() && item[1].is_number() &&
            item[2].is_number()) {
            p = Vertex({item[0].get<double>(), item[1].get<double>(), item[2].get<double>()});
        }
        if (!p) {
            error = "vertex " + item.dump() + " is not [x,y,z] within +-1e12";
            return false;
        }
        parts.vertices.push_back(*p);
        if (!CheckSizes(parts, error)) {
            return false;
        }
    }
    for (const auto& item : document["faces"]) {
        std::vector<int> corners;
        const bool shaped = item.is_array() && (item.size() == 3 || item.size() == 4);
        // A corner that is not an integer ends the loop and leaves `corners` shorter than `item`,
        // which the size comparison below catches: [0, 1, 2.5] yields two corners against three.
        for (std::size_t k = 0; shaped && k < item.size(); ++k) {
            if (!item[k].is_number_integer()) {
                break;
            }
            // Out of the `int` range is out of the vertex range too: kept as −1 for the range check.
            const auto index = item[k].get<std::int64_t>();
            // An index equal to the limit, 32768, passes here but still fails in `Build`, where
            // the count is at most 32768 and the index must be below it.
            corners.push_back(index < 0 || index > MeshVertexLimit ? -1 : static_cast<int>(index));
        }
        if (!shaped || corners.size() != item.size()) {
            error = "face " + item.dump().substr(0, 60) + " is not three or four whole vertex indices";
            return false;
        }
        parts.faces.push_back(std::move(corners));
        if (!CheckSizes(parts, error)) {
            return false;
        }
    }
    return true;
}

// The words are views into `line`, so they are valid only as long as the text behind it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && IsSpace(line[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < line.size() && !IsSpace(line[at])) {
            ++at;
        }
        if (at > start) {
            words.push_back(line.substr(start, at - start));
        }
    }
    return words;
}

// An OBJ corner `a`, `a/t`, `a//n` or `a/t/n`: 1-based, or negative from the last vertex.
std::optional<int> Corner(std::string_view word, int vertexCount) {
    // Without a slash `find` gives npos and the whole word is read; `7/2/3` is cut to 7, which
    // becomes index 6.
    const std::optional<int> index = Read<int>(word.substr(0, word.find('/')));
    if (!index || *index == 0) {
        return std::nullopt;
    }
    // With 8 vertices read so far, -1 gives 7, the latest one. Reaching too far back, as -9 does,
    // gives -1, which `Build` refuses.
    return *index > 0 ? *index - 1 : vertexCount + *index;
}

bool ReadObj(std::string_view text, Parts& parts, std::string& error) {
    std::size_t lineNumber = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // The last line may lack its '\n'; the end of the text then closes it, and `at` moves past
        // the size to stop the loop.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
        if (words.empty() || (words[0] != "v" && words[0] != "f")) {
            continue;
        }
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (words[0] == "v") {
            std::array<double, 3> xyz{};
            // A fourth number after x, y and z is accepted but not read.
            bool ok = words.size() >= 4 && words.size() <= 5;
            for (std::size_t k = 0; ok && k < 3; ++k) {
                const std::optional<double> value = Read<double>(words[k + 1]);
                ok = value.has_value();
                xyz[k] = value.value_or(0.0);
            }
            const std::optional<PointF> p = ok ? Vertex(xyz) : std::nullopt;
            if (!p) {
                error = where + "not a vertex \"v x y z\" within +-1e12";
                return false;
            }
            parts.vertices.push_back(*p);
        } else {
            std::vector<int> corners;
            for (std::size_t k = 1; k < words.size(); ++k) {
                // Negative indices count back from the vertices read up to this line, not from the
                // end of the file, so the size is taken afresh here.
                const std::optional<int> index = Corner(words[k], static_cast<int>(parts.vertices.size()));
                if (!index) {
                    error = where + "\"" + std::string(words[k]) + "\" is not a vertex index";
                    return false;
                }
                corners.push_back(*index);
            }
            if (corners.size() < 3) {
                error = where + "a face needs at least three corners";
                return false;
            }
            AddCorners(corners, parts);
        }
        if (!CheckSizes(parts, error)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool ReadMesh(std::string_view text, Mesh::FaceEdgeFlags flags, Mesh& mesh, std::string& error) {
    std::size_t first = 0;
    while (first < text.size() && IsSpace(text[first])) {
        ++first;
    }
    Parts parts;
    // The reader gets the whole text, not the part from `first`, so leading blank lines still
    // count in the line numbers of OBJ errors. Empty text goes to `ReadObj`, succeeds with nothing
    // and is refused below for having no faces.
    const bool read = first < text.size() && text[first] == '{' ? ReadJson(text, parts, error)
                                                                : ReadObj(text, parts, error);
    if (!read) {
        return false;
    }
    if (parts.faces.empty()) {
        error = "no faces";
        return false;
    }
    return Build(parts, flags, mesh, error);
}

} // namespace Ostrel::App
