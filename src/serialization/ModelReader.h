#pragma once

// Reads a stored record strictly from the JSON model: every member present with the right type, no
// other member, lists within their bound. Errors name the path of the member.
#include "Layouts.h"
#include "ModelWriter.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace Ostrel::Serialization::Detail {

/// Raises the error for `path`.
[[noreturn]] void Fail(const PathNode& path, const std::string& reason);
/// Raises unless `position` addresses one of a mesh's `count` elements (`what`: "vertex", "face").
void CheckPosition(std::int32_t position, std::size_t count, const PathNode& path, const char* what);

/// A double from a JSON number or one of the texts "NaN", "Infinity", "-Infinity".
void ReadValue(const Json& json, const PathNode& path, double& value);
/// A float: a double within the float range, rounded to the nearest float.
void ReadValue(const Json& json, const PathNode& path, float& value);
/// A 32-bit integer from a JSON integer within range.
void ReadValue(const Json& json, const PathNode& path, std::int32_t& value);
/// A 16-bit unsigned integer from a JSON integer within range.
void ReadValue(const Json& json, const PathNode& path, std::uint16_t& value);
/// `true` or `false`.
void ReadValue(const Json& json, const PathNode& path, bool& value);
template <class E>
void ReadValue(const Json& json, const PathNode& path, std::vector<E>& list);
template <class E, std::size_t N>
void ReadValue(const Json& json, const PathNode& path, std::array<E, N>& list);
template <class T>
void ReadValue(const Json& json, const PathNode& path, T& value);

/// The archive that reads the members of one JSON object.
class ModelReader {
public:
    ModelReader(const Json& object, const PathNode& path) : object_(object), path_(path) {}

    template <class U>
    void operator()(std::string_view name, U& field) {
        const PathNode member{&path_, name, 0};
        const auto found = object_.find(name);
        if (found == object_.end()) {
            Fail(member, "missing member");
        }
        ReadValue(*found, member, field);
        names_.at(read_++) = name;
    }

    /// Raises for the first member the layout does not have.
    void Finish() const;

private:
    const Json& object_;
    const PathNode& path_;
    std::array<std::string_view, 16> names_{}; // the layout's members, longest layout 9
    std::size_t read_ = 0;
};

template <class E>
void ReadValue(const Json& json, const PathNode& path, std::vector<E>& list) {
    if (!json.is_array()) {
        Fail(path, "expected an array");
    }
    if (json.size() > MaximumListLength) {
        Fail(path, "more than " + std::to_string(MaximumListLength) + " elements");
    }
    list.clear();
    list.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        E element{};
        ReadValue(json[i], PathNode{&path, {}, i}, element);
        list.push_back(std::move(element));
    }
}

template <class E, std::size_t N>
void ReadValue(const Json& json, const PathNode& path, std::array<E, N>& list) {
    if (!json.is_array()) {
        Fail(path, "expected an array");
    }
    if (json.size() != N) {
        Fail(path, "expected exactly " + std::to_string(N) + " elements");
    }
    for (std::size_t i = 0; i < N; ++i) {
        ReadValue(json[i], PathNode{&path, {}, i}, list[i]);
    }
}

template <class T>
void ReadValue(const Json& json, const PathNode& path, T& value) {
    using Fields = typename Stored<T>::Type;
    Fields fields{};
    if constexpr (IsList<Fields>::value) {
        ReadValue(json, path, fields);
    } else {
        if (!json.is_object()) {
            Fail(path, "expected an object");
        }
        ModelReader reader(json, path);
        Describe(reader, fields);
        reader.Finish();
    }
    value = Stored<T>::From(std::move(fields), path);
}

} // namespace Ostrel::Serialization::Detail
