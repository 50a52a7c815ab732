#pragma once

// Lists a layout's members with their type names, for the documentation and its check.
#include "Layouts.h"
#include "ModelWriter.h"
#include "TypeNames.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ostrel::Serialization::Detail {

template <class T>
std::string TypeText();

/// Whether a member is a fixed-length array.
template <class T>
struct IsArray : std::false_type {};
template <class E, std::size_t N>
struct IsArray<std::array<E, N>> : std::true_type {};

/// The archive that records each member's name and type.
class LayoutArchive {
public:
    template <class U>
    void operator()(std::string_view name, U&) {
        members.push_back({std::string(name), TypeText<U>()});
    }

    std::vector<MemberInfo> members; ///< The members seen, in order.
};

template <class T>
std::string TypeText() {
    if constexpr (std::is_same_v<T, double>) {
        return "double";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "int32";
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return "uint16";
    } else if constexpr (std::is_same_v<T, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<T, System::Drawing::PointF>) {
        return "System::Drawing::PointF";
    } else if constexpr (IsArray<T>::value) {
        return "array of " + std::to_string(std::tuple_size_v<T>) + " " + TypeText<typename T::value_type>();
    } else if constexpr (IsList<T>::value) {
        return "list of " + TypeText<typename T::value_type>();
    } else {
        return std::string(NameOf<T>::Value);
    }
}

/// The members of the stored record `Fields`.
template <class Fields>
std::vector<MemberInfo> RecordLayout() {
    LayoutArchive archive;
    Fields fields{};
    Describe(archive, fields);
    return archive.members;
}

/// The members of `T`'s stored form (empty for a type stored as a plain list).
template <class T>
std::vector<MemberInfo> LayoutOf() {
    using Fields = typename Stored<T>::Type;
    if constexpr (IsList<Fields>::value) {
        return {};
    } else {
        return RecordLayout<Fields>();
    }
}

} // namespace Ostrel::Serialization::Detail
