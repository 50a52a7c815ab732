#pragma once

// Writes a stored record straight to JSON text or CBOR, member by member in the layout's order,
// without building the JSON model first. The bytes are exactly those of the model's `dump` and
// `to_cbor`: the same member order, number forms and container headers.
#include "Layouts.h"
#include "ModelWriter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ostrel::Serialization::Detail {

/// JSON text, on one line (`indent` < 0) or indented as nlohmann-json indents it.
///
/// Member names and the texts written here are the layouts' own ASCII names and the non-finite
/// number texts, none of which needs escaping.
class JsonTextSink {
public:
    JsonTextSink(std::string& out, int indent) : out_(out), indent_(indent) {}

    void BeginObject(std::size_t count) { Begin('{', count); }
    void EndObject(std::size_t count) { End('}', count); }
    void BeginArray(std::size_t count) { Begin('[', count); }
    void EndArray(std::size_t count) { End(']', count); }
    /// Starts a member of the current object.
    void Key(std::string_view name);
    /// Starts an element of the current array.
    void Element();
    void Number(double value);
    void Integer(std::int64_t value);
    void Bool(bool value) { out_ += value ? "true" : "false"; }
    void String(std::string_view text);

private:
    void Begin(char open, std::size_t count);
    void End(char close, std::size_t count);
    /// The separator before a member or element: a comma after the first, and in indented text a
    /// new line and the indentation of the current depth.
    void Separate();

    std::string& out_;
    int indent_;
    std::vector<bool> first_; // per open container: no member or element written yet
};

/// CBOR as nlohmann-json encodes its model: shortest integer heads, a double narrowed to a
/// single-precision float when that is exact, definite-length containers.
class CborSink {
public:
    explicit CborSink(std::vector<std::uint8_t>& out) : out_(out) {}

    void BeginObject(std::size_t count) { Head(0xA0, count); }
    void EndObject(std::size_t) {}
    void BeginArray(std::size_t count) { Head(0x80, count); }
    void EndArray(std::size_t) {}
    void Key(std::string_view name) { String(name); }
    void Element() {}
    void Number(double value);
    void Integer(std::int64_t value);
    void Bool(bool value) { out_.push_back(value ? 0xF5 : 0xF4); }
    void String(std::string_view text);

private:
    /// A major type's head with its argument in the fewest bytes.
    void Head(std::uint8_t major, std::uint64_t argument);
    /// `value`'s `bytes` lowest bytes, most significant first.
    void BigEndian(std::uint64_t value, int bytes);

    std::vector<std::uint8_t>& out_;
};

template <class Sink, class T>
void Stream(Sink& sink, const T& value);

/// The archive that streams the members of one record.
template <class Sink>
class StreamArchive {
public:
    explicit StreamArchive(Sink& sink) : sink_(sink) {}

    template <class U>
    void operator()(std::string_view name, const U& field) {
        sink_.Key(name);
        Stream(sink_, field);
    }

private:
    Sink& sink_;
};

/// A double as a number, or as one of the texts that stand for the non-finite values.
template <class Sink>
void Stream(Sink& sink, double value) {
    if (std::isnan(value)) {
        sink.String("NaN");
    } else if (std::isinf(value)) {
        sink.String(value > 0 ? "Infinity" : "-Infinity");
    } else {
        sink.Number(value);
    }
}
template <class Sink>
void Stream(Sink& sink, float value) {
    Stream(sink, static_cast<double>(value));
}
template <class Sink>
void Stream(Sink& sink, std::int32_t value) {
    sink.Integer(value);
}
template <class Sink>
void Stream(Sink& sink, std::uint16_t value) {
    sink.Integer(value);
}
template <class Sink>
void Stream(Sink& sink, bool value) {
    sink.Bool(value);
}

/// The elements of a list or of a fixed-length array.
template <class Sink, class List>
void StreamElements(Sink& sink, const List& list) {
    sink.BeginArray(list.size());
    for (const auto& element : list) {
        sink.Element();
        Stream(sink, element);
    }
    sink.EndArray(list.size());
}
template <class Sink, class E>
void Stream(Sink& sink, const std::vector<E>& list) {
    StreamElements(sink, list);
}
template <class Sink, class E, std::size_t N>
void Stream(Sink& sink, const std::array<E, N>& list) {
    StreamElements(sink, list);
}

template <class Sink, class T>
void Stream(Sink& sink, const T& value) {
    using Fields = typename Stored<T>::Type;
    const Fields& fields = Stored<T>::To(value);
    if constexpr (IsList<Fields>::value) {
        Stream(sink, fields);
    } else {
        const std::size_t count = MemberCount<Fields>();
        sink.BeginObject(count);
        StreamArchive<Sink> archive(sink);
        // The archive only reads; `Describe` takes the fields by reference for every archive.
        Describe(archive, const_cast<Fields&>(fields));
        sink.EndObject(count);
    }
}

/// The envelope `{"format":…,"version":…,"type":…,"value":…}` around the streamed value.
template <class Sink, class T>
void StreamEnvelope(Sink& sink, std::string_view type, const T& value) {
    sink.BeginObject(4);
    sink.Key("format");
    sink.String(FormatName);
    sink.Key("version");
    sink.Integer(FormatVersion);
    sink.Key("type");
    sink.String(type);
    sink.Key("value");
    Stream(sink, value);
    sink.EndObject(4);
}

} // namespace Ostrel::Serialization::Detail
