#pragma once

// Writes a stored record into the JSON model, member by member in the layout's order.
#include "Layouts.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace Ostrel::Serialization::Detail {

/// Whether a stored form is a list rather than a record.
template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {};

/// A double as a JSON number, or as the texts "NaN", "Infinity", "-Infinity" that JSON numbers
/// cannot hold.
inline Json WriteValue(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    return value;
}
/// A float, widened exactly.
inline Json WriteValue(float value) {
    return WriteValue(static_cast<double>(value));
}
inline Json WriteValue(std::int32_t value) {
    return value;
}
inline Json WriteValue(std::uint16_t value) {
    return value;
}
inline Json WriteValue(bool value) {
    return value;
}
template <class E>
Json WriteValue(const std::vector<E>& list);
template <class E, std::size_t N>
Json WriteValue(const std::array<E, N>& list);
template <class T>
Json WriteValue(const T& value);

/// The archive that fills one JSON object.
class ModelWriter {
public:
    explicit ModelWriter(Json& object) : object_(object) {}

    template <class U>
    void operator()(std::string_view name, const U& field) {
        object_.emplace(std::string(name), WriteValue(field));
    }

private:
    Json& object_;
};

/// The archive that counts a layout's members.
struct MemberCounter {
    std::size_t count = 0;
    template <class U>
    void operator()(std::string_view, const U&) {
        ++count;
    }
};

/// How many members the record `Fields` has, counted once per type.
template <class Fields>
std::size_t MemberCount() {
    static const std::size_t count = [] {
        MemberCounter counter;
        Fields fields{};
        Describe(counter, fields);
        return counter.count;
    }();
    return count;
}

template <class E>
Json WriteValue(const std::vector<E>& list) {
    Json array = Json::array();
    array.get_ref<Json::array_t&>().reserve(list.size());
    for (const E& element : list) {
        array.push_back(WriteValue(element));
    }
    return array;
}

template <class E, std::size_t N>
Json WriteValue(const std::array<E, N>& list) {
    Json array = Json::array();
    for (const E& element : list) {
        array.push_back(WriteValue(element));
    }
    return array;
}

template <class T>
Json WriteValue(const T& value) {
    using Fields = typename Stored<T>::Type;
    const Fields& fields = Stored<T>::To(value);
    if constexpr (IsList<Fields>::value) {
        return WriteValue(fields);
    } else {
        Json object = Json::object();
        object.get_ref<Json::object_t&>().reserve(MemberCount<Fields>());
        ModelWriter writer(object);
        // The writer only reads; `Describe` takes the fields by reference for every archive.
        Describe(writer, const_cast<Fields&>(fields));
        return object;
    }
}

} // namespace Ostrel::Serialization::Detail
