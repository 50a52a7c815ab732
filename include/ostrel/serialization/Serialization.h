#pragma once

/// The persisted layouts of the library's serializable types, as JSON and CBOR.
///
/// Every type is written as a JSON object whose members are the type's fields, by name and in their
/// declared order; a point list is an object with its one list member (`points`, `pointsList`, …), a
/// `ScalarRanges` a plain array. Doubles are written with the shortest digits that read back to the
/// same bits; the non-finite values, which JSON numbers cannot hold, are the texts "NaN", "Infinity"
/// and "-Infinity". CBOR carries the same model in binary. A `Mesh` stores its handles as list
/// positions (a face's corners in `vertexs`, a vertex's registered faces in `faces`); writing one
/// whose lists hold an element of another mesh raises `System::ArgumentException`. A `PolygonMesh`
/// stores its handles the same way, an empty corner slot as −1, and its `Index` fields as they are.
///
/// Reading is strict: a wrong type, a missing or extra member, a list longer than
/// `MaximumListLength` or nesting deeper than `MaximumDepth` raises `SerializationException`, which
/// names the path of the bad member (`value.points[12].X`); nothing half-built is returned.
#include "ostrel/serialization/SerializationException.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Ostrel::Math {
struct Arc;
struct Bezier;
struct Box;
struct Circle;
class DivideSetting;
class JointLine;
struct Ellipse;
struct EllipseArc;
struct Line;
class Matrix;
class Mesh;
struct Plane;
struct Point;
struct Point2D;
class Point2DArray;
class Point2DArrayArray;
class PointArray;
struct PointF;
class PointFArray;
struct PointIndex;
class PointRArray;
struct Polygon;
class PolygonMesh;
class Polyface;
struct RangeF;
struct RangeF2D;
struct Rectangle;
struct ScalarRange;
class ScalarRanges;
struct ShapeOfHType;
struct ShapeOfOType;
struct Trapezoid;
struct Triangle;
struct View;
} // namespace Ostrel::Math

namespace Ostrel::Serialization {

/// The JSON model: an object keeps its members in the order they were written.
using Json = nlohmann::ordered_json;

/// The `format` member of an envelope.
inline constexpr std::string_view FormatName = "ostrel";
/// The `version` member of the envelopes this library writes and reads.
inline constexpr int FormatVersion = 1;
/// The longest list a reader accepts (points of a list, polygons of a list of polygons, …).
inline constexpr std::size_t MaximumListLength = std::size_t{1} << 24;
/// The deepest nesting of arrays and objects a document may have.
inline constexpr int MaximumDepth = 32;

/// One member of a persisted layout: its name and the name of its type ("double", "list of Point").
struct MemberInfo {
    std::string Name; ///< The member's name in the JSON object.
    std::string Type; ///< The member's type, as docs/design.md lists it.
};

/// A list of types.
template <class... T>
struct TypeList {};

/// Every type with a persisted layout here, in the order docs/design.md lists them.
using SerializableTypes =
    TypeList<Math::Point, Math::Point2D, Math::PointF, Math::PointIndex, Math::Matrix, Math::Plane,
             Math::View, Math::RangeF, Math::RangeF2D, Math::ScalarRange, Math::ScalarRanges,
             Math::DivideSetting, Math::Line, Math::Circle, Math::Arc, Math::Ellipse, Math::EllipseArc,
             Math::Bezier, Math::Rectangle, Math::Box, Math::Polygon, Math::Triangle, Math::Trapezoid,
             Math::ShapeOfHType, Math::ShapeOfOType, Math::PointArray, Math::Point2DArray,
             Math::Point2DArrayArray, Math::PointFArray, Math::PointRArray, Math::Mesh, Math::PolygonMesh,
             Math::JointLine, Math::Polyface>;

template <class T, class List>
inline constexpr bool IsListed = false;
template <class T, class... Listed>
inline constexpr bool IsListed<T, TypeList<Listed...>> = (std::is_same_v<T, Listed> || ...);

/// Whether `T` has a persisted layout here.
template <class T>
inline constexpr bool IsSerializable = IsListed<T, SerializableTypes>;

/// A type with a persisted layout here.
template <class T>
concept Serializable = IsSerializable<T>;

/// The type's name in an envelope's `type` member ("Point", "Point2DArray", …).
template <Serializable T>
[[nodiscard]] std::string_view TypeName();

/// The members of the type's layout, in order.
template <Serializable T>
[[nodiscard]] std::vector<MemberInfo> GetLayout();

/// The members of a record stored only inside another type's layout ("Mesh::Vertex",
/// "Mesh::Face", "PolygonMesh::Vertex", "PolygonMesh::Face"), in order; empty for any other name.
[[nodiscard]] std::vector<MemberInfo> GetRecordLayout(std::string_view recordName);

/// The value in the JSON model.
template <Serializable T>
[[nodiscard]] Json ToJson(const T& value);

/// The value read strictly from the JSON model; `path` prefixes the paths of errors.
template <Serializable T>
[[nodiscard]] T FromJson(const Json& json, std::string_view path = "");

/// `{"format":"ostrel","version":1,"type":…,"value":…}` around the value's model.
template <Serializable T>
[[nodiscard]] Json ToEnvelope(const T& value);

/// The value of an envelope of this type (format, version and type checked).
template <Serializable T>
[[nodiscard]] T FromEnvelope(const Json& envelope);

/// The envelope as JSON text; `indent` < 0 writes it on one line. Written straight from the value,
/// without the model: the bytes are those of `ToEnvelope(value).dump(indent)`.
template <Serializable T>
[[nodiscard]] std::string ToJsonText(const T& value, int indent = -1);

/// The value of an envelope given as JSON text (UTF-8).
template <Serializable T>
[[nodiscard]] T FromJsonText(std::string_view text);

/// The envelope as CBOR bytes, written straight from the value: the bytes of
/// `Json::to_cbor(ToEnvelope(value))`.
template <Serializable T>
[[nodiscard]] std::vector<std::uint8_t> ToCbor(const T& value);

/// The value of an envelope given as CBOR bytes.
template <Serializable T>
[[nodiscard]] T FromCbor(std::span<const std::uint8_t> bytes);

/// A JSON document parsed with the nesting bound (`MaximumDepth`); raises `SerializationException`.
[[nodiscard]] Json ParseJsonText(std::string_view text);

/// A CBOR document parsed with the nesting bound; byte strings and tags are refused.
[[nodiscard]] Json ParseCbor(std::span<const std::uint8_t> bytes);

} // namespace Ostrel::Serialization

namespace Ostrel::Math {

/// Lets nlohmann-json write the library's types directly (`json j = point;`).
template <class T>
requires Serialization::Serializable<T>
void to_json(Serialization::Json& json, const T& value) {
    json = Serialization::ToJson(value);
}

/// Lets nlohmann-json read the library's types directly (`j.get<Point>()`), strictly.
template <class T>
requires Serialization::Serializable<T>
void from_json(const Serialization::Json& json, T& value) {
    value = Serialization::FromJson<T>(json);
}

} // namespace Ostrel::Math
