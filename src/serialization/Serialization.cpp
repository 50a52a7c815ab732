/*
 * Defines the public entry points that turn Math values into a JSON model, JSON text or CBOR and
 * back. Text and CBOR output pass the value straight to StreamEnvelope with a sink, while
 * ToEnvelope builds the whole model in memory. On the way in, the three envelope forms meet in
 * FromEnvelope, which checks the wrapper before FromJson reads the value. The conversions for
 * point lists with radii and for joint lines sit here too, and enforce rules that the member types
 * alone cannot express.
 */
#include "ostrel/serialization/Serialization.h"

#include "LayoutTable.h"
#include "ModelReader.h"
#include "ModelWriter.h"
#include "StreamWriter.h"

namespace Ostrel::Serialization {

// The base class is initialised before path_, so the message is built from path while it still
// holds its text; only then is it moved. With an empty path the message is the bare reason,
// without a leading colon.
SerializationException::SerializationException(std::string path, const std::string& reason)
    : System::FormatException(path.empty() ? reason : path + ": " + reason), path_(std::move(path)) {}

namespace Detail {

// Splits the points and their radii into two parallel lists, where entry i of radiusList belongs
// to point i. From relies on that pairing to join them again.
PointRArrayFields Stored<Math::PointRArray>::To(const Math::PointRArray& value) {
    PointRArrayFields fields{value.PointArray(), {}};
    fields.radiusList.reserve(static_cast<std::size_t>(value.Count()));
    for (int i = 0; i < value.Count(); ++i) {
        fields.radiusList.push_back(value.Radius(i));
    }
    return fields;
}

// Checks the polylines while they are still in fields, since the last line moves them out. A
// fourth polyline with one point raises at "items[3].points" below the given path. The nodes point
// at their parents on the stack, which works because Fail writes the path text before it throws.
// An empty items list passes.
Math::JointLine Stored<Math::JointLine>::From(JointLineFields&& fields, const PathNode& path) {
    const PathNode items{&path, "items", 0};
    for (std::size_t i = 0; i < fields.items.size(); ++i) {
        if (fields.items[i].Count() < 2) {
            const PathNode item{&items, {}, i};
            Fail(PathNode{&item, "points", 0}, "a polyline needs at least two points");
        }
    }
    return Math::JointLine(std::move(fields.items));
}

// The length check comes first because the loop indexes radiusList by point position: three points
// with two radii would read past its end. Two empty lists give an empty array.
Math::PointRArray Stored<Math::PointRArray>::From(PointRArrayFields&& fields, const PathNode& path) {
    if (fields.radiusList.size() != static_cast<std::size_t>(fields.points.Count())) {
        Fail(PathNode{&path, "radiusList", 0}, "must have as many radii as points has points");
    }
    Math::PointRArray list;
    for (int i = 0; i < fields.points.Count(); ++i) {
        list.Add(fields.points[i], fields.radiusList[static_cast<std::size_t>(i)]);
    }
    return list;
}

namespace {

/// Reads one member of an envelope.
const Json& EnvelopeMember(const Json& envelope, std::string_view name) {
    const auto found = envelope.find(name);
    if (found == envelope.end()) {
        // The envelope is the root, so the member's name alone is the full path.
        throw SerializationException(std::string(name), "missing member");
    }
    // The reference points into the envelope, which must therefore outlive its use.
    return *found;
}

} // namespace
} // namespace Detail

template <Serializable T>
std::string_view TypeName() {
    return Detail::NameOf<T>::Value;
}

template <Serializable T>
Json ToJson(const T& value) {
    return Detail::WriteValue(value);
}

template <Serializable T>
T FromJson(const Json& json, std::string_view path) {
    // T must be default constructible, because ReadValue fills an existing object. If reading
    // raises, this object is discarded and the caller gets no partial value.
    T value{};
    // The root node has no parent and carries the caller's path as its name, so errors below it
    // start with that text. With an empty path they start at the first member.
    Detail::ReadValue(json, Detail::PathNode{nullptr, path, 0}, value);
    return value;
}

template <Serializable T>
std::vector<MemberInfo> GetLayout() {
    return Detail::LayoutOf<T>();
}

// Covers just the element records of the two mesh types, which GetLayout cannot be asked for by a
// Math type. An unknown name gives an empty list rather than an error.
std::vector<MemberInfo> GetRecordLayout(std::string_view recordName) {
    if (recordName == Detail::NameOf<Detail::MeshVertexFields>::Value) {
        return Detail::RecordLayout<Detail::MeshVertexFields>();
    }
    if (recordName == Detail::NameOf<Detail::MeshFaceFields>::Value) {
        return Detail::RecordLayout<Detail::MeshFaceFields>();
    }
    if (recordName == Detail::NameOf<Detail::PolygonMeshVertexFields>::Value) {
        return Detail::RecordLayout<Detail::PolygonMeshVertexFields>();
    }
    if (recordName == Detail::NameOf<Detail::PolygonMeshFaceFields>::Value) {
        return Detail::RecordLayout<Detail::PolygonMeshFaceFields>();
    }
    return {};
}

template <Serializable T>
Json ToEnvelope(const T& value) {
    Json envelope = Json::object();
    envelope["format"] = FormatName;
    envelope["version"] = FormatVersion;
    envelope["type"] = TypeName<T>();
    envelope["value"] = ToJson(value);
    return envelope;
}

// Format, version and type are checked before the value is read, so data of another kind fails
// with an error about the envelope instead of about some member deep inside the value.
template <Serializable T>
T FromEnvelope(const Json& envelope) {
    if (!envelope.is_object()) {
        throw SerializationException("", "expected an envelope object");
    }
    if (Detail::EnvelopeMember(envelope, "format") != FormatName) {
        throw SerializationException("format", "expected \"" + std::string(FormatName) + "\"");
    }
    const Json& version = Detail::EnvelopeMember(envelope, "version");
    // JSON numbers compare by value across integer and floating-point kinds, so without the
    // integer test a version written with a decimal point would also match.
    if (!version.is_number_integer() || version != FormatVersion) {
        throw SerializationException("version", "expected " + std::to_string(FormatVersion));
    }
    if (Detail::EnvelopeMember(envelope, "type") != TypeName<T>()) {
        throw SerializationException("type", "expected \"" + std::string(TypeName<T>()) + "\"");
    }
    const Json& value = Detail::EnvelopeMember(envelope, "value");
    // Four different members have been found by now, so a size of four proves there is no fifth.
    // The extra one is not named in the error.
    if (envelope.size() != 4) {
        throw SerializationException("", "an envelope has only format, version, type and value");
    }
    // Passing "value" as the root path makes errors inside the value read as positions in the
    // whole envelope, such as "value.points[2]".
    return FromJson<T>(value, "value");
}

template <Serializable T>
std::string ToJsonText(const T& value, int indent) {
    std::string text;
    Detail::JsonTextSink sink(text, indent);
    Detail::StreamEnvelope(sink, TypeName<T>(), value);
    return text;
}

template <Serializable T>
T FromJsonText(std::string_view text) {
    // The parsed model is a temporary that lives until this full expression ends, so the
    // references FromEnvelope takes into it stay valid while the result is built.
    return FromEnvelope<T>(ParseJsonText(text));
}

template <Serializable T>
std::vector<std::uint8_t> ToCbor(const T& value) {
    std::vector<std::uint8_t> bytes;
    Detail::CborSink sink(bytes);
    Detail::StreamEnvelope(sink, TypeName<T>(), value);
    return bytes;
}

template <Serializable T>
T FromCbor(std::span<const std::uint8_t> bytes) {
    // Shares the checks of FromEnvelope with the text form, so both formats accept the same
    // envelopes once they are parsed.
    return FromEnvelope<T>(ParseCbor(bytes));
}

// One explicit instantiation of every entry point for each type.
#define OSTREL_SERIALIZATION_INSTANTIATE(T)                                                                  \
    template std::string_view TypeName<Math::T>();                                                           \
    template std::vector<MemberInfo> GetLayout<Math::T>();                                                   \
    template Json ToJson<Math::T>(const Math::T&);                                                           \
    template Math::T FromJson<Math::T>(const Json&, std::string_view);                                       \
    template Json ToEnvelope<Math::T>(const Math::T&);                                                       \
    template Math::T FromEnvelope<Math::T>(const Json&);                                                     \
    template std::string ToJsonText<Math::T>(const Math::T&, int);                                           \
    template Math::T FromJsonText<Math::T>(std::string_view);                                                \
    template std::vector<std::uint8_t> ToCbor<Math::T>(const Math::T&);                                      \
    template Math::T FromCbor<Math::T>(std::span<const std::uint8_t>);

// The template bodies are visible only in this source file, so other code can link against them
// just for the types listed here. A new type needs its own line, and the macro adds the Math
// qualifier.
OSTREL_SERIALIZATION_INSTANTIATE(Point)
OSTREL_SERIALIZATION_INSTANTIATE(Point2D)
OSTREL_SERIALIZATION_INSTANTIATE(PointF)
OSTREL_SERIALIZATION_INSTANTIATE(PointIndex)
OSTREL_SERIALIZATION_INSTANTIATE(Matrix)
OSTREL_SERIALIZATION_INSTANTIATE(Plane)
OSTREL_SERIALIZATION_INSTANTIATE(View)
OSTREL_SERIALIZATION_INSTANTIATE(RangeF)
OSTREL_SERIALIZATION_INSTANTIATE(RangeF2D)
OSTREL_SERIALIZATION_INSTANTIATE(ScalarRange)
OSTREL_SERIALIZATION_INSTANTIATE(ScalarRanges)
OSTREL_SERIALIZATION_INSTANTIATE(DivideSetting)
OSTREL_SERIALIZATION_INSTANTIATE(Line)
OSTREL_SERIALIZATION_INSTANTIATE(Circle)
OSTREL_SERIALIZATION_INSTANTIATE(Arc)
OSTREL_SERIALIZATION_INSTANTIATE(Ellipse)
OSTREL_SERIALIZATION_INSTANTIATE(EllipseArc)
OSTREL_SERIALIZATION_INSTANTIATE(Bezier)
OSTREL_SERIALIZATION_INSTANTIATE(Rectangle)
OSTREL_SERIALIZATION_INSTANTIATE(Box)
OSTREL_SERIALIZATION_INSTANTIATE(Polygon)
OSTREL_SERIALIZATION_INSTANTIATE(Triangle)
OSTREL_SERIALIZATION_INSTANTIATE(Trapezoid)
OSTREL_SERIALIZATION_INSTANTIATE(ShapeOfHType)
OSTREL_SERIALIZATION_INSTANTIATE(ShapeOfOType)
OSTREL_SERIALIZATION_INSTANTIATE(PointArray)
OSTREL_SERIALIZATION_INSTANTIATE(Point2DArray)
OSTREL_SERIALIZATION_INSTANTIATE(Point2DArrayArray)
OSTREL_SERIALIZATION_INSTANTIATE(PointFArray)
OSTREL_SERIALIZATION_INSTANTIATE(PointRArray)
OSTREL_SERIALIZATION_INSTANTIATE(Mesh)
OSTREL_SERIALIZATION_INSTANTIATE(PolygonMesh)
OSTREL_SERIALIZATION_INSTANTIATE(JointLine)
OSTREL_SERIALIZATION_INSTANTIATE(Polyface)
#undef OSTREL_SERIALIZATION_INSTANTIATE

} // namespace Ostrel::Serialization
